#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Skarn {

/// Seeded chance. It avoids the standard distributions, whose results differ between libraries.
class Dice {
public:
    explicit Dice(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    bool Chance(float probability) { return Unit() < probability; }
    float Between(std::pair<float, float> bounds) { return bounds.first + Unit() * (bounds.second - bounds.first); }
    /// From `min` to `max`, both included.
    int Roll(int min, int max) { return min + static_cast<int>(m_engine() % static_cast<unsigned>(max - min + 1)); }

    template <typename T>
    const T& Pick(const std::vector<T>& choices)
    {
        if (choices.empty())
            throw std::invalid_argument("There is nothing to pick from");
        return choices.at(Roll(0, static_cast<int>(choices.size()) - 1));
    }

private:
    float Unit()
    {
        constexpr unsigned Steps = 1u << 24; // As many as a float tells apart below 1.
        return static_cast<float>(m_engine() % Steps) / Steps;
    }

    std::mt19937 m_engine;
};

} // namespace Skarn
