#pragma once

#include "data/records/PoolParams.h"
#include "screens/meta/selection/HeroesPanels.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// Where the player builds the team for a battle, within a budget of tokens.
class HeroSelectionScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, dungeonAndLevelText)
    /// The tokens that are left.
    SKARN_WIDGET(DefaultCounter, tokenCounter)
    SKARN_WIDGET(HeroSlotsPanel, heroSlotsPanel)
    SKARN_WIDGET(SelectedHeroesPanel, selectedHeroesPanel)
    SKARN_WIDGET(Button, startButton)
    SKARN_WIDGET(Button, infoButton)
    SKARN_WIDGET(Button, backButton)

public:
    HeroSelectionScreen();

    /// The numbers of the title, which count from 1.
    static void SetDungeonId(int dungeonNumber) { s_dungeonNumber = dungeonNumber; }
    static void SetLevelId(int levelNumber) { s_levelNumber = levelNumber; }

    /// Starts with an empty team and the whole budget.
    void Offer(const PoolParams& pool, const std::vector<HeroData>& heroes);
    /// In the order of the team's places.
    std::vector<std::string> GetSelectedHeroes() const;
    void OnBackButtonClick() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateTitle();
    void OnHeroSelected(const HeroData& hero, const std::function<void()>& onComplete);
    void OnHeroDropped(const HeroData& hero);
    void UpdateOffer();
    void OnStartButtonClick();
    void OnInfoButtonClick();
    void ReportTeam(int heroCount) const;

    static inline int s_dungeonNumber = 1;
    static inline int s_levelNumber = 1;
    int m_startTokensCount = 0;
};

} // namespace Skarn
