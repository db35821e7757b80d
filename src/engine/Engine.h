#pragma once

#include "engine/Event.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace Skarn {

class Component;
class GameObject;
class Input;
class RoutineScheduler;
class Translator;
class TweenRunner;

/// What is given from outside, so that a test repeats exactly.
struct EngineOptions {
    /// Seeds the random source; unpredictable when missing.
    std::optional<std::uint32_t> seed;
    /// When set, the calendar starts here and follows the frame clock instead of the system's.
    std::optional<std::chrono::system_clock::time_point> calendarStart;
};

struct FrameClock {
    double now = 0;
    float deltaTime = 0;
    std::int64_t frameCount = 0;
};

/// Owns the object tree and steps it frame by frame. At most one exists at a time.
class Engine {
public:
    /// Marks outside work (a request, a load on a worker) whose result will reach the main thread. A test on the
    /// stepped clock holds time still while any token lives. Any thread may copy and drop one.
    class Busy {
    public:
        Busy();
        Busy(const Busy&);
        Busy& operator=(const Busy&) = default;
        ~Busy();

        static bool IsAny();
    };

    explicit Engine(EngineOptions options = {});
    ~Engine();

    static Engine& Current();
    static bool IsRunning();

    /// Runs one frame: posted actions, Start, FixedUpdate, Update, tweens, routines, LateUpdate, end-of-frame
    /// routines, OnFrameEnd, and last the release of what was destroyed.
    void Step(float deltaTime);

    /// Keeps an object's memory until the end of the frame, for something that ends inside its own callback.
    static void Retire(std::shared_ptr<void> object);

    /// Destroys every object, the newest first.
    void DestroyAll();

    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }

    const EngineOptions& Options() const { return m_options; }
    const FrameClock& Clock() const { return m_clock; }
    std::mt19937& RandomSource() { return m_random; }
    GameObject& Root() { return *m_root; }
    RoutineScheduler& Routines() { return *m_routines; }
    TweenRunner& Tweens() { return *m_tweens; }

    /// Raised when the game is done with a frame: the moment to mirror its state for drawing.
    Event<> OnFrameEnd;

private:
    friend class GameObject;
    friend class Input;
    friend class Translator;

    void StartComponents();
    void CallComponents(void (Component::*hook)());
    void ReleaseRetired();

    EngineOptions m_options;
    FrameClock m_clock;
    float m_fixedTimeOwed = 0;
    int m_targetFrameRate = 60;
    std::mt19937 m_random;
    std::unique_ptr<Translator> m_translator;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<TweenRunner> m_tweens;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<GameObject> m_root;
    std::vector<Weak<Component>> m_components;
    std::vector<std::shared_ptr<void>> m_retired;
};

} // namespace Skarn
