#pragma once

#include "engine/Component.h"
#include "platform/storage/Files.h"

namespace Skarn {

/// Tells the player in words when the data folder takes no writes, full or closed, rather than letting the game look
/// offline, and writes again what waits in memory until the folder takes it, so that the game saves again without a
/// restart. Words that come up while a battle is played wait for its end, so that they never cover a round or a
/// blessing.
class StorageWatch final : public Component {
public:
    static constexpr float CheckPeriod = 2;
    /// On the loading screen, which cannot go on without a folder to download to, the words come back after this.
    static constexpr float LoadingReminderPeriod = 10;

    static const char* TermOf(Files::EProblem problem);

private:
    void Start() override;
    Routine Watch();
    void Check();
    void Tell(Files::EProblem problem);
    /// From the start of a battle to its debriefing.
    static bool IsBattlePlayed();

    Files::EProblem m_told = Files::EProblem::None;
    float m_sinceTold = 0;
    bool m_isWaitingForBattle = false;
};

} // namespace Skarn
