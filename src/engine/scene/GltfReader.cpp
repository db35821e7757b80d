/*
 * Turns the bytes of a binary glTF file into ModelData. ReadGltf first checks the JSON chunk, then
 * lets tinygltf parse the file, then checks the numbers that lead into its buffers, and last has a
 * Converter flatten nodes, meshes and clips. The order matters: the first check protects the
 * parser, and the conversion counts on what the later check established. Broken rules are thrown
 * as std::runtime_error, so a caller gets a whole model or none.
 */
#include "engine/scene/GltfReader.h"

#include "engine/InputLimits.h"

#include <tiny_gltf.h>

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>
#include <tuple>

namespace Skarn {

namespace {

void Require(bool condition, const char* problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

// tinygltf marks a missing reference with -1, so this also refuses a reference that is needed but
// absent.
template <typename T>
const T& At(const std::vector<T>& list, int index)
{
    Require(index >= 0 && static_cast<size_t>(index) < list.size(), "an index is out of range");
    return list[static_cast<size_t>(index)];
}

template <typename T>
float ReadNumber(const unsigned char* bytes, bool normalized)
{
    T value;
    // Copied rather than cast, because the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // A normalized unsigned byte of 51 becomes 51 / 255 = 0.2.
    return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

/// Whether `count` items of `size` bytes, `stride` apart from `offset`, lie within `length` bytes. Every number comes
/// from the file, so the sums and products are avoided, not merely widened: none of them can wrap.
bool Fits(uint64_t offset, uint64_t count, uint64_t stride, uint64_t size, uint64_t length)
{
    // The second test subtracts, which cannot wrap because the first has shown that offset is at
    // most length.
    if (offset > length || size > length - offset)
        return false;
    // With offset 4, size 12, stride 16 and length 64, (64 - 4 - 12) / 16 = 3 further items fit
    // after the first, so a count of 4 passes: the last one covers bytes 52 to 64. The stride is
    // tested first because it is the divisor, and a count of 0 is judged like 1.
    return count <= 1 || (stride > 0 && count - 1 <= (length - offset - size) / stride);
}

/// The bytes of a buffer view, which must lie within its buffer.
std::span<const unsigned char> ViewBytes(const tinygltf::Model& file, int index)
{
    const tinygltf::BufferView& view = At(file.bufferViews, index);
    const std::vector<unsigned char>& data = At(file.buffers, view.buffer).data;
    Require(Fits(view.byteOffset, 1, 0, view.byteLength, data.size()), "a buffer view lies outside its buffer");
    // The span points into the parsed file and is valid for as long as that file lives and its
    // buffers stay unchanged.
    return {data.data() + view.byteOffset, view.byteLength};
}

/// The size of a number of an accessor; glTF has no 32-bit signed or 64-bit numbers there.
size_t ComponentSize(int componentType)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return 4;
    default:
        throw std::runtime_error("an accessor has an unknown number type");
    }
}

size_t ElementSize(const tinygltf::Accessor& accessor)
{
    // The library answers an unknown type with a negative number, which the cast below would turn
    // into a huge size. Three floats give 3 * 4 = 12 bytes.
    const int width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
    Require(width > 0, "an accessor has an unknown layout");
    return static_cast<size_t>(width) * ComponentSize(accessor.componentType);
}

/// A sparse accessor replaces some of its elements, named by ascending indices, with values kept elsewhere; both
/// lists must lie within their views, and the indices within the accessor.
void CheckSparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor)
{
    const auto& sparse = accessor.sparse;
    if (!sparse.isSparse)
        return;
    // The count is signed, so its sign is tested before the cast.
    Require(sparse.count > 0 && static_cast<size_t>(sparse.count) <= accessor.count,
        "a sparse accessor replaces more elements than it has");
    const auto count = static_cast<size_t>(sparse.count);
    const int indexType = sparse.indices.componentType;
    Require(indexType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE || indexType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
            || indexType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
        "a sparse accessor's indices are no whole numbers");
    const size_t indexSize = ComponentSize(indexType);
    const size_t valueSize = ElementSize(accessor);
    const auto indices = ViewBytes(file, sparse.indices.bufferView);
    const auto values = ViewBytes(file, sparse.values.bufferView);
    const char* outside = "a sparse accessor lies outside its buffer view";
    // Both lists are tightly packed, hence the item size serves as the stride too.
    Require(sparse.indices.byteOffset >= 0
            && Fits(static_cast<uint64_t>(sparse.indices.byteOffset), count, indexSize, indexSize, indices.size()),
        outside);
    Require(sparse.values.byteOffset >= 0
            && Fits(static_cast<uint64_t>(sparse.values.byteOffset), count, valueSize, valueSize, values.size()),
        outside);

    const unsigned char* index = indices.data() + sparse.indices.byteOffset;
    uint64_t previous = 0;
    for (size_t i = 0; i < count; ++i, index += indexSize) {
        // Starting from zero matters for indices of one or two bytes, which fill just the low end
        // of the value.
        uint32_t value = 0;
        std::memcpy(&value, index, indexSize); // The file is little-endian, as the host is.
        // The order is strict, so a repeated index is refused. The first index is exempt because
        // it may be 0, which is also where previous starts.
        Require(value < accessor.count && (i == 0 || value > previous),
            "a sparse accessor's indices are out of range or order");
        previous = value;
    }
}

/// A bounds-checked view of an accessor's elements. An absent accessor has none.
class Accessor {
public:
    // A negative index makes an absent accessor, whose Count() is 0. For a present one, all checks
    // happen here, so that Read needs to compare just the element number. The object keeps
    // pointers into the parsed file, which must outlive it.
    Accessor(const tinygltf::Model& file, int index)
    {
        if (index < 0)
            return;
        m_accessor = &At(file.accessors, index);
        const auto bytes = ViewBytes(file, m_accessor->bufferView);
        // ViewBytes has already checked this index, so the list is read directly.
        const tinygltf::BufferView& view = file.bufferViews[static_cast<size_t>(m_accessor->bufferView)];
        m_width = static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(m_accessor->type)));
        m_size = ComponentSize(m_accessor->componentType);
        const size_t element = ElementSize(*m_accessor);
        // A stride of 0 in the file means tightly packed. Positions and normals interleaved as
        // floats have a stride of 24 with elements of 12 bytes.
        m_stride = view.byteStride > 0 ? view.byteStride : element;
        Require(m_stride >= element, "an accessor's elements overlap");
        // An accessor that is present has at least one element. Callers can therefore take a count
        // of 0 to mean that it is absent.
        Require(Count() > 0 && Fits(m_accessor->byteOffset, Count(), m_stride, element, bytes.size()),
            "an accessor lies outside its buffer view");
        m_bytes = bytes.data() + m_accessor->byteOffset;
    }

    size_t Count() const { return m_accessor ? m_accessor->count : 0; }

    /// The element's components; those that the file lacks keep their value from `result`.
    template <size_t N>
    std::array<float, N> Read(size_t element, std::array<float, N> result = {}) const
    {
        // An absent accessor ends here too, which is how a vertex keeps its default normal, color
        // or weights when the file gives none.
        if (element >= Count())
            return result;
        // Surplus components are ignored and missing ones keep their value: a three-part color
        // read into four numbers leaves the alpha of `result`.
        for (size_t i = 0; i < std::min(N, m_width); ++i)
            result[i] = Component(m_bytes + element * m_stride + i * m_size);
        return result;
    }

    // The component must be below 4 and the limit is exclusive. An absent accessor reads as index
    // 0, which passes if the limit is at least 1.
    size_t ReadIndex(size_t element, size_t component, size_t limit) const
    {
        const float index = Read<4>(element)[component];
        // Tested as a float, before the cast, since converting a negative or too large float to
        // size_t is undefined. A NaN fails the comparisons as well.
        Require(index >= 0 && index < static_cast<float>(limit), "a vertex or joint index is out of range");
        return static_cast<size_t>(index);
    }

