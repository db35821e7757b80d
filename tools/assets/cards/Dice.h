#pragma once

#include <random>
#include <string>

namespace Skarn {

/// Random numbers that depend only on a name, with any standard library.
class Dice {
public:
    explicit Dice(const std::string& name)
    {
        std::seed_seq seed(name.begin(), name.end());
        m_engine.seed(seed);
    }

    double Between(double low, double high) { return low + (high - low) * double(m_engine()) / std::mt19937::max(); }
    int Below(size_t count) { return int(m_engine() % count); }

private:
    std::mt19937 m_engine;
};

} // namespace Skarn
