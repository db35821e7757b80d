#include "screens/shared/tutorials/TutorialPreviewScreen.h"

#include "core/GameManager.h"
#include "core/helpers/Format.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"

#include <cmath>

namespace Skarn {
namespace {

int PlayerLevelOf(const std::string& charId)
{
    UserProfileObject* profile = ServerManager::Instance() ? ServerManager::Instance()->UserProfile() : nullptr;
    return profile ? profile->Upgrades().GetFighterUpgrade(charId).Level : 1;
}

} // namespace

TutorialPreviewScreen::TutorialPreviewScreen()
{
    exitButton.OnClick.Add(this, &TutorialPreviewScreen::OnExitBtnClick);
}

std::string TutorialPreviewScreen::GetSkillParameter(const MinMax& range)
{
    constexpr float SameValueTolerance = 0.001f;
    const float factor = range.IsAbsolute ? 1 : 100;
    const float low = std::abs(range.MinValue) * factor;
    const float high = std::abs(range.MaxValue) * factor;
    const auto text = [&](float value) { return fmt::format("{:.7g}{}", value, range.IsAbsolute ? "" : "%"); };
    return std::abs(low - high) > SameValueTolerance ? text(low) + " - " + text(high) : text(high);
}

void TutorialPreviewScreen::Init(const std::string& charId, bool isRight)
{
    m_currentCharId = charId;
    SetOnRight(isRight);

    const SkarnSettings& tables = *SkarnSettings::Instance();
    const FighterBaseData stats = tables.FightersBaseDataTable().GetFighterData(charId, PlayerLevelOf(charId));
    std::vector<FormatArg> values;
    for (const auto value : {&SkillBaseInfo::RegularValue, &SkillBaseInfo::BoostedValue}) {
        for (const SkillBaseInfo& skill : stats.SkillInfo) {
            if (skill.Upgrade)
                values.emplace_back(GetSkillParameter(skill.*value));
        }
    }

    const std::string term = QString::fromStdString(charId + "_TUTORIAL").toUpper().toStdString();
    contentText.SetText(FormatList(Translate(term), values));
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
    StopAllRoutines();
    StartRoutine(HideWhenModeEnds());
}

Routine TutorialPreviewScreen::HideWhenModeEnds()
{
    co_await WaitUntil(
        [] { return GameManager::Instance() && GameManager::Instance()->CurrentGameMode() == EGameMode::Unknow; });
    Hide();
}

} // namespace Skarn
