#pragma once

#include "ui/views/ScreenBase.h"

namespace Skarn {

/// Gives a new object its screen component.
using ViewTemplate = std::function<ScreenBase&(GameObject&)>;

struct ScreenData {
    EScreenType screenType = EScreenType::Unknown;
    ViewTemplate screenTemplate;
    /// For a screen that is made a frame after it is asked for.
    ViewTemplate screenBundle;
};

/// The templates from which the UI manager makes screens.
class ScreensSettings {
public:
    /// Copies of the arguments go to the screen's constructor.
    template <typename Screen, typename... Args>
    static ViewTemplate TemplateOf(Args... args)
    {
        return [args...](GameObject& object) -> ScreenBase& { return object.AddComponent<Screen>(args...); };
    }

    ViewTemplate GetScreenTemplate(EScreenType screenType) const;
    ViewTemplate GetScreenAssetReference(EScreenType screenType) const;
    const ScreenData* Find(EScreenType screenType) const;

    std::vector<ScreenData> screensTemplates;
};

} // namespace Skarn
