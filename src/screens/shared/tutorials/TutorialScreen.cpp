/*
 * Pages through one tutorial. The opener sets TutorialScreenType before showing; OnShow picks that
 * tutorial's pages and makes a dot for each, and TurnPage moves the index that UpdatePage draws
 * from. Both closing buttons end in Hide, and OnHide then runs the opener's close action.
 */
#include "screens/shared/tutorials/TutorialScreen.h"

#include "core/sound/SoundManager.h"

namespace Skarn {

TutorialScreen::TutorialScreen(std::vector<TutorialModeData> tutorialsData)
    : m_tutorialsData(std::move(tutorialsData))
{
    leftButton.OnClick.Add(this, [this] { TurnPage(-1); });
    rightButton.OnClick.Add(this, [this] { TurnPage(1); });
    playButton.OnClick.Add(this, &TutorialScreen::OnExitBtnClick);
    exitButton.OnClick.Add(this, &TutorialScreen::OnExitBtnClick);
}

void TutorialScreen::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    Hide();
}

void TutorialScreen::OnShow()
{
    // Cancels a delayed Hide left from an earlier showing, which would otherwise close this one.
    StopAllRoutines();
    const auto tutorial = std::ranges::find(m_tutorialsData, TutorialScreenType, &TutorialModeData::TutorialScreenType);
    m_pages = tutorial == m_tutorialsData.end() ? std::vector<TutorialPageData>() : tutorial->GetPages();
    if (m_pages.empty()) {
        // A frame later, since the opener sets its close action after showing.
        Delay(0, [this] { Hide(); });
        return;
    }

    playButton.SetActive(false);
    playButton.label.SetTerm(
        TutorialScreenType == ETutorialScreenType::InGame ? "SCR_TUTORIAL_PLAY" : "SCR_TUTORIAL_CLOSE");
    pageDotsList.Clear();
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        pageDotsList.Add();
    m_pageIndex = 0;
    UpdatePage();
}

void TutorialScreen::OnHide()
{
    // Runs a copy, since the action may set a new OnTuturialClose and so destroy the function that
    // is still running.
    if (const auto onClose = OnTuturialClose)
        onClose();
}

void TutorialScreen::TurnPage(int by)
{
    PlaySfx(ESfxType::Click);
    // Without pages the upper bound below would be -1, and std::clamp must not get a bound below
    // the lower one.
    if (m_pages.empty())
        return;
    // With 3 pages, a step of 1 from index 2 stays at 2.
    m_pageIndex = std::clamp(m_pageIndex + by, 0, int(m_pages.size()) - 1);
    UpdatePage();
    // Read after UpdatePage, which disables the right button on the last page. Turning back hides
    // the play button again.
    playButton.SetActive(!rightButton.Interactable());
}

void TutorialScreen::UpdatePage()
{
    constexpr float PopSeconds = 0.25f;
    constexpr float SecondsBetweenPictures = 0.05f;

    for (int i = 0; i < pageDotsList.Count(); ++i)
        pageDotsList.At(i).SetIsCheck(i == m_pageIndex);
    leftButton.SetInteractable(m_pageIndex > 0);
    rightButton.SetInteractable(m_pageIndex < int(m_pages.size()) - 1);

    const TutorialPageData& page = m_pages[m_pageIndex];
    background.SetPicture(page.background);
    pageText.SetTerm(page.pageText);
    SetPreparePage(QString::fromStdString(page.preparePage));
    pageImages.Clear();
    for (const std::string& picture : page.pageImages) {
        Image& image = pageImages.Add();
        image.SetPicture(picture);
        image.SetStyle(QString::fromStdString(picture));
        // Invisible until its tween starts.
        image.SetScale(0);
        // The picture is already counted, so the first one pops in after 0.05 seconds and the
        // second after 0.1.
        Tween::Scale(image, 1, PopSeconds)
            .Delay(float(pageImages.Count()) * SecondsBetweenPictures)
            .Ease(QEasingCurve::OutBack);
    }
}

} // namespace Skarn
