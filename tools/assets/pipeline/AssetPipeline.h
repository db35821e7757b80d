#pragma once

#include "pipeline/Stage.h"
#include "pipeline/StageCache.h"

#include <set>

namespace Skarn {

/// Where the pipeline reads and writes.
struct PipelineFolders {
    std::filesystem::path content;
    /// The generator's own object files. Unlike its sources, they cannot be newer than the running program.
    std::filesystem::path code;
    std::filesystem::path output;
    std::filesystem::path cache;
};

/// Brings the output folder up to date, stage by stage, with as little work as possible.
class AssetPipeline {
public:
    enum class EOutcome { UpToDate, FromCache, Generated };

    /// Puts the files of `content/overrides/` in place, so that every stage sees them. Throws, naming the file, when a
    /// model among them breaks its contract.
    explicit AssetPipeline(PipelineFolders folders);

    EOutcome Run(const Stage& stage);

private:
    using Files = std::vector<std::filesystem::path>;

    /// What a stage last put into the output folder.
    struct Receipt {
        std::string stamp;
        Files files;
    };

    void InstallOverrides();
    std::string HashInputs(const Stage& stage) const;
    Receipt ReadReceipt(const std::string& name) const;
    bool KeepIfCurrent(const std::string& name, const std::string& stamp);
    void Uninstall(const std::string& name);
    void WriteReceipt(const std::string& name, const Receipt& receipt);

    PipelineFolders m_folders;
    StageCache m_cache;
    std::set<std::filesystem::path> m_overriddenKeys;
    std::string m_overridesHash;
    /// The files that this run has installed or found current, which no later stage may clear away.
    std::set<std::filesystem::path> m_claimed;
};

} // namespace Skarn
