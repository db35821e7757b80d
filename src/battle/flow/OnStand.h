#pragma once

#include "battle/PlayView.h"
#include "ui/UIManager.h"

namespace Skarn {

/// Puts a battle flow on the on-screen stand, where a popup takes the place of laying a card down. The popup opens
/// once the round has played and no tutorial is in the way.
template <typename Flow>
class OnStand : public Flow {
protected:
    /// Whether this player places the fighter that is requested.
    virtual bool IsMyTurnToPlace() const { return this->IsMyFighterRequested(); }

    void OnFighterRequested(const typename Flow::Participant& participant) override
    {
        Flow::OnFighterRequested(participant);
        if (!UIManager::Instance()->IsTutorialShow())
            OfferChoice();
    }

    void OnRoundEnd() override
    {
        Flow::OnRoundEnd();
        OfferChoice();
    }

    void OnTutorialClose() override { OfferChoice(); }

private:
    void OfferChoice()
    {
        if (this->IsChoiceOpen() && this->m_isRoundEnd && IsMyTurnToPlace())
            PlayView::ChooseOnStand(this->IsMyFighterRequested());
    }
};

} // namespace Skarn
