/*
 * Runs the content download against a fake HTTP client. A test packs its bundles in memory, starts
 * the game objects and then answers the requests one at a time, the catalogue first and the
 * bundles after it. Between the answers it fails requests or toggles the network and checks which
 * files can be used. What was downloaded outlasts a new start within a test, and several checks
 * build on that.
 */
#include "tests/app/GameTest.h"

#include "app/content/ContentLoaders.h"
#include "engine/Assets.h"
#include "engine/scene/ModelRenderer.h"
#include "platform/storage/Files.h"
#include "ui/popups/LoadingScreen.h"

#include <QBuffer>

namespace Skarn {
namespace {

class ContentDownload : public GameTest {
protected:
    // Changes only what later answers contain; requests that are already waiting stay as they are.
    void Publish(const std::vector<BundleFormat::Source>& sources) { published = BundleFormat::Pack(sources); }

    /// Waits for the next request and answers it with the published file.
    void Serve()
    {
        ASSERT_TRUE(StepUntil([this] { return !http->requests.empty(); }));
        const std::string url = http->requests.front().url;
        // The last part of the address is the key, and at() throws if that file was never
        // published.
        http->Answer(200, published.at(url.substr(url.rfind('/') + 1)));
    }

    // Answers the catalogue and then one bundle, so it suits content with a single bundle that
    // still has to be fetched.
    void Download()
    {
        Begin();
        Serve();
        Serve();
        ASSERT_TRUE(StepUntil(ContentController::IsContentReady));
    }

    static bool IsToldOffline() { return UIManager::IsPopupShow(EPopupType::NoInternetPopup); }

    std::map<std::string, std::string> published;
};

TEST_F(ContentDownload, ShowsItsBytesAndWaitsOutALostConnection)
{
    const std::string noise = BundleFormat::Hash("a") + BundleFormat::Hash("b");
    Publish({{"heroes", BundleFormat::FightersLabel, {{"a.glb", noise}}}});
    // The map is sorted by name, so this takes the bundle because its name sorts after the
    // catalogue's.
    const std::string bundle = published.rbegin()->second;
    Begin();
    Serve();
    StepFrames();
    // The request is taken out of the list and never answered; only half of its bytes arrive.
    std::exchange(http->requests, {}).at(0).onFragment(bundle.substr(0, bundle.size() / 2));
    StepSeconds(0.6f);
    EXPECT_NEAR(dynamic_cast<LoadingScreen&>(*ui->TopScreen()).Progress(), 0.5f, 0.02f);

    content->OnReachabilityChanged(false);
    StepSeconds(4);
    http->Fail();
    StepFrames();
    EXPECT_TRUE(IsToldOffline());

    content->OnReachabilityChanged(true);
    EXPECT_FALSE(IsToldOffline());
    Serve();
    StepFrames();
    // The half that arrived before the connection was lost is not asked for again.
    EXPECT_EQ(http->requests.at(0).range.value().first, std::ssize(bundle) / 2);
    Serve();
    ASSERT_TRUE(StepUntil(ContentController::IsContentReady));

    content->OnReachabilityChanged(false);
    content->OnReachabilityChanged(true);
    StepSeconds(4);
    EXPECT_TRUE(http->requests.empty());
}

TEST_F(ContentDownload, NewContentReplacesTheOldWhichServesUntilThen)
{
    Publish({{"heroes", BundleFormat::FightersLabel, {{"a.glb", "old"}}}});
    Download();
    const std::filesystem::path oldFile = Assets::Find("a.glb").value();

    // The server goes away between the new catalogue and its bundle.
    Publish({{"heroes", BundleFormat::FightersLabel, {{"a.glb", "new"}}}});
    Begin();
    Serve();
    StepFrames();
    http->Fail();
    content->OnReachabilityChanged(false);
    StepSeconds(4);
    http->Fail();
    // The new catalogue has arrived but its bundle has not, so the old content has to become ready
    // instead.
    ASSERT_TRUE(StepUntil(ContentController::IsContentReady));
    EXPECT_EQ(Files::Read(oldFile), "old");

    Download();
    EXPECT_EQ(Files::Read(Assets::Find("a.glb").value()), "new");
    EXPECT_FALSE(std::filesystem::exists(oldFile.parent_path()));
}

TEST_F(ContentDownload, AnHdTextureNeedsTheDeviceTheSettingAndEitherTheNetworkOrTheCache)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");
    Publish({{"textures", "", {{"textures/hd.png", png.data().toStdString()}}}});

    struct Case {
        int memoryMb;
        bool isWanted;
        bool isOnline;
        bool isApplied;
    };
    // The order matters: the third case finds no network and an empty cache, the fourth downloads
    // the texture, and the fifth finds it in the cache. The first two put the memory limit between
    // 1536 and 1537.
    for (const Case& test : {Case{1536, true, true, false}, {1537, false, true, false}, {1537, true, false, false},
             {1537, true, true, true}, {1537, true, false, true}}) {
        preparePlatform = [&] { platform->Device().systemMemoryMb = test.memoryMb; };
        Begin();
        Serve();
        StepFrames();
        GameData::Instance()->SetEnableHDTextures(test.isWanted);
        content->OnReachabilityChanged(test.isOnline);

        auto model = std::make_shared<ModelData>();
        model->batches.emplace_back();
        auto& renderer = Spawn<ModelRenderer>(model);
        Spawn<ContentTextureController>(&renderer, "textures/hd.png");
        EXPECT_EQ(http->requests.size(), test.isOnline && test.isApplied ? 1u : 0u);
        if (!http->requests.empty())
            Serve();
        EXPECT_EQ(StepUntil([&] { return !renderer.Data().batches[0].texture.isNull(); }, 1), test.isApplied);
        // The renderer changes its own copy of the batches, so the shared model keeps no texture.
        EXPECT_TRUE(model->batches[0].texture.isNull());
    }
}

TEST_F(ContentDownload, AnObjectLoaderPlacesItsModelsOnceTheyAreDownloaded)
{
    const std::string stand = Files::Read(Assets::ShareFolder() / "remote/models/stand.glb").value();
    Publish({{"stand", BundleFormat::ScenesLabel, {{"stand.glb", stand}}}});
    Begin();
    // Spawned before the catalogue is answered, so it has to wait; the name that no bundle holds
    // must not stop the other model.
    auto& loader = Spawn<ContentObjectLoader>(std::vector<std::string>{"missing.glb", "stand.glb"});
    Serve();
    Serve();

    const auto models = [&] { return loader.Object().GetComponentsInChildren<ModelRenderer>(); };
    ASSERT_TRUE(StepUntil([&] { return !models().empty(); }));
    EXPECT_EQ(models().size(), 1u);
}

} // namespace
} // namespace Skarn
