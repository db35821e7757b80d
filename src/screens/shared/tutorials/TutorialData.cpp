/*
 * Reads the tutorials and their pages from a table file, and hands out the pages that are to be
 * shown.
 */
#include "screens/shared/tutorials/TutorialData.h"

#include "data/tables/TableRow.h"

namespace Skarn {
namespace {

TutorialPageData ReadPage(const TableRow& row)
{
    // Filled by position, so the values must stay in the order of TutorialPageData's fields.
    return {row.Text("background"), row.Get<std::vector<std::string>>("pictures", {}), row.Text("text"),
        row.Get<std::string>("preparePage", {}), row.Get("skip", false)};
}

} // namespace

std::vector<TutorialModeData> TutorialModeData::ReadAll(const std::filesystem::path& file)
{
    return TableRow::Open(file).ReadRows("tutorials", [](const TableRow& row) {
        return TutorialModeData{row.Get<ETutorialScreenType>("id"), row.ReadRows("pages", ReadPage)};
    });
}

std::vector<TutorialPageData> TutorialModeData::GetPages() const
{
    // Filters a copy; the skipped pages stay in the loaded data.
    std::vector<TutorialPageData> shown = pages;
    std::erase_if(shown, [](const TutorialPageData& page) { return page.skip; });
    return shown;
}

} // namespace Skarn
