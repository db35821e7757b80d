/*
 * Offers two modes, entered through ShowChecking and ShowProgress, both of which also bring back a
 * frame hidden by HideLoadingFrame. Progress is a fraction, and the byte counts feed a separate
 * text without moving the bar.
 */
#pragma once

#include "ui/common/ProgressBars.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// Shows the content check and download at start-up.
class LoadingScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Widget, loadingFrame)
    SKARN_WIDGET(ProgressBarHorizontalFiller, bar)
    SKARN_WIDGET(ProgressBarHorizontalCycler, cycler)
    SKARN_WIDGET(Label, titleText)
    SKARN_WIDGET(Label, progressText)
    SKARN_WIDGET(Label, progressMbText)

public:
    void ShowChecking();
    void ShowProgress(float progress);
    void HideLoadingFrame() { loadingFrame.SetActive(false); }

    float Progress() const { return m_progress; }
    // Held within 0 to 1. Leaves the mode as it is, unlike ShowProgress.
    void SetProgress(float progress);
    /// Bytes. Shown with the next SetProgressCurr.
    void SetProgressMax(std::int64_t bytes) { m_progressMax = bytes; }
    void SetProgressCurr(std::int64_t bytes);

protected:
    void OnShow() override;

private:
    void SetMode(bool isChecking);
    void ShowPercentage(float progress);

    // The last fraction set, after clamping.
    float m_progress = 0;
    std::int64_t m_progressMax = 0;
};

} // namespace Skarn
