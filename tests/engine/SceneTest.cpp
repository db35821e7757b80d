/*
 * Follows models from their file to the screen: reading and refusing glTF data, loading by key,
 * animating, emitting particles, capturing a stage and drawing it in a window. Nearly all of it
 * starts from one small square model, which tests change by a JSON patch or by extra bytes. The
 * fixture spawns that square with an animator, and animation is checked through the x position of
 * its bone. Loads end only while the engine is stepped, so tests step until a load is done before
 * they look at it. The drawing test reads colours from a grabbed picture and counts the objects
 * that remain behind.
 */
#include "engine/Assets.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GltfReader.h"
#include "engine/scene/Light.h"
#include "engine/scene/ModelRenderer.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scene/WorldText.h"
#include "engine/scene/render/SceneMirror.h"
#include "tests/support/EngineTest.h"
#include "tests/support/QmlWindow.h"
#include "tests/support/SampleMedia.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QtEndian>

namespace Skarn {
namespace {

/// The model with `member` put first into its JSON chunk, written by hand since no writer would make such text.
QByteArray WithJsonMember(const QByteArray& glb, const QByteArray& member)
{
    // Numbers in a GLB file are 32 bits wide and little-endian on every machine.
    const auto word = [](qsizetype value) {
        QByteArray bytes(4, 0);
        qToLittleEndian(static_cast<quint32>(value), bytes.data());
        return bytes;
    };
    const auto jsonLength = qFromLittleEndian<quint32>(glb.constData() + 12);
    // The JSON text starts at byte 20, after a header of 12 bytes and the chunk's length and type.
    // Reading from 21 skips its opening brace, which is written anew in front of the member. The
    // comma requires that the model has at least one member of its own.
    QByteArray json = "{" + member + "," + glb.mid(21, jsonLength - 1);
    // Chunks must end on a multiple of 4, and JSON is filled up with spaces: 134 bytes get 2 more,
    // 136 get none.
    json.append((4 - json.size() % 4) % 4, ' ');
    const QByteArray chunks = word(json.size()) + "JSON" + json + glb.mid(20 + jsonLength);
    // Both lengths are computed again, since the longer text would otherwise no longer match the
    // header. The binary chunk is carried over unchanged.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

/// The connections of the models' materials, which Qt 6.4 makes once more whenever a material's shader changes.
int MaterialConnections(const QObject& scene)
{
    // `receivers` is protected in QObject. The using declaration makes it nameable, and the member
    // pointer taken from it still belongs to QObject, so it can be called on any material.
    struct Access : QObject {
        using QObject::receivers;
    };
    int connections = 0;
    for (QObject* material : scene.findChildren<QObject*>()) {
        // The `progress` property tells the models' materials from other custom materials in the
        // scene.
        if (material->inherits("QQuick3DCustomMaterial") && material->metaObject()->indexOfProperty("progress") >= 0)
            connections += (material->*&Access::receivers)(SIGNAL(progressChanged()));
    }
    return connections;
}

class Scene : public EngineTest {
protected:
    ParticleSystem& Particles(const char* recipe)
    {
        return Spawn<ParticleSystem>(std::make_shared<ParticleRecipe>(ParticleRecipe::Parse(recipe)));
    }

    float BoneX() const
    {
        // The pose lists its bones in the order of the model's nodes, so the node's index serves
        // for both. The model must have a node named "bone".
        const auto bone = std::ranges::find(square->nodes, "bone", &ModelData::Node::name);
        return animator.Pose()[size_t(bone - square->nodes.begin())].position.x();
    }

    // The order of these three members matters: the renderer and the animator are built from the
    // square, and the animator is added to the renderer's object.
    SharedModel square = std::make_shared<ModelData>(ReadGltf(MakeSquareModel()));
    ModelRenderer& model = Spawn<ModelRenderer>(square);
    Animator& animator = model.Object().AddComponent<Animator>(square);
};

TEST_F(Scene, MalformedModelsAreRefused)
{
    // Each value is JSON text that replaces one member of the otherwise valid square, so a single
    // fault is tested at a time.
    const std::pair<const char*, const char*> faults[]{
        {"/accessors/0/count", "400"},
        {"/accessors/0/count", "3"},
        {"/accessors/0/byteOffset", "18446744073709551600"},
        {"/accessors/2/count", "1"},
        {"/skins/0/joints", "[1]"},
        {"/skins/0/joints", "[1, 9]"},
        {"/nodes/1/children", "[1]"},
        {"/animations/0/channels/0/sampler", "5"},
        {"/buffers/0", R"({"byteLength": 132, "uri": "/etc/passwd"})"},
    };
    for (const auto& [path, value] : faults) {
        const std::string patch = fmt::format(R"([{{"op": "replace", "path": "{}", "value": {}}}])", path, value);
        EXPECT_THROW(ReadGltf(MakeSquareModel(patch)), std::runtime_error) << patch;
    }
    EXPECT_THROW(ReadGltf(MakeSquareModel().chopped(40)), std::runtime_error);
}

/// The reason that the reader gives for refusing the model, or nothing.
std::string Refusal(const QByteArray& glb)
{
    // An empty result means that the model was read, so comparing with a reason also fails for a
    // model that is wrongly accepted.
    try {
        ReadGltf(glb);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST_F(Scene, AModelWhoseNumbersRunPastItsBufferIsRefused)
{
    // Each fault comes with the message it must cause, so that a model refused by some other check
    // does not count. "replace" needs a member that exists, while "add" creates one or, with "-"
    // as the index, appends to a list.
    const std::pair<const char*, const char*> faults[]{
        {R"({"op": "replace", "path": "/bufferViews/0/byteLength", "value": 4096})",
            "a buffer view lies outside its buffer"},
        {R"({"op": "add", "path": "/bufferViews/0/byteOffset", "value": 18446744073709551600})",
            "a buffer view lies outside its buffer"},
        // Within the buffer but past the view, which the last three accessors end beyond.
        {R"({"op": "replace", "path": "/bufferViews/0/byteLength", "value": 100})",
            "an accessor lies outside its buffer view"},
        // 11 * 12 bytes past the last corner, with a count whose product with the stride wraps to 8.
        {R"({"op": "replace", "path": "/accessors/0/count", "value": 1537228672809129303})",
            "an accessor lies outside its buffer view"},
        {R"({"op": "add", "path": "/bufferViews/0/byteStride", "value": 4})", "an accessor's elements overlap"},
        {R"({"op": "add", "path": "/accessors/-", "value": {"bufferView": 0, "componentType": 5124, "count": 1,
            "type": "SCALAR"}})",
            "an accessor has an unknown number type"},
        {R"({"op": "add", "path": "/accessors/0/sparse", "value": {"count": 1,
            "indices": {"bufferView": 0, "byteOffset": 4000, "componentType": 5123},
            "values": {"bufferView": 0}}})",
            "a sparse accessor lies outside its buffer view"},
        {R"({"op": "add", "path": "/accessors/0/sparse", "value": {"count": 1,
            "indices": {"bufferView": 0, "byteOffset": 120, "componentType": 5123},
            "values": {"bufferView": 0, "byteOffset": 124}}})",
            "a sparse accessor lies outside its buffer view"},
        // The index read here is the float 2, which as a whole number lies far past the four corners.
        {R"({"op": "add", "path": "/accessors/0/sparse", "value": {"count": 1,
            "indices": {"bufferView": 0, "byteOffset": 68, "componentType": 5125}, "values": {"bufferView": 0}}})",
            "a sparse accessor's indices are out of range or order"},
        {R"({"op": "add", "path": "/accessors/0/sparse", "value": {"count": 5,
            "indices": {"bufferView": 0, "componentType": 5121}, "values": {"bufferView": 0}}})",
            "a sparse accessor replaces more elements than it has"},
        {R"({"op": "add", "path": "/accessors/-", "value": {"bufferView": 0, "componentType": 5126, "count": 1,
            "type": "MAT4"}}, {"op": "add", "path": "/skins/0/inverseBindMatrices", "value": 6})",
            "a skin has fewer bind matrices than joints"},
        {R"({"op": "add", "path": "/meshes/0/primitives/0/targets", "value": [{"POSITION": 1}]})",
            "an attribute has not one value a vertex"},
        {R"({"op": "add", "path": "/meshes/0/primitives/0/targets", "value": [{"POSITION": 9}]})",
            "an index is out of range"},
        {R"({"op": "add", "path": "/meshes/0/primitives/0/attributes/NORMAL", "value": 2})",
            "an attribute has not one value a vertex"},
    };
    // The brackets are added here because an entry may hold two operations, such as the new
    // accessor and the skin that then refers to it as number 6.
    for (const auto& [patch, reason] : faults)
        EXPECT_EQ(Refusal(MakeSquareModel("[" + std::string(patch) + "]")), reason) << patch;
}

