/*
 * Runs a small asset pipeline in a temporary folder and checks when a stage generates its picture,
 * takes it from the cache or leaves it alone. Build sets up a pipeline over the content, code,
 * tree and cache folders and runs one stage on it. Tests edit files between builds, then compare
 * the outcome with the pictures shipped in the tree.
 */
#include "pipeline/AssetPipeline.h"

#include "common/AssetFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>

namespace Skarn {
namespace {

namespace fs = std::filesystem;
using enum AssetPipeline::EOutcome;

/// A pipeline whose one stage writes the picture that its recipe names.
class AssetPipelineTest : public testing::Test {
protected:
    AssetPipelineTest() { WriteFile(root / "content/recipe", "coin"); }

    AssetPipeline::EOutcome Build(const std::string& tree = "tree")
    {
        const auto generate = [this](const StageContext& context) {
            // Counts and writes before it may throw, so a failed run leaves a picture behind that
            // must not enter the cache.
            ++generations;
            WriteFile(context.output / "assets" / (ReadFile(context.content / "recipe") + ".png"), "generated");
            if (fails)
                throw std::runtime_error("broken");
        };
        // A new pipeline for each call carries nothing over in memory, so the outcome rests on the
        // files under root.
        AssetPipeline pipeline({root / "content", root / "code", root / tree, root / "cache"});
        return pipeline.Run({"icons", {"painter"}, {"recipe"}, {"remote"}, generate});
    }

    std::vector<fs::path> Shipped() const { return ListFiles(root / "tree/assets"); }

    const QTemporaryDir folder;
    const fs::path root = folder.path().toStdString();
    // Atomic because ParallelFor may run the generator on several threads.
    std::atomic<int> generations = 0;
    bool fails = false;
};

TEST_F(AssetPipelineTest, RunsAStageOnlyWhenAnInputChanges)
{
    EXPECT_EQ(Build(), Generated);
    WriteFile(root / "content/unrelated", "x");
    WriteFile(root / "code/synthesiser/a.o", "x");
    EXPECT_EQ(Build(), UpToDate);

    // The stage does not list common, yet a change there counts too. The first three writes leave
    // the recipe at coin; the last makes it gem, and coin.png must then leave the tree.
    for (const char* input : {"code/painter/a.o", "code/common/a.o", "tree/remote/model", "content/recipe"}) {
        WriteFile(root / input, "gem");
        EXPECT_EQ(Build(), Generated) << input;
    }
    EXPECT_EQ(Shipped(), std::vector<fs::path>{"gem.png"});

    fs::remove(root / "tree/assets/gem.png");
    // The inputs are the same and just the output is missing, so the cache can restore it.
    EXPECT_EQ(Build(), FromCache);
    EXPECT_EQ(Shipped(), std::vector<fs::path>{"gem.png"});
}

TEST_F(AssetPipelineTest, TreesBuiltAtOnceShareOneGeneration)
{
    ParallelFor(3, [this](size_t tree) { Build(std::to_string(tree)); });

    EXPECT_EQ(generations, 1);
    for (const char* tree : {"0", "1", "2"})
        EXPECT_EQ(ReadFile(root / tree / "assets/coin.png"), "generated");
}

TEST_F(AssetPipelineTest, AFailedStageIsNotCached)
{
    fails = true;
    EXPECT_THROW(Build(), std::runtime_error);
    fails = false;
    EXPECT_EQ(Build(), Generated);
}

TEST_F(AssetPipelineTest, AnOverrideReplacesThePictureOfItsKeyWhileItExists)
{
    Build();
    // An override is matched without its extension: coin.svg also displaces coin.png, and removing
    // it brings the generated picture back.
    for (const fs::path file : {"coin.png", "coin.svg"}) {
        WriteFile(root / "content/overrides" / file, "drawn");
        Build();
        EXPECT_EQ(Shipped(), std::vector{file});
        EXPECT_EQ(ReadFile(root / "tree/assets" / file), "drawn");

        fs::remove(root / "content/overrides" / file);
        Build();
        EXPECT_EQ(Shipped(), std::vector<fs::path>{"coin.png"});
        EXPECT_EQ(ReadFile(root / "tree/assets/coin.png"), "generated");
    }
}

TEST_F(AssetPipelineTest, TheCacheDropsItsOldestEntries)
{
    for (int version = 0; version < 10; ++version) {
        WriteFile(root / "content/recipe", std::to_string(version));
        Build();
    }
    // The tree now holds version 9, so 8 cannot count as up to date and has to come from the
    // cache, whereas 0 has been dropped and is made again.
    WriteFile(root / "content/recipe", "8");
    EXPECT_EQ(Build(), FromCache);
    WriteFile(root / "content/recipe", "0");
    EXPECT_EQ(Build(), Generated);
}

} // namespace
} // namespace Skarn
