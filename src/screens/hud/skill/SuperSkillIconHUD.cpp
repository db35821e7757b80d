/*
 * Shows a fighter's super skill icon with a countdown beside it. SetupCounter reads a list of
 * actions in advance and queues the counts; after that the character's own hit events drive the
 * display. An attack lowers the current count, and a super skill hit takes the next one from the
 * queue. Hide and an empty queue both lead to ReleaseCounter, which drops the subscriptions.
 */
#include "screens/hud/skill/SuperSkillIconHUD.h"

#include "core/helpers/MathHelpers.h"
#include "data/battle/BattleRound.h"
#include "data/tables/SkarnSettings.h"
#include "presentation/targets/ArTargetsController.h"

namespace Skarn {

namespace {

bool IsSuperSkill(const BattleAction& action)
{
    return action.ActionId == "attack_skill1";
}

} // namespace

void SuperSkillIconHUD::Show(const std::string& charId)
{
    blockSuperSkillIcon.SetActive(false);
    counterText.SetActive(false);
    FadeIn();
    UpdateIcon(charId);
}

void SuperSkillIconHUD::UpdateIcon(const std::string& charId)
{
    const SuperSkillIconInfo icon = SkarnSettings::Instance()->CharactersSettings().GetCharacterSuperSkillIcon(charId);
    superSkillIcon.SetPicture(icon.SuperSkillIcon);
    SetTint(icon.SuperSkillIconColor);
}

void SuperSkillIconHUD::SetupCounter(const std::vector<BattleAction>& actions)
{
    m_skillsCount.clear();
    // none_of is true for an empty list, so front() is reached only when there is an action.
    if (std::ranges::none_of(actions, IsSuperSkill) || actions.front().AttackerState.Cooldown <= 0)
        return;

    m_curCounter = 0;
    m_playerId = actions.front().OwnerId;
    Character* character = FindCharacter();
    if (!character)
        return;

    m_skillsCount.push_back(actions.front().AttackerState.Cooldown);
    // A super skill in the last action adds no count, since no later action follows to read the
    // cooldown from.
    for (int i = 0; i + 1 < std::ssize(actions); ++i) {
        if (IsSuperSkill(actions[i]))
            m_skillsCount.push_back(MathHelpers::SaturatingAdd(actions[i + 1].AttackerState.Cooldown, -i));
    }
    Bind(*character);
    SetupNextSkillCounter();
}

void SuperSkillIconHUD::UpdateCharacter()
{
    // No character is bound while the count is 0, as it is after Hide.
    if (Character* character = m_curCounter != 0 ? FindCharacter() : nullptr)
        Bind(*character);
}

void SuperSkillIconHUD::Hide()
{
    m_curCounter = 0;
    m_playerId.clear();
    ReleaseCounter();
    FadingWidget::Hide();
}

void SuperSkillIconHUD::ForceHide()
{
    // Hide starts a fade, so the base ForceHide has to come last to kill it. A fade that runs out
    // also ends up here, as the base calls ForceHide virtually.
    Hide();
    blockSuperSkillIcon.SetActive(false);
    FadingWidget::ForceHide();
}

Character* SuperSkillIconHUD::FindCharacter() const
{
    const CardTargets* targets = ArTargetsController::CardTargets();
    const auto entry = targets ? targets->GetTargetByOwnerId(m_playerId) : nullptr;
    return entry && entry->character ? entry->character->Character() : nullptr;
}

void SuperSkillIconHUD::Bind(Character& character)
{
    m_attackHit = character.onHitAttack.Subscribe([this] { OnCharacterAttack(); });
    m_superSkillHit = character.onHitShortSuperSkill.Subscribe([this] { SetupNextSkillCounter(); });
}

void SuperSkillIconHUD::ReleaseCounter()
{
    counterText.SetActive(false);
    m_skillsCount.clear();
    m_attackHit.Reset();
    m_superSkillHit.Reset();
}

void SuperSkillIconHUD::SetupNextSkillCounter()
{
    if (m_skillsCount.empty()) {
        ReleaseCounter();
        return;
    }
    m_curCounter = m_skillsCount.front();
    m_skillsCount.pop_front();
    RefreshCounter();
}

void SuperSkillIconHUD::OnCharacterAttack()
{
    m_curCounter = MathHelpers::SaturatingAdd(m_curCounter, -1);
    RefreshCounter();
}

void SuperSkillIconHUD::RefreshCounter()
{
    // From a count of 2, the first attack shows 1 and the second hides the number.
    counterText.SetActive(m_curCounter > 0);
    counterText.SetText(std::to_string(m_curCounter));
}

} // namespace Skarn
