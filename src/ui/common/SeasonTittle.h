#pragma once

#include "engine/widgets/Label.h"

namespace Skarn {

/// The title of a season of heroes, in the current language.
class SeasonTittle : public Label {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SeasonTittle(QObject* parent = nullptr, const char* name = "");

    void SetNumber(int number);
};

} // namespace Skarn
