/*
 * Fills and runs the page of one hero. Show stores the hero and fills the page, and UpdateInfo
 * redraws what depends on the account: level, statistics, fragments, skill text and, through
 * UpdateLevelUpButton, the level-up button with its prices. A level-up click sends the request,
 * and its answer comes back to UpdateInfo. If the answer reports a failed backend,
 * m_isAwaitingAccount blocks the button until the next service refresh clears it. The active state
 * of root is what counts as shown.
 */
#include "screens/library/hero/CharacterInfoPanel.h"

#include "ar/activation/HeroScanProgress.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/Format.h"
#include "core/helpers/StringHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Time.h"
#include "net/ServerManager.h"
#include "net/protocol/ResponseCodes.h"
#include "net/service/ServiceManager.h"
#include "screens/library/Belongings.h"
#include "screens/library/collection/LibraryCards.h"
#include "screens/shared/heroes/HeroSkillText.h"
#include "screens/shared/player/CurrentPlayer.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

using StringHelpers::DeEscape;

constexpr float LevelUpButtonClickDelay = 1.5f;
constexpr int FirstSeasonLevelCap = 40;

const CharactersSettings& Characters()
{
    return SkarnSettings::Instance()->CharactersSettings();
}

// Needs a profile; Show returns early when there is none.
PlayerUpgradeObject& Upgrades()
{
    return CurrentPlayer::Profile()->Upgrades();
}

} // namespace

CharacterInfoPanel::CharacterInfoPanel()
{
    root.SetActive(false);
    levelUpButton.OnClick.Add(this, &CharacterInfoPanel::OnLevelUpBtnClick);
    levelTipButton.OnClick.Add(this, &CharacterInfoPanel::OnLevelTipBtnClick);
    for (const auto& [button, sheet] :
        {std::pair(&aboutHeroButton, &aboutHeroRoot), {&aboutSkillButton, &aboutSkillRoot}}) {
        button->OnClick.Add(this, [sheet = sheet] {
            PlaySfx(ESfxType::Click);
            sheet->Show();
        });
    }
    infoButton.OnClick.Add(this, [] {
        PlaySfx(ESfxType::Click);
        // A close callback left by Show would otherwise run when this tutorial closes and fill the
        // page again.
        UIManager::Instance()->ClearTutorialCloseCallback();
        UIManager::Instance()->TutorialShow(ETutorialScreenType::CharacterInfo);
    });
    exitButton.OnClick.Add(this, [this] {
        PlaySfx(ESfxType::ClickBack);
        Hide();
    });

    // Every change of level or gear comes with a refresh, also one whose own answer was lost.
    ServiceManager::onRefreshed.Add(this, [this](const FullServiceData&) {
        // Cleared even with the page hidden, so the wait does not linger into the next Show.
        m_isAwaitingAccount = false;
        // The page may close before the delayed call runs, so the check is made inside it.
        Delay(0, [this] {
            if (!IsShow())
                return;
            UpdateInfo(true);
            if (m_isUnlock)
                selectedGearsPanel.Init(m_charId);
        });
    });
}

void CharacterInfoPanel::Show(const std::string& charId, bool isUnlock)
{
    if (!CurrentPlayer::Profile())
        return;
    // Stored before the tutorial check, as the callback calls Show again with these values;
    // IsHeroFromFirstSeason and UpdateInfo read m_charId too.
    m_charId = charId;
    m_isUnlock = isUnlock;

    UIManager& ui = *UIManager::Instance();
    if (ui.TryTutorialShow(ETutorialScreenType::CharacterInfo)) {
        ui.SetOnTutorialCloseCallback(Guard([this] {
            UIManager::Instance()->ClearTutorialCloseCallback();
            if (IsActive())
                Show(m_charId, m_isUnlock);
        }));
        return;
    }

    root.SetActive(true);
    charView.DoShow();
    charView.SetupCharacterView(charId);
    charView.SetCharColors(charId);
    portrait.SetPicture(Characters().GetCharacterIcon(charId));
    nameText.SetText(DeEscape(Characters().GetCharacterNameInfo(charId)));
    infoText.SetText(DeEscape(Characters().GetCharacterInfo(charId)));
    for (FragmentCounter* counter : {&fragmentCounter, &levelUpFragmentsCounter})
        counter->SetIcon(Characters().GetClassFragmentIconByCharId(charId));
    levelTipButton.SetActive(!IsHeroFromFirstSeason());
    UpdateInfo(false);

    noSlotsText.SetActive(!isUnlock);
    isUnlock ? selectedGearsPanel.Init(charId) : selectedGearsPanel.Deinit();
    OnShowHide.Raise(true);
}

void CharacterInfoPanel::Hide()
{
    // Keeps OnShowHide from being raised for a page that was not open; LibraryScreen calls Hide
    // whenever it is hidden itself.
    if (!IsShow())
        return;
    for (SheetRoot* sheet : Object().GetComponentsInChildren<SheetRoot>())
        sheet->HideIfShown();
    root.SetActive(false);
    charView.DoClose();
    OnShowHide.Raise(false);
}

