/*
 * Builds small WAV and binary glTF files in memory, and writes files into a temporary folder
 * mounted for Assets. Pack copies numbers in the machine's own byte order, while both formats are
 * little-endian, so the code relies on a little-endian machine.
 */
#include "tests/support/SampleMedia.h"

#include "engine/Assets.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Skarn {

namespace {

template <typename T>
QByteArray Pack(const std::vector<T>& numbers)
{
    return {reinterpret_cast<const char*>(numbers.data()), static_cast<qsizetype>(numbers.size() * sizeof(T))};
}

QByteArray Size(qsizetype size)
{
    return Pack<uint32_t>({static_cast<uint32_t>(size)});
}

} // namespace

ScratchAssets::ScratchAssets()
{
    Assets::Mount(m_folder.path().toStdString());
}

void ScratchAssets::Add(const std::string& key, const QByteArray& content) const
{
    const auto file = std::filesystem::path(m_folder.path().toStdString()) / key;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(content.constData(), content.size());
}

QByteArray MakeWav(const std::vector<int16_t>& samples, uint32_t sampleRate)
{
    // PCM with one channel, the sample rate and bytes per second, then 2 bytes per frame and 16
    // bits per sample.
    const QByteArray format =
        Pack<uint16_t>({1, 1}) + Pack<uint32_t>({sampleRate, sampleRate * 2}) + Pack<uint16_t>({2, 16});
    const QByteArray body =
        "WAVEfmt " + Size(format.size()) + format + "data" + Size(Pack(samples).size()) + Pack(samples);
    // The size counts only what follows it: 36 bytes when there are no samples.
    return "RIFF" + Size(body.size()) + body;
}

QByteArray MakeSilence(float seconds)
{
    constexpr uint32_t sampleRate = 1000;
    // New vector elements are zero, which is silence. Half a second gives 500 samples.
    return MakeWav(std::vector<int16_t>(static_cast<size_t>(seconds * sampleRate)), sampleRate);
}

QByteArray MakeSquareModel(const std::string& jsonPatch, const QByteArray& tail)
{
    // The order fixes the byte offsets in the accessors below: corners at 0, times at 48, step at
    // 56, idle at 80, triangles at 104 and joints at 116, ending at 132. Each joint number is read
    // as the four bytes 1, 0, 0, 0, so a corner's first joint is the skin's entry 1, the node
    // "bone".
    QByteArray buffer = Pack<float>({-.5, 0, 0, .5, 0, 0, .5, 1, 0, -.5, 1, 0}) // Corners.
        + Pack<float>({0, 1}) + Pack<float>({0, 0, 0, 2, 0, 0}) + Pack<float>({0, 0, 0, 0, 0, 0}) // Times, step, idle.
        + Pack<uint16_t>({0, 1, 2, 0, 2, 3}) + Pack<uint32_t>({1, 1, 1, 1}); // Triangles, joints.
    const auto description = R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"mesh": 0, "skin": 0}, {"name": "root", "children": [2]}, {"name": "bone"}],
        "skins": [{"joints": [1, 2]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 5}, "indices": 4, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
        "animations": [
            {"name": "idle", "samplers": [{"input": 1, "output": 3}],
             "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]},
            {"name": "step", "samplers": [{"input": 1, "output": 2}],
             "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
        "buffers": [{"byteLength": 132}], "bufferViews": [{"buffer": 0, "byteLength": 132}],
        "accessors": [
            {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 2, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 56, "componentType": 5126, "count": 2, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "count": 2, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 104, "componentType": 5123, "count": 6, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 116, "componentType": 5121, "count": 4, "type": "VEC4"}]})"_json;

    buffer += tail;
    // Chunks must fill multiples of four bytes: 133 bytes get 3 more, while 132 get none.
    buffer.append((4 - buffer.size() % 4) % 4, '\0');
    QByteArray text = QByteArray::fromStdString(description.patch(nlohmann::json::parse(jsonPatch)).dump());
    // Here an aligned text gets four spaces, which JSON ignores.
    text.append(4 - text.size() % 4, ' ');
    // The length is given because the tag's fourth byte is a zero, at which a plain literal would
    // end.
    const QByteArray chunks = Size(text.size()) + "JSON" + text + Size(buffer.size()) + QByteArray("BIN\0", 4) + buffer;
    // The total includes the 12 bytes of this header: tag, version and the total itself.
    return "glTF" + Size(2) + Size(chunks.size() + 12) + chunks;
}

} // namespace Skarn
