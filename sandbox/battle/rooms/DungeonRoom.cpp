/*
 * Sets up one campaign level as a battle between the creator and a bot. The place is read and
 * checked once in the constructor, and the enemies, the token pool, the bot's blessing and the pay
 * all follow from it.
 */
#include "sandbox/battle/rooms/DungeonRoom.h"

#include "core/helpers/StringHelpers.h"
#include "net/protocol/JSONFields.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/backend/Refusal.h"
#include "sandbox/battle/progress/Settlement.h"

namespace Skarn {
namespace {

std::size_t ReadIndex(const TextMap& data, const std::string& key)
{
    // A missing key and a text that is no number end in the same refusal.
    const auto index = StringHelpers::TryParse<std::size_t>(data.contains(key) ? data.at(key) : "");
    if (!index)
        throw Refusal(EBackendErrorCode::MissingValue, "The room data lack the number \"" + key + "\"");
    return *index;
}

} // namespace

DungeonRoom::DungeonRoom(RoomSetup setup)
    : TeamBattleRoom(std::move(setup))
    // On the wire a stage is a "dungeon", and a level is a "stage".
    , m_place{ReadIndex(Setup().Data, JSONFields::DUNGEON_INDEX), ReadIndex(Setup().Data, JSONFields::STAGE_INDEX)}
{
    // Has to pass before Encounter is used, which indexes the tables unchecked.
    if (!Campaign(Tables().DungeonsSettings(), Context().Accounts.Get(Setup().CreatorId).Progress).IsOpen(m_place))
        throw Refusal(EBackendErrorCode::AccessDenied, "That level is not open");
    // Has no UserId, which keeps the bot out of joining and of settlement.
    m_sides[1] = {"bot", EPlayerTeam::TeamB, "Bot"};
}

const LevelEncounter& DungeonRoom::Encounter() const
{
    return Tables().DungeonsSettings().stages[m_place.Stage].levels[m_place.Level].encounter;
}

PoolParams DungeonRoom::Pool() const
{
    return {Encounter().tokens, Encounter().poolSize};
}

void DungeonRoom::Prepare(BattleSide& side)
{
    // Appends, so the bot's Reserve must be empty: OnJoined prepares a user once, and a restart
    // resets the sides first.
    for (const std::string& id : Encounter().enemies)
        OpponentOf(side).Reserve.push_back(Combatant::Create(Tables(), id, Encounter().enemyLevel));
    TeamBattleRoom::Prepare(side);
}

void DungeonRoom::OnRoundOpened()
{
    BattleSide& bot = m_sides[1];
    // BlessingOf reads the bot's fighter, so one must be on the table by now.
    bot.PrepareAsBot(BlessingOf(bot), Encounter().enemyBlessing, m_dice);
}

Json DungeonRoom::Settle(const BattleSide& side, bool hasWon)
{
    return Settlement::OfDungeon(Context(), side, hasWon, m_place, m_dice);
}

} // namespace Skarn
