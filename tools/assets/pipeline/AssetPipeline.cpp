/*
 * Decides for each stage whether its files in the output folder are current, can come from the
 * cache or must be made anew. A hash of the inputs is compared with the stamp in the last receipt;
 * if they differ or a file is missing, the files of the old receipt go and those of the cache
 * entry come in. The constructor installs the overrides first, and stages then leave out what
 * these replace. A stage that reads generated files must run after those that make them.
 */
#include "pipeline/AssetPipeline.h"

#include "common/AssetFiles.h"
#include "pipeline/ModelContract.h"

#include <QCryptographicHash>

#include <fstream>

namespace Skarn {

namespace fs = std::filesystem;

namespace {

// Also the name of the overrides' receipt, so no stage may be called this.
constexpr auto Overrides = "overrides";
constexpr auto ReceiptFolder = ".stages";

/// A hash of the names and contents of files.
class InputHash {
public:
    void AddText(const std::string& text)
    {
        // The length in front keeps neighbouring texts apart: ab and c give 2:ab1:c, but a and bc
        // give 1:a2:bc.
        m_hash.addData(QByteArray::number(std::ssize(text)) + ':');
        m_hash.addData(QByteArrayView(text));
    }

    void AddFileOrFolder(const fs::path& root, const std::string& name)
    {
        AddText(name);
        if (fs::is_regular_file(root / name))
            AddText(ReadFile(root / name));
        for (const fs::path& file : ListFiles(root / name)) {
            AddText(file.string());
            AddText(ReadFile(root / name / file));
        }
    }

    std::string Result() const { return m_hash.result().toHex().toStdString(); }

private:
    QCryptographicHash m_hash{QCryptographicHash::Md5};
};

/// A picture's key has no extension, so a PNG file can replace an SVG file and the reverse.
fs::path KeyOf(fs::path file)
{
    const bool isPicture = file.extension() == ".png" || file.extension() == ".svg";
    return isPicture ? file.replace_extension() : file;
}

fs::path DestinationOfOverride(const fs::path& file)
{
    return (*file.begin() == "models" ? "remote" : "assets") / file;
}

} // namespace

AssetPipeline::AssetPipeline(PipelineFolders folders)
    : m_folders(std::move(folders))
    , m_cache(m_folders.cache)
{
    InstallOverrides();
}

AssetPipeline::EOutcome AssetPipeline::Run(const Stage& stage)
{
    const std::string hash = HashInputs(stage);
    // The stamp covers the overrides but the cache key does not. After a change of overrides the
    // files are installed again, which brings back a stage's own file when its override is gone,
    // yet a cached entry can still serve if the stage's inputs are the same.
    Receipt receipt{hash + m_overridesHash, {}};
    if (KeepIfCurrent(stage.name, receipt.stamp))
        return EOutcome::UpToDate;

    EOutcome outcome = EOutcome::FromCache;
    const auto generate = [&](const fs::path& entry) {
        stage.generate({m_folders.content, m_folders.output, entry});
        outcome = EOutcome::Generated;
    };
    const auto install = [&](const fs::path& entry) {
        Uninstall(stage.name);
        for (const fs::path& file : ListFiles(entry)) {
            if (m_overriddenKeys.contains(KeyOf(file)))
                continue;
            CopyFile(entry / file, m_folders.output / file);
            receipt.files.push_back(file);
        }
    };
    m_cache.Use(stage.name, hash, generate, install);
    WriteReceipt(stage.name, receipt);
    return outcome;
}

void AssetPipeline::InstallOverrides()
{
    InputHash hash;
    hash.AddFileOrFolder(m_folders.content, Overrides);
    m_overridesHash = hash.Result();

    const Files files = ListFiles(m_folders.content / Overrides);
    // Models are checked on each start, before the output folder is touched.
    for (const fs::path& file : files) {
        if (*file.begin() != "models" || file.extension() != ".glb")
            continue;
        const fs::path source = m_folders.content / Overrides / file;
        try {
            CheckModel(file, ReadFile(source));
        } catch (const std::exception& error) {
            throw std::runtime_error(source.string() + ": " + error.what());
        }
    }
    Receipt receipt{m_overridesHash, {}};
    // Has to precede the early return below, because Run needs the keys even when the overrides
    // are current.
    for (const fs::path& file : files) {
        receipt.files.push_back(DestinationOfOverride(file));
        m_overriddenKeys.insert(KeyOf(receipt.files.back()));
    }
    if (KeepIfCurrent(Overrides, receipt.stamp))
        return;

    Uninstall(Overrides);
    for (const fs::path& file : files)
        CopyFile(m_folders.content / Overrides / file, m_folders.output / DestinationOfOverride(file));
    WriteReceipt(Overrides, receipt);
}

std::string AssetPipeline::HashInputs(const Stage& stage) const
{
    InputHash hash;
    hash.AddText(qVersion());
    hash.AddFileOrFolder(m_folders.code, "common");
    for (const std::string& name : stage.code)
        hash.AddFileOrFolder(m_folders.code, name);
    for (const std::string& name : stage.recipes)
        hash.AddFileOrFolder(m_folders.content, name);
    // These are read from the output folder, so the hash is right only once the earlier stages
    // have installed their files.
    for (const std::string& name : stage.generated)
        hash.AddFileOrFolder(m_folders.output, name);
    return hash.Result();
}

AssetPipeline::Receipt AssetPipeline::ReadReceipt(const std::string& name) const
{
    // Without a receipt file the stamp stays empty and matches no hash, so the stage counts as
    // outdated.
    Receipt receipt;
    std::ifstream stream(m_folders.output / ReceiptFolder / name);
    std::getline(stream, receipt.stamp);
    for (std::string file; std::getline(stream, file);)
        receipt.files.emplace_back(file);
    return receipt;
}

bool AssetPipeline::KeepIfCurrent(const std::string& name, const std::string& stamp)
{
    const Receipt receipt = ReadReceipt(name);
    const auto exists = [this](const fs::path& file) { return fs::exists(m_folders.output / file); };
    // Files are tested for being there, not for their contents.
    if (receipt.stamp != stamp || !std::all_of(receipt.files.begin(), receipt.files.end(), exists))
        return false;
    m_claimed.insert(receipt.files.begin(), receipt.files.end());
    return true;
}

void AssetPipeline::Uninstall(const std::string& name)
{
    for (const fs::path& file : ReadReceipt(name).files) {
        // A file may have moved from this stage to one that has already installed it in this run;
        // deleting it by the old receipt would undo that.
        if (!m_claimed.contains(file))
            fs::remove(m_folders.output / file);
    }
    fs::remove(m_folders.output / ReceiptFolder / name);
}

void AssetPipeline::WriteReceipt(const std::string& name, const Receipt& receipt)
{
    std::string text = receipt.stamp + '\n';
    for (const fs::path& file : receipt.files)
        text += file.string() + '\n';
    // Callers come here only after the files are in place, so an interrupted installation leaves
    // no matching receipt and is repeated.
    WriteFile(m_folders.output / ReceiptFolder / name, text);
    m_claimed.insert(receipt.files.begin(), receipt.files.end());
}

} // namespace Skarn
