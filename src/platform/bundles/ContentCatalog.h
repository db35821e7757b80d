#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Skarn {

/// One file of a bundle.
struct BundleFile {
    std::string key;
    std::int64_t size = 0;
};

/// One version of one bundle.
struct BundleRecord {
    std::string name;
    std::string hash;
    std::int64_t size = 0;
    std::string label;
    std::vector<BundleFile> files;

    std::int64_t UnpackedSize() const;
};

/// Says which bundles make up the current content.
struct ContentCatalog {
    /// Refuses, with a logged error, a catalogue that is malformed, names a path outside the cache, lists anything
    /// but data files or promises more than can be unpacked.
    static std::optional<ContentCatalog> Parse(const std::string& text);

    /// The bundles that carry one of these labels or hold one of these asset keys.
    std::vector<BundleRecord> Locate(const std::vector<std::string>& labelsOrKeys) const;

    std::vector<BundleRecord> bundles;
};

} // namespace Skarn