void CharacterInfoPanel::UpdateInfo(bool withEffects)
{
    const int level = Upgrades().GetFighterUpgrade(m_charId).Level;
    const FighterBaseData data = SkarnSettings::Instance()->FightersBaseDataTable().GetFighterData(m_charId, level);

    // The cap follows in its own label, so level 12 ends in "12/" here.
    levelText.SetText(Format("{0} {1}/", ScriptLocalization::PUP_HERO_INFO_LEVEL(), level));
    levelCapText.SetText(std::to_string(Upgrades().FighterSoftCup(m_charId)));
    // Set before UpdateLevelUpButton, which reads the owned fragments from this counter.
    fragmentCounter.SetValue(CurrentPlayer::Profile()->Consumables().PlayerFragments().Get(
        Characters().GetFragmentsTypeByClassId(m_charId)));
    stats.Show(data, withEffects);
    skillText.SetText(FillSkillText(DeEscape(Characters().GetCharacterSkillInfo(m_charId)), data.SkillInfo));
    UpdateLevelUpButton();
}

void CharacterInfoPanel::UpdateLevelUpButton()
{
    const HeroScanProgress progress = HeroScanProgress::Of(m_charId);
    const std::optional<int> coinPrice = Upgrades().GetCoinsUpgradePrice(m_charId);
    const std::optional<int> fragmentPrice = Upgrades().GetFragmentUpgradePrice(m_charId);
    const bool hasPrice = coinPrice && fragmentPrice;
    const bool lacksCoins = hasPrice && Belongings::Coins() < *coinPrice;
    const bool lacksFragments = hasPrice && fragmentCounter.GetValue() < *fragmentPrice;

    // Lock covers the remaining cases: not owned, no price, too little to pay, or a level already
    // at the soft cap.
    UnlockButtonState state = UnlockButtonState::Lock;
    // Reaching the maximum outranks missing coins or fragments. A first-season hero at level 40 is
    // at the maximum even with a hard cap of 50; a later hero at 40 with that cap is not.
    if (progress.Level >= progress.HardCap || (IsHeroFromFirstSeason() && progress.Level >= FirstSeasonLevelCap))
        state = UnlockButtonState::MaxUpgrade;
    else if (hasPrice && !lacksCoins && !lacksFragments && m_isUnlock && progress.Level < progress.SoftCap)
        state = UnlockButtonState::Unlock;

    levelUpButton.SetDisabled(state != UnlockButtonState::Unlock || m_isAwaitingAccount);
    maxText.SetActive(state == UnlockButtonState::MaxUpgrade);
    waitText.SetActive(m_isAwaitingAccount);
    levelUpCurrencyCounter.SetValue(coinPrice.value_or(0));
    levelUpCurrencyCounter.SetStyle(lacksCoins ? "lacking" : "");
    // Reads the state of maxText, so it must come after the line that sets it.
    levelUpCurrencyCounter.SetActive(hasPrice && !maxText.Active());
    levelUpFragmentsCounter.SetValue(fragmentPrice.value_or(0));
    levelUpFragmentsCounter.SetStyle(lacksFragments ? "lacking" : "");
    levelUpFragmentsCounter.SetActive(hasPrice && !maxText.Active());
}

bool CharacterInfoPanel::IsHeroFromFirstSeason() const
{
    const CharacterModelInfo* hero = Characters().Find(m_charId);
    // A hero that is not found counts as not from the first season.
    return hero && hero->cardNumber < FirstCardOfSecondSeason;
}

void CharacterInfoPanel::OnLevelUpBtnClick()
{
    // After a click at 10.0 s one at 11.5 is still ignored and one at 11.6 accepted; the first
    // click has nothing to be compared with.
    if (m_lastLevelUpClick && Time::Now() - *m_lastLevelUpClick <= LevelUpButtonClickDelay)
        return;
    m_lastLevelUpClick = Time::Now();
    PlaySfx(ESfxType::Click);
    UIManager::ShowWaitingScreen();

    // The id is kept for analytics, since the page may show another hero by the time the answer
    // comes.
    const auto onSuccess = [this, charId = m_charId](int level) {
        UIManager::HideWaitingScreen();
        AnalyticsManager::Instance()->LevelUpHero(charId, level);
        UpdateInfo(true);
        levelUpVFX.Launch();
        SoundManager::Instance()->PlaySfx("level_up");
    };
    const auto onError = [this](int code) {
        UIManager::HideWaitingScreen();
        // Without an answer, the server may have raised the level all the same: the page waits for the account.
        m_isAwaitingAccount = code == UpgradeResponceCodes::URC_BACKEND_FAILED;
        UpdateInfo(true);
        // A refresh ends the wait through the onRefreshed handler.
        if (m_isAwaitingAccount)
            Delay(0, [] { ServerManager::Instance()->RefreshUserData(); });
    };
    Upgrades().UpgradeFighter(m_charId, Guard(onSuccess), Guard(onError));
}

void CharacterInfoPanel::OnLevelTipBtnClick()
{
    PlaySfx(ESfxType::Click);
    const HeroScanProgress progress = HeroScanProgress::Of(m_charId);
    // The scan counts are passed on only while the soft cap is below the hard cap; otherwise the
    // sheet gets the hard cap alone.
    if (progress.SoftCap < progress.HardCap) {
        transitionHeroLevelRoot.Init(progress.SoftCap, progress.HardCap, progress.ScanCount, progress.ScanCardCount);
        transitionHeroLevelRoot.Show();
    } else {
        maxHeroLevelRoot.SetHardCap(progress.HardCap);
        maxHeroLevelRoot.Show();
    }
}

} // namespace Skarn
