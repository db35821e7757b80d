/*
 * Downloads a bundle from the sandbox through the single-stream and the multi-part request, while
 * the connection is cut, the server ignores ranges or the bundle changes. Publish puts a version
 * on the server and remembers its bytes, Create makes a request for exactly that version, and
 * Succeeds runs it to its end. The first byte of each request that reaches the server is recorded
 * in starts, which tells a continued download from a new one. The files on disk are then compared
 * with the published bytes.
 */
#include "core/content/ResumableRequests.h"

#include "core/helpers/ApplicationHelpers.h"
#include "platform/bundles/BundleFormat.h"
#include "platform/storage/Files.h"
#include "sandbox/Sandbox.h"
#include "sandbox/content/ContentService.h"
#include "tests/support/PlatformTest.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using testing::ElementsAre;
using MultiPartRequest = ResumableMultithreadedStreamingRequest;

class ResumableDownload : public PlatformTest {
protected:
    ResumableDownload()
    {
        sandbox.Content().SetBundleFolder(dataFolder / "served");
        sandbox.Content().OnBundleRequested.Add(
            &m_listener, [this](const ContentService::BundleRequest& request) { starts.push_back(request.FirstByte); });
        Publish(1);
    }

    /// Noise does not shrink, so every version has the same length.
    void Publish(unsigned version)
    {
        // Seeded with the version, so the same number gives the same bytes again. With equal
        // lengths, two versions can be told apart by their content or hash but not by their size.
        std::mt19937 noise(version);
        content.resize(50'000);
        std::ranges::generate(content, [&] { return char(noise()); });
        bundle = BundleFormat::Compress(content);
        Files::Replace(dataFolder / "served/heroes", bundle);
    }

    template <typename Request = ResumableStreamingRequest>
    Request Create(const std::string& served = "heroes")
    {
        // The local name stays "heroes" whatever is served, and the hash is that of the bundle
        // published last. A request made before Publish therefore still asks for the old version.
        return Request("heroes", sandbox.Url() + "/content/prod/" + served, BundleFormat::Hash(bundle));
    }

    // Takes a temporary as well as a named request; a temporary lives until this returns, which is
    // after the request is done.
    bool Succeeds(auto&& request)
    {
        request.SendWebRequest();
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        return request.HTTPResponse().IsSuccess();
    }

    void DownloadCutAfter(int bytes)
    {
        sandbox.Content().CutNextBundleAfter(bytes);
        EXPECT_FALSE(Succeeds(Create()));
    }

    static std::filesystem::path PathOf(const std::string& name)
    {
        return ApplicationHelpers::AssetBundlesFolder() / name;
    }
    // A file that can't be read counts as empty, so a missing part shows up as a difference and
    // not as an exception.
    static std::string Stored(const std::string& name = "heroes") { return Files::Read(PathOf(name)).value_or(""); }
    static std::string JoinedParts()
    {
        std::string joined;
        for (int part = 0; part < MultiPartRequest::threadCount; ++part)
            joined += Stored("heroes." + std::to_string(part));
        return joined;
    }

    Sandbox sandbox;
    std::string content;
    std::string bundle;
    std::vector<qsizetype> starts;

private:
    struct : Tracked {
    } m_listener;
};

TEST_F(ResumableDownload, GoesOnAfterEachCutAndRestartToTheIdenticalFile)
{
    // The cut counts the bytes of one response, not of the file. The next starts are thus 1, then
    // 1 + 999 = 1000, then 1000 + 30,000 = 31,000. Every download uses a new request object, so
    // the progress has to come from disk.
    for (const int bytes : {1, 999, 30'000}) {
        DownloadCutAfter(bytes);
        Restart();
    }
    auto request = Create();
    EXPECT_FALSE(request.IsAllreadyLoaded());
    ASSERT_TRUE(Succeeds(request));
    EXPECT_THAT(starts, ElementsAre(0, 1, 1000, 31'000));
    EXPECT_TRUE(Stored() == bundle);
    EXPECT_TRUE(request.IsAllreadyLoaded());

    const Async<std::string> loaded = request.GetContentAsync();
    ASSERT_TRUE(StepUntil([&] { return loaded.Succeeded(); }));
    EXPECT_TRUE(loaded.Result() == content);
}

TEST_F(ResumableDownload, AFailedUpdateKeepsTheGoodFileAndItsOwnProgress)
{
    ASSERT_TRUE(Succeeds(Create()));
    const std::string oldBundle = bundle;
    // From here on Create carries the new hash, so the old file on disk no longer counts as loaded
    // although it is intact.
    Publish(2);
    DownloadCutAfter(500);
    EXPECT_FALSE(Create().IsAllreadyLoaded());

    auto aborted = Create();
    // Neither an abort right after sending nor a bundle gone from the server may discard the 500
    // bytes already held.
    aborted.SendWebRequest().Abort();
    EXPECT_EQ(aborted.State(), EHttpState::Aborted);
    std::filesystem::remove(dataFolder / "served/heroes");
    EXPECT_FALSE(Succeeds(Create()));

    EXPECT_TRUE(Stored() == oldBundle);
    EXPECT_EQ(Stored("heroes.download"), bundle.substr(0, 500));
    EXPECT_EQ(Create().ProcessedBytes(), 500);
}

TEST_F(ResumableDownload, StartsAnewWhenThePartialFileCannotBeContinued)
{
    // A map runs in the order of its keys: "another version" comes first, and version 2 stays
    // published for the other two cases.
    const std::map<std::string, std::function<void()>> changes{
        {"the server ignores the range", [&] { sandbox.Content().IgnoreNextRange(); }},
        {"another version", [&] { Publish(2); }},
        {"bytes that were not counted", [&] { Files::Append(PathOf("heroes.download"), "x"); }},
    };
    for (const auto& [what, change] : changes) {
        DownloadCutAfter(500);
        change();
        EXPECT_TRUE(Succeeds(Create())) << what;
        EXPECT_EQ(starts.back(), 0) << what;
        EXPECT_TRUE(Stored() == bundle) << what;
    }
    // A name that leads out of the bundle folder is refused in the constructor, before any file is
    // touched.
    EXPECT_THROW(ResumableStreamingRequest("../heroes", sandbox.Url(), ""), std::invalid_argument);
}

TEST_F(ResumableDownload, EightPartsHoldEachByteOnceAlsoAfterAFailedPart)
{
    const std::vector<DownloadSegment> segments = MultiPartRequest::Segments(800);
    EXPECT_EQ(std::pair(segments[0].startByte, segments[0].endByte), std::pair(0L, 100L));
    EXPECT_EQ(std::pair(segments[7].startByte, segments[7].endByte), std::pair(701L, 800L));

    // The fixture's listener fills starts, which only grows. The condition can hold for a single
    // request count, so the later downloads in this test are not cut by it.
    Subscription cutting = sandbox.Content().OnBundleRequested.Subscribe([&](const auto&) {
        if (starts.size() == 3)
            sandbox.Content().CutNextBundleAfter(100);
    });
    EXPECT_FALSE(Succeeds(Create<MultiPartRequest>()));
    // One part now gets an answer that does not keep to its range; the joined parts must still
    // hold nothing twice.
    sandbox.Content().IgnoreNextRange();
    EXPECT_TRUE(Succeeds(Create<MultiPartRequest>()));
    EXPECT_TRUE(JoinedParts() == bundle);

    // The old parts have the right lengths for version 2 but the wrong bytes, so their size must
    // not be enough to keep them.
    Publish(2);
    EXPECT_TRUE(Succeeds(Create<MultiPartRequest>()));
    EXPECT_TRUE(JoinedParts() == bundle);
    EXPECT_FALSE(Succeeds(Create<MultiPartRequest>("missing")));
}

} // namespace
} // namespace Skarn
