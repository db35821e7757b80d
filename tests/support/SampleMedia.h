#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace Skarn {

/// A temporary folder that Assets searches until the Engine ends.
class ScratchAssets {
public:
    ScratchAssets();

    void Add(const std::string& key, const QByteArray& content) const;

private:
    QTemporaryDir m_folder;
};

/// A mono WAV file.
QByteArray MakeWav(const std::vector<int16_t>& samples, uint32_t sampleRate);
QByteArray MakeSilence(float seconds);

/// A red unit square in the XY plane, skinned to one joint. Its clips last a second each: "idle" stands still, and
/// "step" moves the joint from X = 0 to X = 2. `jsonPatch` is applied to the file's description; `tail` follows the
/// square's 132 bytes in the binary chunk, and the patch says what it holds.
QByteArray MakeSquareModel(const std::string& jsonPatch = "[]", const QByteArray& tail = {});

} // namespace Skarn
