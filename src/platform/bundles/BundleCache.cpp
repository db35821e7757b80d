/*
 * Keeps unpacked bundles on disk and decides whether one is intact. Install takes the collected
 * download, checks its SHA-256 hash, unpacks it in memory and writes it to a staging folder that
 * is renamed into place at the end. Along with the files it stores a CRC-32 of their contents,
 * which Contains later compares with a fresh one. The helpers throw, and Install turns their
 * exceptions into the returned text.
 */
#include "platform/bundles/BundleCache.h"

#include "platform/bundles/BundleFormat.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace Skarn {
namespace {

namespace fs = std::filesystem;

/// The catalogue's hash is of the packed bundle, which is not kept; this file vouches for the unpacked one.
constexpr char ChecksumFile[] = ".checksum";

// Chains one CRC through the files in list order; a file that can't be read counts as empty.
std::string ChecksumOf(const fs::path& folder, const std::vector<BundleFile>& files)
{
    uLong checksum = 0;
    for (const BundleFile& file : files) {
        const std::string content = Files::Read(folder / file.key).value_or("");
        checksum = crc32_z(checksum, reinterpret_cast<const Bytef*>(content.data()), content.size());
    }
    return std::to_string(checksum);
}

std::string Uncompress(const std::string& packed, std::int64_t expectedSize)
{
    std::string content(expectedSize, '\0');
    uLongf size = content.size();
    // The buffer has exactly the listed size: a longer stream makes zlib return an error, a
    // shorter one leaves size below content.size(), and both are refused.
    const auto* source = reinterpret_cast<const Bytef*>(packed.data());
    if (uncompress(reinterpret_cast<Bytef*>(content.data()), &size, source, packed.size()) != Z_OK
        || size != content.size())
        throw std::runtime_error("it does not hold what the catalogue lists");
    return content;
}

void WriteFiles(const fs::path& folder, const std::vector<BundleFile>& files, std::string_view content)
{
    fs::create_directories(folder);
    for (const BundleFile& file : files) {
        const fs::path path = folder / file.key;
        // The folder is new, so adding to the file writes it whole, and a failure is logged and tells why.
        if (!Files::Append(path, content.substr(0, file.size)))
            throw std::runtime_error("can't write " + path.string());
        // Files are cut by position: with sizes 3 and 5, the first gets bytes 0 to 2 and the
        // second bytes 3 to 7.
        content.remove_prefix(file.size);
    }
    if (!Files::Replace(folder / ChecksumFile, ChecksumOf(folder, files)))
        throw std::runtime_error("can't write the checksum of " + folder.string());
}

void RemoveAll(const fs::path& path)
{
    if (!Files::Remove(path))
        throw std::runtime_error("can't remove " + path.string());
}

} // namespace

BundleCache::BundleCache(fs::path folder)
    : m_folder(std::move(folder))
{
}

fs::path BundleCache::FolderOf(const BundleRecord& bundle) const
{
    return m_folder / bundle.name / bundle.hash;
}

fs::path BundleCache::DownloadFileOf(const BundleRecord& bundle) const
{
    // Appends to the last path component, so the file lies beside the bundle's folder, not in it.
    return FolderOf(bundle) += ".download";
}

bool BundleCache::Contains(const BundleRecord& bundle) const
{
    const fs::path folder = FolderOf(bundle);
    return Files::Read(folder / ChecksumFile) == ChecksumOf(folder, bundle.files);
}

std::optional<std::string> BundleCache::Install(const BundleRecord& bundle) const
{
    try {
        const std::string packed = Files::Read(DownloadFileOf(bundle)).value_or("");
        // Removed before the check, so that a corrupt download is not resumed.
        fs::remove(DownloadFileOf(bundle));
        if (BundleFormat::Hash(packed) != bundle.hash)
            return "its hash is wrong";

        const fs::path staging = FolderOf(bundle) += ".unpacking";
        // Leftovers of an interrupted install must go, because WriteFiles appends.
        RemoveAll(staging);
        WriteFiles(staging, bundle.files, Uncompress(packed, bundle.UnpackedSize()));
        // A rename can't replace a folder that has files in it.
        RemoveAll(FolderOf(bundle));
        fs::rename(staging, FolderOf(bundle));
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace Skarn
