#pragma once

#include "engine/Singleton.h"
#include "presentation/targets/CardTargets.h"

namespace Skarn {

/// Holds the camera's registry and the stand's, and publishes one of them as the current one.
class ArTargetsController final : public Component, public Singleton<ArTargetsController> {
public:
    /// Without `arTargets` the stand's registry serves for both.
    ArTargetsController(Skarn::CardTargets* arTargets, Skarn::CardTargets& standTargets)
        : m_arTargets(arTargets ? arTargets : &standTargets)
        , m_standTargets(&standTargets)
    {
        RegisterInstance();
        SetCardTargets(m_arTargets);
    }

    /// The current registry; null before there is one.
    static Skarn::CardTargets* CardTargets() { return s_cardTargets; }
    static void SetCardTargets(Skarn::CardTargets* registry) { s_cardTargets = registry; }

    /// Empties the current registry, also when it stays the current one.
    void Initialize(bool isAr)
    {
        if (s_cardTargets)
            s_cardTargets->CleanAllTargets();
        s_cardTargets = isAr ? m_arTargets : m_standTargets;
    }

private:
    static inline Weak<Skarn::CardTargets> s_cardTargets;

    Weak<Skarn::CardTargets> m_arTargets;
    Weak<Skarn::CardTargets> m_standTargets;
};

} // namespace Skarn
