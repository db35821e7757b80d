#include "platform/storage/Files.h"

#include "engine/Log.h"

#include <fmt/format.h>

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace Skarn::Files {
namespace {

constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr size_t MaxNameLength = 200;

bool Write(QFileDevice& file, const std::filesystem::path& path, QIODevice::OpenMode mode, std::string_view content)
{
    std::error_code ignored; // Opening the file reports it.
    std::filesystem::create_directories(path.parent_path(), ignored);
    const auto size = static_cast<qint64>(content.size());
    return file.open(mode) && file.setPermissions(OwnerOnly) && file.write(content.data(), size) == size;
}

bool ReportFailure(const QFileDevice& file, std::string* error)
{
    const std::string message =
        fmt::format("Can't write {}: {}", file.fileName().toStdString(), file.errorString().toStdString());
    if (error)
        *error = message;
    else
        Log::Error("[Files] " + message);
    return false;
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& path, std::string* error)
{
    QFile file(path);
    const bool isRead = file.open(QIODevice::ReadOnly);
    const QByteArray content = isRead ? file.readAll() : QByteArray();
    if (isRead && file.error() == QFileDevice::NoError)
        return content.toStdString();

    std::error_code ignored;
    if (error && std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found)
        *error = fmt::format("Can't read {}: {}", path.string(), file.errorString().toStdString());
    return std::nullopt;
}

bool Replace(const std::filesystem::path& path, std::string_view content, std::string* error)
{
    QSaveFile file(QString::fromStdString(path.string()));
    return (Write(file, path, QIODevice::WriteOnly, content) && file.commit()) || ReportFailure(file, error);
}

bool Append(const std::filesystem::path& path, std::string_view content)
{
    QFile file(path);
    return (Write(file, path, QIODevice::Append, content) && file.flush()) || ReportFailure(file, nullptr);
}

bool IsPlainName(std::string_view name)
{
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name.size() <= MaxNameLength && name != "." && name != ".."
        && std::ranges::none_of(name, isForbidden);
}

} // namespace Skarn::Files
