/*
 * Tests the numbers behind a blessing: evaluating its curve, reading the server's record, deciding
 * whether it can be played, packing taps and fitting zone widths into the gauge. Small helpers
 * build curve keys and zones, so that a test spells out just the values that matter to it. The
 * expected results are exact floats, so a change in the order of arithmetic may show up here.
 */
#include "data/blessing/BlessResult.h"
#include "data/blessing/BlessingDataProvider.h"
#include "platform/codec/Base64.h"

#include <gtest/gtest.h>

#include <functional>

namespace Skarn {
namespace {

KeyFrame Key(float time, float value, float inTangent = 0, float outTangent = 0)
{
    return {time, value, inTangent, outTangent, 0, 0};
}

// Apply comes after the width is set, which makes that width the accepted one. A SetWidth after
// it, as in the last validator case, stands for a fresh edit.
BlessingZoneWrapper AcceptedZone(float width, bool isFixed = false)
{
    BlessingZoneWrapper zone;
    zone.IsFixed = isFixed;
    zone.IsClamped = true;
    zone.SetWidth(width);
    zone.Apply();
    return zone;
}

// Takes the zones by value because Validate changes them in place.
std::vector<float> ValidatedWidths(std::vector<BlessingZoneWrapper> zones)
{
    BlessingZonesValidator::Validate(zones);
    std::vector<float> widths;
    for (const BlessingZoneWrapper& zone : zones)
        widths.push_back(zone.Width());
    return widths;
}

TEST(LocalCurve, EvaluatesTheSegmentOfTheTimeAndExtendsTheOuterOnes)
{
    const LocalCurve ease(std::vector{Key(0, 0), Key(1, 1)});
    // With flat tangents the segment is 3t² - 2t³, and times outside the keys use the same cubic:
    // t = 2 gives 12 - 16 = -4, t = -1 gives 3 + 2 = 5.
    for (const auto& [time, value] : {std::pair(0.5f, 0.5f), {1, 1}, {2, -4}, {-1, 5}})
        EXPECT_EQ(ease.Evaluate(time), value) << time;

    // The inner tangents match the slopes, so both segments are straight: 0.5 s after the first
    // key at slope 0.5 gives 0.25. The outer tangents of 9 must have no effect. Length is the time
    // between the end keys, 4 - 1 = 3.
    const LocalCurve peak(std::vector{Key(1, 0, 9, 0.5f), Key(3, 1, 0.5f, -1), Key(4, 0, -1, 9)});
    EXPECT_EQ(peak.Evaluate(1.5f), 0.25f);
    EXPECT_EQ(peak.Evaluate(3.25f), 0.75f);
    EXPECT_EQ(peak.Length(), 3);

    // Keys at the same time leave no span to divide by; the result is then 0.5, halfway between
    // their values. One key gives its own value, no key gives 0.
    EXPECT_EQ(LocalCurve(std::vector{Key(0.5f, 0), Key(0.5f, 1)}).Evaluate(7), 0.5f);
    EXPECT_EQ(LocalCurve(std::vector{Key(0, 3)}).Evaluate(1), 3);
    EXPECT_EQ(LocalCurve().Evaluate(1), 0);
    EXPECT_FALSE(LocalCurve().IsValid() || LocalCurve("[{}]").IsValid());
}

TEST(BlessingDataProvider, ReadsTheServersTextsAndTradesSpeedForEndurance)
{
    BlessingRawData raw{
        .Curve = R"([{"time":0.0,"value":0.1,"tangent_in":0.2,"tangent_out":0.3,"weight_in":0.4,"weight_out":0.5},)"
                 R"({"time":1.0,"value":0.9,"tangent_in":0.0,"tangent_out":0.0,"weight_in":0.0,"weight_out":0.0}])",
        .Zones = R"([{"Type":3,"WIDTH":0.4,"energyadd":1}])",
        .Speed = 1,
        .Endurance = 2,
        .ScaleMoveCount = 2,
    };
    BlessingDataProvider provider(raw);
    EXPECT_TRUE(provider.IsPlayable());
    EXPECT_EQ(provider.ToRawData().Curve, raw.Curve);
    // Field names match whatever their case: "WIDTH" is read here, "width" in the next test. The
    // text gives three of the five values, and the others are filled in.
    EXPECT_EQ(provider.GetZone(0), (BlessingZone{EZoneType::Bless, 0.4f, 1, 1, 0.2f}));
    EXPECT_THROW(provider.GetZone(1), std::out_of_range);

    // Raising the endurance from 2 to 4 halves the speed, so their product stays 2. The later 3 is
    // below the current value and is ignored.
    provider.TryOverrideEndurance(4);
    provider.TryOverrideEndurance(3);
    EXPECT_EQ(std::pair(provider.Endurance(), provider.Speed()), std::pair(4.0f, 0.5f));

    raw.Curve = "{}";
    // A curve that is not an array fails on construction, unlike the readable but unusable records
    // below, which merely are not playable.
    EXPECT_THROW(BlessingDataProvider{raw}, CodecError);
}

TEST(BlessingDataProvider, IsPlayableOnlyWhenTheArrowSweepsForAWhile)
{
    const BlessingRawData playable{.Curve = LocalCurve(std::vector{Key(0, 0), Key(1, 1)}).ToJSON(),
        .Zones = R"([{"width": 0.5}])",
        .Speed = 1,
        .ScaleMoveCount = 2};
    // The untouched record must pass first; otherwise the spoiled copies, each with one change,
    // would prove nothing.
    EXPECT_TRUE(BlessingDataProvider(playable).IsPlayable());

    const std::pair<const char*, std::function<void(BlessingRawData&)>> spoilers[] = {
        {"no zone", [](BlessingRawData& raw) { raw.Zones = "[]"; }},
        {"one key", [](BlessingRawData& raw) { raw.Curve = LocalCurve(std::vector{Key(0, 0)}).ToJSON(); }},
        {"keys of no length",
            [](BlessingRawData& raw) {
                raw.Curve = LocalCurve(std::vector{Key(0.5f, 0), Key(0.5f, 1)}).ToJSON();
            }},
        {"no speed", [](BlessingRawData& raw) { raw.Speed = 0; }},
        {"no sweep", [](BlessingRawData& raw) { raw.ScaleMoveCount = 0; }},
        {"endless sweeps", [](BlessingRawData& raw) { raw.ScaleMoveCount = INFINITY; }},
        {"a speed that is no number", [](BlessingRawData& raw) { raw.Speed = NAN; }},
    };
    for (const auto& [name, spoil] : spoilers) {
        BlessingRawData raw = playable;
        spoil(raw);
        EXPECT_FALSE(BlessingDataProvider(raw).IsPlayable()) << name;
    }
}

TEST(BlessingHelper, PacksTapsAsTruncatedMillionths)
{
    // Values are cut towards zero: -0.0000019 is -1.9 millionths and packs as -1. Finite values
    // beyond the range of an int stop at its ends, infinity packs as the lowest int and NaN as 0.
    const std::vector<float> taps = {0.25f, 1, -0.0000019f, 1e9f, -1e9f, INFINITY, NAN};
    const std::string packed = BlessingHelper::PackBlessData(taps);
    EXPECT_EQ(ToText(DecodeBase64(packed)), "[250000,1000000,-1,2147483647,-2147483648,-2147483648,0]");
    EXPECT_EQ(BlessingHelper::UnpackBlessData(packed).at(0), 0.25f);
    // No taps pack as an empty text, not as an encoded "[]".
    EXPECT_EQ(BlessingHelper::PackBlessData({}), "");
}

TEST(BlessingZonesValidator, KeepsTheWidthsWithinTheGauge)
{
    using Widths = std::vector<float>;
    // The fixed zone keeps 0.4, and the other two share the remaining 0.6 equally.
    EXPECT_EQ(ValidatedWidths({AcceptedZone(0.5f), AcceptedZone(0.5f), AcceptedZone(0.4f, true)}),
        (Widths{0.3f, 0.3f, 0.4f}));
    // A gap is closed by the last zone, which grows from 0.3 to 0.8; a single zone is left as it
    // is.
    EXPECT_EQ(ValidatedWidths({AcceptedZone(0.2f), AcceptedZone(0.3f)}), (Widths{0.2f, 0.8f}));
    EXPECT_EQ(ValidatedWidths({AcceptedZone(0.2f)}), Widths{0.2f});

    BlessingZoneWrapper widened = AcceptedZone(0.5f);
    // The newly widened zone keeps its 0.7, and the other gives up the excess of 0.2.
    widened.SetWidth(0.7f);
    EXPECT_EQ(ValidatedWidths({widened, AcceptedZone(0.5f)}), (Widths{0.7f, 0.3f}));
}

} // namespace
} // namespace Skarn
