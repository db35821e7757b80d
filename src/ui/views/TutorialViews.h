#pragma once

#include "core/ETutorialScreenType.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// What the UI manager needs of the paged tutorial overlay.
class TutorialScreenBase : public ScreenBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Written before each show.
    ETutorialScreenType TutorialScreenType = ETutorialScreenType::Undefined;
    /// Run by the screen each time it hides.
    std::function<void()> OnTuturialClose;
};

/// What the UI manager and the HUDs need of the hero tutorial panel.
class TutorialPreviewScreenBase : public ScreenBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ScreenBase::Init;
    virtual void Init(const std::string& charId, bool isRight) = 0;
    /// Empty while the panel is hidden.
    virtual std::string CurrentCharId() const = 0;
};

} // namespace Skarn
