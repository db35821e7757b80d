/*
 * Advances one playback position per update and computes the pose for it. Update moves the time,
 * wraps or ends the state and then raises the events passed. SetTrigger and SetBool change states
 * through CrossFade, which freezes the current pose so that Pose can blend away from it. States
 * are appended and never removed, so their indices, with the idle state at 0, stay valid.
 */
#include "engine/scene/Animator.h"

#include "engine/Time.h"

namespace Skarn {

namespace {

constexpr float FadeSeconds = 0.12f;
constexpr size_t Idle = 0;

} // namespace

Animator::Animator(std::shared_ptr<const ModelData> model)
    : m_model(std::move(model))
    , m_states{{std::string(IdleState), m_model->clips.empty() ? nullptr : &m_model->clips.front(), {}}}
{
}

void Animator::AddState(std::string name, std::string_view clip)
{
    if (const AnimationClip* found = m_model->FindClip(clip))
        m_states.push_back({std::move(name), found, {}});
}

void Animator::AddEvent(std::string_view state, float time, std::string name)
{
    if (const auto index = Find(state))
        m_states[*index].events.emplace_back(time, std::move(name));
}

void Animator::SetTrigger(std::string_view name)
{
    if (const auto state = Find(name); state && !m_held)
        CrossFade(*state);
}

void Animator::SetBool(std::string_view name, bool value)
{
    const auto state = Find(name);
    // Nothing restarts if the bool already has this value, and clearing it while another state is
    // held leaves that one alone.
    if (!state || value == (m_held == state))
        return;
    m_held = value ? state : std::nullopt;
    CrossFade(m_held.value_or(Idle));
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    if (const auto index = Find(state)) {
        m_current.state = *index;
        // The state must be set first, because Length() reads it.
        m_current.time = normalizedTime * Length();
        m_fadeLeft = 0;
    }
}

float Animator::NormalizedTime() const
{
    return Length() > 0 ? std::min(m_current.time / Length(), 1.0f) : 0;
}

ModelPose Animator::Pose() const
{
    ModelPose pose = m_model->restPose;
    if (const AnimationClip* clip = m_states[m_current.state].clip)
        clip->Sample(m_current.time, pose);
    for (size_t node = 0; node < pose.size(); ++node) {
        if (m_model->nodes[node].parent < 0) {
            const QVector3D rest = m_model->restPose[node].position;
            pose[node].position = rest + (pose[node].position - rest) * m_rootMotionScale;
        }
    }
    // The weight falls from 1 to 0: with 0.03 s left it is 0.03 / 0.12 = 0.25.
    if (m_fadeLeft > 0)
        BlendPose(pose, m_fadingPose, m_fadeLeft / FadeSeconds);
    return pose;
}

void Animator::Update()
{
    const float before = m_current.time;
    const float length = Length();
    const bool loops = m_current.state == Idle;
    m_current.time += Time::DeltaTime();
    m_fadeLeft = std::max(0.0f, m_fadeLeft - Time::DeltaTime());

    // The names are copied and raised last, since a handler may add events or start a state, which
    // the steps below would otherwise disturb.
    std::vector<std::string> due;
    for (const auto& [time, name] : m_states[m_current.state].events) {
        // When a loop of 1 s goes from 0.9 to 1.1, an event at 0.05 counts as 1.05 and is due.
        const float next = loops && time < before ? time + length : time;
        if (before <= next && next < m_current.time)
            due.push_back(name);
    }

    if (m_current.time >= length && loops)
        m_current.time = length > 0 ? std::fmod(m_current.time, length) : 0;
    else if (m_current.time >= length && m_held != m_current.state)
        CrossFade(Idle);

    for (const std::string& name : due)
        OnEvent.Raise(name);
}

std::optional<size_t> Animator::Find(std::string_view name) const
{
    const auto state = std::ranges::find(m_states, name, &State::name);
    return state == m_states.end() ? std::nullopt : std::optional<size_t>(state - m_states.begin());
}

float Animator::Length() const
{
    const AnimationClip* clip = m_states[m_current.state].clip;
    return clip ? clip->length : 0;
}

void Animator::CrossFade(size_t state)
{
    // This comes before m_current changes and includes a fade still under way, so interrupting a
    // fade causes no jump.
    m_fadingPose = Pose();
    m_fadeLeft = FadeSeconds;
    m_current = {state, 0};
}

} // namespace Skarn
