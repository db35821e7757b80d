#include "app/StartRefusal.h"

namespace Skarn {

StartRefused::StartRefused(const std::string& reason, Words words)
    : std::runtime_error(reason)
    , m_words(std::move(words))
{
}

StartRefusalWindow::StartRefusalWindow(const StartRefused::Words& words)
{
    m_engine.addImportPath("qrc:/");
    m_engine.setInitialProperties({{"message", QString::fromStdString(words.message)},
        {"buttonText", QString::fromStdString(words.button)}, {"title", QString::fromStdString(words.title)}});
    m_engine.load(QUrl("qrc:/Skarn/App/StartRefusalWindow.qml"));
    if (m_engine.rootObjects().isEmpty() || !qobject_cast<QQuickWindow*>(m_engine.rootObjects().front()))
        throw std::runtime_error("The window of the message cannot be made.");
}

QQuickWindow& StartRefusalWindow::Window() const
{
    return *qobject_cast<QQuickWindow*>(m_engine.rootObjects().front());
}

} // namespace Skarn
