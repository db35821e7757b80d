/*
 * Lists characters as buttons and reports the one the player confirms. Show fills an empty list
 * and clears the selection; a click on an item goes through Select, which moves the highlight and
 * switches the confirm button. OnSelectBtnClick then passes the id to the callback for a booster
 * or for a character, and calls the close callback after it.
 */
#include "screens/hud/preview/SelectCharacterPopup.h"

#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"

namespace Skarn {

SelectCharItem::SelectCharItem(const std::string& cardId, bool isBoost)
    : m_isBoost(isBoost)
{
    SetName(cardId);
    // This label is also where the id is kept: CardId() reads its text back.
    charTitle.SetText(cardId);
    if (isBoost)
        return;

    const CharactersSettings& characters = SkarnSettings::Instance()->CharactersSettings();
    // The settings are captured by reference and have to outlive the item.
    nameText.BindText([&characters, cardId] { return characters.GetCharacterName(cardId); });
    portrait.SetPicture(characters.GetCharacterIcon(cardId));
    SetTint(characters.GetClassColor(cardId));
}

SelectCharacterPopup::SelectCharacterPopup()
{
    selectButton.OnClick.Add(this, &SelectCharacterPopup::OnSelectBtnClick);
}

void SelectCharacterPopup::Show()
{
    // A second entry on the popup stack would let the back key dismiss a choice that has to be made.
    if (!IsShowed())
        PopupBase::Show();
    FillScroll();
    Select(nullptr);
}

void SelectCharacterPopup::OnHide()
{
    PopupBase::OnHide();
    PlaySfx(ESfxType::Click);
}

void SelectCharacterPopup::FillScroll()
{
    // Any item counts, so a list that already holds boosters gets no heroes here.
    if (!selectCharItems.IsEmpty())
        return;
    for (const std::string& charId : SkarnSettings::Instance()->CharactersSettings().GetAllCharsIds())
        CreateCharItem(charId);
}

SelectCharItem& SelectCharacterPopup::CreateItem(const std::string& cardId, bool isBoost)
{
    SelectCharItem& item = selectCharItems.Add(cardId, isBoost);
    item.OnClick.Add(this, [this, &item] {
        PlaySfx(ESfxType::Click);
        Select(&item);
    });
    return item;
}

void SelectCharacterPopup::Select(SelectCharItem* item)
{
    // Unmarked first, so that a second click on the same item leaves it marked.
    if (m_selectedChar)
        m_selectedChar->SetIsSelect(false);
    m_selectedChar = item;
    if (item)
        item->SetIsSelect(true);
    selectButton.SetInteractable(item != nullptr);
}

void SelectCharacterPopup::OnSelectBtnClick()
{
    if (!m_selectedChar)
        return;

    // Copies: the receiver may open this popup again, for the other side of the stand.
    const auto onSelect = m_selectedChar->IsBoost() ? OnSelectBooster : OnSelectCharacter;
    const CloseCallback onClose = onClosePopupAction;
    if (onSelect)
        onSelect(m_selectedChar->CardId());
    if (onClose)
        onClose(EBtnClicked::SecondBtn);
}

} // namespace Skarn
