#pragma once

#include "data/tables/FightersBlessing.h"
#include "engine/Component.h"
#include "engine/widgets/Label.h"

namespace Skarn {

class BlessingScale_2_Panel;

/// Plays one fighter's blessing game without a battle, and shows what each tap added.
class TestScale2 final : public Component {
public:
    /// The panel must outlive this component.
    TestScale2(FighterBlessingItem fighterBlessingItem, BlessingScale_2_Panel& blessingScalePanel);

    void ResartScale();

    Label dmgDelta;
    Label engDelta;

private:
    void Start() override;
    void StartScale();

    std::shared_ptr<const FighterBlessingItem> m_fighterBlessingItem;
    BlessingScale_2_Panel& m_blessingScalePanel;
    RoutineHandle m_delayedStart;
};

} // namespace Skarn
