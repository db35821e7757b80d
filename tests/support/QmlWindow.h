#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>
#include <string>

namespace Skarn {

/// A window described in QML, which may import the game's modules, shown on the screen.
class QmlWindow {
public:
    explicit QmlWindow(const char* source);

    /// Null when the QML has a fault or the window could not be shown; `Errors()` says which.
    QQuickWindow* Get() const { return m_window; }
    QQuickWindow* operator->() const { return m_window; }
    std::string Errors() const { return m_errors; }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
    QQuickWindow* m_window = nullptr;
    std::string m_errors;
};

/// How far the left half of a picture lies from its right half, for a window that draws the same thing twice.
struct HalvesApart {
    /// Of the largest channel difference of each pixel.
    double mean = 0;
    /// Pixels whose channels differ by more than `visibly`.
    int differing = 0;
};
HalvesApart CompareHalves(const QImage& picture, int visibly = 8);

} // namespace Skarn
