/*
 * Fills the skill panel of one hero and takes it away again. Init looks up the hero's stats at the
 * player's level and puts their values into the translated text. Once shown, the panel stays until
 * the exit button is pressed or the game mode ends.
 */
#include "screens/shared/tutorials/TutorialPreviewScreen.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Translator.h"
#include "net/UserProfileObject.h"
#include "screens/shared/heroes/HeroSkillText.h"
#include "screens/shared/player/CurrentPlayer.h"

namespace Skarn {
namespace {

int PlayerLevelOf(const std::string& charId)
{
    UserProfileObject* profile = CurrentPlayer::Profile();
    // Without a profile the skill is explained with the values of level 1.
    return profile ? profile->Upgrades().GetFighterUpgrade(charId).Level : 1;
}

} // namespace

TutorialPreviewScreen::TutorialPreviewScreen()
{
    exitButton.OnClick.Add(this, &TutorialPreviewScreen::OnExitBtnClick);
}

std::string TutorialPreviewScreen::GetSkillParameter(const MinMax& range)
{
    return SkillParameterText(range.MinValue, range.MaxValue, range.IsAbsolute);
}

void TutorialPreviewScreen::Init(const std::string& charId, bool isRight)
{
    m_currentCharId = charId;
    SetOnRight(isRight);

    const SkarnSettings& tables = *SkarnSettings::Instance();
    const FighterBaseData stats = tables.FightersBaseDataTable().GetFighterData(charId, PlayerLevelOf(charId));
    // The id "knight" leads to the term "KNIGHT_TUTORIAL".
    const std::string term = QString::fromStdString(charId + "_TUTORIAL").toUpper().toStdString();
    // GetSkillParameter is passed along as the formatter for the skill's value ranges.
    contentText.SetText(FillSkillText(Translate(term), stats.SkillInfo, GetSkillParameter));
    nameText.SetText(tables.CharactersSettings().GetCharacterName(charId));
    portrait.SetPicture(tables.CharactersSettings().GetCharacterIcon(charId));
}

void TutorialPreviewScreen::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    Hide();
}

void TutorialPreviewScreen::OnShow()
{
    contentScroller.ScrollTo(0);
    // Ends the wait of an earlier showing, so that no two of them run side by side.
    StopAllRoutines();
    StartRoutine(HideWhenModeEnds());
}

Routine TutorialPreviewScreen::HideWhenModeEnds()
{
    // While there is no GameManager the condition is false, and the panel stays.
    co_await WaitUntil(
        [] { return GameManager::Instance() && GameManager::Instance()->CurrentGameMode() == EGameMode::Unknow; });
    Hide();
}

} // namespace Skarn
