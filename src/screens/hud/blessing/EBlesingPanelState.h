#pragma once

namespace Skarn {

/// Where a blessing panel of either form stands. It takes taps only in Run.
enum class EBlesingPanelState { NotInit, Init, TimerStart, Run, Stop };

} // namespace Skarn
