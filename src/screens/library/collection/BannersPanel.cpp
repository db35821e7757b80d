/*
 * Reads invitation banners from a table and shows one of them on a panel. OnShow picks an entry
 * and keeps it in m_shown; the show button later hands that same entry to the library, while the
 * exit and back buttons only close the panel.
 */
#include "screens/library/collection/BannersPanel.h"

#include "core/sound/SoundManager.h"
#include "data/tables/TableRow.h"
#include "engine/Random.h"
#include "screens/shared/heroes/LibraryEntry.h"

namespace Skarn {

std::vector<BannerItem> BannerItem::ReadAll(const std::filesystem::path& file)
{
    return TableRow::Open(file).ReadRows("banners", [](const TableRow& row) {
        return BannerItem{row.Get<std::string>("cardId", {}), row.Get<std::string>("holderId", {}),
            row.Get("showHolder", true), row.Text("picture"), row.Text("text")};
    });
}

BannersPanel::BannersPanel(std::vector<BannerItem> banners)
    : m_banners(std::move(banners))
{
    showButton.OnClick.Add(this, &BannersPanel::OnShowClick);
    exitButton.OnClick.Add(this, &BannersPanel::OnExitClick);
}

void BannersPanel::OnExitClick()
{
    PlaySfx(ESfxType::ClickBack);
    Hide();
}

void BannersPanel::OnShow()
{
    if (m_banners.empty()) {
        ForceHide();
        return;
    }
    m_shown = m_banners[Random::Range(0, int(m_banners.size()))];
    picture.SetPicture(m_shown.picture);
    text.SetTerm(m_shown.text);
}

void BannersPanel::OnShowClick()
{
    PlaySfx(ESfxType::Click);
    Hide();
    // The copy keeps the callback independent of m_shown. With showHolder false and cardId empty,
    // ShowHolders gets "" and the library opens at its first holder.
    OpenLibrary([banner = m_shown](ILibraryScreen& library) {
        if (banner.showHolder || banner.cardId.empty())
            library.ShowHolders(banner.showHolder ? banner.holderId : "");
        else
            library.ShowHero(banner.cardId);
    });
}

} // namespace Skarn
