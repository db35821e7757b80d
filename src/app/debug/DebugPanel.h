#pragma once

#include "app/debug/DebugEntries.h"
#include "engine/widgets/Widgets.h"
#include "ui/common/SimpleButton.h"
#include "ui/views/ViewBase.h"

#include <deque>

namespace Skarn {

/// One entry of the debug panel. Of its button, field and switch, the one that suits the entry is active.
class DebugRow : public Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debug panel")
    SKARN_WIDGET(Label, title)
    SKARN_WIDGET(Button, button)
    SKARN_WIDGET(TextField, field)
    SKARN_WIDGET(Toggle, toggle)

public:
    explicit DebugRow(DebugEntry entry);
    void Refresh();

private:
    DebugEntry m_entry;
};

/// A tab at the window's edge, above every other view, that opens a sheet with the debug options and the end of the
/// log.
class DebugPanel : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the UI manager")
    SKARN_WIDGET(Button, handle)
    SKARN_WIDGET(Widget, sheet)
    SKARN_LIST(SimpleButton, categories)
    SKARN_LIST(DebugRow, rows)
    SKARN_WIDGET(Label, logTail)

private:
    void Start() override;
    void Select(int category);
    void AppendToLog(const std::string& message);

    std::vector<DebugCategory> m_categories;
    std::deque<std::string> m_logLines;
};

} // namespace Skarn
