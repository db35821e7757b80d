#pragma once

#include "ui/common/SimpleButton.h"

namespace Skarn {

/// Asks the server for the whole account, at most once in five minutes.
class RefreshButton : public SimpleButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RefreshButton(QObject* parent = nullptr, const char* name = "");

    static bool CanRefreshData();

    void OnShow() { StartRoutine(CheckEverySecond()); }
    void OnHide() { StopAllRoutines(); }

    Event<> RefreshCompleted;

private:
    Routine CheckEverySecond();
    void OnClickSimpleButton();
};

} // namespace Skarn
