/*
 * Draws the player's rank and progress, either straight from the profile or as a count-up after a
 * battle. Both Set methods fill the same level and experience fields, from which ShowXP draws the
 * figures and the bar. Animate first sets the state before the battle and then starts CountUp,
 * which moves those fields forward each frame and raises the rank when a threshold is reached.
 * While that routine runs, profile updates are ignored, so they cannot overwrite the figures being
 * counted.
 */
#include "screens/shared/player/PlayerRankUI.h"

#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"
#include "core/helpers/StringHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "engine/Time.h"
#include "net/ServerManager.h"
#include "screens/shared/player/CurrentPlayer.h"
#include "screens/shared/player/RankSettings.h"

#include <cmath>

namespace Skarn {
namespace {

constexpr float SmoothTime = 0.45f;
constexpr float PulseSeconds = 0.2f;
constexpr float MinXPPitch = 0.9f;
constexpr float MaxXPPitch = 1.5f;
/// The least change of the bar between two ticks.
constexpr float XPSfxPeriod = 0.03f;

/// One step of a critically damped spring from `value` towards 0.
float SmoothDampToZero(float value, float& speed, float deltaTime)
{
    // The polynomial in `decay` approximates exp(x), so the result stays stable on long frames.
    // From 100 at rest, a frame of 1/60 second leads to about 99.75; the speed kept by the caller
    // makes later steps larger.
    const float omega = 2 / SmoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = (speed + omega * value) * deltaTime;
    const float damped = (value + change) * decay;
    speed = damped > 0 ? (speed - omega * change) * decay : 0;
    return std::max(damped, 0.0f);
}

Tween Pulse(Widget& widget, float scale)
{
    // Starting from scale 1 keeps a pulse that interrupts another from building on a half-grown
    // size.
    widget.SetScale(1);
    return Tween::Scale(widget, scale, PulseSeconds).Yoyo();
}

} // namespace

void RankUIIcon::SetRank(int rank)
{
    const int maxRank = CurrentPlayer::MaxRank();
    const RankGradeIcon look = RankSettings::Shipped().LookOf(rank, maxRank);
    rankText.SetText(rank < maxRank || showMaxRank ? std::to_string(rank) : "");
    iconImage.SetPicture(look.IconImage);
    iconBg.SetPicture(look.IconBack);
    SetTint(look.RankColor);
}

void PlayerRankUI::FollowPlayer()
{
    ServerManager::onLogin.Add(this, &PlayerRankUI::OnLogin);
    // A login that came before this call raises no event for this widget, so it is caught up here.
    if (ServerManager::IsReady() && CurrentPlayer::Profile())
        OnLogin(*CurrentPlayer::Profile());
    UpdateByConnectionChange();
}

void PlayerRankUI::UpdateByConnectionChange()
{
    SetOff(!CurrentPlayer::IsOnline());
}

void PlayerRankUI::OnLogin(UserProfileObject& profile)
{
    // The profile is shown as it stands, and again once Update hands back its result.
    ShowUnlessCounting(profile);
    profile.RankChanged.Add(this, &PlayerRankUI::ShowUnlessCounting);
    profile.Update(Guard([this](UserProfileObject& updated) { ShowUnlessCounting(updated); }));
    UpdateByConnectionChange();
}

void PlayerRankUI::ShowUnlessCounting(const UserProfileObject& profile)
{
    if (!m_animator.IsRunning())
        Set(&profile);
}

void PlayerRankUI::Set(const UserProfileObject* profile)
{
    StopAnimator();
    // A null profile stops the count-up but leaves the last figures in place.
    if (!profile)
        return;

    SetRank(int(profile->Level()));
    m_prevXP = profile->PrevXP();
    m_currXP = profile->TotalXP();
    m_nextXP = profile->NextXP();
    ShowXP();
    btmText.BindText([] { return StringHelpers::DeEscape(ScriptLocalization::SCR_TANK_NEXT_RANK()); });
    btmText.SetActive(int(profile->Level()) < CurrentPlayer::MaxRank());
}

void PlayerRankUI::Set(const BattleRankStruct& rank)
{
    // The sections' experience tells the rank by the table that the client has built in, as it does for the account,
    // so that the debriefing ends where the menu goes on. A level or a total that disagrees with them is not drawn;
    // the level is only of use without the table.
    const PlayerSettings* settings = CurrentPlayer::XPSettings();
    // 1200 experience with 300 gained starts the display at 900; the level and its bounds are then
    // looked up for 900, not for the new total.
    m_currXP = MathHelpers::SaturatingAdd(rank.Experience(), -static_cast<double>(rank.XPGained));
    m_originLevel = settings ? int(settings->GetLevel(m_currXP)) : std::max(int(rank.Level) - rank.LevelsGained, 1);
    m_prevXP = settings ? settings->GetPrevXP(m_originLevel) : 0;
    m_nextXP = settings ? settings->GetNextXP(m_originLevel) : 0;
    SetRank(m_originLevel);
    ShowXP();
    ShowGain(rank.XPGained);
}

void PlayerRankUI::SetOff(bool isOff)
{
    rootObj.SetActive(!isOff);
    offImage.SetActive(isOff);
}

void PlayerRankUI::SetRank(int level)
{
    rankIcon.SetRank(level);
    // The badge must get its rank first, because that sets the tint which the bar copies.
    bar.SetColor(rankIcon.Tint());
    bar.SetActive(level < CurrentPlayer::MaxRank());
}

void PlayerRankUI::SetWinsText(int wins, int total)
{
    statsText.SetText(Format(StringHelpers::DeEscape(ScriptLocalization::SCR_RANK_WIN_LOSE()), wins, total));
}

void PlayerRankUI::Animate(const BattleRankStruct& rank)
{
    StopAnimator();
    // CountUp reads the level and experience fields that this call resets, so it has to come
    // before the routine starts.
    Set(rank);
    m_animator = StartRoutine(CountUp(float(rank.XPGained)));
}

void PlayerRankUI::ShowXP()
{
    const PlayerSettings* settings = CurrentPlayer::XPSettings();
    const bool isAtTop = settings && m_currXP >= int(settings->MaxXP());
    // Whatever the figures say, the way to the next rank is never drawn below its start nor past its end.
    const int span = std::max(m_nextXP - m_prevXP, 0);
    // Bounds of 1000 and 1500 with 1200 experience give "200/500". Since `span` is never negative,
    // the limits passed to clamp stay in order.
    const int progress = std::clamp(m_currXP - m_prevXP, 0, span);
    statsText.SetText(isAtTop ? "" : Format("{0}/{1}", progress, span));
    bar.SetRange(float(m_prevXP), float(m_prevXP + span));
    bar.SetValue(float(m_prevXP + progress));
}

void PlayerRankUI::ShowGain(int gain)
{
    btmText.SetActive(true);
    btmText.SetText(Format("+{0}", gain));
}

Routine PlayerRankUI::CountUp(float gained)
{
    co_await Pulse(btmText, 1.4f);

    const int firstLevel = m_originLevel;
    // The second condition of the loop matters when one step crosses several thresholds: only one
    // rank is raised per frame, so the loop goes on after the gain is used up.
    const auto isRankDue = [this] { return m_currXP >= m_nextXP && m_originLevel < CurrentPlayer::MaxRank(); };
    float speed = 0;
    while (gained > 0 || isRankDue()) {
        co_await EndOfFrame();
        const float damped = SmoothDampToZero(gained, speed, Time::DeltaTime());
        // Steps are whole numbers, at least 1 and at most what is left: a damped drop of 0.25
        // counts as 1, one of 3.2 as 4. Without the minimum the spring's slow tail would drag on.
        const float step = std::min(std::max(std::ceil(gained - damped), 1.0f), gained);
        gained -= step;
        m_currXP += int(step);
        ShowGain(int(gained));
        if (isRankDue())
            RaiseRank();
        ShowXP();
        PlayXPSfx(bar.Progress());
    }

    btmText.SetActive(false);
    RankUpdated.Raise(m_originLevel > firstLevel);
}

void PlayerRankUI::RaiseRank()
{
    SetRank(++m_originLevel);
    // The old upper bound becomes the new lower one. The settings are not null here, because
    // without them MaxRank is 1 and CountUp finds no rank due.
    m_prevXP = std::exchange(m_nextXP, CurrentPlayer::XPSettings()->GetNextXP(m_originLevel));
    Pulse(rankIcon, 1.5f);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySfx("rank_up");
}

void PlayerRankUI::PlayXPSfx(float progress)
{
    // Ticks follow the distance the bar has moved since the last one, not the frames, so a slow
    // count does not play a sound each frame.
    if (std::abs(progress - m_lastProgress) <= XPSfxPeriod || !SoundManager::Instance())
        return;
    m_lastProgress = progress;
    // The pitch rises with the bar: half full gives 1.2.
    SoundManager::Instance()->PlaySfx("xp_tick", 1, std::lerp(MinXPPitch, MaxXPPitch, progress));
}

} // namespace Skarn
