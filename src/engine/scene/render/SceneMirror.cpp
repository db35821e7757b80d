/*
 * Turns the state of one stage, or of the world, into Quick 3D objects for each picture. The end
 * of an engine frame asks for polishing; updatePolish then captures a frame and passes it on to
 * text plates, camera, sprites and model nodes. Plates and nodes are pooled: they are filled again
 * from picture to picture, and those left over are hidden rather than deleted.
 */
#include "engine/scene/render/SceneMirror.h"

#include "engine/Engine.h"
#include "engine/QualitySettings.h"
#include "engine/scene/render/TextPlate.h"

namespace Skarn {

namespace {

/// Moves the last plate down until it is below `ceiling` and covers no other, so that texts at one place queue up.
void MoveClear(std::span<TextPlate* const> plates, qreal ceiling)
{
    constexpr qreal gap = 8;
    TextPlate& plate = *plates.back();
    // Moves down only: with the ceiling at 100, a top at 70 moves by 30 and a top at 120 stays.
    plate.setY(plate.y() + std::max(0.0, ceiling - plate.Bounds().top()));
    for (const TextPlate* older : plates.first(plates.size() - 1)) {
        const QRectF taken = older->Bounds().adjusted(0, 0, 0, gap);
        if (taken.intersects(plate.Bounds()))
            plate.setY(plate.y() + taken.bottom() - plate.Bounds().top());
    }
}

} // namespace

SceneMirror::SceneMirror()
{
    // Polishing waits for the next picture, so steps between two pictures are never mirrored.
    m_frameEnded = Engine::Current().OnFrameEnd.Subscribe([this] {
        if (isVisible())
            polish();
    });
    // Frames that end while the item is hidden ask for no polish, so showing it again must ask for
    // one.
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

SceneMirror::~SceneMirror()
{
    // Qt 6.4 calls into a material when one of its textures is destroyed, even if the material went first.
    QList<QObject*> textures = m_scene ? m_scene->findChildren<QObject*>() : QList<QObject*>();
    textures.removeIf([](const QObject* object) { return !object->inherits("QQuick3DTexture"); });
    qDeleteAll(textures);
}

void SceneMirror::SetStage(Stage* stage)
{
    m_stage = stage;
    // From here on a null stage means nothing to show, no longer the world.
    m_showsWorld = false;
    Q_EMIT stageChanged();
}

void SceneMirror::updatePolish()
{
    if (QualitySettings::Level() == EQualityLevel::Low)
        setSmooth(false);

    // An empty size would also make the ratio below divide by zero. The empty frame still goes to
    // MirrorTexts, which then hides the plates.
    const bool canShow = (m_showsWorld || m_stage) && !size().isEmpty();
    const SceneFrame frame = canShow ? CaptureStage(m_stage, static_cast<float>(width() / height())) : SceneFrame();
    MirrorTexts(frame);

    const bool isDrawing = !frame.models.empty() || !frame.sprites.empty() || !frame.shadows.empty();
    if (std::exchange(m_isDrawing, isDrawing) != isDrawing)
        Q_EMIT drawingChanged();
    if (!isDrawing)
        return;

    m_camera->setProperty("position", frame.eye.position);
    m_camera->setProperty("rotation", frame.eye.rotation);
    m_camera->setProperty("projection", frame.eye.projection);
    m_sprites->Fill(frame);
    MirrorModels(frame);
}

// Saves uploads by placing batches in two passes. With nodes holding B and C and a frame of A and
// B, B stays on the first node and A takes the second; in a single pass A would take B's node and
// both would be uploaded.
void SceneMirror::MirrorModels(const SceneFrame& frame)
{
    // Sized before nodes are added, so the last loop passes over new ones, which are already
    // shown.
    std::vector<bool> isTaken(m_nodes.size());
    std::vector<std::pair<const SceneFrame::Model*, const ModelBatch*>> newcomers;
    const auto showOnFreeNode = [&](const SceneFrame::Model& model, const ModelBatch& batch, bool mustHoldIt) {
        for (size_t i = 0; i < isTaken.size(); ++i) {
            if (!isTaken[i] && (!mustHoldIt || m_nodes[i].Holds(batch))) {
                isTaken[i] = true;
                m_nodes[i].Show(frame, model, batch);
                return true;
            }
        }
        return false;
    };

    // Nodes that hold a batch keep it; only then are the others given new ones.
    for (const SceneFrame::Model& model : frame.models) {
        for (const ModelBatch& batch : model.data->batches) {
            if (!showOnFreeNode(model, batch, true))
                newcomers.emplace_back(&model, &batch);
        }
    }
    for (const auto& [model, batch] : newcomers) {
        if (!showOnFreeNode(*model, *batch, false))
            m_nodes.emplace_back(*m_modelComponent, *qobject_cast<QQuick3DObject*>(m_scene))
                .Show(frame, *model, *batch);
    }
    for (size_t i = 0; i < isTaken.size(); ++i) {
        if (!isTaken[i])
            m_nodes[i].Hide();
    }
}

void SceneMirror::MirrorTexts(const SceneFrame& frame)
{
    const QQuaternion toEye = frame.eye.rotation.inverted();
    const auto onScreen = [&](QVector3D seen) {
        const QVector3D projected = frame.eye.projection.map(seen);
        return QPointF((1 + projected.x()) * width() / 2, (1 - projected.y()) * height() / 2);
    };

    std::vector<SceneFrame::Text> texts = frame.texts;
    std::ranges::sort(texts, {}, &SceneFrame::Text::order);
    size_t used = 0;
    for (const SceneFrame::Text& text : texts) {
        const QVector3D seen = toEye * (text.position - frame.eye.position);
        // The camera looks along negative z, so this text is at or behind the eye, where
        // projecting gives no usable place.
        if (seen.z() >= 0)
            continue;
        if (used == m_plates.size())
            m_plates.push_back(new TextPlate(this));
        const QPointF centre = onScreen(seen);
        // The line's height on screen comes from a second point, higher by the text's height as
        // the eye sees it: 300 against 260 gives 40.
        m_plates[used++]->Show(text, centre, centre.y() - onScreen(seen + QVector3D(0, text.height, 0)).y());
        MoveClear(std::span(m_plates).first(used), m_textCeiling);
    }
    for (; used < m_plates.size(); ++used)
        m_plates[used]->setVisible(false);
}

} // namespace Skarn
