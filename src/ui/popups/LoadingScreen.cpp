/*
 * Switches the screen between checking, with the cycler, and loading, with the bar and a
 * percentage. Fractions pass through SetProgress to ShowPercentage, while the text in megabytes is
 * set apart from them.
 */
#include "ui/popups/LoadingScreen.h"

#include "core/helpers/Format.h"
#include "core/helpers/StringHelpers.h"
#include "engine/Translator.h"

#include <cmath>

namespace Skarn {

static float Megabytes(std::int64_t bytes)
{
    return float(bytes) / 1024 / 1024;
}

void LoadingScreen::ShowChecking()
{
    SetMode(true);
}

void LoadingScreen::ShowProgress(float progress)
{
    SetMode(false);
    SetProgress(progress);
}

void LoadingScreen::SetProgress(float progress)
{
    // Negative values and NaN fail the comparison and become 0; 1.2 becomes 1.
    m_progress = progress > 0 ? std::min(progress, 1.0f) : 0;
    ShowPercentage(m_progress);
}

void LoadingScreen::SetProgressCurr(std::int64_t bytes)
{
    progressMbText.SetText(fmt::format("{:.2f}mb/{:.2f}mb", Megabytes(bytes), Megabytes(m_progressMax)));
}

void LoadingScreen::OnShow()
{
    // Resets what is shown, not m_progress.
    ShowPercentage(0);
}

void LoadingScreen::SetMode(bool isChecking)
{
    titleText.SetTerm(isChecking ? "SCR_LOADING_CHECKING" : "SCR_LOADING_CONTENT");
    loadingFrame.SetActive(true);
    cycler.SetActive(isChecking);
    bar.SetActive(!isChecking);
    progressText.SetActive(!isChecking);
}

void LoadingScreen::ShowPercentage(float progress)
{
    bar.SetValue(progress);
    // Rounded down, so 0.999 shows 99 and only a full 1 shows 100. The number is captured by value
    // for later calls of the binding.
    progressText.BindText([percent = int(std::floor(progress * 100))] {
        return Format(StringHelpers::DeEscape(Translate("SCR_LOADING_PROGRESS")), percent);
    });
}

} // namespace Skarn
