/*
 * Maps the content addresses to and from JSON, with one MapJson per type for both directions.
 * After a read, the outermost one completes blank addresses from the main one. GetInfo then picks
 * a platform's entry, and GetJSON writes out the debug or the release set.
 */
#include "core/content/DLCConfig.h"

#include "core/helpers/Format.h"
#include "core/helpers/JsonMapper.h"
#include "core/helpers/StringHelpers.h"
#include "platform/Platform.h"

namespace Skarn {
namespace {

// With main address M and platform P, a blank manifest address becomes M/P/P and that of a bundle
// named ui becomes M/P/ui; addresses already given stay.
void FillBlankAddresses(DLCInfo& info, const std::string& mainUrl)
{
    const std::string platformUrl = Format("{0}/{1}", mainUrl, info.Platform);
    if (!StringHelpers::IsValid(info.ManifestUrl))
        info.ManifestUrl = Format("{0}/{1}", platformUrl, info.Platform);
    for (BundleInfo& bundle : info.Bundles) {
        if (!StringHelpers::IsValid(bundle.Url))
            bundle.Url = platformUrl + '/' + bundle.Name;
    }
}

} // namespace

void BundleInfo::MapJson(JsonMapper& json)
{
    json("name", Name);
    json("url", Url);
}

void DLCInfo::MapJson(JsonMapper& json)
{
    json("platform", Platform);
    json("manifest_url", ManifestUrl);
    json("version_url", VersionUrl);
    json("bundles", Bundles);
}

std::string DLCInfo::ToString() const
{
    std::vector<std::string> lines;
    for (const BundleInfo& bundle : Bundles)
        lines.push_back(Format("{0} - {1}", bundle.Name, bundle.Url));
    return Format("Platform: {0}.\nBundles:\n{1}", Platform, StringHelpers::Join(lines, "\n"));
}

void DLCConfig::MapJson(JsonMapper& json)
{
    json("main_url", MainURL);
    json("dlc_list", DLCList);
    // Needs both members read first. Writing leaves blank addresses blank.
    if (!json.IsReading() || !StringHelpers::IsValid(MainURL))
        return;
    for (DLCInfo& info : DLCList)
        FillBlankAddresses(info, MainURL);
}

const DLCInfo* DLCConfig::GetInfo(EDLCPlatform platform) const
{
    // The result points into DLCList, so do not keep it across a change to that list.
    const auto info = std::ranges::find(DLCList, platform, &DLCInfo::Platform);
    return info == DLCList.end() ? nullptr : &*info;
}

std::string DLCSettings::GetJSON() const
{
    return ToJsonText(Platform::Current().Options().isDebug ? Debug : Release);
}

} // namespace Skarn
