/*
 * Keeps the preferences as one JSON object in memory, read from the file once at construction.
 * Getters look only at that object, while setters and deletions change it and start a single-shot
 * timer, whose end writes the whole object back. The timer needs the event loop of the thread that
 * made the store; Save and the destructor write without waiting for it.
 */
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

    std::string error;
    const std::optional<std::string> text = Files::Read(m_file, &error);
    // A missing file leaves the error empty: it is a first run, not a failure.
    if (!text && error.empty())
        return;
    if (std::optional<Json> values = text ? TryParseJson(*text) : std::nullopt; values && values->is_object()) {
        m_values = std::move(*values);
        return;
    }
    // Until the file can be written again, each save would fail for the same reason.
    m_hasFailed = true;
    if (text)
        Log::Error(fmt::format("[Preferences] {} is unreadable; starting empty", m_file.string()));
    else
        Log::Error(fmt::format("[Preferences] {}; starting empty", error));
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
    // A value of another type counts as missing, so the caller gets the default.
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
    // The list of kept keys is not stored in the file, so each run must name them before it calls
    // this.
    Json kept = Json::object();
    for (const std::string& key : m_keptKeys) {
        if (const auto entry = m_values.find(key); entry != m_values.end())
            kept[key] = *entry;
    }
    m_values = std::move(kept);
    MarkChanged();
}

void Preferences::KeepThroughDeleteAll(std::string key)
{
    if (std::ranges::count(m_keptKeys, key) == 0)
        m_keptKeys.push_back(std::move(key));
}

void Preferences::Save()
{
    m_saveTimer.stop();
    if (!m_isChanged)
        return;
    std::string error;
    // After a failure the change stays pending, and the next change, Save or the destructor tries
    // again. Taking the error here keeps Files from logging it as well.
    m_isChanged = !Files::Replace(m_file, WriteJson(m_values), &error);
    if (!m_isChanged)
        m_hasFailed = false;
    else if (!std::exchange(m_hasFailed, true))
        Log::Error("[Preferences] " + error);
}

void Preferences::Set(const std::string& key, Json value)
{
    // A new key starts as null, which equals no string or number, so its first value counts as a
    // change.
    Json& stored = m_values[key];
    if (stored == value)
        return;
    stored = std::move(value);
    MarkChanged();
}

void Preferences::MarkChanged()
{
    m_isChanged = true;
    // A running timer is not restarted: changes at 0, 100 and 200 ms are all written at 250 ms,
    // and steady changes cannot put the write off forever.
    if (!m_saveTimer.isActive())
        m_saveTimer.start(SaveDelay);
}

} // namespace Skarn
