#pragma once

#include <QCryptographicHash>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// How downloadable content is published. A bundle is its files, one after the other, as one zlib stream; the
/// catalogue gives each bundle's name, hash, size and label, and the keys and sizes of its files in that order.
/// It is all in this header because the asset generator shares it without linking the game's libraries.
namespace Skarn::BundleFormat {

inline constexpr const char* CatalogFile = "catalog.json";
inline constexpr const char* FightersLabel = "fighters";
inline constexpr const char* ScenesLabel = "scenes";

/// What goes into one bundle. One without a label is downloaded only when one of its keys is asked for.
struct Source {
    std::string name;
    std::string label;
    std::map<std::string, std::string> files;
};

inline std::string Hash(const std::string& bundle)
{
    return QCryptographicHash::hash(QByteArrayView(bundle), QCryptographicHash::Sha256).toHex().toStdString();
}

inline std::string FileName(const std::string& name, const std::string& hash)
{
    return name + '-' + hash + ".bundle";
}

inline std::string Compress(const std::string& bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string result(size, '\0');
    const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
    if (compress(reinterpret_cast<Bytef*>(result.data()), &size, source, bytes.size()) != Z_OK)
        throw std::runtime_error("Can't compress a bundle");
    result.resize(size);
    return result;
}

/// The files to publish, by name: the bundles and their catalogue.
inline std::map<std::string, std::string> Pack(const std::vector<Source>& sources)
{
    std::map<std::string, std::string> published;
    auto records = nlohmann::ordered_json::array();
    for (const Source& source : sources) {
        std::string content;
        auto files = nlohmann::ordered_json::object();
        for (const auto& [key, bytes] : source.files) {
            files[key] = bytes.size();
            content += bytes;
        }
        std::string bundle = Compress(content);
        const std::string hash = Hash(bundle);
        records.push_back({{"name", source.name}, {"hash", hash}, {"size", bundle.size()}, {"label", source.label},
            {"files", files}});
        published[FileName(source.name, hash)] = std::move(bundle);
    }
    published[CatalogFile] = nlohmann::ordered_json{{"bundles", records}}.dump(1);
    return published;
}

} // namespace Skarn::BundleFormat
