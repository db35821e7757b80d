#pragma once

#include "core/ETutorialScreenType.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Skarn {

struct TutorialPageData {
    /// The illustration: these pictures side by side over the background.
    std::string background;
    std::vector<std::string> pageImages;
    /// A term.
    std::string pageText;
    /// The name of a QML file that is shown in place of the pictures.
    std::string preparePage;
    bool skip = false;
};

/// The pages of one tutorial.
struct TutorialModeData {
    /// Throws TableError.
    static std::vector<TutorialModeData> ReadAll(const std::filesystem::path& file);

    /// Those that are not skipped.
    std::vector<TutorialPageData> GetPages() const;

    ETutorialScreenType TutorialScreenType = ETutorialScreenType::Undefined;
    std::vector<TutorialPageData> pages;
};

} // namespace Skarn
