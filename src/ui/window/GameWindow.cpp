#include "ui/window/GameWindow.h"

#include "engine/Input.h"
#include "engine/PictureTextures.h"
#include "engine/Pictures.h"
#include "engine/Translator.h"
#include "ui/UIManager.h"
#include "ui/window/GreyPictureProvider.h"

#include <QKeyEvent>
#include <QQmlEngine>

#include <stdexcept>

namespace Skarn {

namespace {

/// Qt packs pictures of up to half its size into one shared texture, which it sizes to cover the window: 2048 by 1024
/// pixels, 8 MB, for 1280 by 720, and the pictures it takes are large enough to be drawn one at a time anyway. At 512
/// by 512 it still takes every icon, which is where sharing one texture saves draw calls; the others get textures of
/// their own size.
void ShareOneTextureForIconsOnly()
{
    for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (qEnvironmentVariableIsEmpty(side))
            qputenv(side, "512");
    }
}

} // namespace

GameWindow::GameWindow(UIManager& ui, const QUrl& scene, QVariantMap sceneProperties)
    : m_languageChanged(Translator::Current().OnLanguageChanged.Subscribe([this] { engine()->retranslate(); }))
{
    ShareOneTextureForIconsOnly();
    setTitle("Skarn");
    setMinimumSize({480, 270});
    resize(1280, 720);
    setResizeMode(SizeRootObjectToView);
    engine()->addImportPath("qrc:/");
    engine()->addImageProvider("grey", new GreyPictureProvider);
    engine()->addImageProvider(Pictures::InsideProvider, new PictureTextures(PictureTextures::EFit::Inside));
    engine()->addImageProvider(Pictures::CoverProvider, new PictureTextures(PictureTextures::EFit::Cover));

    sceneProperties["manager"] = QVariant::fromValue(&ui);
    sceneProperties["input"] = QVariant::fromValue(&Input::Current());
    setInitialProperties(sceneProperties);
    setSource(scene);
    if (status() != Ready)
        throw std::runtime_error("Cannot load " + scene.toString().toStdString());
}

GameWindow::~GameWindow()
{
    // While the window is whole: its items may still ask things of it.
    setSource({});
}

bool GameWindow::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) {
            if (!key.isAutoRepeat())
                Input::Current().pressBack();
            return true;
        }
    }
    return QQuickView::event(event);
}

} // namespace Skarn
