#include "tests/support/QmlWindow.h"

#include <QQmlComponent>
#include <QTest>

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

} // namespace Skarn
