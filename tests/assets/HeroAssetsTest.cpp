/*
 * Checks the built game assets against the tables and records that refer to them. Small readers
 * load tables, hero records, models and pictures from the content and share folders, and FormNames
 * supplies the hero names that drive the record and animation tests. Poses are compared through
 * JointsAt and Distance, which turn a clip at a given time into one number. The card tests decode
 * printed codes and run the image tracker on rendered table views.
 */
#include "engine/Assets.h"
#include "engine/scene/GltfReader.h"
#include "platform/codec/Json.h"
#include "vision/ImageTracker.h"
#include "vision/QrCodec.h"

#include <QFile>
#include <gmock/gmock.h>

#include <fstream>

namespace Skarn {
namespace {

namespace fs = std::filesystem;

Json Read(const fs::path& file)
{
    return Json::parse(std::ifstream(file));
}

// A table file keeps its rows under a key equal to its own name, so fighters.json must hold
// fighters; at throws if the key is missing.
Json Table(const std::string& name)
{
    return Read(Assets::ContentFolder() / "tables" / (name + ".json")).at(name);
}

Json Record(const std::string& name)
{
    return Read(Assets::ShareFolder() / "remote/models" / (name + ".json"));
}

// The key is relative to the remote folder, the form in which a record names its model.
ModelData Model(const std::string& key)
{
    QFile file(Assets::ShareFolder() / "remote" / key);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << key;
    return ReadGltf(file.readAll());
}

// Gives a null image when the file cannot be read, which the card test uses to learn whether a
// card has a back.
QImage Picture(const std::string& file)
{
    return QImage(QString::fromStdString(Assets::ShareFolder() / file));
}

std::vector<std::string> FormNames()
{
    std::vector<std::string> names;
    for (const Json& fighter : Table("fighters")) {
        names.push_back(fighter.at("id"));
        // A legendary fighter yields two names: the id x gives x and then x_legendary.
        if (fighter.at("legendary"))
            names.push_back(names.back() + "_legendary");
    }
    return names;
}

/// Every text that stands under `key`, at any depth.
std::set<std::string> TextsUnder(const Json& value, const std::string& key)
{
    std::set<std::string> texts;
    if (value.contains(key) && value.at(key).is_string())
        texts.insert(value.at(key));
    // Arrays are searched as well as objects, and the search goes on below a match. The set keeps
    // a repeated text once.
    if (value.is_structured()) {
        for (const Json& child : value)
            texts.merge(TextsUnder(child, key));
    }
    return texts;
}

std::vector<QMatrix4x4> JointsAt(const ModelData& model, const AnimationClip& clip, float time)
{
    // Sampling starts from the rest pose, so a joint that the clip does not drive keeps its rest
    // transform.
    ModelPose pose = model.restPose;
    clip.Sample(time, pose);
    return model.NodeMatrices(pose);
}

/// How far a point near any joint moves between two poses.
float Distance(const std::vector<QMatrix4x4>& from, const std::vector<QMatrix4x4>& to)
{
    // The point lies off the joint's origin because a turn about the origin would not move the
    // origin itself. A half turn about y takes this point to (-0.2, 0.2, -0.2), a distance of
    // about 0.57.
    const QVector3D point(0.2f, 0.2f, 0.2f);
    float farthest = 0;
    for (size_t node = 0; node < from.size(); ++node)
        farthest = std::max(farthest, from[node].map(point).distanceToPoint(to[node].map(point)));
    return farthest;
}

TEST(HeroAssets, EveryReferenceOfEveryRecordResolves)
{
    // Read directly, since Table would look for a key named skills.
    const auto longEffects = TextsUnder(Read(Assets::ContentFolder() / "tables/skills.json").at("longEffects"), "id");
    std::vector<std::string> names = FormNames();
    for (const std::string& name : names) {
        EXPECT_TRUE(Assets::FindPicture("portraits/" + name)) << name;
        EXPECT_TRUE(Assets::FindPicture("heroes/" + name)) << name;
        EXPECT_EQ(Record(name).at("isLegendary"), name.ends_with("_legendary")) << name;
    }
    // Boosters join after the loop above, so they need no portrait or hero picture here, but their
    // records must resolve like the others.
    for (const Json& booster : Table("boosters"))
        names.push_back(booster.at("id"));

    std::set<std::string> scriptTypes;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Json record = Record(name);
        for (const std::string& model : TextsUnder(record, "model"))
            EXPECT_TRUE(fs::exists(Assets::ShareFolder() / "remote" / model)) << model;
        for (const std::string& effect : TextsUnder(record, "effect"))
            EXPECT_TRUE(fs::exists(Assets::ContentFolder() / "effects" / (effect + ".json"))) << effect;
        EXPECT_THAT(TextsUnder(record, "id"), testing::IsSubsetOf(longEffects));
        // A companion has to match a name that stands somewhere in the same record.
        EXPECT_THAT(TextsUnder(record, "companion"), testing::IsSubsetOf(TextsUnder(record, "name")));
        scriptTypes.merge(TextsUnder(record, "type"));
    }
    // The match is exact both ways: a new type fails the test, and so does a listed type that no
    // record uses any more.
    EXPECT_THAT(scriptTypes,
        testing::UnorderedElementsAre("DoppelgangerSuperSkill", "EnemyBlockSuperSkill", "Fallen4LegendAccumSuperSkill",
            "Samurai3AccumSuperSkill", "Jinn4LegendColorSuperSkill", "SummFallen3SuperSkill", "MaterialParameterAnim",
            "ScaleAnimEffect"));
    EXPECT_FALSE(Model("models/stand.glb").batches.empty());
}

TEST(HeroAssets, EveryActionStrikesAtItsHitTimeAndReturnsToTheIdlePose)
{
    for (const std::string& name : FormNames()) {
        SCOPED_TRACE(name);
        const Json record = Record(name);
        const ModelData model = Model(record.at("model"));
        ASSERT_TRUE(model.FindClip("idle") && model.FindClip("death"));
        const AnimationClip& idle = *model.FindClip("idle");
        const AnimationClip& death = *model.FindClip("death");
        // The start of idle is the reference for the comparisons below, not the model's rest pose.
        // Idle must end where it began to loop without a jump, while death must end well away from
        // it.
        const auto rest = JointsAt(model, idle, 0);
        EXPECT_LT(Distance(rest, JointsAt(model, idle, idle.length)), 0.01f);
        EXPECT_GT(Distance(rest, JointsAt(model, death, death.length)), 0.5f);

        std::map<std::string, float> hitTimes{{"skill", record.at("superSkill").at("short").at("hitTime")}};
        for (const Json& attack : record.at("attacks"))
            hitTimes[attack.at("clip")] = attack.at("hitTime");
        // One skill and three attacks make four. Two attacks that share a clip would fall on one
        // key and lower the count.
        EXPECT_EQ(hitTimes.size(), 4u);
        for (const auto& [clipName, hitTime] : hitTimes) {
            const AnimationClip* clip = model.FindClip(clipName);
            ASSERT_TRUE(clip) << clipName;
            // At the hit time some joint must be clearly out of the idle pose, so the blow is seen
            // when it lands; by the clip's end the figure must be back.
            EXPECT_GT(Distance(rest, JointsAt(model, *clip, hitTime)), 0.2f) << clipName;
            EXPECT_LT(Distance(rest, JointsAt(model, *clip, clip->length)), 0.01f) << clipName;
        }
    }
}

TEST(CardAssets, EveryPrintedCardHasAFrontAndABackThatReadsAsItsOwnNumber)
{
    // Shared by both tables, so a booster may not reuse a fighter's card number.
    std::set<int> numbers;
    for (const Json& table : {Table("fighters"), Table("boosters")}) {
        for (const Json& row : table) {
            const std::string id = row.at("id");
            const int number = row.at("cardNumber");
            EXPECT_TRUE(numbers.insert(number).second) << id;
            EXPECT_TRUE(Assets::FindPicture("cards/" + id)) << id;

            const QImage back = Picture("print/backs/" + id + ".png");
            // A back must exist exactly when the card is collectible, and a row without that field
            // counts as collectible.
            ASSERT_EQ(!back.isNull(), row.value("collectible", true)) << id;
            // Number 4 is padded to three digits and reads SKARN-004-0001.
            if (!back.isNull())
                EXPECT_EQ(DecodeQr(back), fmt::format("SKARN-{:03}-0001", number)) << id;
        }
    }
}

TEST(CardAssets, TheTableViewsShowWhatTheirNamesPromise)
{
    EXPECT_EQ(DecodeQr(Picture("print/tables/back_chev_04.png")), "SKARN-004-0001");

    // The knights share their armour, shield and landscape, so they are the likeliest to be mistaken.
    const std::vector<std::string> deck{"chev_02", "chev_01", "chev_04", "orc_01", "orc_04", "flyer"};
    // Loaders keep the order of deck, because the tracker reports a picture by its index and that
    // index is used to look up the id below.
    std::vector<TargetLoader> loaders;
    for (const std::string& id : deck)
        loaders.push_back([id] { return Picture("assets/cards/" + id + ".png"); });
    const auto library = BuildTargetLibrary(loaders);

    // The card mage_01 is not in the deck, so its view must match nothing. A multiset also catches
    // one card that is reported twice.
    const std::map<std::string, std::multiset<std::string>> views{
        {"two_fronts", {"chev_01", "orc_01"}}, {"flyer", {"flyer"}}, {"front_mage_01", {}}};
    for (const auto& [view, expected] : views) {
        const QImage frame = Picture("print/tables/" + view + ".png");
        // A new tracker for each view keeps targets found in one picture from carrying over to the
        // next.
        ImageTracker tracker(library, ImageTracker::Searching::InLine);
        std::vector<TrackedTarget> targets;
        // The search is spread over several frames, so the same picture is tracked repeatedly and
        // the last result counts.
        for (int i = 0; i < ImageTracker::FramesToSearchEverywhere(); ++i)
            targets = tracker.Track(frame, {2, {}});

        std::multiset<std::string> seen;
        for (const TrackedTarget& target : targets)
            seen.insert(deck[target.id.picture]);
        EXPECT_EQ(seen, expected) << view;
    }
}

} // namespace
} // namespace Skarn
