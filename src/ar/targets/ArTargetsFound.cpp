/*
 * Decides what becomes of a printed card once it is found. The event is put off to the end of the
 * frame, and the card then passes a fixed series of checks in which the first that applies ends
 * the handling: it may be ignored, refused for overlapping a copy, given the fighter of a copy, or
 * turned away for lack of room or by the duel and team rules. A card that gets through loads its
 * fighter asynchronously and is announced when that succeeds. Cards still loading stay in
 * m_arriving and count toward the limit on fighters.
 */
#include "ar/targets/ArTargets.h"

#include "ar/session/ArImageTarget.h"
#include "core/GameManager.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "engine/Log.h"
#include "presentation/targets/BotDuel.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

using EPhase = ArBattleState::EPhase;

/// Cards nearer than this overlap.
constexpr float SamePositionSquaredDistance = 2;

EGameMode CurrentMode()
{
    return GameManager::Instance()->CurrentGameMode();
}

/// Tells the player when the team lacks the fighter or it has fallen.
bool IsReadyInTeamPool(const std::string& charId)
{
    // The battle is used unchecked: HandleFound gets this far only when there is one, since the
    // phase is Unknow otherwise.
    const std::vector<TeamPoolFighter> pool = ICurrentBattle::Get()->TeamPool();
    // A training has no teams, and takes any card.
    if (pool.empty())
        return true;
    const auto fighter = std::ranges::find(pool, charId, &TeamPoolFighter::CharId);
    if (fighter != pool.end() && fighter->IsAlive)
        return true;
    UIManager::ShowOneButtonPopup(
        fighter == pool.end() ? ScriptLocalization::PUP_HERO_ABSENT_TEXT() : ScriptLocalization::PUP_HERO_DEAD_TEXT(),
        {}, ScriptLocalization::PUP_BTN_OK());
    return false;
}

} // namespace

void ArTargets::TargetFound(GameObject& targetObj, CharacterContainer& slot)
{
    auto* arChar = dynamic_cast<ARChar*>(&slot);
    // While a card's routine still waits, further events for the same card start no second one.
    if (arChar && !m_found[&targetObj].IsRunning())
        m_found[&targetObj] = StartRoutine(HandleFoundAtEndOfFrame(&targetObj, arChar));
}

Routine ArTargets::HandleFoundAtEndOfFrame(GameObject* targetObj, ARChar* slot)
{
    co_await EndOfFrame();
    HandleFound(*targetObj, *slot);
}

void ArTargets::HandleFound(GameObject& targetObj, ARChar& slot)
{
    // Without a reader or a current battle the default state applies, whose phase is Unknow, so
    // the next test drops the card.
    const ArBattleState battle = ReadBattleState && ICurrentBattle::Get() ? ReadBattleState() : ArBattleState();
    if (battle.Phase == EPhase::Unknow || battle.Phase == EPhase::EndBattle || m_arriving.contains(&targetObj))
        return;
    if (GetTargetOn(targetObj))
        return TargetFoundModelExists(targetObj, slot);
    if (RefuseAtSamePosition(targetObj, slot, "<color=#6D00C3>[ArTargetsController::TargetFound] Same pos</color> "))
        return;

    // This precedes MakeRoom because moving an existing fighter adds none. A copy whose own card
    // is still tracked keeps its fighter, and the new card goes on as a separate arrival.
    const Target copy = FindOtherCopy(targetObj, slot, false);
    if (copy && copy->arImageTarget && copy->arImageTarget->Status() != ETargetStatus::Tracked) {
        Log::Info(
            "<color=#6D00C3>[ArTargetsController::TargetFound] Same target is not track</color> " + targetObj.Name());
        return SwitchImageTargetObject(copy, targetObj, slot);
    }
    if (!MakeRoom())
        return;
    if (CurrentMode() == EGameMode::Duel) {
        if (const Target onBot = FindOtherCopy(targetObj, slot, true))
            return m_botDuel.TakeAwayCharacter(*onBot, targetObj, targetObj.GetComponent<ArImageTarget>(), &slot);
        if (!PassesDuelRules(targetObj, slot, battle.Phase))
            return;
    }
    if (battle.AwaitsMyFighter && !IsReadyInTeamPool(slot.CharId()))
        return;

    // The entry goes in before loading starts and comes out first in the callback, on failure too.
    // One left behind would take up room for good and make HandleFound ignore this card.
    m_arriving[&targetObj] = &slot;
    AddTarget(targetObj, slot).Then(this, [this, card = &targetObj](const Async<Target>& added) {
        m_arriving.erase(card);
        if (!added.Succeeded())
            return;
        const Target entry = added.Result();
        entry->character->DoSpawnEffects();
        InvokeCharacterAdded(entry);
        GameData::Instance()->SetCardIsScanned(entry->charId);
        UIManager::HideOneButtonPopUp();
    });
}

