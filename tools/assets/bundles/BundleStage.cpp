/*
 * Groups the generated files under remote/ into bundles by folder and first word, labels them, and
 * writes the packed results to bundles/ in the output folder.
 */
#include "bundles/BundleStage.h"

#include "common/AssetFiles.h"
#include "platform/bundles/BundleFormat.h"

namespace Skarn {

namespace {

/// Files that begin with the same word travel together, so that a changed hero renews only its class's bundle.
std::string BundleNameOf(const std::filesystem::path& key)
{
    // For example, models/knight_blue.bin goes to "models-knight". A stem without an underscore is
    // used whole.
    const std::string stem = key.stem().string();
    return key.begin()->string() + '-' + stem.substr(0, stem.find('_'));
}

// Only bundles of models get a label; the others get an empty one.
std::string LabelOf(const std::string& bundleName)
{
    if (!bundleName.starts_with("models-"))
        return {};
    const bool isScenery = bundleName == "models-stand" || bundleName == "models-boost";
    return isScenery ? BundleFormat::ScenesLabel : BundleFormat::FightersLabel;
}

void PackBundles(const StageContext& context)
{
    const auto remote = context.generated / "remote";
    // Sorted maps keep the order of bundles and files the same, whatever order the files are
    // listed in.
    std::map<std::string, std::map<std::string, std::string>> groups;
    for (const auto& key : ListFiles(remote))
        groups[BundleNameOf(key)][key.generic_string()] = ReadFile(remote / key);

    std::vector<BundleFormat::Source> sources;
    // Not const, so that the file contents can be moved instead of copied.
    for (auto& [name, files] : groups)
        sources.push_back({name, LabelOf(name), std::move(files)});
    for (const auto& [name, bytes] : BundleFormat::Pack(sources))
        WriteFile(context.output / "bundles" / name, bytes);
}

} // namespace

Stage BundleStage()
{
    return {"bundles", {"bundles"}, {}, {"remote"}, PackBundles};
}

} // namespace Skarn
