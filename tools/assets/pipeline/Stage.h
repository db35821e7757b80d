#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Skarn {

/// The folders that a stage works with.
struct StageContext {
    /// The project's `content/`.
    std::filesystem::path content;
    /// `share/skarn/` as the earlier stages left it, overrides included. Only to be read.
    std::filesystem::path generated;
    /// An empty folder to fill, laid out like `share/skarn/`: `assets/`, `remote/`, `bundles/`, `print/`.
    std::filesystem::path output;
};

/// One step of asset generation. It runs only when something that it lists has changed, so it must list all it uses.
struct Stage {
    std::string name;
    /// The subfolders of `tools/assets/` whose code it runs; `common` is implied.
    std::vector<std::string> code;
    /// The files and folders of `content/` that it reads.
    std::vector<std::string> recipes;
    /// The files and folders of `share/skarn/` that it reads.
    std::vector<std::string> generated;
    /// Reports failure by throwing.
    std::function<void(const StageContext&)> generate;
};

/// Every stage, in the order of running.
std::vector<Stage> AllStages();

} // namespace Skarn