TEST_F(Scene, APictureIsReadFromItsViewOnlyWithinItsBuffer)
{
    QImage green(2, 2, QImage::Format_RGBA8888);
    green.fill(Qt::green);
    QByteArray png;
    QBuffer stream(&png);
    stream.open(QIODevice::WriteOnly);
    green.save(&stream, "PNG");
    // The square's 132 bytes and the picture make a buffer of 500 bytes, whose picture the file says is `length`.
    const QByteArray tail = png + QByteArray(368 - png.size(), '\0');
    // The new view is number 1, which the default image refers to. Doubled braces are literal ones
    // for the formatter; the two single pairs take the length and the image.
    const auto pictured = [&tail](qsizetype length, const std::string& image = R"({"bufferView": 1})") {
        return MakeSquareModel(fmt::format(R"([
            {{"op": "replace", "path": "/buffers/0/byteLength", "value": 500}},
            {{"op": "add", "path": "/bufferViews/-", "value": {{"buffer": 0, "byteOffset": 132, "byteLength": {}}}}},
            {{"op": "add", "path": "/images", "value": [{}]}},
            {{"op": "add", "path": "/textures", "value": [{{"source": 0}}]}},
            {{"op": "add", "path": "/materials/0/pbrMetallicRoughness/baseColorTexture", "value": {{"index": 0}}}}])",
                                   length, image),
            tail);
    };

    // A picture in the buffer, and one written into the text, are read.
    const std::string written = R"({"uri": "data:image/png;base64,)" + png.toBase64().toStdString() + "\"}";
    for (const QByteArray& glb : {pictured(png.size()), pictured(png.size(), written)}) {
        const ModelData model = ReadGltf(glb);
        ASSERT_EQ(model.batches.size(), 1u);
        EXPECT_EQ(model.batches[0].texture.size(), QSize(2, 2));
        EXPECT_EQ(model.batches[0].texture.pixelColor(1, 1), QColor(Qt::green));
    }

    // The first length simply runs past the 500 bytes. The second is the largest signed 32-bit
    // number, which overflows such a number as soon as the offset of 132 is added.
    for (const qsizetype length : {4096, 0x7fffffff})
        EXPECT_EQ(Refusal(pictured(length)), "a buffer view lies outside its buffer") << length;

    // Refused by name, as a model that cannot be read at all.
    const ScratchAssets assets;
    assets.Add("models/liar.glb", pictured(0x7fffffff));
    const auto liar = SceneLibrary::LoadModel("models/liar.glb");
    ASSERT_TRUE(StepUntil([&] { return liar.IsDone(); }));
    EXPECT_EQ(liar.Error(), "The model \"models/liar.glb\" cannot be loaded: a buffer view lies outside its buffer");
}

