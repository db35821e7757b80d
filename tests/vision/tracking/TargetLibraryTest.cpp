/*
 * Builds a library with an empty place between two learnt pictures and checks that each of their
 * features leads back to the right picture.
 */
#include "vision/tracking/TargetLibrary.h"
#include "bench/staging/StagedShot.h"
#include "vision/GreyImage.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

constexpr double FeatureArea = 200'000;

// The loader is a default one, as the test matches features and asks for no template.
std::unique_ptr<LearntPicture> Learnt(const QImage& picture)
{
    return std::make_unique<LearntPicture>(ToGrey(picture), FeatureArea, TargetTemplate::Loader());
}

TEST(TargetLibrary, NamesThePictureThatHoldsAFeaturePastPicturesWithoutAny)
{
    const QImage clutter = Clutter({500, 400}, 7);
    const QImage card = ClutterCard(1);
    std::vector<std::unique_ptr<LearntPicture>> pictures;
    pictures.push_back(Learnt(clutter));
    // The empty place keeps its number, so the card after it is picture 2 and not 1.
    pictures.push_back(nullptr);
    pictures.push_back(Learnt(card));
    const TargetLibrary library(std::move(pictures));

    for (const auto& [picture, image] : {std::pair(0, clutter), std::pair(2, card)}) {
        // Learning the same image again must give the same features, hence the distance of 0
        // below.
        const std::vector<Feature> features = Learnt(image)->features;
        ASSERT_FALSE(features.empty());
        for (const Feature& feature : features) {
            const std::optional<TargetLibrary::Match> match = library.MatchFeature(feature);
            ASSERT_TRUE(match);
            EXPECT_EQ(match->picture, picture);
            EXPECT_EQ(match->distance, 0);
            EXPECT_EQ(match->feature->position, feature.position);
        }
    }
}

} // namespace
} // namespace Skarn