private:
    float Component(const unsigned char* bytes) const
    {
        switch (m_accessor->componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadNumber<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadNumber<uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadNumber<uint16_t>(bytes, m_accessor->normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadNumber<int16_t>(bytes, m_accessor->normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadNumber<uint8_t>(bytes, m_accessor->normalized);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadNumber<int8_t>(bytes, m_accessor->normalized);
        default:
            throw std::runtime_error("an accessor has an unknown number type");
        }
    }

    // These keep their null and zero values in an absent accessor. Count() tests m_accessor, and
    // that keeps Read from following m_bytes.
    const tinygltf::Accessor* m_accessor = nullptr;
    const unsigned char* m_bytes = nullptr;
    size_t m_stride = 0;
    size_t m_width = 0;
    size_t m_size = 0;
};

// A list of another length than N, such as the empty one of a property that the file leaves out,
// yields `result` unchanged.
template <size_t N>
std::array<float, N> Floats(const std::vector<double>& numbers, std::array<float, N> result)
{
    if (numbers.size() == N)
        std::transform(numbers.begin(), numbers.end(), result.begin(), [](double n) { return static_cast<float>(n); });
    return result;
}

QVector3D Vector(std::array<float, 3> v)
{
    return {v[0], v[1], v[2]};
}

NodePose RestPose(const tinygltf::Node& node)
{
    if (node.matrix.empty()) {
        // glTF stores a quaternion as x, y, z, w, while QQuaternion takes the scalar w first.
        const auto q = Floats<4>(node.rotation, {0, 0, 0, 1});
        return {Vector(Floats<3>(node.translation, {})), QQuaternion(q[3], q[0], q[1], q[2]),
            Vector(Floats<3>(node.scale, {1, 1, 1}))};
    }
    // This constructor reads the numbers column by column, as glTF writes them. The one that takes
    // the array alone reads rows and would transpose the matrix.
    const QMatrix4x4 matrix(Floats<16>(node.matrix, {}).data(), 4, 4);
    const QVector3D x = matrix.column(0).toVector3D();
    const QVector3D y = matrix.column(1).toVector3D();
    const QVector3D z = matrix.column(2).toVector3D();
    // The length of each axis column is its scale: a Y column of (0, 2, 0) gives a Y scale of 2
    // and the unit axis (0, 1, 0). The axes are normalized so that the rotation carries no scale.
    return {matrix.column(3).toVector3D(), QQuaternion::fromAxes(x.normalized(), y.normalized(), z.normalized()),
        {x.length(), y.length(), z.length()}};
}

/// Flattens a parsed file into ModelData.
class Converter {
public:
    explicit Converter(const tinygltf::Model& file)
        : m_file(file)
    {
    }

    // The nodes come first because meshes and clips look up their nodes in m_nodes. The result is
    // moved out, so a converter serves for one call.
    ModelData Convert()
    {
        AddNodes();
        for (const auto& [source, node] : m_nodes)
            AddMesh(At(m_file.nodes, source), node);
        for (const auto& animation : m_file.animations)
            AddClip(animation);
        return std::move(m_model);
    }

private:
    void AddNodes()
    {
        // An explicit stack replaces recursion, so deep nesting in a file cannot exhaust the call
        // stack. A node is stored before its children are taken up, so a parent has a lower index
        // than its children. A root A with children B and C is stored as A, C, B, since the last
        // one pushed is taken first.
        std::vector<std::pair<int, int>> pending;
        // A file that names no default scene has -1 here and uses scene 0. A file without scenes
        // is refused by At.
        for (const int root : At(m_file.scenes, std::max(m_file.defaultScene, 0)).nodes)
            pending.emplace_back(root, -1);
        while (!pending.empty()) {
            const auto [source, parent] = pending.back();
            pending.pop_back();
            const tinygltf::Node& node = At(m_file.nodes, source);
            // emplace fails for a node reached a second time, through two parents or through a
            // cycle. This also guarantees that the loop ends.
            Require(m_nodes.emplace(source, m_model.nodes.size()).second, "the nodes are not a tree");
            // The size is the index that this node is about to get, so the children must be queued
            // before the push below.
            for (const int child : node.children)
                pending.emplace_back(child, static_cast<int>(m_model.nodes.size()));
            m_model.nodes.push_back({node.name, parent});
            m_model.restPose.push_back(RestPose(node));
        }
    }

    size_t NodeIndex(int source) const
    {
        const auto node = m_nodes.find(source);
        Require(node != m_nodes.end(), "a node is not in the scene");
        return node->second;
    }

    void AddMesh(const tinygltf::Node& source, size_t node)
    {
        if (source.mesh < 0)
            return;
        // The vertices of this mesh refer to joints by their place in the model's one list, which
        // starts here for this node.
        const size_t firstJoint = m_model.joints.size();
        // A mesh without a skin gets a single joint, its own node with an identity bind matrix, so
        // that skinned and rigid meshes share one path.
        if (source.skin < 0)
            m_model.joints.push_back({node, {}});
        else
            AddJoints(At(m_file.skins, source.skin));
        for (const auto& primitive : At(m_file.meshes, source.mesh).primitives) {
            // Points, lines, strips and fans are passed over without an error.
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES)
                AddPrimitive(primitive, firstJoint);
        }
    }

    void AddJoints(const tinygltf::Skin& skin)
    {
        const Accessor matrices(m_file, skin.inverseBindMatrices);
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            // Without matrices the bind is the identity. If the file has them, CheckBufferNumbers
            // has made sure that they are 4x4 floats and at least as many as the joints.
            const QMatrix4x4 inverseBind =
                i < matrices.Count() ? QMatrix4x4(matrices.Read<16>(i).data(), 4, 4) : QMatrix4x4();
            m_model.joints.push_back({NodeIndex(skin.joints[i]), inverseBind});
        }
    }

    // Primitives that agree in texture, blending and sidedness share a batch, even if their colors
    // differ, because AddPrimitive writes the color into the vertices. The reference is valid
    // until the next new batch, which may move the list.
    ModelBatch& BatchFor(const tinygltf::Material& material)
    {
        const int texture = material.pbrMetallicRoughness.baseColorTexture.index;
        const bool blended = material.alphaMode == "BLEND";
        const auto [entry, isNew] =
            m_batches.emplace(std::tuple(texture, blended, material.doubleSided), m_model.batches.size());
        if (isNew) {
            ModelBatch& batch = m_model.batches.emplace_back();
            batch.blended = blended;
            batch.doubleSided = material.doubleSided;
            if (texture >= 0) {
                const tinygltf::Image& image = At(m_file.images, At(m_file.textures, texture).source);
                // An image without a view has its encoded bytes in image.image, where
                // KeepImageEncoded put them.
                const auto bytes = image.bufferView >= 0 ? ViewBytes(m_file, image.bufferView) : std::span(image.image);
                // The size is passed on as an int below.
                Require(bytes.size() <= std::numeric_limits<int>::max(), "a picture is too large");
                // Bytes that QImage cannot decode leave a null picture and raise no error.
                batch.texture = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
                batch.texture.convertTo(QImage::Format_RGBA8888);
            }
        }
        return m_model.batches[entry->second];
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, size_t firstJoint)
    {
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return Accessor(m_file, found == primitive.attributes.end() ? -1 : found->second);
        };
        const Accessor positions = attribute("POSITION");
        const Accessor normals = attribute("NORMAL");
        const Accessor uvs = attribute("TEXCOORD_0");
        const Accessor colors = attribute("COLOR_0");
        const Accessor joints = attribute("JOINTS_0");
        const Accessor weights = attribute("WEIGHTS_0");

        const auto material = primitive.material < 0 ? tinygltf::Material() : At(m_file.materials, primitive.material);
        const auto baseColor = Floats<4>(material.pbrMetallicRoughness.baseColorFactor, {1, 1, 1, 1});
        const auto emissive = Floats<3>(material.emissiveFactor, {});
        // glTF's default roughness of 1 gives a gloss of 0.
        const float gloss = 1 - static_cast<float>(material.pbrMetallicRoughness.roughnessFactor);
        // Without the extension, the strongest emissive channel counts: (0, 0.5, 0.2) gives 0.5.
        const float unlit =
            material.extensions.contains("KHR_materials_unlit") ? 1 : std::max({emissive[0], emissive[1], emissive[2]});

        ModelBatch& batch = BatchFor(material);
        // The batch may already hold vertices of other primitives. With 100 there, index 2 of this
        // primitive is stored as 102.
        const size_t firstVertex = batch.vertices.size();
        for (size_t i = 0; i < positions.Count(); ++i) {
            ModelVertex& vertex = batch.vertices.emplace_back();
            vertex.position = positions.Read<3>(i);
            m_model.height = std::max(m_model.height, vertex.position[1]);
            vertex.normal = normals.Read(i, vertex.normal);
            vertex.uv = uvs.Read<2>(i);
            vertex.color = colors.Read(i, vertex.color);
            vertex.finish = {gloss, unlit};
            vertex.weights = weights.Read(i, vertex.weights);
            for (size_t c = 0; c < 4; ++c) {
                vertex.color[c] *= baseColor[c];
                // The file counts joints from the start of the skin, so the limit is the number of
                // joints added for this node. With firstJoint 10, joint 3 becomes 13.
                const size_t joint = joints.ReadIndex(i, c, m_model.joints.size() - firstJoint);
                vertex.joints[c] = static_cast<int32_t>(firstJoint + joint);
            }
        }

        const Accessor indices(m_file, primitive.indices);
        // Without indices, the vertices themselves are the corners, in order: 0, 1, 2 form the
        // first triangle.
        const size_t corners = indices.Count() > 0 ? indices.Count() : positions.Count();
        Require(corners % 3 == 0, "a triangle is incomplete");
        for (size_t i = 0; i < corners; ++i) {
            const size_t index = indices.Count() > 0 ? indices.ReadIndex(i, 0, positions.Count()) : i;
            batch.indices.push_back(static_cast<uint32_t>(firstVertex + index));
        }
    }

    void AddClip(const tinygltf::Animation& animation)
    {
        using Path = AnimationClip::Path;
        const std::map<std::string, Path> paths{
            {"translation", Path::Position}, {"rotation", Path::Rotation}, {"scale", Path::Scale}};

        AnimationClip& clip = m_model.clips.emplace_back();
        clip.name = animation.name;
        for (const auto& channel : animation.channels) {
            const auto path = paths.find(channel.target_path);
            // Other targets, such as morph weights, have no track here and are skipped.
            if (path == paths.end())
                continue;
            const auto& sampler = At(animation.samplers, channel.sampler);
            const Accessor times(m_file, sampler.input);
            const Accessor values(m_file, sampler.output);
            // A spline key is a value between two tangents; the values alone are played as straight segments.
            const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
            // Requiring at least one key also makes the call of back() below valid.
            Require(times.Count() > 0 && values.Count() == times.Count() * perKey, "a track's keys do not match");

            AnimationClip::Track& track = clip.tracks.emplace_back();
            track.node = NodeIndex(channel.target_node);
            track.path = path->second;
            track.stepped = sampler.interpolation == "STEP";
            for (size_t i = 0; i < times.Count(); ++i) {
                // For a spline, key 2 has elements 6 to 8 and its value is 2 * 3 + 3 / 2 = 7.
                // Otherwise perKey / 2 is 0 and the key's own number is used. The fourth component
                // of a position or scale stays 0.
                const auto value = values.Read<4>(i * perKey + perKey / 2);
                track.times.push_back(times.Read<1>(i)[0]);
                track.values.emplace_back(value[0], value[1], value[2], value[3]);
            }
            // Equal times may follow each other; a step back is refused.
            Require(std::is_sorted(track.times.begin(), track.times.end()), "a track's keys are out of order");
            // The clip lasts as long as its longest track: last keys at 0.8 and 1.2 give 1.2.
            clip.length = std::max(clip.length, track.times.back());
        }
    }

    const tinygltf::Model& m_file;
    ModelData m_model;
    // From a node's number in the file to its place in m_model.nodes. It holds the nodes reached
    // from the chosen scene.
    std::map<int, size_t> m_nodes;
    // The values are indices rather than pointers, because m_model.batches moves its elements as
    // it grows.
    std::map<std::tuple<int, bool, bool>, size_t> m_batches;
};

