#pragma once

#include "engine/Component.h"

namespace Skarn {

/// Shows or hides the main menu's what's-new button as the remote configuration says.
class WhatsNewButtonChecker final : public Component {
public:
    static constexpr const char* WhatsNewButtonKey = "enable_whats_new_button";

    /// `setRootVisible` shows or hides the button.
    explicit WhatsNewButtonChecker(std::function<void(bool)> setRootVisible);

    void Toggle(bool enable) { m_setRootVisible(enable); }

private:
    void Start() override;
    void Refresh();

    std::function<void(bool)> m_setRootVisible;
};

} // namespace Skarn
