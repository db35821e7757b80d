#pragma once

#include "tests/support/PlatformTest.h"
#include "tests/support/Player.h"
#include "ui/UIManager.h"
#include "ui/window/GameWindow.h"

#include "engine/Assets.h"
#include "engine/Translator.h"

#include <QCoreApplication>

namespace Skarn {

/// A test of views without the rest of the game: a UI manager in a real window, the texts, and a player.
class UiTest : public PlatformTest {
protected:
    UiTest() { Translator::Current().LoadFolder(Assets::ContentFolder() / "texts"); }

    UIManager& ui = Spawn<UIManager>();
    GameWindow window{ui, QUrl("qrc:/Skarn/Ui/GameCanvas.qml")};
    Player player{window, [this] {
                      QCoreApplication::processEvents();
                      StepFrames();
                  }};
};

} // namespace Skarn
