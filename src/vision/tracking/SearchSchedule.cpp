#include "vision/tracking/SearchSchedule.h"

#include <numbers>
#include <utility>
#include <vector>

namespace Skarn {
namespace {

constexpr double SlantedTilt = 1.75;
constexpr double SteepTilt = 2.9;
constexpr int SlantedDirections = 6;
constexpr int SteepDirections = 12;
/// Steep views rarely pay, so each round takes only its share of them.
constexpr int Rounds = 4;

const std::vector<SearchView>& Views()
{
    static const std::vector<SearchView> views = [] {
        std::vector<SearchView> list;
        for (int round = 0; round < Rounds; ++round) {
            list.emplace_back();
            // Every other round looks between the directions of the one before.
            for (const int step : {0, 3, 1, 5, 2, 4})
                list.push_back({SlantedTilt, std::numbers::pi * (step + round % 2 / 2.0) / SlantedDirections});
            for (int step = round; step < SteepDirections; step += Rounds)
                list.push_back({SteepTilt, std::numbers::pi * step / SteepDirections});
        }
        return list;
    }();
    return views;
}

} // namespace

int SearchSchedule::Length()
{
    return static_cast<int>(Views().size());
}

SearchView SearchSchedule::Next()
{
    m_current = std::exchange(m_retries, false) ? m_lastSuccess : Views()[m_next++ % Views().size()];
    return m_current;
}

void SearchSchedule::NoteSuccess()
{
    m_lastSuccess = m_current;
    m_retries = true;
}

} // namespace Skarn
