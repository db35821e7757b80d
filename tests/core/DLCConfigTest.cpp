/*
 * Parses a small address list and checks the addresses it yields.
 */
#include "core/content/DLCConfig.h"

#include "core/helpers/JsonMapper.h"

#include <gtest/gtest.h>

namespace Skarn {

TEST(ContentAddresses, BlankOnesAreDerivedFromTheMainAddress)
{
    // The bundle "heroes" has no url and gets main_url, the platform's folder and its name, while
    // "stand" keeps its own.
    const auto config = FromJsonText<DLCConfig>(R"({"main_url": "http://host", "dlc_list": [
        {"platform": 2, "bundles": [{"name": "heroes"}, {"name": "stand", "url": "http://other/s"}]}]})");

    EXPECT_EQ(config.GetInfo(EDLCPlatform::Android), nullptr);
    const DLCInfo* info = config.GetInfo(EDLCPlatform::iOS);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ManifestUrl, "http://host/iOS/iOS");
    EXPECT_EQ(info->ToString(), "Platform: iOS.\nBundles:\nheroes - http://host/iOS/heroes\nstand - http://other/s");
}

} // namespace Skarn
