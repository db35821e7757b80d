/*
 * Reads the shipped settings in two steps: Load lets the mapper fill the fields through MapJson,
 * then completes the web addresses, because the server's address is known only at run time.
 * Nothing is returned before both steps are done.
 */
#include "app/ApplicationSettings.h"

#include "core/helpers/JsonMapper.h"
#include "engine/Assets.h"
#include "platform/storage/Files.h"

namespace Skarn {
namespace {

// The colour travels as text that keeps its alpha: opaque red goes to the mapper as "#ffff0000".
// If the mapper leaves the text alone, the same colour comes back.
void MapColor(JsonMapper& json, const char* key, QColor& color)
{
    std::string name = color.name(QColor::HexArgb).toStdString();
    json(key, name);
    color = QColor(name.c_str());
}

} // namespace

ApplicationSettings ApplicationSettings::Load(const std::string& serverUrl)
{
    const std::filesystem::path file = Assets::ContentFolder() / "settings/Application.json";
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw std::runtime_error("Can't read " + file.string());

    auto settings = FromJsonText<ApplicationSettings>(*text);
    GameManagerSettings& game = settings.game;
    for (std::string* url : {&game.urlFeedbackForm, &game.urlGoogleApp, &game.urlPrivacyPolicy}) {
        if (url->starts_with('/'))
            url->insert(0, serverUrl);
    }
    return settings;
}

void ApplicationSettings::MapJson(JsonMapper& json)
{
    MapColor(json, "myColor", game.myColor);
    MapColor(json, "enemyColor", game.enemyColor);
    json("urlFeedbackForm", game.urlFeedbackForm);
    json("urlGoogleApp", game.urlGoogleApp);
    json("urlPrivacyPolicy", game.urlPrivacyPolicy);
    json("rateUsFirstDelay", game.rateUsFirstDelay);
    json("rateUsSecondDelay", game.rateUsSecondDelay);
    json("disableLoadSceneFromBudnle", switches.disableLoadSceneFromBudnle);
    json("disableRandomActionsExecutor", switches.disableRandomActionsExecutor);
    json("enableDebugButtonsHUD", switches.enableDebugButtonsHUD);
    json("isPreviewWithoutAr", switches.isPreviewWithoutAr);
}

} // namespace Skarn
