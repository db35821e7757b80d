/*
 * Turns a style and a motion block into key poses and blends two neighbouring keys for a requested
 * time. The constructor checks the keys and `At` relies on it: there are at least two, at strictly
 * rising times from 0.
 */
#include "heroes/Motion.h"

#include <algorithm>

namespace Skarn {
namespace {

/// A channel that a key leaves out keeps its value.
Pose Changed(Pose pose, const Statement& key)
{
    for (const auto& [channel, numbers] : key.options)
        pose[channel] = key.Vector(channel);
    return pose;
}

QEasingCurve EasingOf(const Statement& key)
{
    static const std::map<std::string, QEasingCurve::Type> easings{{"key", QEasingCurve::InOutSine},
        {"rest", QEasingCurve::InOutSine}, {"rush", QEasingCurve::InQuad}, {"strike", QEasingCurve::InQuad},
        {"coast", QEasingCurve::Linear}, {"settle", QEasingCurve::OutCubic}};
    const auto found = easings.find(key.verb);
    if (found == easings.end())
        key.Fail("there is no kind of key \"" + key.verb + "\"");
    return found->second;
}

} // namespace

Motion::Motion(const Block& motion, const Block& style)
{
    Pose stance;
    for (const Statement& statement : style.body)
        stance = Changed(std::move(stance), statement);

    // The stance is the key at time 0, so a further key at 0 is refused. Its easing goes unread,
    // since `At` uses that of the later key.
    m_keys.push_back({0, stance, {}});
    for (const Statement& statement : motion.body) {
        if (statement.verb == "effect") {
            m_effects.push_back(statement);
            continue;
        }
        const float time = std::stof(statement.subject);
        if (time <= Duration())
            statement.Fail("keys must follow each other in time");
        if (statement.verb == "strike")
            m_hitTime = time;
        // A `rest` key starts from the stance, other keys from the key before them.
        m_keys.push_back(
            {time, Changed(statement.verb == "rest" ? stance : m_keys.back().pose, statement), EasingOf(statement)});
    }
    if (m_keys.size() < 2)
        motion.head.Fail("a motion needs a key");
}

Pose Motion::At(float time) const
{
    time = std::clamp(time, 0.f, Duration());
    // The search skips the first key so that `next - 1` exists, and the clamp ensures a match.
    // Between keys at 0.2 and 0.6, time 0.3 is a progress of 0.25, which `rush` eases to 0.0625.
    const auto next = std::find_if(m_keys.begin() + 1, m_keys.end(), [&](const Key& key) { return key.time >= time; });
    const Key& previous = *(next - 1);
    const float share = float(next->easing.valueForProgress((time - previous.time) / (next->time - previous.time)));

    Pose pose;
    for (const auto& [channel, value] : previous.pose)
        pose[channel] = value * (1 - share);
    // A channel missing from one of the two keys counts as zero there.
    for (const auto& [channel, value] : next->pose)
        pose[channel] += value * share;
    return pose;
}

} // namespace Skarn
