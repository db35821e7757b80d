#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace Skarn {

class Engine;

/// Steps an Engine in real time from the Qt event loop, at the engine's target frame rate (0: as fast as it can).
class FrameLoop {
public:
    explicit FrameLoop(Engine& engine);

private:
    void Tick();

    Engine& m_engine;
    QTimer m_timer;
    QElapsedTimer m_sinceLastFrame;
};

} // namespace Skarn
