#pragma once

#include "engine/widgets/Widgets.h"
#include "ui/counters/Counters.h"

namespace Skarn {

class UserProfileObject;

/// Shows the player's coins, from the first login on, and no number before; drawn by a Chip.
class CoinCounter : public DefaultCounter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CoinCounter(QObject* parent = nullptr, const char* name = "");

private:
    void Follow(UserProfileObject& profile);

    Subscription m_coinsChanged;
};

/// The player's avatar and name, which lead to the profile screen; drawn by ProfileButton.qml.
class ProfilePanel : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, profileImage)
    SKARN_WIDGET(Label, nicknameText)
    SKARN_WIDGET(Button, button)

public:
    explicit ProfilePanel(QObject* parent = nullptr, const char* name = "");

    /// Does nothing while the network is missing.
    static void TogglePanel();

private:
    void Follow(UserProfileObject& profile);
    void OnIconChanged(int index);
};

/// How many of all the heroes the player owns; nothing before the first login, when the cache is not open.
class CollectedCardsCountText : public Label {
    Q_OBJECT
    QML_ELEMENT

public:
    using Label::Label;

    void RefreshNumber();
};

} // namespace Skarn
