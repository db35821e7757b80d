/*
 * Keeps a battle participant in step with the entries of the room's state. Update lets the base
 * class read its part, then replaces the fighter, the blessing and the team, and last the round
 * counters, so a failure leaves the later ones as they were. IsMe depends on the running session's
 * mode as well as on the participant.
 */
#include "net/battle/BattleUserObject.h"

#include "core/helpers/DictionaryHelpers.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "net/battle/BattleManager.h"
#include "net/protocol/JSONFields.h"

namespace Skarn {

using namespace DictionaryHelpers;
using namespace JSONFields;

BattleUserObject::BattleUserObject(std::string id, EPlayerTeam team)
    : UserProfileObject(std::move(id))
    , Team(team)
{
}

bool BattleUserObject::HasFighter() const
{
    return StringHelpers::IsValid(FighterId());
}

bool BattleUserObject::IsMe() const
{
    const BattleManager* session = BattleManager::Instance();
    if (session && session->BattleInfo().Mode == EBattleMode::ARTraining)
        return Team == EPlayerTeam::TeamA;
    // Without a session, or in another mode, only the user id decides, whatever the team.
    return Id() == ServerManager::UserId();
}

UserProfileObject& BattleUserObject::Update(const Json& entry)
{
    try {
        UserProfileObject::Update(entry);
        Fighter = FromJson<std::optional<FighterDataBase>>(entry.value(FIGHTER, Json()));
        BlessData = FromJson<BlessResult>(entry.value(BLESS_DATA, Json()));
        LastFighterId = GetStringValue(entry, LAST_FIGHTER_ID);
        Team = GetEnumValue(entry, TEAM_ID, EPlayerTeam::Unknown);

        // The counters come as JSON text within the entry. Without that text they keep their
        // earlier values.
        if (const std::string text = GetStringValue(entry, STATS); !text.empty()) {
            const Json stats = ParseJsonObject(text);
            RoundWins = GetIntValue(stats, WINS);
            RoundLoss = GetIntValue(stats, LOSS);
            Energy = GetIntValue(stats, ENERGY);
        }
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    return *this;
}

} // namespace Skarn
