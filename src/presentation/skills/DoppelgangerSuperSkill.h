/*
 * Declares a script that turns a fighter into its opponent and back, through routines that run one
 * swap at a time.
 */
#pragma once

#include "presentation/fighters/FighterRecord.h"
#include "presentation/skills/CustomSuperSkill.h"
#include "presentation/targets/CardTargets.h"

namespace Skarn {

/// Borrows the model of the opponent's fighter for a round. It sits beside the Character.
class DoppelgangerSuperSkill final : public CustomSuperSkill {
public:
    explicit DoppelgangerSuperSkill(const ScriptRecord& record);

    void DoSuperSkill() override;
    void RemoveSuperSkill() override;

private:
    // A Character must sit on the same object whenever this is called.
    Character& Fighter() const { return *Object().GetComponent<Character>(); }
    CardTargets::Target OwnEntry() const;
    std::optional<std::string> ChooseBorrowedId(bool isPreview) const;
    // Borrow and TurnBack both wait for this before they touch the model.
    Routine AnnounceChange(std::string charId);
    Routine Borrow(std::string charId);
    Routine TurnBack(bool isWinner);

    Weak<ParticleSystem> m_transformVfx;
    EffectRecord m_indicatorVfxTemplate;
    float m_delayChangeModel;
    ECharacterActionSfxType m_charSfx;
};

} // namespace Skarn
