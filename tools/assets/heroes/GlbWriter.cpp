/*
 * Encodes a figure and its clips as binary glTF, a JSON chunk followed by a binary one. The
 * constructor does all the collecting: `AddAccessor` appends raw values to `m_binary` and
 * describes them in `m_gltf`, and `Bytes` wraps both in headers. Items refer to each other by
 * their index in a list, as returned by `Push`, so the order of the calls matters. Without clips
 * the figure is written as a plain mesh, with no joints or weights.
 */
#include "heroes/GlbWriter.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace Skarn {
namespace {

// Component types as glTF numbers them.
constexpr int UnsignedShort = 5123;
constexpr int Float = 5126;

using Vec3 = std::array<float, 3>;
using Vec4 = std::array<float, 4>;

Vec3 Plain(QVector3D vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

// The outer remainder keeps whole words as they are: 5 bytes get 3 more, 8 get none.
void PadToWords(QByteArray& bytes, char filler)
{
    bytes.append((4 - bytes.size() % 4) % 4, filler);
}

/// Collects the JSON and the binary chunk of one file. Joint i is node i.
class GlbWriter {
public:
    GlbWriter(const Figure& figure, const std::vector<Clip>& clips)
        : m_isSkinned(!clips.empty())
    {
        m_gltf["asset"] = {{"version", "2.0"}, {"generator", "skarn-assets"}};
        m_gltf["scene"] = 0;
        Json meshNode{{"name", "figure"}, {"mesh", 0}};
        Json sceneNodes = Json::array();
        if (m_isSkinned) {
            // Has to come before the mesh node is pushed, as joint i must become node i. The mesh
            // node then takes the number after the last joint, or 0 without a skin.
            AddSkin(figure.Bones());
            meshNode["skin"] = 0;
            sceneNodes.push_back(0);
        }
        sceneNodes.push_back(Push("nodes", meshNode));
        Push("scenes", {{"nodes", sceneNodes}});

        Json primitives = Json::array();
        // Painted and glowing triangles need different materials, and a primitive has just one.
        for (bool glows : {false, true})
            AddPrimitive(figure.Skin(), glows, primitives);
        Push("meshes", {{"name", "figure"}, {"primitives", primitives}});
        for (const Clip& clip : clips)
            AddAnimation(clip);
        // Comes last, when the binary chunk has its final size.
        Push("buffers", {{"byteLength", m_binary.size()}});
    }

    QByteArray Bytes() const
    {
        // The file header and the headers of the two chunks. A JSON of 400 bytes and a binary
        // chunk of 1000 make a file of 1428.
        constexpr int headerSizes = 12 + 8 + 8;
        QByteArray json = QByteArray::fromStdString(m_gltf.dump());
        // Padded before its length is written, since the chunk's length includes the padding.
        PadToWords(json, ' ');

        QByteArray file;
        QDataStream stream(&file, QIODevice::WriteOnly);
        // glTF demands this order, while QDataStream starts out as big-endian.
        stream.setByteOrder(QDataStream::LittleEndian);
        // Raw, because the stream operator would put a length before the bytes.
        const auto write = [&](const QByteArray& bytes) { stream.writeRawData(bytes.data(), int(bytes.size())); };
        write("glTF");
        stream << quint32(2) << quint32(headerSizes + json.size() + m_binary.size()) << quint32(json.size());
        write("JSON" + json);
        stream << quint32(m_binary.size());
        // The explicit 4 keeps the zero byte that belongs to the chunk's name.
        write(QByteArray("BIN\0", 4) + m_binary);
        return file;
    }

private:
    // Creates the list on first use, so a list without items does not appear in the file; glTF
    // does not allow empty ones.
    int Push(const char* list, Json item)
    {
        m_gltf[list].push_back(std::move(item));
        return int(m_gltf[list].size()) - 1;
    }

    template <typename T>
    int AddAccessor(const std::vector<T>& values, const char* type, int componentType, Json accessor = {})
    {
        const auto size = qsizetype(values.size() * sizeof(T));
        // The offset is the size before the values are appended, so this must precede the append.
        // The length leaves out the padding.
        accessor["bufferView"] =
            Push("bufferViews", {{"buffer", 0}, {"byteOffset", m_binary.size()}, {"byteLength", size}});
        accessor["componentType"] = componentType;
        accessor["count"] = values.size();
        accessor["type"] = type;
        // Copies memory as it is, so T must be plain numbers without gaps, in the little-endian
        // order that glTF uses.
        m_binary.append(reinterpret_cast<const char*>(values.data()), size);
        // Starts the next accessor at a multiple of 4, which floats need: three indices take 6
        // bytes and are padded to 8.
        PadToWords(m_binary, 0);
        return Push("accessors", std::move(accessor));
    }

    void AddSkin(const Skeleton& skeleton)
    {
        std::vector<std::array<float, 16>> inverseBinds;
        Json nodes;
        for (const Joint& joint : skeleton.Joints()) {
            const int node = Push("nodes", {{"name", joint.name}, {"translation", Plain(joint.offset)}});
            nodes.push_back(node);
            // The parent's node must already exist, so parents have to stand before their
            // children.
            if (joint.parent >= 0)
                m_gltf["nodes"][joint.parent]["children"].push_back(node);
            // Joints have no rotation in the bind pose, so the inverse is a mere shift. Matrices
            // are stored by column, which puts the shift in the last four numbers.
            const auto [x, y, z] = Plain(-joint.position);
            inverseBinds.push_back({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1});
        }
        const int matrices = AddAccessor(inverseBinds, "MAT4", Float);
        Push("skins", {{"joints", nodes}, {"skeleton", 0}, {"inverseBindMatrices", matrices}});
    }

    int AddMaterial(bool glows)
    {
        Json material{{"name", glows ? "glow" : "paint"},
            {"pbrMetallicRoughness", {{"metallicFactor", 0}, {"roughnessFactor", 0.6}}}};
        if (glows) {
            material["extensions"]["KHR_materials_unlit"] = Json::object();
            // Pushed at most once, as the glowing primitive is the sole one to ask for this
            // material.
            Push("extensionsUsed", "KHR_materials_unlit");
        }
        return Push("materials", std::move(material));
    }

    void AddPrimitive(const Mesh& mesh, bool glows, Json& primitives)
    {
        std::vector<Vec3> positions, normals;
        std::vector<Vec4> colors;
        std::vector<std::array<uint16_t, 4>> joints;
        std::vector<uint16_t> indices;
        // Maps a vertex of the mesh to its number in this primitive, -1 while unused. Triangles
        // (7, 9, 12) and (9, 12, 15) become (0, 1, 2) and (1, 2, 3), with the shared vertices
        // stored once.
        std::vector<int> renumbered(mesh.vertices.size(), -1);
        Bounds bounds;
        for (const Triangle& triangle : mesh.triangles) {
            if (triangle.glows != glows)
                continue;
            for (int corner : triangle.corners) {
                if (renumbered[corner] < 0) {
                    const Vertex& vertex = mesh.vertices[corner];
                    renumbered[corner] = int(positions.size());
                    positions.push_back(Plain(vertex.position));
                    normals.push_back(Plain(vertex.normal));
                    colors.push_back({vertex.color.x(), vertex.color.y(), vertex.color.z(), 1});
                    // A vertex follows a single joint; the weights below give it all the influence
                    // and the three spare places none.
                    joints.push_back({uint16_t(vertex.joint), 0, 0, 0});
                    bounds.Include(vertex.position);
                }
                indices.push_back(uint16_t(renumbered[corner]));
            }
        }
        // Returns before adding a material, so a figure without glow gets no unused one.
        if (indices.empty())
            return;
        // Indices have 16 bits. At the limit of 65535 vertices the highest index is 65534, as glTF
        // reserves 65535.
        if (positions.size() > std::numeric_limits<uint16_t>::max())
            throw std::runtime_error("a figure has too many vertices");

        // glTF requires these bounds for positions.
        const Json range{{"min", Plain(bounds.low)}, {"max", Plain(bounds.high)}};
        Json attributes{{"POSITION", AddAccessor(positions, "VEC3", Float, range)},
            {"NORMAL", AddAccessor(normals, "VEC3", Float)}, {"COLOR_0", AddAccessor(colors, "VEC4", Float)}};
        if (m_isSkinned) {
            attributes["JOINTS_0"] = AddAccessor(joints, "VEC4", UnsignedShort);
            attributes["WEIGHTS_0"] = AddAccessor(std::vector(joints.size(), Vec4{1, 0, 0, 0}), "VEC4", Float);
        }
        primitives.push_back({{"attributes", attributes}, {"indices", AddAccessor(indices, "SCALAR", UnsignedShort)},
            {"material", AddMaterial(glows)}});
    }

    // Needs at least one time, in ascending order, since the first and last serve as the bounds
    // that glTF requires here.
    int AddTimes(const std::vector<float>& times)
    {
        return AddAccessor(
            times, "SCALAR", Float, {{"min", Json::array({times.front()})}, {"max", Json::array({times.back()})}});
    }

    /// Every clip sets every joint, so that none keeps a pose from the clip before.
    void AddAnimation(const Clip& clip)
    {
        std::vector<float> times;
        for (const Frame& frame : clip.frames)
            times.push_back(frame.time);
        const int allTimes = AddTimes(times);
        // For channels that do not change: a value at the start and the same at the end suffice.
        const int endTimes = AddTimes({times.front(), times.back()});

        Json animation{{"name", clip.name}};
        // Takes the values by copy, since it may shorten them. If no two neighbours differ, 40
        // equal values shrink to 2 and use `endTimes`.
        const auto addChannel = [&](size_t node, const char* path, const char* type, auto values) {
            const bool isConstant =
                std::adjacent_find(values.begin(), values.end(), std::not_equal_to()) == values.end();
            if (isConstant)
                values.resize(2);
            // The sampler's index is the number of samplers so far, so the channel must be added
            // before its sampler.
            animation["channels"].push_back(
                {{"sampler", animation["samplers"].size()}, {"target", {{"node", node}, {"path", path}}}});
            animation["samplers"].push_back(
                {{"input", isConstant ? endTimes : allTimes}, {"output", AddAccessor(values, type, Float)}});
        };
        animation["samplers"] = Json::array();
        animation["channels"] = Json::array();

        for (size_t joint = 0; joint < clip.frames.front().joints.size(); ++joint) {
            std::vector<Vec3> translations, scales;
            std::vector<Vec4> rotations;
            QQuaternion previous;
            for (const Frame& frame : clip.frames) {
                const JointPose& pose = frame.joints[joint];
                const QQuaternion turn = pose.rotation.normalized();
                // A quaternion and its negative are the same rotation. Choosing the sign nearer to
                // the previous frame makes interpolation take the short way.
                previous = QQuaternion::dotProduct(previous, turn) < 0 ? -turn : turn;
                // glTF puts the scalar last.
                rotations.push_back({previous.x(), previous.y(), previous.z(), previous.scalar()});
                translations.push_back(Plain(pose.translation));
                scales.push_back(Plain(pose.scale));
            }
            addChannel(joint, "rotation", "VEC4", rotations);
            // `Sample` moves and scales the root alone; the other joints keep their node's
            // translation.
            if (joint == 0) {
                addChannel(joint, "translation", "VEC3", translations);
                addChannel(joint, "scale", "VEC3", scales);
            }
        }
        Push("animations", std::move(animation));
    }

    bool m_isSkinned;
    Json m_gltf;
    QByteArray m_binary;
};

} // namespace

std::string EncodeGlb(const Figure& figure, const std::vector<Clip>& clips)
{
    // The conversion goes by size, so zero bytes in the file do not cut it short.
    return GlbWriter(figure, clips).Bytes().toStdString();
}

} // namespace Skarn
