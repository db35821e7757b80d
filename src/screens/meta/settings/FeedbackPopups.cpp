/*
 * Turns a tap on a star into a rating and sends the player to a page that depends on it. Both OK
 * and cancel report to the game manager before closing, while the back key reports nothing.
 */
#include "screens/meta/settings/FeedbackPopups.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "platform/Platform.h"

namespace Skarn {

constexpr int StarCount = 5;
constexpr int MostStarsForFeedback = 3;

PostponablePopup::PostponablePopup()
{
    cancelButton.OnClick.Add(this, [this] {
        PlaySfx(ESfxType::ClickBack);
        GameManager::Instance()->OnRateUsLater();
        Close(EBtnClicked::SecondBtn);
    });
}

void PostponablePopup::OnBackButtonClick()
{
    PlaySfx(ESfxType::ClickBack);
    Hide();
}

RateUsPopup::RateUsPopup()
{
    okBtn.OnClick.Add(this, &RateUsPopup::OnOkButtonClick);
    for (int count = 1; count <= StarCount; ++count) {
        RateUsStarBtn& star = starsList.Add();
        star.SetName("star" + std::to_string(count));
        // The number is captured by value, so each star keeps its own.
        star.OnClick.Add(this, [this, count] {
            PlaySfx(ESfxType::Click);
            SetStars(count);
        });
    }
}

void RateUsPopup::SetStars(int count)
{
    m_activeStarsCount = count;
    // OK stays off until a star is tapped, as each showing starts from zero.
    okBtn.SetInteractable(count > 0);
    // Lights all stars up to the tapped one: 3 lights the indices 0 to 2.
    for (int i = 0; i < starsList.Count(); ++i)
        starsList.At(i).SetStarActive(i < count);
}

void RateUsPopup::OnOkButtonClick()
{
    GameManager& game = *GameManager::Instance();
    PlaySfx(ESfxType::Click);
    // One to three stars open the feedback form, four or five the page of the app.
    Platform::Current().OpenUrl(m_activeStarsCount > MostStarsForFeedback ? game.UrlApp() : game.UrlFeedbackForm());
    game.OnRateUsComplete();
    Close(EBtnClicked::FirstBtn);
}

} // namespace Skarn
