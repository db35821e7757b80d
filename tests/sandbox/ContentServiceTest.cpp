/*
 * Runs a sandbox over a folder with one ten-byte bundle and fetches from it over HTTP. The fixture
 * writes the bundle before pointing the content service at its folder, and Get steps the platform
 * until the answer has come, so a test reads like a plain call.
 */
#include "sandbox/content/ContentService.h"

#include "platform/http/HttpClient.h"
#include "platform/storage/Files.h"
#include "sandbox/Sandbox.h"
#include "tests/support/PlatformTest.h"

namespace Skarn {
namespace {

class SandboxContent : public PlatformTest {
protected:
    SandboxContent()
    {
        Files::Replace(dataFolder / "bundles/digits.bundle", "0123456789");
        sandbox.Content().SetBundleFolder(dataFolder / "bundles");
    }

    HttpResponse Get(const std::string& path, std::optional<HttpRange> range = {})
    {
        std::optional<HttpResponse> result;
        platform->Http().Send({.url = sandbox.Url() + path,
            .range = range,
            .onFinished = [&](const HttpResponse& response) { result = response; }});
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value();
    }

    Sandbox sandbox;
};

TEST_F(SandboxContent, ServesRangesOfABundle)
{
    // The second number of a range is the last byte, inclusive: {2, 3} gives two bytes, "23". An
    // end past the file is cut to it, so {8, 99} gives "89", while a start at 10, the length
    // itself, is refused with 416.
    const std::vector<std::tuple<std::optional<HttpRange>, int, std::string>> cases{
        {std::nullopt, 200, "0123456789"},
        {HttpRange{7}, 206, "789"},
        {HttpRange{2, 3}, 206, "23"},
        {HttpRange{8, 99}, 206, "89"},
        {HttpRange{10}, 416, ""},
    };
    for (const auto& [range, status, body] : cases) {
        const HttpResponse response = Get("/content/prod/digits.bundle", range);
        EXPECT_EQ(response.statusCode, status);
        EXPECT_EQ(response.body, body);
        EXPECT_EQ(response.contentRange ? response.contentRange->total : 0, status == 206 ? 10 : 0);
    }
}

TEST_F(SandboxContent, ServesItsPagesAndNothingOutsideItsFolders)
{
    EXPECT_TRUE(Get("/pages/privacy.html").IsSuccess());
    // %2F is an escaped slash, so these paths step up a folder only once they are decoded.
    for (const char* path : {"/pages/..%2Fsettings.json", "/content/prod/..%2Fdevice-id", "/content/prod/none"})
        EXPECT_EQ(Get(path).statusCode, 404) << path;
}

} // namespace
} // namespace Skarn
