/*
 * Turns the catalogue's JSON into bundle records and finds the bundles that a request needs. Parse
 * hands each entry to ReadBundle, whose checks throw through Require; a single bad entry therefore
 * refuses the whole catalogue. The cache builds paths from the names, hashes and keys and
 * allocates memory by the sizes, so it relies on these checks.
 */
#include "platform/bundles/ContentCatalog.h"

#include "engine/Log.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Skarn {
namespace {

/// A bundle is unpacked in memory.
constexpr std::int64_t MaxBundleSize = 256 << 20;

void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::invalid_argument("bad " + what);
}

// The extension is compared with case, so "a.PNG" is refused. Each part of a key such as
// "maps/a.png" must be a plain name as well.
bool IsDataKey(const std::filesystem::path& key)
{
    static const std::set<std::string> dataExtensions{".glb", ".jpg", ".json", ".png", ".wav"};
    return dataExtensions.contains(key.extension().string())
        && std::all_of(key.begin(), key.end(), [](const auto& part) { return Files::IsPlainName(part.native()); });
}

std::int64_t ReadSize(const Json& value)
{
    // The unsigned test refuses negative numbers, fractions and text. Comparing before the
    // conversion keeps a huge value from turning negative. Zero passes, which allows empty files.
    Require(value.is_number_unsigned() && value.get<std::uint64_t>() <= MaxBundleSize, "size");
    return value.get<std::int64_t>();
}

BundleRecord ReadBundle(const Json& json)
{
    BundleRecord bundle{json.at("name"), json.at("hash"), ReadSize(json.at("size")), json.at("label"), {}};
    Require(Files::IsPlainName(bundle.name) && Files::IsPlainName(bundle.hash), "bundle name or hash");
    Require(bundle.size > 0, "size");
    for (const auto& [key, size] : json.at("files").items()) {
        Require(IsDataKey(key), "key " + key);
        // The order matters: unpacking cuts the content into files by their position in this list.
        bundle.files.push_back({key, ReadSize(size)});
    }
    // Sizes that pass one by one can still add up to too much, as two files of 200 MiB do.
    Require(bundle.UnpackedSize() <= MaxBundleSize, "unpacked size");
    return bundle;
}

} // namespace

std::int64_t BundleRecord::UnpackedSize() const
{
    std::int64_t total = 0;
    for (const BundleFile& file : files)
        total += file.size;
    return total;
}

std::optional<ContentCatalog> ContentCatalog::Parse(const std::string& text)
{
    try {
        const std::optional<Json> json = TryParseJson(text);
        Require(json.has_value(), "JSON");
        ContentCatalog catalog;
        for (const Json& bundle : json->at("bundles"))
            catalog.bundles.push_back(ReadBundle(bundle));
        return catalog;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[ContentCatalog::Parse] The catalogue is refused: {}", error.what()));
        return std::nullopt;
    }
}

std::vector<BundleRecord> ContentCatalog::Locate(const std::vector<std::string>& labelsOrKeys) const
{
    const std::set<std::string> wanted(labelsOrKeys.begin(), labelsOrKeys.end());
    const auto isWantedFile = [&](const BundleFile& file) { return wanted.contains(file.key); };
    std::vector<BundleRecord> result;
    for (const BundleRecord& bundle : bundles) {
        // A bundle is added once however many of its keys are wanted. The test for an empty label
        // keeps an empty request string from matching all unlabelled bundles.
        if ((!bundle.label.empty() && wanted.contains(bundle.label)) || std::ranges::any_of(bundle.files, isWantedFile))
            result.push_back(bundle);
    }
    return result;
}

} // namespace Skarn
