/*
 * Finds the id of this data folder, or makes one, and keeps it in two places that repair each
 * other. Load prefers the file, then the copy in the preferences, then a new id, and writes back
 * whichever place disagrees.
 */
#include "platform/DeviceId.h"

#include "engine/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

#include <QUuid>

#include <algorithm>

namespace Skarn::DeviceId {
namespace {

namespace fs = std::filesystem;

constexpr char FileName[] = "device-id";
constexpr char DamagedName[] = "device-id.damaged";
constexpr char CopyKey[] = "deviceId";
constexpr std::size_t Length = 32;
/// Where a random UUID keeps its version, 4, and its variant, 10 in the top two bits.
constexpr std::size_t VersionDigit = 12;
// A UUID is grouped 8-4-4-4-12, so without hyphens the third group starts at digit 8 + 4 = 12 and
// the fourth at 16. Top bits of 10 leave 8, 9, a or b there.
constexpr std::size_t VariantDigit = 16;

std::string Create()
{
    // Id128 leaves out braces and hyphens, which gives the 32 digits that IsWellFormed demands.
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

/// Moves the damaged file out of the way, over whatever an earlier damage left, so that it can be looked into.
std::string SetAside(const fs::path& file)
{
    const fs::path aside = file.parent_path() / DamagedName;
    std::error_code failure;
    // Cleared first, since a rename cannot replace a folder that has something in it.
    fs::remove_all(aside, failure);
    fs::rename(file, aside, failure);
    if (failure) {
        fs::remove_all(file, failure);
        return failure ? "cannot be moved or removed: " + failure.message() : "is removed";
    }
    return std::string("is kept as ") + DamagedName;
}

} // namespace

bool IsWellFormed(std::string_view id)
{
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return id.size() == Length && std::ranges::all_of(id, isDigit) && id[VersionDigit] == '4'
        && std::string_view("89ab").find(id[VariantDigit]) != std::string_view::npos;
}

std::string Load(const fs::path& dataFolder, Preferences& preferences)
{
    const fs::path file = dataFolder / FileName;
    std::string readError;
    const std::optional<std::string> stored = Files::Read(file, &readError);
    const std::string copy = preferences.GetString(CopyKey);

    std::string id;
    if (stored && IsWellFormed(*stored)) {
        id = *stored;
    } else {
        id = IsWellFormed(copy) ? copy : Create();
        // A file that is merely absent, with no read error, is neither logged nor set aside.
        if (stored || !readError.empty()) {
            const std::string problem = stored ? file.string() + " is not in the form that the game writes" : readError;
            Log::Error(fmt::format("[DeviceId] {}; it {}, and the id {}", problem, SetAside(file),
                id == copy ? "is taken from the preferences" : "is a new one"));
        }
        Files::Replace(file, id);
    }

    // Done on each load, also when the copy is already right.
    preferences.KeepThroughDeleteAll(CopyKey);
    if (copy != id) {
        preferences.SetString(CopyKey, id);
        preferences.Save();
    }
    return id;
}

} // namespace Skarn::DeviceId
