#pragma once

#include <cstddef>

namespace Skarn {

/// A way of looking at a frame: squeezed by `tilt` along `direction`, which makes a picture that is foreshortened
/// across that direction look as it does from straight above.
struct SearchView {
    double tilt = 1;
    /// In radians.
    double direction = 0;
};

/// Decides which view each search takes, so that one search stays short and a few of them cover every slant.
class SearchSchedule {
public:
    /// After this many searches every view has been taken.
    static int Length();

    SearchView Next();
    void NoteSuccess();
    /// Cards lie on one table, so the view that found the last is the likeliest to find it again.
    void RetryLastSuccess() { m_retries = true; }

private:
    std::size_t m_next = 0;
    SearchView m_current;
    SearchView m_lastSuccess;
    bool m_retries = false;
};

} // namespace Skarn
