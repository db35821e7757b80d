/*
 * Turns a list of zones into the bands and marks of a gauge, working from the right border's
 * distance inwards. Both SetGauge versions clear the old drawing, then lower the reach by each
 * zone's width, so the order of the zones decides where they lie. The player's version picks out
 * the centre and the ends, while the designer's treats the zones alike and labels them.
 */
#include "screens/hud/training/BlessingTapGauge.h"

#include "core/helpers/Format.h"
#include "screens/hud/blessing/BlessingSweep.h"

namespace Skarn {

using EBlessingZoneType = BlessingZoneUIBase::EBlessingZoneType;

void BlessingZoneUIBase::Setup(EBlessingZoneType zoneType)
{
    // The order must follow EBlessingZoneType, whose value is the index.
    constexpr std::array Styles{"", "centre", "end"};
    SetStyle(Styles.at(std::size_t(zoneType)));
}

BlessingZoneUIBase& BlessingTapGauge::AddZone(float pos, float width, std::size_t zoneIndex)
{
    BlessingZoneUIBase& band = bands.Add();
    band.SetPosition(pos);
    band.SetWidth(width);
    band.SetTint(zoneIndex < zonesColors.size() ? zonesColors[zoneIndex] : Qt::white);
    return band;
}

void BlessingTapGauge::AddPair(float reach, float width, std::size_t zoneIndex, EBlessingZoneType zoneType)
{
    // Positions are left edges: a reach of 1 and a width of 0.3 give bands starting at -1 and 0.7.
    AddZone(-reach, width, zoneIndex).Setup(zoneType);
    AddZone(reach - width, width, zoneIndex).Setup(zoneType);
}

void BlessingTapGauge::AddMark(float pos, float value)
{
    BlessingMarkUIBase& mark = marks.Add();
    mark.SetPosition(pos);
    mark.SetText(Format("x{0:0.00}", value));
}

void BlessingTapGauge::Clear()
{
    bands.Clear();
    marks.Clear();
}

void BlessingTapGaugeHUD::SetGauge(const std::vector<BlessingZone>& zones)
{
    const auto isBless = [](const BlessingZone& zone) { return zone.Type == EZoneType::Bless; };
    const bool areAllBless = std::ranges::all_of(zones, isBless);

    Clear();
    float reach = BlessingSweep::RightBorder;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const BlessingZone& zone = zones[i];
        const bool isEnd = i == 0 && (areAllBless || zone.Type == EZoneType::Miss);
        // A blessed centre is one band of double width. With widths 0.5, 0.3 and 0.2, the reach is
        // down to 0.2 here, so the band runs from -0.2 to 0.2.
        if (i + 1 == zones.size() && isBless(zone) && !areAllBless)
            AddZone(-reach, 2 * zone.Width, i).Setup(EBlessingZoneType::Cenetr);
        else
            AddPair(reach, zone.Width, i, isEnd ? EBlessingZoneType::Last : EBlessingZoneType::Normal);
        reach -= zone.Width;
    }

    // The innermost pair would look like one band without a division.
    if (!zones.empty() && !isBless(zones.back()))
        marks.Add();
}

void BlessingTapGaugeEditor::SetGauge(const std::vector<BlessingZone>& zones)
{
    Clear();
    float reach = BlessingSweep::RightBorder;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        AddPair(reach, zones[i].Width, i, EBlessingZoneType::Normal);
        reach -= zones[i].Width;
        AddMark(-reach, zones[i].Value);
        // The innermost zone gets one mark, since both would meet at 0 when the widths add up to
        // 1.
        if (i + 1 < zones.size())
            AddMark(reach, zones[i].Value);
    }
}

} // namespace Skarn
