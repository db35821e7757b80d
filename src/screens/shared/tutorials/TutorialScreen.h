#pragma once

#include "screens/shared/tutorials/TutorialData.h"
#include "ui/common/PageDot.h"
#include "ui/common/SimpleButton.h"
#include "ui/views/TutorialViews.h"

namespace Skarn {

/// Explains a part of the game in a few illustrated pages. A tutorial without pages closes by itself.
class TutorialScreen : public TutorialScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, background)
    SKARN_LIST(Image, pageImages)
    SKARN_PROPERTY(QString, preparePage, PreparePage, {})
    SKARN_WIDGET(Label, pageText)
    SKARN_LIST(PageDot, pageDotsList)
    SKARN_WIDGET(Button, leftButton)
    SKARN_WIDGET(Button, rightButton)
    SKARN_WIDGET(SimpleButton, playButton)
    SKARN_WIDGET(Button, exitButton)

public:
    explicit TutorialScreen(std::vector<TutorialModeData> tutorialsData);

    void OnExitBtnClick();

private:
    void OnShow() override;
    void OnHide() override;

    void TurnPage(int by);
    void UpdatePage();

    std::vector<TutorialModeData> m_tutorialsData;
    std::vector<TutorialPageData> m_pages;
    int m_pageIndex = 0;
};

} // namespace Skarn