/// The library reads the JSON chunk with a reader that recurses without bound, so the chunk must first pass the
/// limits of all outside JSON.
void CheckJsonChunk(const QByteArray& glb)
{
    constexpr qsizetype HeaderSize = 12;
    constexpr qsizetype ChunkHeaderSize = 8;
    const auto word = [&glb](qsizetype offset) { return qFromLittleEndian<quint32>(glb.constData() + offset); };
    // The size is tested first, since the reads below go as far as byte 20.
    Require(glb.size() >= HeaderSize + ChunkHeaderSize && glb.startsWith("glTF"), "the file is no binary glTF");
    // A binary file gives its length, and those of its chunks, in 32 bits.
    Require(glb.size() <= std::numeric_limits<quint32>::max(), "the file is too large");
    // The chunk header is a length of four bytes, at 12, followed by a type of four bytes, at 16.
    Require(glb.mid(HeaderSize + 4, 4) == "JSON", "the file does not begin with its JSON");
    const qsizetype length = word(HeaderSize);
    // The right side cannot be negative after the size test above.
    Require(length <= glb.size() - HeaderSize - ChunkHeaderSize, "the JSON chunk is cut short");
    CheckJsonText(std::string_view(glb.constData() + HeaderSize + ChunkHeaderSize, static_cast<size_t>(length)));
}

