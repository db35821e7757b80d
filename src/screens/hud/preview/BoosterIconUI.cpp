/*
 * Takes a booster's display from nothing, through a waiting icon, to turning rings. ShowPending
 * puts the icon away from the rings' middle and sets m_isPending; ShowAnimated uses that flag up
 * and shrinks the icon into the middle while the rings fade in. Without a waiting icon,
 * ShowAnimated goes straight to the rings. Show, Hide and SpawnIcon all begin with
 * StopAllAnimations, so that no earlier tween works against the new state.
 */
#include "screens/hud/preview/BoosterIconUI.h"

#include "engine/Tween.h"

namespace Skarn {

namespace {

constexpr float AnimationDelay = 0.1f;
constexpr float AnimationTime = 0.5f;
constexpr QPointF IconSpawnOffset(0, 110);
constexpr float FullTurn = 360;
/// In degrees a second, from the outside in.
constexpr std::array RingSpeeds{360.0f, 240.0f};

} // namespace

BoosterIconUI::BoosterIconUI(QObject* parent, const char* name)
    : Widget(parent, name)
{
    // One ring for each speed, since StartRingAnimation looks the speed up by the ring's index.
    while (rings.Count() < std::ssize(RingSpeeds))
        rings.Add();
    Hide();
}

void BoosterIconUI::Show()
{
    StopAllAnimations();
    SetActive(true);
    StartRingAnimation(true);
}

void BoosterIconUI::Hide()
{
    StopAllAnimations();
    SetActive(false);
    m_isPending = false;
    boosterIcon.SetPicture({});
}

void BoosterIconUI::ShowPending(const std::string& id)
{
    // While an icon waits, further calls change nothing, even with another id.
    if (std::exchange(m_isPending, true))
        return;
    SpawnIcon();
    boosterIcon.SetPicture(GetIcon(id));
    boosterIcon.SetAlpha(0);
    Tween::Fade(boosterIcon, 1, AnimationTime);
}

void BoosterIconUI::ShowAnimated(const std::string&, bool force)
{
    if (!std::exchange(m_isPending, false)) {
        Show();
        return;
    }
    if (m_isAnimating && !force)
        return;

    m_isAnimating = true;
    SpawnIcon();
    Tween::Move(boosterIconRoot, {}, AnimationTime).Delay(AnimationDelay);
    Tween::Scale(boosterIconRoot, 0, AnimationTime).Delay(AnimationDelay);
    // Not tied to the tweens: a flight that is cut short must not count as under way for ever.
    StopAllRoutines();
    // The flag falls after 0.1 + 0.5 = 0.6 seconds, when both tweens are due to end.
    Delay(AnimationDelay + AnimationTime, [this] { m_isAnimating = false; });
    StartRingAnimation(false);
}

void BoosterIconUI::SpawnIcon()
{
    StopAllAnimations();
    SetActive(true);
    for (Widget* ring : rings.Items())
        ring->SetAlpha(0);
    // StopAllAnimations has switched the root off, so it is switched on again only after that
    // call.
    boosterIconRoot.SetActive(true);
    boosterIconRoot.SetOffset(IconSpawnOffset);
    boosterIconRoot.SetScale(1);
}

void BoosterIconUI::StopAllAnimations()
{
    Tween::KillAll(boosterIcon);
    Tween::KillAll(boosterIconRoot);
    boosterIconRoot.SetActive(false);
    for (Widget* ring : rings.Items()) {
        Tween::KillAll(*ring);
        ring->SetRotation(0);
    }
}

void BoosterIconUI::StartRingAnimation(bool skipIntro)
{
    for (int i = 0; i < rings.Count(); ++i) {
        Widget& ring = rings.At(i);
        Tween::KillAll(ring);
        ring.SetRotation(0);
        ring.SetAlpha(skipIntro ? 1 : 0);
        // One turn takes 360 / 360 = 1 second for the first ring and 360 / 240 = 1.5 seconds for
        // the second.
        Tween::Rotate(ring, FullTurn, FullTurn / RingSpeeds.at(i));
        Tween::Fade(ring, 1, AnimationDelay);
    }
}

std::string BoosterIconUI::GetIcon(const std::string& id) const
{
    const auto found = std::ranges::find(icons, id, &BoosterInfo::Id);
    return found == icons.end() ? std::string() : found->Icon;
}

} // namespace Skarn
