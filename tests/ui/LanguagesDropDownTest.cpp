/*
 * Drives the language list through clicks on its own buttons and checks that the list's state, the
 * saved language, the translated texts and the button captions agree after one switch from English
 * to Russian.
 */
#include "ui/common/LanguagesDropDown.h"

#include "core/save/GameData.h"
#include "engine/Assets.h"
#include "engine/Translator.h"
#include "tests/support/PlatformTest.h"

namespace Skarn {
namespace {

using LanguageChoice = PlatformTest;

TEST_F(LanguageChoice, SwitchesTheGameAndSwapsTheButtons)
{
    Translator::Current().LoadFolder(Assets::ContentFolder() / "texts");
    GameData::Create().SetLanguage(ELanguage::Eng);
    LanguagesDropDown dropDown;
    LanguageDropDownButton& second = dropDown.languageButtons.At(1);

    dropDown.mainLangButton.click();
    // Half way in: 0.15 seconds are too few for the list to count as shown, while the 0.3 reached
    // below are enough.
    StepSeconds(0.15f);
    dropDown.mainLangButton.click(); // Ignored while the list is moving.
    EXPECT_FALSE(dropDown.IsShow());
    StepSeconds(0.15f);
    EXPECT_TRUE(dropDown.IsShow());
    EXPECT_FLOAT_EQ(second.Scale(), 1);

    second.click();
    EXPECT_EQ(GameData::Instance()->Language(), ELanguage::Rus);
    EXPECT_EQ(Translate("PUP_BTN_YES"), "Да");
    EXPECT_EQ(dropDown.mainLangButton.languageName.Text(), "Русский");
    EXPECT_EQ(second.Language(), ELanguage::Eng);
    EXPECT_FALSE(second.Active());
    EXPECT_FALSE(dropDown.IsShow());
}

} // namespace
} // namespace Skarn
