#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <stdexcept>
#include <string>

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
