#pragma once

/// The actions of a round, with their times in seconds.
namespace Skarn::Moves {

/// A command to a fighter's model. Its times must outlast the model's hit time.
struct Move {
    const char* actionId;
    float duration;
    /// When the other side may start a move of the same kind; 0 for never.
    float overlapAfter = 0;
};

inline constexpr float AttackTime = 1.15f;
inline constexpr float AttackOverlap = 0.95f;
inline constexpr Move LightAttack{"attack_1", AttackTime, AttackOverlap};
inline constexpr Move SecondAttack{"attack_2", AttackTime, AttackOverlap};
inline constexpr Move CriticalAttack{"attack_3", 1.35f};
inline constexpr Move SkillStrike{"attack_skill1", 1.7f};
inline constexpr Move Transformation{"transform", 1.9f, 0.3f};
inline constexpr Move Activation{"activate", 1.4f, 0.4f};
inline constexpr Move Death{"death", 1.6f};

} // namespace Skarn::Moves