TEST_F(Scene, AModelBeyondTheLimitsOfOutsideJsonFailsToLoad)
{
    constexpr int HostileDepth = 100000;
    const QByteArray deep = "\"extras\": " + QByteArray(HostileDepth, '[') + QByteArray(HostileDepth, ']');
    QByteArray crowd = R"("extras": {"m0": 0)";
    for (int member = 1; member <= 10000; ++member)
        crowd += ",\"m" + QByteArray::number(member) + "\": 0";
    crowd += "}";
    // A small nested member is accepted, so the refusals below are due to depth and number, not to
    // `extras` or to the rewritten text.
    EXPECT_NO_THROW(ReadGltf(WithJsonMember(MakeSquareModel(), R"("extras": [[1]])")));
    for (const QByteArray& member : {deep, crowd})
        EXPECT_THROW(ReadGltf(WithJsonMember(MakeSquareModel(), member)), std::runtime_error)
            << member.left(30).toStdString();

    const ScratchAssets assets;
    assets.Add("deep.glb", WithJsonMember(MakeSquareModel(), deep));
    // The same text through the loader must end as a failed load, not as an exception that leaves
    // the engine's step.
    const auto model = SceneLibrary::LoadModel("deep.glb");
    ASSERT_TRUE(StepUntil([&] { return model.IsDone(); }));
    EXPECT_FALSE(model.Succeeded());
}

