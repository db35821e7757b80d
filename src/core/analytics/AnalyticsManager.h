#pragma once

#include "core/analytics/AnalyticsController.h"
#include "core/helpers/Format.h"
#include "engine/Singleton.h"

namespace Skarn {

/// The one way to report an analytics event, and the vocabulary of those events. Every back-end gets each, in order.
class AnalyticsManager final : public Component, public Singleton<AnalyticsManager> {
public:
    explicit AnalyticsManager(std::vector<Weak<AnalyticsController>> analyticsControllers = {});

    /// A free-form event. It waits for the manager when there is none yet; a blank one is not sent.
    template <typename... Args>
    static void SendEvent(std::string_view format, const Args&... arguments)
    {
        SendOrQueue(Format(format, arguments...));
    }

    void TrainingModeStart();
    void PreviewModeStart();
    void ScanModeStart();
    void RankAchieved(int rank);
    void RoundWithSkills(const std::string& winCharId, const std::string& loseCharId);
    void ScaleZone(const std::string& zoneName, const std::string& charId);

    // Dungeons and levels count from 1, except in ExitDungeon, where they count from 0.
    void DungeonStart(int dungeonIndex, int levelIndex);
    void DungeonStart(int dungeonIndex, int levelIndex, bool isAr);
    void DungeonFinish(int dungeonIndex, int levelIndex, bool isAr);
    void ExitDungeon(int dungeonIndex, int levelIndex, bool isAr);
    void DungeonWin(int dungeonIndex, int levelIndex);
    void DungeonLose(int dungeonIndex, int levelIndex);
    void DungeonFirstWin(int dungeonIndex, int levelIndex);
    void DungeonFirstLose(int dungeonIndex, int levelIndex);
    void DungeonSlotsUsed(int dungeonIndex, int levelIndex, int slotsCount);
    void DungeonTokensUsed(int dungeonIndex, int levelIndex, int tokensCount);
    void UsedHero(const std::string& heroId);
    void ScoreSingleMode(const std::string& score);

    void DuelModeLoading();
    void DuelQRCodeScaned();
    void DuelModeEndBattle();
    void DuelStartBattle();
    void DuelStart(bool isAr);
    void DuelFinish(bool isAr);
    void DuelWin();
    void DuelSlotsUsed(int slotsCount);
    void DuelTokensUsed(int tokensCount);
    void UsedDuelHero(const std::string& heroId);
    void ScoreDuelMode(const std::string& score);

    void ScannedHero(const std::string& heroId);
    void FirstHeroScan(const std::string& heroId);
    void TreasuresScan(const std::string& cardId);
    void ErrorScanCard(const std::string& errStr);
    void LevelUpHero(const std::string& heroId, int level);

    // An item is its gear id up to the last "_"; a rarity is its name in lower case.
    void ReceivedItem(const std::string& typeId, const std::string& rarity);
    void ItemReforged(const std::string& item, const std::string& rarity);
    void ItemEquipped(const std::string& item, const std::string& rarity, const std::string& heroId);
    void ItemRemoved(const std::string& item, const std::string& rarity, const std::string& heroId);

private:
    void Awake() override { RegisterInstance(); }
    void Start() override;

    static void SendOrQueue(const std::string& name);
    void Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});

    std::vector<Weak<AnalyticsController>> m_analyticsControllers;
};

} // namespace Skarn
