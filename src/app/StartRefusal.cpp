/*
 * Explains a failed start without the running game: the words come from a translator and
 * preferences opened just for this, and a QML engine of its own shows them. A refusal carries its
 * finished words, so the code that catches it only has to hand them to the window.
 */
#include "app/StartRefusal.h"

#include "core/helpers/Format.h"
#include "core/save/GameData.h"
#include "engine/Assets.h"
#include "engine/Translator.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

#include <QLocale>

namespace Skarn {

StartRefused::StartRefused(const std::string& reason, Words words)
    : std::runtime_error(reason)
    , m_words(std::move(words))
{
}

StartRefused::Words WordsForThePlayer(std::string_view term, ELanguage stored, std::string_view argument)
{
    // Its own translator: the game's may not be there yet, or no longer.
    Translator texts;
    texts.LoadFolder(Assets::ContentFolder() / "texts");
    // The stored language wins, and the device's counts only when that is Unknown. A language
    // without a code ends up as English.
    const ELanguage language = stored != ELanguage::Unknown
        ? stored
        : LanguageOfCode(QLocale::languageToCode(QLocale::system().language()).toStdString());
    texts.SetLanguage(CodeOfLanguage(language).value_or("en"));
    return {Format(texts.Get(term), argument), texts.Get("PUP_BTN_OK"), texts.Get("UI_GAME_TITLE")};
}

ELanguage StoredLanguageOf(const std::filesystem::path& dataFolder)
{
    return GameData::StoredLanguage(Preferences(dataFolder / Platform::PreferencesFileName));
}

StartRefused LinkRefusal(const LinkNotPassed& notPassed, const std::filesystem::path& dataFolder)
{
    // Only a full disk has a text of its own; any other problem gets the general one. Both receive
    // the folder as their argument.
    const char* term = notPassed.Problem() == Files::EProblem::Full ? "UI_LINK_NOT_PASSED_FULL" : "UI_LINK_NOT_PASSED";
    return {notPassed.what(), WordsForThePlayer(term, StoredLanguageOf(dataFolder), dataFolder.string())};
}

StartRefusalWindow::StartRefusalWindow(const StartRefused::Words& words)
{
    m_engine.addImportPath("qrc:/");
    // Initial properties reach only objects created afterwards, so they must be set before the
    // load.
    m_engine.setInitialProperties({{"message", QString::fromStdString(words.message)},
        {"buttonText", QString::fromStdString(words.button)}, {"title", QString::fromStdString(words.title)}});
    m_engine.load(QUrl("qrc:/Skarn/App/StartRefusalWindow.qml"));
    // `load` does not throw on broken QML; it leaves the list of roots empty. This check is also
    // what lets Window() dereference its cast without a test.
    if (m_engine.rootObjects().isEmpty() || !qobject_cast<QQuickWindow*>(m_engine.rootObjects().front()))
        throw std::runtime_error("The window of the message cannot be made.");
}

QQuickWindow& StartRefusalWindow::Window() const
{
    return *qobject_cast<QQuickWindow*>(m_engine.rootObjects().front());
}

} // namespace Skarn
