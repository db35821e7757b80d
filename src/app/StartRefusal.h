#pragma once

#include "core/localization/ELanguage.h"
#include "platform/links/DesktopLinks.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Skarn {

/// Why a client does not start: `what` for the log, and words in the player's language for the player, who may have
/// started the game from an icon and would see nothing else.
class StartRefused : public std::runtime_error {
public:
    struct Words {
        std::string message;
        std::string button;
        std::string title;
    };

    StartRefused(const std::string& reason, Words words);

    const Words& ForThePlayer() const { return m_words; }

private:
    Words m_words;
};

/// The words of a term for a player whose game does not start, in the stored language, or else the device's. A `{0}`
/// in the text stands for `argument`.
StartRefused::Words WordsForThePlayer(std::string_view term, ELanguage stored, std::string_view argument = {});

/// The language that the game on a data folder keeps in its preferences; Unknown when none can be read.
ELanguage StoredLanguageOf(const std::filesystem::path& dataFolder);

/// Why a link did not reach the game that runs on the data folder, which goes on without it.
StartRefused LinkRefusal(const LinkNotPassed& notPassed, const std::filesystem::path& dataFolder);

/// The words in a small window of their own, with a button that closes it; the application ends when its last window
/// closes, as by default. Throws std::runtime_error when the window cannot be made.
class StartRefusalWindow {
public:
    explicit StartRefusalWindow(const StartRefused::Words& words);

    QQuickWindow& Window() const;

private:
    QQmlApplicationEngine m_engine;
};

} // namespace Skarn
