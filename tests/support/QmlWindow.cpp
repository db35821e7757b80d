/*
 * Builds a window from QML text and waits until it is exposed, and compares the two halves of a
 * picture pixel by pixel. A window that fails to appear is left null, so callers check it before
 * use.
 */
#include "tests/support/QmlWindow.h"

#include <QQmlComponent>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace Skarn {

QmlWindow::QmlWindow(const char* source)
{
    m_engine.addImportPath(":/");
    QQmlComponent component(&m_engine);
    component.setData(source, {});
    m_root.reset(component.create());
    m_window = qobject_cast<QQuickWindow*>(m_root.get());
    if (!m_window) {
        m_errors = component.errorString().toStdString();
        return;
    }
    if (!QTest::qWaitForWindowExposed(m_window)) {
        m_errors = "the window was not shown";
        m_window = nullptr;
    }
}

HalvesApart CompareHalves(const QImage& picture, int visibly)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // An odd width leaves out the last column: 101 gives two halves of 50.
    const int half = image.width() / 2;
    HalvesApart apart;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < half; ++x) {
            const QRgb left = row[x];
            const QRgb right = row[x + half];
            // The most different channel counts: (10, 20, 30) against (13, 20, 22) gives 8, which
            // a limit of 8 does not count as differing.
            const int difference = std::max({std::abs(qRed(left) - qRed(right)), std::abs(qGreen(left) - qGreen(right)),
                std::abs(qBlue(left) - qBlue(right))});
            sum += difference;
            apart.differing += difference > visibly;
        }
    }
    apart.mean = half > 0 && image.height() > 0 ? sum / (half * image.height()) : 0;
    return apart;
}

} // namespace Skarn
