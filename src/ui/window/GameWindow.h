#pragma once

#include "engine/Event.h"

#include <QQuickView>

namespace Skarn {

class UIManager;

/// The one window. It draws a QML scene over the UI manager's views, and must be destroyed before the manager.
///
/// The scene's root is a GameCanvas.
class GameWindow final : public QQuickView {
public:
    /// Throws std::runtime_error when the scene cannot be loaded.
    GameWindow(UIManager& ui, const QUrl& scene, QVariantMap sceneProperties = {});
    ~GameWindow() override;

protected:
    bool event(QEvent* event) override;

private:
    Subscription m_languageChanged;
};

} // namespace Skarn
