#include "app/debug/DebugPanel.h"

#include "app/debug/DebugOptions.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace Skarn {
namespace {

/// The last place within a layer.
constexpr int TopmostOrder = 999'999;
constexpr size_t LogLineCount = 40;
constexpr size_t LogLineLength = 300;

} // namespace

DebugRow::DebugRow(DebugEntry entry)
    : m_entry(std::move(entry))
{
    SetName(m_entry.name);
    title.SetText(m_entry.displayName.empty() ? m_entry.name : m_entry.displayName);
    field.SetActive(bool(m_entry.read));
    toggle.SetActive(bool(m_entry.isOn));
    button.SetActive(!field.Active() && !toggle.Active());
    button.SetInteractable(bool(m_entry.run));
    Refresh();

    button.OnClick.Add(this, [this] { m_entry.run(); });
    toggle.OnValueChanged.Add(this, [this](bool) { m_entry.run(); });
    // A tap on a button does not take the focus, so a value counts as it is typed.
    field.OnValueChanged.Add(this, [this](const std::string& text) { m_entry.write(text); });
    field.OnEndEdit.Add(this, [this](const std::string&) { Refresh(); });
}

void DebugRow::Refresh()
{
    if (m_entry.read)
        field.SetText(m_entry.read());
    if (m_entry.isOn)
        toggle.SetOnWithoutNotify(m_entry.isOn());
}

void DebugPanel::Start()
{
    DebugOptions& options = DebugOptions::Current();
    m_categories = DescribeDebugOptions(options);
    for (const DebugCategory& category : m_categories) {
        SimpleButton& tab = categories.Add();
        tab.SetName(category.name);
        tab.SetTitle(category.name);
        tab.OnClick.Add(this, [this, index = categories.Count() - 1] { Select(index); });
    }
    Select(0);

    options.PropertyChanged.Add(this, [this](const std::string&) {
        for (DebugRow* row : rows.Items())
            row->Refresh();
    });
    Log::OnMessage().Add(this, [this](Log::ELevel, const std::string& message) { AppendToLog(message); });
    handle.OnClick.Add(this, [this] { sheet.SetActive(!sheet.Active()); });
    sheet.SetActive(false);
    Reveal(false);
    SetShowOrder(TopmostOrder);
}

void DebugPanel::Select(int category)
{
    for (int i = 0; i < categories.Count(); ++i)
        categories.At(i).SetStyle(i == category ? "selected" : "");
    rows.Clear();
    for (const DebugEntry& entry : m_categories.at(category).entries)
        rows.Add(entry);
}

void DebugPanel::AppendToLog(const std::string& message)
{
    m_logLines.push_back(message.substr(0, LogLineLength));
    if (m_logLines.size() > LogLineCount)
        m_logLines.pop_front();
    logTail.SetText(fmt::to_string(fmt::join(m_logLines, "\n")));
}

} // namespace Skarn
