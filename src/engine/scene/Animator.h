#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/scene/ModelData.h"

namespace Skarn {

/// Plays a model's clips as states. The idle state loops; a trigger's state plays once and returns to it; a bool's
/// state holds its last pose, and overrules the triggers, until the bool is cleared. Changes are cross-faded.
class Animator final : public Component {
public:
    static constexpr std::string_view IdleState = "Idle";

    /// The model's first clip is the idle state.
    explicit Animator(std::shared_ptr<const ModelData> model);

    /// Adds a state that the trigger or bool of the same name starts. A clip that the model lacks adds nothing.
    void AddState(std::string name, std::string_view clip);
    /// Raises OnEvent with `name` each time the state passes that many seconds.
    void AddEvent(std::string_view state, float time, std::string name);

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// Jumps into a state without a fade.
    void Play(std::string_view state, float normalizedTime);
    /// Stretches, along each of the model's own axes, how far the clips carry its root nodes from where they rest.
    void SetRootMotionScale(QVector3D scale) { m_rootMotionScale = scale; }

    const std::string& CurrentState() const { return m_states[m_current.state].name; }
    float NormalizedTime() const;
    ModelPose Pose() const;

    Event<const std::string&> OnEvent;

private:
    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        std::vector<std::pair<float, std::string>> events;
    };

    struct Playback {
        size_t state = 0;
        float time = 0;
    };

    void Update() override;
    std::optional<size_t> Find(std::string_view name) const;
    float Length() const;
    void CrossFade(size_t state);

    std::shared_ptr<const ModelData> m_model;
    std::vector<State> m_states;
    Playback m_current;
    std::optional<size_t> m_held;
    ModelPose m_fadingPose;
    float m_fadeLeft = 0;
    QVector3D m_rootMotionScale{1, 1, 1};
};

} // namespace Skarn
