/*
 * Two components that add downloaded content to the scene: one places models as children, the
 * other replaces the texture of an existing renderer. The first hangs on the ready event alone.
 * The second waits for it in a routine and then fetches its own asset, which may still be missing.
 * Both need the ContentController to be registered before they awake.
 */
#include "app/content/ContentLoaders.h"

#include "app/content/ContentController.h"
#include "core/save/GameData.h"
#include "engine/Assets.h"
#include "engine/scene/ModelRenderer.h"
#include "engine/scene/SceneLibrary.h"
#include "platform/bundles/BundleDownload.h"

namespace Skarn {

ContentObjectLoader::ContentObjectLoader(std::vector<std::string> instantiateObjects)
    : m_instantiateObjects(std::move(instantiateObjects))
{
}

void ContentObjectLoader::Awake()
{
    ContentController::Instance()->OnContentReady.Add(this, [this] {
        for (const std::string& key : m_instantiateObjects)
            Instantiate(key);
    });
}

void ContentObjectLoader::Instantiate(const std::string& key)
{
    // Each model loads by itself: one that fails adds no child and does not hold up the others.
    SceneLibrary::LoadModel(key).Then(this, [this, key](const Async<SharedModel>& model) {
        if (model.Succeeded())
            AddChild<ModelRenderer>(key, model.Result());
    });
}

ContentTextureController::ContentTextureController(ModelRenderer* referencedMaterial, std::string hdTexture)
    : m_referencedMaterial(referencedMaterial)
    , m_hdTexture(std::move(hdTexture))
{
}

void ContentTextureController::Awake()
{
    // Decided once, on awaking; a setting changed later does not start the routine for this
    // object.
    if (ContentController::Instance()->HdTextures && GameData::Instance()->EnableHDTextures())
        StartRoutine(LoadTexture());
}

Routine ContentTextureController::LoadTexture()
{
    co_await WaitUntil(ContentController::IsContentReady);
    ContentDelivery& delivery = ContentController::Instance()->Delivery();
    const ContentDelivery::Keys keys{m_hdTexture};

    // Models may share a bundle, which only one download at a time may write.
    co_await WaitWhile([&delivery] { return delivery.IsDownloading(); });
    // Being offline matters only if bytes are missing. A texture that is already cached goes on to
    // be mounted.
    if (!ContentController::Instance()->IsReachable() && delivery.GetDownloadSize(keys) != 0)
        co_return;

    const std::unique_ptr<BundleDownload> download = delivery.DownloadDependencies(keys);
    co_await WaitUntil([&download] { return download->IsDone(); });
    if (!download->HasSucceeded())
        co_return;

    delivery.Mount(keys);
    // An asset that is not found gives an empty path and so a null image, which the next test
    // drops. The renderer is tested as well, because it may have been destroyed during the waits.
    const QImage texture(QString::fromStdString(Assets::Find(m_hdTexture).value_or("").string()));
    if (m_referencedMaterial && !texture.isNull())
        m_referencedMaterial->SetMainTexture(texture);
}

} // namespace Skarn
