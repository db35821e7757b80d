#pragma once

#include "ar/activation/ActivationPopups.h"
#include "ui/common/VisualEffect.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// What the popups of a scanned hero's card share: the portrait, and the way to the hero in the library.
class ScannedHeroPopup : public PopupBase, public IScannedHeroPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of popups")
    SKARN_WIDGET(Image, imageIcon)
    SKARN_WIDGET(Label, nameText)
    SKARN_WIDGET(VisualEffect, sparks)
    SKARN_WIDGET(Button, closeButton)
    SKARN_WIDGET(Button, goToHeroButton)
    SKARN_PROPERTY(QColor, classColor, ClassColor, Qt::transparent)

public:
    void Init(const std::string& charId, unsigned fragmentsAmount) override;

protected:
    ScannedHeroPopup();

    void OnShow() override;

    std::string m_charId;

private:
    void OnCloseBtnClick();
    void OnGoToHeroBtnClick();
};

/// The card has unlocked a hero.
class NewHeroPopup : public ScannedHeroPopup {
    Q_OBJECT
    QML_ELEMENT
};

/// The card of a hero that the player owns has brought fragments of its class.
class HeroFragmentsPopup : public ScannedHeroPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of popups")
    SKARN_WIDGET(Label, fragmentsText)
    SKARN_WIDGET(Image, fragmentIcon)
    SKARN_WIDGET(Label, fragmentAmount)

public:
    void Init(const std::string& charId, unsigned fragmentsAmount) override;
    void SetFragmentsName(std::string text) { fragmentsText.SetText(std::move(text)); }
};

/// Scanning cannot raise the hero's level cap any further.
class MaxLevelHeroPopup : public HeroFragmentsPopup {
    Q_OBJECT
    QML_ELEMENT
};

/// The hero has been scanned often enough to grow further.
class LevelUpHeroPopup : public HeroFragmentsPopup {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, levelText)

protected:
    void OnShow() override;
};

/// The hero is on its way to a higher level cap.
class TransitionLevelHeroPopup : public HeroFragmentsPopup {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, levelText)
    SKARN_WIDGET(Label, progressText)
    SKARN_WIDGET(Image, progressBar)

protected:
    void OnShow() override;
};

} // namespace Skarn
