/*
 * Builds small glTF models in memory and checks which ones the model contract accepts, and with
 * what words it refuses the rest. A Figure describes the block to build, Glb turns it into binary
 * glTF through AddAccessor, and Refusal turns the contract's exception into text that can be
 * compared. The same contract is then met through the asset pipeline, where a broken override has
 * to stop the build. Generated models in the share folder are run through it as well.
 */
#include "pipeline/ModelContract.h"
#include "pipeline/AssetPipeline.h"

#include "common/AssetFiles.h"
#include "engine/Assets.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <sstream>

namespace Skarn {
namespace {

namespace fs = std::filesystem;

/// A block of a figure, built as an artist's tool would export it.
struct Figure {
    // The defaults together make a hero that the contract accepts, so a test case changes just the
    // trait it is about.
    std::vector<std::string> clips{"idle", "attack1", "attack2", "attack3", "skill", "death"};
    float height = 1.2f;
    float lift = 0;
    int mode = TINYGLTF_MODE_TRIANGLES;
    bool isSkinned = false;
    /// How many bytes of the buffer a picture claims; none has a picture.
    size_t pictureLength = 0;
};

// Appends the values to buffer 0, describes them with a view and an accessor, and returns the
// accessor's index. The buffer must already exist. The count is in elements, not numbers: 24
// floats read as VEC3 are 8.
template <typename T>
int AddAccessor(tinygltf::Model& file, const std::vector<T>& values, int type, int componentType, size_t count)
{
    tinygltf::Buffer& buffer = file.buffers.at(0);
    const size_t offset = buffer.data.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    buffer.data.insert(buffer.data.end(), bytes, bytes + values.size() * sizeof(T));
    // Pads to a multiple of four so that the next accessor starts aligned, as glTF requires for
    // floats: 6 bytes become 8. The view's length leaves the padding out.
    buffer.data.resize((buffer.data.size() + 3) / 4 * 4);

    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = values.size() * sizeof(T);
    file.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    // Taken from the number of views and not of accessors, since the two differ once a picture has
    // added a view of its own.
    accessor.bufferView = static_cast<int>(file.bufferViews.size() - 1);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    file.accessors.push_back(accessor);
    return static_cast<int>(file.accessors.size() - 1);
}

std::string Glb(const Figure& figure)
{
    tinygltf::Model file;
    file.asset.version = "2.0";
    file.buffers.emplace_back();

    std::vector<float> corners;
    // The bits of i choose the side on x, y and z. With the default height and no lift, corner 3
    // is (0.3, 1.2, -0.2) and corner 4 is (-0.3, 0, 0.2).
    for (int i = 0; i < 8; ++i) {
        corners.insert(
            corners.end(), {i & 1 ? 0.3f : -0.3f, figure.lift + (i & 2 ? figure.height : 0), i & 4 ? 0.2f : -0.2f});
    }
    // Twelve triangles, two for each face of the block, as indices into the eight corners.
    const std::vector<uint16_t> triangles{
        0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    tinygltf::Primitive primitive;
    primitive.mode = figure.mode;
    primitive.attributes["POSITION"] =
        AddAccessor(file, corners, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, corners.size() / 3);
    primitive.indices =
        AddAccessor(file, triangles, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, triangles.size());

    tinygltf::Node body;
    body.name = "body";
    body.mesh = 0;
    tinygltf::Node root;
    root.name = "root";
    if (figure.isSkinned) {
        // Every corner hangs from the root joint, whose inverse bind is the identity.
        const std::vector<uint8_t> joints(32, 0);
        std::vector<float> weights(32, 0);
        // Four weights belong to each corner, and the first carries the whole influence, so they
        // add up to one.
        for (size_t i = 0; i < weights.size(); i += 4)
            weights[i] = 1;
        primitive.attributes["JOINTS_0"] =
            AddAccessor(file, joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 8);
        primitive.attributes["WEIGHTS_0"] =
            AddAccessor(file, weights, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT, 8);
        tinygltf::Skin skin;
        // Index 1 is the root node, which joins the file further down; the node order there must
        // agree with this.
        skin.joints = {1};
        file.skins.push_back(skin);
        body.skin = 0;
    }
    // The view claims bytes from the buffer's start but adds none. An unskinned figure fills 208
    // bytes in all, so a claim of 4096 runs past the end.
    if (figure.pictureLength > 0) {
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteLength = figure.pictureLength;
        tinygltf::Image& picture = file.images.emplace_back();
        picture.bufferView = static_cast<int>(file.bufferViews.size() - 1);
        picture.mimeType = "image/png";
    }
    file.meshes.emplace_back().primitives.push_back(primitive);
    root.children = {0};
    // The order fixes the indices used elsewhere: body is 0, the child of root, and root is 1, the
    // scene's node, the skin's joint and the target of the animation.
    file.nodes = {body, root};
    file.scenes.emplace_back().nodes = {1};
    file.defaultScene = 0;

    const int times =
        AddAccessor(file, std::vector<float>{0, 1}, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_FLOAT, 2);
    // Two quaternions in x, y, z, w order: no turn at time 0 and about 45 degrees around y at time
    // 1. A turn around y changes neither the height nor the level of the feet.
    const int turns = AddAccessor(
        file, std::vector<float>{0, 0, 0, 1, 0, 0.38f, 0, 0.92f}, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT, 2);
    // The clips share the two accessors and differ in name alone; an empty list gives a model
    // without animations.
    for (const std::string& name : figure.clips) {
        tinygltf::Animation& clip = file.animations.emplace_back();
        clip.name = name;
        tinygltf::AnimationSampler sampler;
        sampler.input = times;
        sampler.output = turns;
        clip.samplers.push_back(sampler);
        tinygltf::AnimationChannel channel;
        channel.sampler = 0;
        channel.target_node = 1;
        channel.target_path = "rotation";
        clip.channels.push_back(channel);
    }

    std::stringstream glb;
    // The last two flags turn off indented JSON and ask for the binary form.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, glb, false, true);
    return glb.str();
}

/// The reason that the contract gives for refusing the model, or nothing.
std::string Refusal(const fs::path& key, const std::string& glb)
{
    // Catches runtime_error and what derives from it; another kind of exception would escape and
    // fail the test.
    try {
        CheckModel(key, glb);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(ModelContract, TakesEveryGeneratedModel)
{
    const fs::path folder = Assets::ShareFolder() / "remote";
    int models = 0;
    for (const fs::path& file : ListFiles(folder / "models")) {
        if (file.extension() == ".glb") {
            EXPECT_EQ(Refusal("models" / file, ReadFile(folder / "models" / file)), "") << file;
            ++models;
        }
    }
    // Keeps the test from passing on an empty or nearly empty folder.
    EXPECT_GT(models, 50);
}

TEST(ModelContract, NamesWhatAModelLacks)
{
    using testing::HasSubstr;
    // A plain string as the reason must match in full, so an empty one means the model is
    // accepted, while HasSubstr looks for a part. The key matters as much as the model: a hero
    // needs six clips, a plausible height and feet on the ground, a booster needs idle, and the
    // stand and the parts pass without clips and off the ground.
    const std::vector<std::tuple<const char*, fs::path, std::string, testing::Matcher<std::string>>> cases{
        {"a rigid hero", "models/chev_01.glb", Glb({}), ""},
        {"a skinned hero", "models/chev_01_legendary.glb", Glb({.isSkinned = true}), ""},
        {"a downloaded animal", "models/chev_01.glb",
            Glb({.clips = {"Survey", "Walk", "Run"}, .height = 79, .isSkinned = true}),
            HasSubstr("lacks the clips idle, attack1, attack2, attack3, skill, death")},
        {"one clip short", "models/orc_02.glb", Glb({.clips = {"idle", "attack1", "attack3", "skill", "death"}}),
            HasSubstr("lacks the clip attack2;")},
        {"a giant", "models/chev_01.glb", Glb({.height = 79}), HasSubstr("79 units tall")},
        {"a speck", "models/chev_01.glb", Glb({.height = 0.012f}), HasSubstr("0.012 units tall")},
        {"floating", "models/chev_01.glb", Glb({.lift = 0.5f}), HasSubstr("its feet are at (0, 0.5, 0)")},
        {"only points", "models/chev_01.glb", Glb({.mode = TINYGLTF_MODE_POINTS}), HasSubstr("no triangles")},
        {"no glTF", "models/chev_01.glb", "glTF", HasSubstr("the game cannot read it")},
        {"a picture past its buffer", "models/chev_01.glb", Glb({.pictureLength = 4096}),
            "the game cannot read it: a buffer view lies outside its buffer"},
        {"a booster that stands still", "models/boost_03.glb", Glb({.clips = {}}), HasSubstr("lacks the clip idle")},
        {"a booster", "models/boost_03.glb", Glb({.clips = {"idle"}, .height = 0.3f}), ""},
        {"the stand", "models/stand.glb", Glb({.clips = {}, .height = 0.1f, .lift = -0.1f}), ""},
        {"a part", "models/parts/mage_01_halo.glb", Glb({.clips = {}, .height = 0.05f, .lift = 0.8f}), ""},
    };
    for (const auto& [name, key, glb, reason] : cases)
        EXPECT_THAT(Refusal(key, glb), reason) << name;
}

TEST(ModelContract, ABrokenOverrideStopsTheBuildWithItsFile)
{
    const QTemporaryDir folder;
    const fs::path root = folder.path().toStdString();
    const fs::path model = root / "content/overrides/models/chev_01.glb";
    const PipelineFolders folders{root / "content", root / "code", root / "tree", root / "cache"};

    // The second model claims about two gigabytes for its picture, which must be refused by
    // comparing lengths with the buffer.
    const std::pair<std::string, std::string> broken[]{
        {Glb({.clips = {"Survey", "Walk", "Run"}, .height = 79}), "it lacks the clips"},
        {Glb({.pictureLength = 0x7fffffff}), "the game cannot read it: a buffer view lies outside its buffer"},
    };
    for (const auto& [glb, reason] : broken) {
        WriteFile(model, glb);
        try {
            // Overrides are checked while the pipeline is constructed, before a stage runs, so the
            // failure below is reached only if the constructor returns.
            AssetPipeline pipeline(folders);
            ADD_FAILURE() << "the build went on";
        } catch (const std::runtime_error& error) {
            // The message opens with the path of the override, so whoever supplied the model
            // learns which file to mend.
            EXPECT_THAT(error.what(), testing::StartsWith(model.string() + ": " + reason));
        }
        // A refused model must not reach the tree.
        EXPECT_FALSE(fs::exists(root / "tree/remote/models/chev_01.glb"));
    }

    WriteFile(model, Glb({}));
    // Construction alone ships a valid override, and the copy in the tree is byte for byte the
    // same.
    AssetPipeline pipeline(folders);
    EXPECT_EQ(ReadFile(root / "tree/remote/models/chev_01.glb"), ReadFile(model));
}

} // namespace
} // namespace Skarn
