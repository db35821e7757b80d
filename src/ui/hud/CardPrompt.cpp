/*
 * Chooses the prompt by the camera's name, taking an empty name to mean that there is no camera.
 */
#include "ui/hud/CardPrompt.h"

#include "core/localization/ScriptLocalization.h"
#include "engine/Translator.h"
#include "platform/Platform.h"
#include "platform/camera/CameraDevice.h"

namespace Skarn {

std::string CardPrompt()
{
    const bool hasCamera = !Platform::Current().Camera().Name().empty();
    return hasCamera ? ScriptLocalization::HUD_SCAN_CARD() : Translate("HUD_NO_CAMERA");
}

} // namespace Skarn
