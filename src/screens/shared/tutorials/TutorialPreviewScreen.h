#pragma once

#include "data/stats/MinMax.h"
#include "ui/views/TutorialViews.h"

namespace Skarn {

/// A corner panel that explains one hero's skill, with the values of the player's level of that hero.
class TutorialPreviewScreen : public TutorialPreviewScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, portrait)
    SKARN_WIDGET(Label, nameText)
    SKARN_WIDGET(Label, contentText)
    SKARN_WIDGET(ScrollView, contentScroller)
    SKARN_WIDGET(Button, exitButton)
    SKARN_PROPERTY(bool, onRight, OnRight, false)

public:
    TutorialPreviewScreen();

    /// Such as "5", "20%" or "10% - 30%".
    static std::string GetSkillParameter(const MinMax& range);

    using TutorialPreviewScreenBase::Init;
    void Init(const std::string& charId, bool isRight) override;
    std::string CurrentCharId() const override { return m_currentCharId; }
    void OnExitBtnClick();

private:
    void OnShow() override;
    void OnHide() override { m_currentCharId.clear(); }
    Routine HideWhenModeEnds();

    std::string m_currentCharId;
};

} // namespace Skarn
