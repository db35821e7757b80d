/*
 * Loads the content tables into their typed form and checks that what they name can be found.
 * Picture keys go through Assets::FindPicture, effects are looked up as JSON files and sounds as
 * wav files. The last test reads a JSON record for each model and compares its hit times with the
 * sandbox's own move timings, so a change on either side can make it fail.
 */
#include "data/tables/ContentTables.h"
#include "engine/Assets.h"
#include "sandbox/battle/rules/Moves.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Skarn {
namespace {

class TableAssets : public testing::Test {
protected:
    // Static, like ExpectEffect, so that it can be handed to for_each as a plain function. A miss
    // is reported with its key and the test goes on.
    static void ExpectPicture(const std::string& key) { EXPECT_TRUE(Assets::FindPicture(key)) << key; }

    static void ExpectEffect(const std::string& name)
    {
        EXPECT_TRUE(exists(Assets::ContentFolder() / "effects" / (name + ".json"))) << name;
    }

    const ContentTables tables{Assets::ContentFolder()};
    // Obtained from tables and so declared after it, since members are initialised in the order of
    // declaration.
    const CharactersSettings& characters = tables.CharactersSettings();
};

TEST_F(TableAssets, EveryPictureThatATableNamesExists)
{
    for (const CharacterModelInfo& character : characters.characters) {
        ExpectPicture(character.charIcon);
        ExpectPicture(character.superSkillIcon);
        // The card icon is required for collectible characters only.
        if (character.isCollectible)
            ExpectPicture(character.cardIcon);
    }
    for (const ClassFragmentInfo& row : characters.classFragments)
        ExpectPicture(row.FragmentIcon);
    for (const GearModelInfo& gear : tables.GearsSettings().gears)
        ExpectPicture(gear.gearIcon);
    for (const GearInfo& type : tables.GearsSettings().gearInfos)
        ExpectPicture(type.icon);
    for (const StageContent& stage : tables.DungeonsSettings().stageContents) {
        ExpectPicture(stage.icon);
        ExpectPicture(stage.frameIcon);
    }
    for (const ChestModelInfo& chest : tables.RewardsSettings().chests)
        ExpectPicture("chests/" + chest.id);
    std::ranges::for_each(tables.ProfileIcons().iconsSprites, ExpectPicture);
}

TEST_F(TableAssets, EveryEffectAndSoundThatATableNamesExists)
{
    for (const LegendaryTransformVfxInfo& row : characters.legendaryTransformationVfxList)
        ExpectEffect(row.vfx);
    for (const SuperSkillLongVfxInfo& row : characters.longSuperSkills)
        ExpectEffect(row.vfxTemplate);
    for (const RoundEventData& row : characters.GetRoundEvents().SharedConfig) {
        std::ranges::for_each(row.VFXTemplates, ExpectEffect);
        for (const std::string& sound : row.Sounds)
            EXPECT_TRUE(Assets::Find("sounds/" + sound + ".wav")) << sound;
    }
}

TEST_F(TableAssets, EveryModelHitsBeforeTheSandboxMovesOn)
{
    for (const CharacterModelInfo& character : characters.characters) {
        for (const std::string& model : {character.characterBundle, character.legendaryCharacterBundle}) {
            // Either bundle name may be empty. Without the skip, the path would end in a file
            // called just ".json".
            if (model.empty())
                continue;
            SCOPED_TRACE(model);
            const Json record = Json::parse(std::ifstream(Assets::ShareFolder() / "remote" / (model + ".json")));
            for (const Moves::Move& move : {Moves::LightAttack, Moves::SecondAttack, Moves::CriticalAttack}) {
                const Json& attacks = record.at("attacks");
                const auto attack = std::ranges::find_if(
                    attacks, [&](const Json& entry) { return entry.at("actionId") == move.actionId; });
                // Must be an ASSERT, since the next line dereferences the iterator. It leaves the
                // whole test, so the models after a failing one are not checked.
                ASSERT_NE(attack, attacks.end()) << move.actionId;
                // A positive overlapAfter is the limit, otherwise the full duration is. With a
                // duration of 1.2 and an overlapAfter of 0.8 the hit must come before 0.8, and
                // with an overlapAfter of 0 before 1.2.
                EXPECT_LT(attack->at("hitTime"), move.overlapAfter > 0 ? move.overlapAfter : move.duration);
            }
            const Json& strike = record.at("superSkill").at("short");
            EXPECT_EQ(strike.at("enabled"), true);
            EXPECT_LT(strike.at("hitTime"), Moves::SkillStrike.duration);
        }
    }
}

} // namespace
} // namespace Skarn