/// The library hands over the bytes of an image's buffer view without checking the view against its buffer, so
/// those are taken from the view only once it has been checked. Only an image written into the text itself, which
/// the library has decoded into a buffer of its own, is kept here.
bool KeepImageEncoded(
    tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size, void*)
{
    if (image->bufferView < 0 && bytes && size > 0)
        image->image.assign(bytes, bytes + size);
    // Nothing has been decoded yet; BatchFor does that later. Returning false would make the
    // library refuse the file.
    return true;
}

/// Checks the numbers of the whole file that lead into its buffers, those that the conversion reads and those that
/// it does not, so that a file which lies about any of them is refused as a whole.
void CheckBufferNumbers(const tinygltf::Model& file)
{
    for (size_t view = 0; view < file.bufferViews.size(); ++view)
        ViewBytes(file, static_cast<int>(view));
    // The Accessor built here is dropped at once: its constructor does the checking, and throws.
    for (size_t index = 0; index < file.accessors.size(); ++index) {
        const tinygltf::Accessor& accessor = file.accessors[index];
        // An accessor without a view is all zeros but for its sparse part.
        if (accessor.bufferView >= 0)
            Accessor(file, static_cast<int>(index));
        else
            ElementSize(accessor);
        CheckSparse(file, accessor);
    }
    for (const tinygltf::Skin& skin : file.skins) {
        // Without the accessor every joint is bound where it stands; with it, each joint has its matrix.
        if (skin.inverseBindMatrices < 0)
            continue;
        const tinygltf::Accessor& matrices = At(file.accessors, skin.inverseBindMatrices);
        Require(matrices.type == TINYGLTF_TYPE_MAT4 && matrices.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT
                && matrices.count >= skin.joints.size(),
            "a skin has fewer bind matrices than joints");
    }
    for (const tinygltf::Animation& animation : file.animations) {
        for (const tinygltf::AnimationSampler& sampler : animation.samplers) {
            // These calls are made for their range check alone; the results are not needed.
            At(file.accessors, sampler.input);
            At(file.accessors, sampler.output);
        }
    }
    for (const tinygltf::Image& image : file.images) {
        if (image.bufferView >= 0)
            ViewBytes(file, image.bufferView);
    }
    for (const tinygltf::Mesh& mesh : file.meshes) {
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            const auto position = primitive.attributes.find("POSITION");
            // Without positions the expected count is 0, so another attribute that has values is
            // refused.
            const size_t vertices =
                position == primitive.attributes.end() ? 0 : At(file.accessors, position->second).count;
            const auto checkCounts = [&](const std::map<std::string, int>& attributes) {
                for (const auto& [name, accessor] : attributes)
                    Require(At(file.accessors, accessor).count == vertices, "an attribute has not one value a vertex");
            };
            checkCounts(primitive.attributes);
            // Morph targets must match the vertex count too, although the conversion does not read
            // them.
            for (const auto& target : primitive.targets)
                checkCounts(target);
        }
    }
}

} // namespace

ModelData ReadGltf(const QByteArray& glb)
{
    // This must come before the parser sees the text. It also limits the size to 32 bits, so the
    // cast to unsigned below loses nothing.
    CheckJsonChunk(glb);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageEncoded, nullptr);
    // Without file callbacks a model cannot refer to other files of the device.
    parser.SetFsCallbacks({});

    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(glb.constData());
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, bytes, static_cast<unsigned>(glb.size())))
        throw std::runtime_error(error);
    CheckBufferNumbers(file);
    // The converter holds a reference to `file`, which lives until this function returns.
    return Converter(file).Convert();
}

} // namespace Skarn
