/*
 * Filters and orders the effect events of an action phase, and shows an event through the table
 * row that matches a fighter, the event type and a side. RoundEventInfo resolves the event's sides
 * to slots, Play visits the target's slot before the source's, and PlaySide presents what the
 * row's flags ask for. The spawned effects are remembered by row, which lets the next showing of
 * that row remove them first.
 */
#include "battle/round/RoundEventPresenter.h"

#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "engine/scene/ParticleSystem.h"
#include "presentation/fighters/CharacterContainer.h"
#include "presentation/fighters/CharacterModel.h"
#include "presentation/text/FloatingDamageManager.h"

namespace Skarn {
namespace {

using EnumHelpers::FlagsEnabled;

// A lower rank is shown earlier, and a type without a case goes last.
int ShowingRank(const RoundEvent& event)
{
    using enum EEffectType;
    switch (event.Type) {
    case Evade:
        return 1;
    case Block:
    case DamageCut:
        return 2;
    case Damage:
        return 3;
    case Crit:
        return 4;
    case XDamage:
        return 5;
    case Leech:
        return 6;
    case Heal:
    case Regen:
    case Revive:
        // Healing by a skill shares rank 6 with Leech; healing of another origin follows at 7.
        return event.Origin == EEffectOrigin::Skill ? 6 : 7;
    case CurseDamage:
        return 8;
    case Reflect:
        return 9;
    default:
        return std::numeric_limits<int>::max();
    }
}

/// Takes an EEffectOwner or an EEffectTarget.
template <typename Side>
CharacterContainer* SlotOn(Side side, CharacterContainer& self, CharacterContainer& enemy)
{
    if (side == Side::Self)
        return &self;
    return side == Side::Enemy ? &enemy : nullptr;
}

} // namespace

RoundEventInfo::RoundEventInfo(const RoundEvent& event, CharacterContainer& self, CharacterContainer& enemy)
    : RawData(event)
    , Source(SlotOn(event.Source, self, enemy))
    , Target(SlotOn(event.Target, self, enemy))
{
}

std::vector<RoundEvent> RoundEventPresenter::InShowingOrder(std::vector<RoundEvent> events, EEffectPhase phase)
{
    std::erase_if(events, [phase](const RoundEvent& event) { return !FlagsEnabled(event.Phase, phase); });
    // The sort is stable, so events of equal rank keep their incoming order: Crit, DamageCut,
    // Evade, Block becomes Evade, DamageCut, Block, Crit.
    std::ranges::stable_sort(events, {}, ShowingRank);
    return events;
}

void RoundEventPresenter::Play(const RoundEventInfo& info)
{
    if (info.Target)
        PlaySide(*info.Target, EEventSpawnType::Target, info);
    if (info.Source)
        PlaySide(*info.Source, EEventSpawnType::Self, info);
}

void RoundEventPresenter::PlaySide(CharacterContainer& slot, EEventSpawnType side, const RoundEventInfo& info)
{
    const RoundEvent& event = info.RawData;
    const RoundEventSettings& table = SkarnSettings::Instance()->CharactersSettings().GetRoundEvents();
    const RoundEventData& row = table.Get(slot.CharId(), event.Type, side);

    // The key is the row's address, so rows must stay in place while the presenter lives. Fighters
    // that share a row also share this list.
    std::vector<Weak<GameObject>>& instances = m_instances[&row];
    // The exchange empties the list before the new effects are added. An effect that has already
    // gone reads as null and is skipped.
    for (const Weak<GameObject>& instance : std::exchange(instances, {})) {
        if (instance)
            instance->Destroy();
    }

    if (FlagsEnabled(row.DrawType, EEventEffects::Text))
        FloatingDamageManager::ShowDamage(event.Type, info.Source, info.Target, event.Value, event.Factor);
    // Without a model there is nothing to attach effects to, but the text and the sounds still
    // play.
    if (FlagsEnabled(row.DrawType, EEventEffects::VFX) && slot.Model()) {
        for (const std::string& name : row.VFXTemplates) {
            ParticleSystem& effect = ParticleSystem::Create(name, slot.Model()->ModelsRoot());
            instances.push_back(&effect.Object());
            effect.Play();
        }
    }
    if (FlagsEnabled(row.DrawType, EEventEffects::Sound)) {
        for (const std::string& name : row.Sounds)
            SoundManager::Instance()->PlaySfx(name);
    }
}

} // namespace Skarn
