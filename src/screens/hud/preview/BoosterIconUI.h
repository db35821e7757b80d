#pragma once

#include "engine/widgets/Widgets.h"

namespace Skarn {

/// Shows a side's booster: waiting as an icon, then flying into a pair of rings. Drawn by BoosterIcon.qml.
class BoosterIconUI : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(Widget, rings)
    /// Its offset is counted from the middle of the rings.
    SKARN_WIDGET(Widget, boosterIconRoot)
    SKARN_WIDGET(Image, boosterIcon)

public:
    struct BoosterInfo {
        std::string Id;
        std::string Icon;
    };

    explicit BoosterIconUI(QObject* parent = nullptr, const char* name = "");

    bool IsPending() const { return m_isPending; }
    void Show();
    void Hide();
    void ShowPending(const std::string& id);
    /// Flies the waiting icon in; `force` starts a flight that is under way again.
    void ShowAnimated(const std::string& boosterId, bool force);
    void StopAllAnimations();
    void StartRingAnimation(bool skipIntro);
    /// Empty for an unknown booster.
    std::string GetIcon(const std::string& id) const;

    std::vector<BoosterInfo> icons;

private:
    void SpawnIcon();

    bool m_isAnimating = false;
    bool m_isPending = false;
};

} // namespace Skarn
