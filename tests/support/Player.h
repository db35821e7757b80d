#pragma once

#include <QPointF>
#include <QRectF>

#include <functional>
#include <string>
#include <vector>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace Skarn {

/// Plays through a real window as a person would: it can use only what is visible, enabled and not covered.
///
/// A control goes by its widget's name, which may be preceded by names of its owners to tell it from others:
/// "playButton", "chevs_01/button", "TwoButtonsPopup/firstButton". A view's name is that of its class.
class Player {
public:
    /// `step` lets one frame pass. The window draws only for a screenshot, which keeps tests fast.
    Player(QQuickWindow& window, std::function<void()> step);

    /// Waits for the control, scrolls to it if need be and taps it; the test fails when it cannot be tapped in time.
    Player& Tap(const std::string& path, float patienceSeconds = 10);
    /// Taps the control if that is possible right now.
    bool TryTap(const std::string& path);
    /// Replaces the text of a text field and confirms it.
    Player& Type(const std::string& path, const std::string& text);
    /// In pixels of the window.
    Player& Drag(QPointF from, QPointF to);
    Player& PressBack();

    Player& Wait(float seconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float patienceSeconds = 10);

    /// Whether a widget of any kind is on screen.
    bool Sees(const std::string& path) const;
    /// Whether some visible text contains this one.
    bool Reads(const std::string& text) const;
    /// The font family of the visible text that reads exactly this; empty when there is none.
    std::string FontOf(const std::string& text) const;
    /// Where the visible text that reads exactly this is drawn, in pixels of the window; empty when there is none.
    QRectF WhereIs(const std::string& text) const;
    /// The full paths of the visible, enabled controls; some may be covered.
    std::vector<std::string> Controls() const;
    /// The visible, enabled controls whose touch areas overlap that of the control at `path`.
    std::vector<std::string> ControlsUnder(const std::string& path) const;
    /// How many of the pictures on screen are still being decoded.
    int PicturesOnTheirWay() const;

    /// Draws one frame on the screen, and returns when it is there.
    Player& Draw();
    /// Draws the window. With SKARN_SCREENSHOTS set to a folder, saves it there as `name`.png; otherwise does nothing.
    Player& Screenshot(const std::string& name);

private:
    std::vector<QQuickItem*> VisibleItems() const;
    bool TryTap(QQuickItem& control);
    bool ScrollListTo(const std::string& path);

    void Expose();

    QQuickWindow& m_window;
    QObject* m_frameSkipper;
    std::function<void()> m_step;
};

} // namespace Skarn