TEST_F(Scene, ModelIsLoadedOnceAndAFailureIsTriedAgain)
{
    const ScratchAssets assets;
    const auto missing = SceneLibrary::LoadModel("square.glb");
    ASSERT_TRUE(StepUntil([&] { return missing.IsDone(); }));
    EXPECT_FALSE(missing.Succeeded());

    assets.Add("square.glb", MakeSquareModel());
    // The earlier failure is not kept: the same key is read again now that the file exists.
    const auto first = SceneLibrary::LoadModel("square.glb");
    ASSERT_TRUE(StepUntil([&] { return first.Succeeded(); }));
    // No step lies between request and result, so the finished model is shared and not loaded a
    // second time.
    EXPECT_EQ(SceneLibrary::LoadModel("square.glb").Result(), first.Result());
    // Left unfinished on purpose of the name it carries: the load is still under way when the
    // fixture ends.
    SceneLibrary::LoadModel("outlives-the-engine.glb");
}

TEST_F(Scene, TriggerPlaysOnceAndFadesBackToIdle)
{
    animator.AddState("Step", "step");
    animator.SetTrigger("Step");
    StepSeconds(0.5f);
    // The clip moves the bone by 2 in a second, so half a second gives 1.
    EXPECT_NEAR(BoneX(), 1, 0.01);

    StepSeconds(0.55f);
    EXPECT_EQ(animator.CurrentState(), Animator::IdleState);
    // At 1.05 seconds the state is already idle, but the pose is still fading from the clip's end
    // at 2. By 1.25 the fade is over and the bone is back at exactly 0.
    EXPECT_GT(BoneX(), 0.5);
    StepSeconds(0.2f);
    EXPECT_EQ(BoneX(), 0);
}

TEST_F(Scene, BoolHoldsItsLastPoseAgainstTriggers)
{
    animator.AddState("Death", "step");
    animator.AddState("Wave", "idle");
    animator.SetBool("Death", true);
    // Starts the state at 0.75, which puts the bone at 1.5 at once, without a step of the engine.
    animator.Play("Death", 0.75f);
    EXPECT_FLOAT_EQ(BoneX(), 1.5);

    animator.SetTrigger("Wave");
    StepSeconds(3);
    // After three seconds the bone stays at the clip's last position, 2: the state neither loops
    // nor gives way to the trigger while its bool is set.
    EXPECT_FLOAT_EQ(BoneX(), 2);
    animator.SetBool("Death", false);
    EXPECT_EQ(animator.CurrentState(), Animator::IdleState);
}

