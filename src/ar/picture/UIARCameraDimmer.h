#pragma once

#include "core/EGameMode.h"
#include "engine/Component.h"
#include "engine/widgets/Widgets.h"

namespace Skarn {

/// Dims the camera's picture while menus lie over it.
class UIARCameraDimmer : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the AR manager")
    SKARN_WIDGET(Widget, image)

private:
    void Start() override;
    void OnGameModeChanged(EGameMode gameMode) { image.SetActive(gameMode == EGameMode::Unknow); }
};

} // namespace Skarn
