/*
 * Parks a fighter in a bot slot under its own root, and hands it on to a card's slot when one is
 * given.
 */
#include "presentation/targets/BotDuel.h"

namespace Skarn {

BotDuel::BotDuel()
{
    m_arCharBot->SetIsBot(true);
}

void BotDuel::OnDestroy()
{
    // The root is a top-level object, so it does not go away with this component's object.
    if (m_botRoot)
        m_botRoot->Destroy();
}

CharacterContainer::CharacterLoad BotDuel::CreateCharacter(const std::string& charId)
{
    DestroyCharacter();
    m_arCharBot->Object().SetActive(true);
    return m_arCharBot->CreateCharacter(charId);
}

void BotDuel::SetupCharacter(CardTargets::TargetData& arTargetData)
{
    m_arCharBot->Object().SetActive(true);
    arTargetData.MoveTo(*m_botRoot, nullptr, *m_arCharBot);
}

void BotDuel::TakeAwayCharacter(CardTargets::TargetData& arTargetData, GameObject& newImageTargetObj,
    Weak<ArImageTarget> newImageTarget, ARChar* newArChar)
{
    if (!newImageTarget || !newArChar)
        return;
    arTargetData.MoveTo(newImageTargetObj, newImageTarget, *newArChar);
    // Comes after the move, when the fighter has already left this slot.
    m_arCharBot->Object().SetActive(false);
}

} // namespace Skarn
