/*
 * Downloads a small packed sample through a scripted HTTP client and checks what reaches the cache
 * and the mounted assets. StartDownload answers the catalogue request before it asks for the
 * bundle; a test then scripts the bundle's answer and lets Succeeds step frames until the download
 * is done. The order matters, as an answer is given after the call that sends its request. The
 * last test needs no download and feeds altered catalogues straight to the parser.
 */
#include "platform/bundles/ContentDelivery.h"

#include "engine/Assets.h"
#include "platform/bundles/BundleDownload.h"
#include "platform/bundles/BundleFormat.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/PlatformTest.h"

namespace Skarn {
namespace {

class Content : public PlatformTest {
protected:
    std::string Catalog() const { return published.at(BundleFormat::CatalogFile); }
    // Takes the last entry in key order, which is the bundle as long as its file name sorts after
    // the catalogue's.
    std::string Bundle() const { return published.rbegin()->second; }

    std::unique_ptr<BundleDownload> StartDownload(const std::string& catalog)
    {
        delivery.Initialize();
        http.Answer(200, catalog);
        return delivery.DownloadDependencies(label);
    }

    bool Succeeds(const BundleDownload& download)
    {
        return StepUntil([&] { return download.IsDone(); }) && download.HasSucceeded();
    }

    const ContentDelivery::Keys label{"fighters"};
    // Members are built in this order, so the fake client is installed before delivery is
    // constructed.
    const std::map<std::string, std::string> published =
        BundleFormat::Pack({{"heroes", "fighters", {{"models/a.glb", "first"}, {"models/b.json", "second"}}}});
    FakeHttpClient& http = FakeHttpClient::Install();
    ContentDelivery delivery{"http://server", dataFolder / "cache"};
};

TEST_F(Content, AServerThatIgnoresTheRangeStartsTheBundleAgain)
{
    auto download = StartDownload(Catalog());
    http.Answer(200, Bundle().substr(0, 5), EHttpState::Error);
    EXPECT_FALSE(Succeeds(*download));

    download = delivery.DownloadDependencies(label);
    EXPECT_EQ(download->DownloadedBytes(), 5);
    EXPECT_EQ(http.requests.at(0).range.value().first, 5);
    // Status 200 instead of 206 means the whole body from byte 0, so the five bytes already kept
    // must be dropped, not continued.
    http.Answer(200, Bundle());
    ASSERT_TRUE(Succeeds(*download));
    EXPECT_EQ(download->DownloadedBytes(), download->TotalBytes());

    delivery.Mount(label);
    EXPECT_EQ(Files::Read(Assets::Find("models/b.json").value()), "second");
}

TEST_F(Content, ACachedBundleThatLostAFileCountsAsMissing)
{
    const auto download = StartDownload(Catalog());
    http.Answer(200, Bundle());
    ASSERT_TRUE(Succeeds(*download));
    EXPECT_EQ(delivery.GetDownloadSize(label), 0);

    std::filesystem::remove(delivery.Cache().FolderOf(delivery.Catalog()->bundles.at(0)) / "models/a.glb");
    // The file asked for is still there, but a bundle is fetched whole, so its full size is due.
    EXPECT_EQ(delivery.GetDownloadSize({"models/b.json"}), std::ssize(Bundle()));
}

TEST_F(Content, ABundleThatUnpacksToMoreThanIsListedIsRefused)
{
    Json catalog = ParseJson(Catalog());
    // The packed content "first" has 5 bytes against the 1 listed here.
    catalog["bundles"][0]["files"]["models/a.glb"] = 1;
    const auto download = StartDownload(WriteJson(catalog));
    http.Answer(200, Bundle());
    EXPECT_FALSE(Succeeds(*download));
}

TEST_F(Content, ACatalogueCannotLeaveTheCacheOrBringCode)
{
    const std::vector<std::pair<std::string, Json>> faults{
        {"name", ".."},
        {"name", "a/../../b"},
        {"hash", "/tmp/x"},
        {"hash", ""},
        {"size", -1},
        {"files", {{"../escape.json", 1}}},
        {"files", {{"/tmp/escape.json", 1}}},
        {"files", {{"Main.qml", 1}}},
        {"files", {{"huge.glb", std::int64_t{1} << 40}}},
        {"label", nullptr},
    };
    // The unaltered catalogue must parse, or the refusals below would prove nothing.
    ASSERT_TRUE(ContentCatalog::Parse(Catalog()));
    for (const auto& [member, value] : faults) {
        Json catalog = ParseJson(Catalog());
        catalog["bundles"][0][member] = value;
        EXPECT_FALSE(ContentCatalog::Parse(WriteJson(catalog))) << member << " = " << value;
    }
}

} // namespace
} // namespace Skarn
