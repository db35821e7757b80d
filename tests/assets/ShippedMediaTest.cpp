/*
 * Compares the media in the content folder with the JSON tables that refer to it. Keys come either
 * from a pattern run over the raw table text or from row ids joined to a fixed folder and suffix,
 * and are then looked up through Assets. Separate checks compare the sound rows with the fighters
 * and the two ends of the menu music.
 */
#include "common/AssetFiles.h"
#include "engine/Assets.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace Skarn {
namespace {

nlohmann::ordered_json Table(const std::string& name)
{
    return ReadJsonFile(Assets::ContentFolder() / "tables" / (name + ".json"));
}

/// What the pattern's first group matches anywhere in the tables.
std::set<std::string> NamedInTables(const QString& pattern)
{
    std::set<std::string> names;
    for (const auto& file : ListFiles(Assets::ContentFolder() / "tables")) {
        const QString text = QString::fromStdString(ReadFile(Assets::ContentFolder() / "tables" / file));
        for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
            names.insert(match.captured(1).toStdString());
    }
    // A pattern that matches nothing would leave the callers' loops with nothing to check, so an
    // empty result counts as a failure.
    EXPECT_FALSE(names.empty()) << pattern.toStdString();
    return names;
}

std::vector<int16_t> SamplesOf(const std::filesystem::path& wav)
{
    // Bytes skipped before the samples. With a longer header its tail would be read as sound, and
    // a file shorter than this makes substr throw.
    constexpr size_t HeaderSize = 44;
    const std::string data = ReadFile(wav).substr(HeaderSize);
    // The division rounds down, so an odd last byte is ignored.
    std::vector<int16_t> samples(data.size() / sizeof(int16_t));
    std::memcpy(samples.data(), data.data(), samples.size() * sizeof(int16_t));
    return samples;
}

TEST(ShippedMedia, EveryPictureOfTheTablesCanBeLoaded)
{
    // The lookahead leaves out keys under models/, and a key with a dot or a second slash does not
    // match.
    std::set<std::string> keys = NamedInTables(R"re("((?!models/)[a-z]+/\w+)")re");
    // Each row holds table, list, prefix and suffix. Chests appear twice, so an id "c1" needs both
    // chests/c1 and chests/c1_open.
    const std::array<const char*, 4> keysMadeOfIds[] = {{"gear", "gear", "gear/", ""}, {"gear", "types", "slots/", ""},
        {"classes", "classes", "classes/", ""}, {"classes", "classes", "fragments/", ""},
        {"rewards", "chests", "chests/", ""}, {"rewards", "chests", "chests/", "_open"}};
    for (const auto& [table, list, prefix, suffix] : keysMadeOfIds) {
        // Copied by value, because the table is a temporary and a reference into it would dangle
        // in the loop.
        const auto rows = Table(table).at(list);
        for (const auto& row : rows)
            keys.insert(prefix + row.at("id").get<std::string>() + suffix);
    }

    for (const std::string& key : keys) {
        const auto file = Assets::FindPicture(key);
        EXPECT_TRUE(file && !QImage(QString::fromStdString(file->string())).isNull()) << key;
    }
}

TEST(ShippedMedia, EverySoundAndVideoOfTheTablesExists)
{
    std::set<std::string> sounds = NamedInTables(R"re("sfxAudioClip": "(\w+)")re");
    sounds.merge(Table("sounds").at("playlist").get<std::set<std::string>>());
    for (const std::string& sound : sounds)
        EXPECT_TRUE(Assets::Find("sounds/" + sound + ".wav")) << sound;
    for (const std::string& video : NamedInTables(R"re("videoClip": "([^"]+)")re"))
        EXPECT_TRUE(Assets::Find(video)) << video;
}

TEST(ShippedMedia, EveryFormOfEveryFighterHasSounds)
{
    std::set<std::pair<std::string, bool>> forms;
    const auto soundRows = Table("sounds").at("sfxCharactersList");
    for (const auto& row : soundRows)
        forms.emplace(row.at("charId").get<std::string>(), row.at("isLegend").get<bool>());

    const auto fighters = Table("fighters").at("fighters");
    for (const auto& fighter : fighters) {
        const std::string id = fighter.at("id");
        EXPECT_TRUE(forms.contains({id, false})) << id;
        // Works in both directions: a legendary fighter needs legend sounds, and one without the
        // flag must have none.
        EXPECT_EQ(forms.contains({id, true}), fighter.value("legendary", false)) << id;
    }
}

TEST(ShippedMedia, TheMusicLoopsWithoutAClick)
{
    constexpr size_t Channels = 2;
    const std::vector<int16_t> samples = SamplesOf(Assets::Find("sounds/music_menu.wav").value());
    // Samples of the two channels alternate, so index 0 is compared with size - 2 and index 1 with
    // size - 1. The limit is 32767 / 50 = 655, so a jump of 654 passes and 655 fails.
    for (size_t channel = 0; channel < Channels; ++channel)
        EXPECT_LT(std::abs(samples[channel] - samples[samples.size() - Channels + channel]), INT16_MAX / 50);
}

} // namespace
} // namespace Skarn