TEST_F(Scene, AnimationEventFiresOncePerLoop)
{
    std::map<std::string, int> fired;
    const auto counting = animator.OnEvent.Subscribe([&](const std::string& name) { ++fired[name]; });
    animator.AddEvent(Animator::IdleState, 0, "start");
    animator.AddEvent(Animator::IdleState, 0.9f, "late");
    // Nine steps of 0.37 make 3.33 seconds. The start is passed at 0, 1, 2 and 3, the late event
    // at 0.9, 1.9 and 2.9. Steps rarely land on an event, so it has to fire when its time is
    // crossed.
    for (int i = 0; i < 9; ++i)
        engine.Step(0.37f);

    EXPECT_EQ(fired["start"], 4);
    EXPECT_EQ(fired["late"], 3);
}

TEST_F(Scene, ParticlesFollowTheirRecipeWhateverTheFrameRate)
{
    auto& once = Particles(R"({"emitters": [{"burst": 3, "delay": 0.5, "rate": 10, "duration": 1.05, "life": 5}]})");
    auto& loop = Particles(R"({"loop": true, "emitters": [{"rate": 10, "life": 1}]})");
    once.Play();
    loop.Play();
    StepSeconds(0.4f);
    EXPECT_EQ(once.ParticleCount(), 0u);
    // One long frame from 0.4 to 1.2 spans the end of the delay at 0.5, and must emit what many
    // short frames would have.
    engine.Step(0.8f);
    StepSeconds(2.05f);
    // The burst gives 3, and 1.05 seconds at a rate of 10 give 10 whole particles. With a life of
    // 5, none has died by 3.25 seconds.
    EXPECT_EQ(once.ParticleCount(), 13u);
    EXPECT_FALSE(once.IsEmitting());
    // Ten are born each second and each lives for one, so the loop settles at 10.
    EXPECT_EQ(loop.ParticleCount(), 10u);

    loop.Stop();
    // Stop ends the emission only. The system counts as playing until its last particle has died,
    // a second later.
    EXPECT_TRUE(loop.IsPlaying());
    StepSeconds(1);
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(Scene, EveryShippedEffectEmitsAndUnknownMembersAreRefused)
{
    for (const auto& file : std::filesystem::directory_iterator(Assets::ContentFolder() / "effects")) {
        auto& effect = ParticleSystem::Create(file.path().stem(), model.Object());
        effect.Play();
        EXPECT_TRUE(StepUntil([&] { return effect.ParticleCount() > 0; }, 1)) << file.path();
        // Each effect goes before the next one is made, so that they do not add up on the model.
        effect.Object().Destroy();
    }
    EXPECT_TRUE(loggedErrors.empty());
    // A misspelt member is an error and not ignored, since the effect would otherwise lose its
    // burst without notice.
    EXPECT_ANY_THROW(ParticleRecipe::Parse(R"({"emitters": [{"brust": 3}]})"));
}

TEST_F(Scene, StageIsApartFromTheWorld)
{
    auto& stage = Spawn<Stage>();
    stage.AddChild<Camera>("Camera");
    stage.AddChild<ModelRenderer>("A", square);
    stage.AddChild<ModelRenderer>("B", square);
    stage.AddChild<ModelRenderer>("Hidden", square).Object().SetActive(false);
    // The inactive model is left out, and so is the fixture's square, which belongs to the world
    // and not to this stage.
    EXPECT_EQ(CaptureStage(&stage, 1).models.size(), 2u);
    // The world holds the square but has no camera yet, and the stage's camera does not count for
    // it, so nothing is captured.
    EXPECT_EQ(CaptureStage(nullptr, 1).models.size(), 0u);

    Spawn<Camera>();
    EXPECT_EQ(CaptureStage(nullptr, 1).models.size(), 1u);
}

TEST_F(Scene, DrawsAnAnimatedModelWithParticlesAndText)
{
    auto& camera = Spawn<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 3;
    camera.Object().SetLocalPosition({0, 0, 5});
    Light::AddStudioRig(camera.Object());
    // The life of 99 keeps the one particle in the picture for the whole test.
    Particles(
        R"({"color": "#00ff00", "emitters": [{"sprite": "shadow", "burst": 1, "offset": [-2, -2, 0], "life": 99}]})")
        .Play();
    auto& caption = Spawn<WorldText>();
    caption.text = "I";
    caption.height = 2;
    caption.style.color = Qt::blue;
    caption.Object().SetLocalPosition({-2, 2, 0});

    const QmlWindow window(R"(import QtQuick; import Skarn.Engine
        Window { width: 300; height: 300; color: "black"; visible: true; SceneView { anchors.fill: parent } })");
    ASSERT_TRUE(window.Get()) << window.Errors();

    // Which channel dominates at a place of the world; '-' for black.
    const auto colorsAt = [&](std::initializer_list<QPointF> places) {
        // Changes reach the picture only after the engine has stepped, so this comes before every
        // grab.
        StepFrames();
        const QImage picture = window->grabWindow();
        std::string seen;
        for (const QPointF place : places) {
            // The camera shows 3 units up and down from the centre, so 300 pixels cover 6 units,
            // 50 for each. Pixels count downwards, hence the minus: the place (2, 0.5) is pixel
            // (250, 125).
            const QColor pixel = picture.pixelColor(150 + int(place.x() * 50), 150 - int(place.y() * 50));
            // The leading 60 is a threshold. The first greatest entry wins, so a channel must
            // exceed 60 to be named, and anything darker gives '-'.
            const std::array channels{60, pixel.red(), pixel.green(), pixel.blue()};
            seen += "-rgb"[std::ranges::max_element(channels) - channels.begin()];
        }
        return seen;
    };
    EXPECT_EQ(colorsAt({{0, 0.5}, {2, 0.5}, {-2, -2}, {-2, 2}}), "r-gb");
    const auto* scene = window->findChild<SceneMirror*>()->property("scene").value<QObject*>();
    const int connections = MaterialConnections(*scene);

    animator.AddState("Step", "step");
    animator.SetBool("Step", true);
    StepSeconds(1);
    // The bone has carried the square 2 to the right: its old place is black, and both its lower
    // and its upper part show at the new one.
    EXPECT_EQ(colorsAt({{0, 0.5}, {2, 0.1}, {2, 0.95}}), "-rr");
    model.SetProgress(0.5f);
    // Progress forms the figure from below, so at 0.5 only the lower place is drawn.
    EXPECT_EQ(colorsAt({{2, 0.1}, {2, 0.95}}), "r-");
    model.SetProgress(1);
    EXPECT_EQ(colorsAt({{2, 0.1}, {2, 0.95}}), "rr");
    EXPECT_EQ(MaterialConnections(*scene), connections) << "A figure formed again connects its material again";

    // Models come and go with every battle; what draws them must not pile up.
    model.Object().Destroy();
    // Counted right after a Destroy with no frame in between, as is the count after the loop, so
    // that both see the scene in the same state.
    const auto objectCount = scene->findChildren<QObject*>().size();
    for (int battle = 0; battle < 50; ++battle) {
        // Each fighter gets its own copy of the model data, so nothing kept for an earlier one can
        // be matched to it by its pointer.
        auto& fighter = Spawn<ModelRenderer>(std::make_shared<ModelData>(*square));
        // Shows that the new fighter is really drawn each time, since a count that stays equal
        // would prove nothing if no model reached the scene.
        ASSERT_EQ(colorsAt({{0, 0.5}, {2, 0.1}}), "r-");
        fighter.Object().Destroy();
    }
    EXPECT_EQ(scene->findChildren<QObject*>().size(), objectCount);
}

} // namespace
} // namespace Skarn
