/*
 * Swaps the fighter's model for another one, usually the opponent's, and later swaps it back.
 * DoSuperSkill chooses whose model to borrow and starts Borrow, and RemoveSuperSkill starts
 * TurnBack. Both routines first await AnnounceChange, which plays the transform effect while the
 * model loads. Each start stops the routines before it, so two swaps never run side by side, and
 * the active flag makes sure that only a borrowing that was begun is undone.
 */
#include "presentation/skills/DoppelgangerSuperSkill.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "presentation/ICurrentBattle.h"
#include "presentation/fighters/FighterTemplate.h"
#include "presentation/targets/ArTargetsController.h"

namespace Skarn {

// The transform effect is created once on this object and replayed for both swaps. The indicator
// stays a record, because Borrow builds it anew on each borrowed model.
DoppelgangerSuperSkill::DoppelgangerSuperSkill(const ScriptRecord& record)
    : CustomSuperSkill(record.isLongSuperSkill)
    , m_transformVfx(CreateEffect(record.transformEffect, Object()))
    , m_indicatorVfxTemplate(record.indicatorEffect)
    , m_delayChangeModel(record.delayChangeModel)
    , m_charSfx(record.sound)
{
}

void DoppelgangerSuperSkill::DoSuperSkill()
{
    if (std::ranges::count(Fighter().LongActiveSkills(), EEffectType::EvilTwin) == 0)
        return;
    const bool isPreview = GameManager::Instance() && GameManager::Instance()->CurrentGameMode() == EGameMode::Preview;
    // In preview a second call works as a toggle and turns the fighter back.
    if (isPreview && IsActive())
        return RemoveSuperSkill();
    if (const auto borrowedId = ChooseBorrowedId(isPreview)) {
        // Active from here on, before the model has loaded, so that RemoveSuperSkill can also cut
        // short a swap that is still waiting.
        Activate();
        StopAllRoutines();
        StartRoutine(Borrow(*borrowedId));
    }
}

void DoppelgangerSuperSkill::RemoveSuperSkill()
{
    if (!Deactivate())
        return;
    const CardTargets::Target entry = OwnEntry();
    const ICurrentBattle* battle = ICurrentBattle::Get();
    StopAllRoutines();
    // Counts as a win only if there is an entry and a battle and the entry's owner is the round's
    // winner.
    StartRoutine(TurnBack(entry && battle && entry->ownerId == battle->RoundWinnerId()));
}

CardTargets::Target DoppelgangerSuperSkill::OwnEntry() const
{
    const CardTargets* registry = ArTargetsController::CardTargets();
    return registry ? registry->GetTarget(Fighter().Owner()) : nullptr;
}

std::optional<std::string> DoppelgangerSuperSkill::ChooseBorrowedId(bool isPreview) const
{
    if (isPreview) {
        const CardTargets* registry = ArTargetsController::CardTargets();
        const CardTargets::Target enemy = registry ? registry->GetEnemyTarget(Fighter().Owner()) : nullptr;
        // With no enemy on the table the preview falls back to the fighter's own model.
        return enemy ? enemy->charId : Fighter().CharId();
    }

    const CardTargets::Target entry = OwnEntry();
    if (!entry || !ICurrentBattle::Get())
        return std::nullopt;
    for (const BattleParticipant& player : ICurrentBattle::Get()->Participants()) {
        if (player.Id != entry->ownerId)
            return player.FighterId;
    }
    return std::nullopt;
}

// The model loads behind the effect, so the swap that follows is immediate and a stopped routine leaves none pending.
Routine DoppelgangerSuperSkill::AnnounceChange(std::string charId)
{
    const std::string key = SkarnSettings::Instance()->CharactersSettings().GetCharacterModel(charId);
    const auto load = FighterTemplate::Load(key, *this);
    PlayCharacterActionSfx(Fighter().CharId(), m_charSfx, false);
    PlayVfxAfter(*this, 0, m_transformVfx);
    // The load is already running, so the swap waits for the longer of the two: with a delay of
    // 0.5 and a load of 0.8 seconds it comes after about 0.8.
    co_await WaitSeconds(m_delayChangeModel);
    co_await load;
    // This also ends the Borrow or TurnBack that awaits this routine, so the present model stays.
    if (!load.Succeeded())
        StopAllRoutines();
}

Routine DoppelgangerSuperSkill::Borrow(std::string charId)
{
    co_await AnnounceChange(charId);
    // The swap destroys this effect, but its memory stays until the end of the frame.
    const CharacterCustomEffect* ownEffect = Fighter().Model() ? Fighter().Model()->CharacterCustomEffect() : nullptr;
    if (!Fighter().CreateSetModel(charId).Succeeded())
        co_return;

    CharacterModel& model = *Fighter().Model();
    if (ownEffect && model.CharacterCustomEffect())
        model.CharacterCustomEffect()->CopyParameters(*ownEffect);
    PlayVfxAfter(*this, 0, CreateEffect(m_indicatorVfxTemplate, model.Object()));
    model.StartSimpleSpawnAfterLegend();
}

Routine DoppelgangerSuperSkill::TurnBack(bool isWinner)
{
    // Relies on CharId still naming the fighter itself while a borrowed model is shown.
    co_await AnnounceChange(Fighter().CharId());
    if (!Fighter().CreateSetModel(Fighter().CharId()).Succeeded())
        co_return;

    CharacterModel& model = *Fighter().Model();
    if (isWinner) {
        model.StartSimpleSpawnAfterLegend();
    } else {
        model.ForceSpawn();
        model.PlayDeathAnimAtTime(0.5f);
    }
}

} // namespace Skarn
