#pragma once

#include "presentation/targets/CardTargets.h"

namespace Skarn {

/// A spare slot that keeps a duel opponent's fighter on screen while its card is not seen.
class BotDuel final : public Component {
public:
    BotDuel();

    /// Stands in for a card. It is a top-level object, since that is what a bot moves to stay beside its enemy.
    GameObject& BotRoot() const { return *m_botRoot; }
    ARChar& ArCharBot() const { return *m_arCharBot; }

    /// Replaces the fighter of the bot slot.
    CharacterContainer::CharacterLoad CreateCharacter(const std::string& charId);
    void DestroyCharacter() { m_arCharBot->DestroyCharacter(); }

    /// Takes over the fighter of an entry whose card was lost.
    void SetupCharacter(CardTargets::TargetData& arTargetData);
    /// Gives the fighter back to a card. Nothing happens without the card's image target and slot.
    void TakeAwayCharacter(CardTargets::TargetData& arTargetData, GameObject& newImageTargetObj,
        Weak<ArImageTarget> newImageTarget, ARChar* newArChar);

private:
    void OnDestroy() override;

    Weak<GameObject> m_botRoot = &GameObject::Create("DuelBotRoot");
    Weak<ARChar> m_arCharBot = &GameObject::Create("DuelBot", m_botRoot).AddComponent<ARChar>();
};

} // namespace Skarn