void ArTargets::TargetFoundModelExists(GameObject& targetObj, ARChar& slot)
{
    RefuseAtSamePosition(
        targetObj, slot, "<color=#6D00C3>[ArTargetsController::TargetFoundModelExists] Same pos</color> ");
}

CardTargets::Target ArTargets::FindOtherCopy(const GameObject& targetObj, const ARChar& slot, bool isBot) const
{
    return FindTarget([&](const TargetData& entry) {
        return entry.IsBot() == isBot && entry.charId == slot.CharId() && entry.targetObj != &targetObj;
    });
}

bool ArTargets::RefuseAtSamePosition(GameObject& targetObj, const ARChar& slot, const std::string& logPrefix)
{
    const Target copy = FindOtherCopy(targetObj, slot, false);
    // Squared lengths are compared: offsets of 1 and 0.9 along two axes give 1.81 and are refused,
    // while 1 and 1 give exactly 2 and pass.
    if (!copy || (copy->targetObj->Position() - targetObj.Position()).lengthSquared() >= SamePositionSquaredDistance)
        return false;
    Log::Info(logPrefix + targetObj.Name());
    if (auto* imageTarget = targetObj.GetComponent<ArImageTarget>())
        imageTarget->SetNotTrackStatus();
    return true;
}

bool ArTargets::MakeRoom()
{
    const int limit = CurrentMode() == EGameMode::Single ? 1 : 2;
    // Loading cards count as well: in Single, one card still loading gives 0 + 1 < 1, which is
    // false, so a second card is refused.
    const auto hasRoom = [&] { return TargetsWithoutBotCount() + std::ssize(m_arriving) < limit; };
    if (!hasRoom())
        CleanTargets();
    return hasRoom();
}

bool ArTargets::PassesDuelRules(const GameObject& targetObj, const ARChar& slot, EPhase phase)
{
    const Target otherBot = FindTarget([&](const TargetData& entry) {
        return entry.IsBot() && entry.charId != slot.CharId() && entry.targetObj != &targetObj;
    });
    // Outside a round, another character's bot that is dead or has no owner makes way, even if the
    // card is then refused below.
    if (otherBot && phase != EPhase::Round && (otherBot->ownerId.empty() || otherBot->IsDead())) {
        m_botDuel.DestroyCharacter();
        std::erase(m_targets, otherBot);
    }

    if (phase == EPhase::FighterRequested) {
        // Cleaning comes first, so that IsMyCardExists does not count a fighter this removes.
        CleanTargets();
        return !IsMyCardExists() || IsCanSpawnEnemyCardBeforeDuel(slot.CharId());
    }
    const std::vector<BattleParticipant> players = Participants();
    const auto fieldsIt = [&](const BattleParticipant& player) {
        return !player.IsMe && player.FighterId == slot.CharId();
    };
    // During a round only a character that another participant fields may enter; other phases, or
    // an empty participant list, let the card pass.
    return phase != EPhase::Round || players.empty() || std::ranges::any_of(players, fieldsIt);
}

bool ArTargets::IsMyCardExists() const
{
    return std::ranges::any_of(Participants(),
        [this](const BattleParticipant& player) { return player.IsMe && GetTargetByOwnerId(player.Id); });
}

bool ArTargets::IsCanSpawnEnemyCardBeforeDuel(const std::string& charId) const
{
    if (!ICurrentBattle::Get())
        return false;
    const std::vector<BattleParticipant> players = Participants();
    const auto enemy = std::ranges::find(players, false, &BattleParticipant::IsMe);
    // An enemy who is absent or has not named a fighter rules out no character.
    return enemy == players.end() || enemy->FighterId.empty() || enemy->FighterId == charId;
}

void ArTargets::SwitchImageTargetObject(const Target& arTargetData, GameObject& newImageTargetObj, ARChar& newArChar)
{
    if (auto* imageTarget = newImageTargetObj.GetComponent<ArImageTarget>())
        arTargetData->MoveTo(newImageTargetObj, imageTarget, newArChar);
}

void ArTargets::DropArrival(const GameObject& targetObj)
{
    m_found[&targetObj].Stop();
    // Extracting ends the card's claim on room; the slot is held weakly, so it is checked before
    // its character is destroyed.
    if (const auto arrival = m_arriving.extract(&targetObj); arrival && arrival.mapped())
        arrival.mapped()->DestroyCharacter();
}

} // namespace Skarn
