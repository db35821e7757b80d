#pragma once

#include "data/stats/EEffectType.h"
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "net/cards/CardsManager.h"

namespace Skarn {

/// What a developer can do to the running client. An operation that lacks what it acts on does nothing.
class DebugOptions final : public Component, public Singleton<DebugOptions> {
public:
    /// As `UserId`, stands for the player who is logged in: the sandbox knows no other owner in advance.
    static constexpr char OwnUserId[] = "me";
    static constexpr int LowestRank = 1;
    static constexpr int HighestRank = 21;

    DebugOptions() { RegisterInstance(); }
    /// Made on first use.
    static DebugOptions& Current();

    // The interface
    static void TakeQRScreenshot();
    static void ToggleDebugTools();
    static void TestAllRanks() { TestRanks(LowestRank, HighestRank); }
    void TestRank() const { TestRanks(std::min(FromRank, ToRank), std::max(FromRank, ToRank)); }

    // The battle
    void ChooseFighterId() const;
    void ChooseBooster() const;
    void Bless() const;
    static void LaunchTrainingMode();
    static void LaunchSingleMode();
    /// Plays the last round file of the writable folder on the stand, leaving whatever mode runs.
    static void LaunchReplayMode();

    // Cards, which go through the battle's room
    void ActivateCard();
    void FetchCards();
    void ActivateCardOnBackend() const;
    void ValidateCards() const;

    // Floating texts
    void SpawnRandomValues();
    void SpawnValues() const;

    // Gear
    static void ShowGears();
    static void BindGear();
    static void UnbindGear();
    static void ReforgeGear();

    // Files
    static void PrintDataFoldersLocation();
    static void RemoveCreditsOverride();
    static void ApplyCreditsOverride();

    std::string FighterId;
    std::string BoosterId;
    float GaugeTime = 0;
    std::string CardId = "SKARN-001-9999";
    std::string UserId = OwnUserId;
    EEffectType Type = EEffectType::Damage;
    float ValA = 1;
    float ValB = 2;
    std::string LogFileName = "Default";
    int FromRank = 0;
    int ToRank = 0;

    /// The name of an option that an operation has changed.
    Event<const std::string&> PropertyChanged;

private:
    static void TestRanks(int min, int max);
    std::string OwnerId() const;
    /// Null outside a battle.
    CardsManager* BattleCards();

    std::unique_ptr<CardsManager> m_battleCards;
};

} // namespace Skarn
