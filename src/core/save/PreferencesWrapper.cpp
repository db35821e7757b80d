/*
 * Stores bools through the integer calls of the platform's preferences, after checking the key.
 */
#include "core/save/PreferencesWrapper.h"

#include "core/helpers/StringHelpers.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

namespace Skarn::PreferencesWrapper {

bool GetBool(const std::string& key, bool defaultValue)
{
    if (!StringHelpers::IsValid(key))
        return defaultValue;
    // Any stored integer other than 0 reads as true, so 2 does too.
    return Platform::Current().Prefs().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SetBool(const std::string& key, bool value)
{
    if (StringHelpers::IsValid(key))
        Platform::Current().Prefs().SetInt(key, value ? 1 : 0);
}

void Save()
{
    // SetBool doesn't call this itself.
    Platform::Current().Prefs().Save();
}

} // namespace Skarn::PreferencesWrapper
