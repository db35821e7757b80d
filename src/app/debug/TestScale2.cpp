#include "app/debug/TestScale2.h"

#include "core/helpers/Format.h"
#include "screens/hud/blessing/BlessingScale_2_Panel.h"

namespace Skarn {

TestScale2::TestScale2(FighterBlessingItem fighterBlessingItem, BlessingScale_2_Panel& blessingScalePanel)
    : m_fighterBlessingItem(std::make_shared<FighterBlessingItem>(std::move(fighterBlessingItem)))
    , m_blessingScalePanel(blessingScalePanel)
{
}

void TestScale2::Start()
{
    m_blessingScalePanel.Show(true);
    m_blessingScalePanel.Init({}, m_fighterBlessingItem->FighterId(), m_fighterBlessingItem);
    StartScale();
    m_blessingScalePanel.OnBlessingClickAction.Add(this, [this](float damage, float energy) {
        dmgDelta.SetText(Format("{0:F2}", damage));
        engDelta.SetText(Format("{0:F2}", energy));
    });
}

void TestScale2::ResartScale()
{
    m_blessingScalePanel.Show(true);
    m_blessingScalePanel.ReInit();
    StartScale();
}

void TestScale2::StartScale()
{
    m_delayedStart.Stop();
    m_delayedStart = StartRoutine(m_blessingScalePanel.StartScaleDelayRoutine());
}

} // namespace Skarn
