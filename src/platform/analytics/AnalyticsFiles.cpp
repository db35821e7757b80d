/*
 * Appends each analytics event as a line of JSON to a local file. Both services build on the same
 * record of time and event name; named events add their parameters to it.
 */
#include "platform/analytics/AnalyticsFiles.h"

#include "engine/MainThread.h"
#include "engine/Time.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"

#include <QDateTime>

namespace Skarn {
namespace {

Json MakeRecord(const std::string& event)
{
    // Cut to whole milliseconds, the precision of the text: 1500 ms after the epoch becomes
    // 1970-01-01T00:00:01.500Z.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch());
    const QString time = QDateTime::fromMSecsSinceEpoch(now.count(), Qt::UTC).toString(Qt::ISODateWithMs);
    return {{"time", time.toStdString()}, {"event", event}};
}

} // namespace

NamedEventFile::NamedEventFile(std::filesystem::path file)
    : m_file(std::move(file))
{
}

void NamedEventFile::CheckDependencies(std::function<void(int status)> onChecked)
{
    // Appending nothing tests the file without adding a record. The test runs at once; only its
    // result is posted.
    const int status = Files::Append(m_file, {}) ? 0 : 1;
    MainThread::Post([onChecked = std::move(onChecked), status] { onChecked(status); });
}

void NamedEventFile::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    Json record = MakeRecord(name);
    // The "parameters" object comes into being with the first parameter, so an event without any
    // has no such key. Of two parameters with the same name, the later one wins.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
    Files::Append(m_file, WriteJson(record) + '\n');
}

DesignEventFile::DesignEventFile(std::filesystem::path file)
    : m_file(std::move(file))
{
}

void DesignEventFile::Initialize()
{
    Files::Append(m_file, {});
}

void DesignEventFile::SendDesignEvent(const std::string& text)
{
    Files::Append(m_file, WriteJson(MakeRecord(text)) + '\n');
}

} // namespace Skarn
