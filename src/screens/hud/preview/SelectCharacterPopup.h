#pragma once

#include "ar/stand/StandBattleField.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// A hero, or a booster, that can be put on the stand.
class SelectCharItem : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its popup")
    /// The raw id.
    SKARN_WIDGET(Label, charTitle)
    SKARN_WIDGET(Label, nameText)
    SKARN_WIDGET(Image, portrait)
    SKARN_PROPERTY(bool, isSelect, IsSelect, false)

public:
    SelectCharItem(const std::string& cardId, bool isBoost);

    const std::string& CardId() const { return charTitle.Text(); }
    bool IsBoost() const { return m_isBoost; }

private:
    bool m_isBoost;
};

/// Offers every hero for the stand. Whoever opened it hides it, once the choice is accepted.
class SelectCharacterPopup : public PopupBase, public ICharacterSelector {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(SelectCharItem, selectCharItems)
    SKARN_WIDGET(Button, selectButton)

public:
    SelectCharacterPopup();

    void Show() override;
    SelectCharItem& CreateCharItem(const std::string& charId) { return CreateItem(charId, false); }
    SelectCharItem& CreateBoostItem(const std::string& boostId) { return CreateItem(boostId, true); }

    std::function<void(const std::string& boostId)> OnSelectBooster;

protected:
    void OnHide() override;

private:
    void FillScroll();
    SelectCharItem& CreateItem(const std::string& cardId, bool isBoost);
    void Select(SelectCharItem* item);
    void OnSelectBtnClick();

    SelectCharItem* m_selectedChar = nullptr;
};

} // namespace Skarn
