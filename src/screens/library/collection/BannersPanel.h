#pragma once

#include "ui/views/PanelBase.h"

#include <filesystem>

namespace Skarn {

/// An invitation to look at a hero or at a holder.
struct BannerItem {
    /// Throws TableError.
    static std::vector<BannerItem> ReadAll(const std::filesystem::path& file);

    std::string cardId;
    std::string holderId;
    bool showHolder = true;
    std::string picture;
    /// A term.
    std::string text;
};

/// Shows one of its banners at random, at start-up. Without banners it closes.
class BannersPanel : public PanelBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, picture)
    SKARN_WIDGET(Label, text)
    SKARN_WIDGET(Button, showButton)
    SKARN_WIDGET(Button, exitButton)

public:
    explicit BannersPanel(std::vector<BannerItem> banners);

    void OnBackButtonClick() override { OnExitClick(); }

private:
    void OnShow() override;
    void OnShowClick();
    void OnExitClick();

    std::vector<BannerItem> m_banners;
    BannerItem m_shown;
};

} // namespace Skarn
