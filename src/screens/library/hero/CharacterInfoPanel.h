#pragma once

#include "screens/library/hero/HeroLevelRoots.h"
#include "screens/library/hero/HeroStats.h"
#include "screens/library/hero/SelectedGearsPanel.h"
#include "screens/shared/heroes/LibraryCharacterView.h"
#include "screens/shared/player/PlayerLabels.h"

namespace Skarn {

/// One hero's page: the model, the texts and statistics, the level-up and the gear; drawn by HeroPage.qml.
class CharacterInfoPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Widget, root)
    SKARN_CHILD(LibraryCharacterView, charView)
    SKARN_WIDGET(Image, portrait)
    SKARN_WIDGET(Label, nameText)
    SKARN_WIDGET(Label, infoText)
    SKARN_WIDGET(Label, skillText)
    SKARN_WIDGET(Label, levelText)
    SKARN_WIDGET(Label, levelCapText)
    SKARN_WIDGET(HeroStats, stats)
    SKARN_WIDGET(CoinCounter, currencyCounter)
    SKARN_WIDGET(FragmentCounter, fragmentCounter)

    SKARN_WIDGET(SimpleButton, levelUpButton)
    SKARN_WIDGET(DefaultCounter, levelUpCurrencyCounter)
    SKARN_WIDGET(FragmentCounter, levelUpFragmentsCounter)
    SKARN_WIDGET(Widget, maxText)
    /// Shown while a level-up whose answer did not come waits for the account, which tells how it ended.
    SKARN_WIDGET(Widget, waitText)
    SKARN_WIDGET(VisualEffect, levelUpVFX)

    SKARN_CHILD(SelectedGearsPanel, selectedGearsPanel)
    SKARN_WIDGET(Widget, noSlotsText)

    SKARN_WIDGET(Button, levelTipButton)
    SKARN_WIDGET(Button, aboutHeroButton)
    SKARN_WIDGET(Button, aboutSkillButton)
    SKARN_WIDGET(Button, infoButton)
    SKARN_WIDGET(Button, exitButton)
    SKARN_CHILD(SheetRoot, aboutHeroRoot)
    SKARN_CHILD(SheetRoot, aboutSkillRoot)
    SKARN_CHILD(TransitionHeroLevelRoot, transitionHeroLevelRoot)
    SKARN_CHILD(MaxHeroLevelRoot, maxHeroLevelRoot)

public:
    CharacterInfoPanel();

    /// The first time ever, the page opens only when its tutorial closes.
    void Show(const std::string& charId, bool isUnlock);
    void Hide();
    bool IsShow() const { return root.Active(); }

    Event<bool> OnShowHide;

private:
    enum class UnlockButtonState { Lock, Unlock, MaxUpgrade };

    void UpdateInfo(bool withEffects);
    void UpdateLevelUpButton();
    bool IsHeroFromFirstSeason() const;
    void OnLevelUpBtnClick();
    void OnLevelTipBtnClick();

    std::string m_charId;
    bool m_isUnlock = false;
    std::optional<double> m_lastLevelUpClick;
    bool m_isAwaitingAccount = false;
};

} // namespace Skarn
