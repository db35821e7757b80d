#include "platform/storage/Preferences.h"

#include "engine/Log.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

namespace Skarn {
namespace {

/// Long enough that dragging a slider does not write to the disk in every frame.
constexpr std::chrono::milliseconds SaveDelay{250};

} // namespace

Preferences::Preferences(std::filesystem::path file)
    : m_file(std::move(file))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.callOnTimeout([this] { Save(); });

    const std::optional<std::string> text = Files::Read(m_file);
    if (!text)
        return;
    if (std::optional<Json> values = TryParseJson(*text); values && values->is_object())
        m_values = std::move(*values);
    else
        Log::Error(fmt::format("[Preferences] {} is unreadable; starting empty", m_file.string()));
}

Preferences::~Preferences()
{
    Save();
}

bool Preferences::HasKey(const std::string& key) const
{
    return m_values.contains(key);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const
{
    const auto entry = m_values.find(key);
    return entry != m_values.end() && entry->is_string() ? entry->get<std::string>() : defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const
{
    const auto entry = m_values.find(key);
    return entry != m_values.end() && entry->is_number_integer() ? entry->get<int>() : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

void Preferences::SetInt(const std::string& key, int value)
{
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key)
{
    if (m_values.erase(key) > 0)
        MarkChanged();
}

void Preferences::DeleteAll()
{
    m_values = Json::object();
    MarkChanged();
}

void Preferences::Save()
{
    m_saveTimer.stop();
    if (m_isChanged)
        m_isChanged = !Files::Replace(m_file, WriteJson(m_values));
}

void Preferences::Set(const std::string& key, Json value)
{
    Json& stored = m_values[key];
    if (stored == value)
        return;
    stored = std::move(value);
    MarkChanged();
}

void Preferences::MarkChanged()
{
    m_isChanged = true;
    if (!m_saveTimer.isActive())
        m_saveTimer.start(SaveDelay);
}

} // namespace Skarn
