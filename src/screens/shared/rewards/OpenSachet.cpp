/*
 * Turns a long enough swipe into the opening of the chest picture. A press clears the swipe, drags
 * add up in it, and the release measures it. After one opening the chest stays locked until
 * ReturnToStartState.
 */
#include "screens/shared/rewards/OpenSachet.h"

#include "core/sound/SoundManager.h"
#include "screens/shared/rewards/RewardTiles.h"

#include <cmath>

namespace Skarn {

OpenSachet::OpenSachet()
{
    swipeArea.OnPress.Add(this, [this](QPointF) { m_swipe = {}; });
    swipeArea.OnDrag.Add(this, [this](QPointF movement) { m_swipe += movement; });
    swipeArea.OnRelease.Add(this, &OpenSachet::OnEndDrag);
}

void OpenSachet::SetChest(std::string chestId)
{
    m_chestId = std::move(chestId);
    chestImage.SetPicture(ChestPicture(m_chestId));
}

void OpenSachet::StartOpenSachet()
{
    // Reads and clears the flag in one step, so a second swipe neither raises SachetStartOpen nor
    // restarts the animation.
    if (!std::exchange(m_isCanOpen, false))
        return;
    SachetStartOpen.Raise();
    StartRoutine(PlayOpening());
    chestOpeningVFX.ToggleDefaultVfxs(false);
    chestOpeningVFX.ToggleOpenVfxs(true);
    PlaySfx(ESfxType::ChestOpen);
}

void OpenSachet::ReturnToStartState()
{
    // Stopped first, or a half-played PlayOpening could still swap in the open picture after the
    // reset.
    StopAllRoutines();
    Tween::KillAll(chestImage);
    chestImage.SetScale(1);
    chestImage.SetOffset({});
    SetChest(m_chestId);
    m_isCanOpen = true;
    chestOpeningVFX.ToggleDefaultVfxs(true);
}

void OpenSachet::OnEndDrag()
{
    // Net movement in any direction: (60, 80) has length 100 and just suffices.
    if (std::hypot(m_swipe.x(), m_swipe.y()) >= MinDistanceSwipe)
        StartOpenSachet();
}

Routine OpenSachet::PlayOpening()
{
    Tween::Shake(chestImage, 16, 0.7f);
    co_await Tween::Scale(chestImage, 0.85f, 0.7f);
    chestImage.SetPicture(ChestPicture(m_chestId, true));
    Tween::Scale(chestImage, 1.25f, 0.8f).Ease(QEasingCurve::OutElastic);
}

} // namespace Skarn
