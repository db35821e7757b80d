/*
 * Fills a fighter's icon and forwards clicks on its inner button as OnClick, with the id and side
 * last given to Setup.
 */
#include "ui/common/FighterIcon.h"

#include "data/tables/SkarnSettings.h"

namespace Skarn {

FighterIcon::FighterIcon(QObject* parent, const char* name)
    : Widget(parent, name)
{
    iconBtn.OnClick.Add(this, [this] {
        if (Active())
            OnClick.Raise(m_charId, m_isRight);
    });
}

void FighterIcon::Setup(QColor color, std::string charId, int level, EPlayerTeam team, bool isRight)
{
    m_charId = std::move(charId);
    m_team = team;
    m_isRight = isRight;
    SetColor(color);
    // Takes the member, since charId has been moved from by now.
    SetIcon(m_charId);
    fighterLevelText.SetText(std::to_string(level));
}

void FighterIcon::SetIcon(const std::string& charId)
{
    const SkarnSettings* settings = SkarnSettings::Instance();
    const std::string portrait = settings ? settings->CharactersSettings().GetCharacterIcon(charId) : std::string();
    // Missing settings count as no portrait too, so the picture shown stays.
    if (!portrait.empty())
        iconImage.SetPicture(portrait);
}

} // namespace Skarn
