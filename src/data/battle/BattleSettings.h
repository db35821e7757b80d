#pragma once

#include "engine/Component.h"
#include "engine/Singleton.h"

namespace Skarn {

/// What this client announces it can do when it joins a battle room.
class BattleSettings final : public Component, public Singleton<BattleSettings> {
public:
    /// Created on first use, and kept while the engine runs.
    static BattleSettings* Instance();

    /// The digits of the version text as one number ("1.4.12" is 1412); 0, with an error logged, when they are none.
    static unsigned GetClientVersion(std::string_view version = SKARN_VERSION);

    bool AllowParallelActions() const { return true; }
    bool AllowCompactRound() const { return true; }
    bool AllowCompression() const { return m_allowCompression; }
    bool AllowServerPings() const { return m_allowServerPings; }

    void SetAllowCompression(bool isAllowed) { m_allowCompression = isAllowed; }
    void SetAllowServerPings(bool isAllowed) { m_allowServerPings = isAllowed; }
    void PrintPermits() const;

private:
    void Awake() override { RegisterInstance(); }

    bool m_allowCompression = true;
    bool m_allowServerPings = true;
};

} // namespace Skarn
