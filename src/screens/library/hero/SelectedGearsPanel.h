#pragma once

#include "screens/library/hero/GearRoots.h"
#include "screens/shared/gear/GearSlot.h"

namespace Skarn {

/// A hero's gear slots, and the steps from a tap on one to the request that fills or empties it.
class SelectedGearsPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(GearSlot, gearSlots)
    SKARN_CHILD(LibraryGearRoot, libraryGearRoot)
    SKARN_CHILD(GearStepRoot, gearFitOutRoot)
    SKARN_CHILD(GearStepRoot, gearConfirmationFitOutRoot)
    SKARN_CHILD(GearStepRoot, gearTakeOffRoot)
    SKARN_CHILD(GearStepRoot, gearConfirmationTakeOffRoot)

public:
    /// Builds the slots from the cache.
    void Init(const std::string& charId);
    void Deinit() { gearSlots.Clear(); }

private:
    void OfferPieces(const GearSlotData& slot);
    void OfferFitOut(const GearSlotData& slot, const GearItemData& piece);
    void OfferTakeOff(const GearSlotData& slot, const GearItemData& piece);
    void BindGear(const GearSlotData& slot, const GearItemData& piece);
    void UnBindGear(const GearSlotData& slot, const GearItemData& piece);
};

} // namespace Skarn
