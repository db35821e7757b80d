#pragma once

#include <string>

/// Bools in the preference store, as 1 and 0. A blank key reads as the default and is never written.
namespace Skarn::PreferencesWrapper {

bool GetBool(const std::string& key, bool defaultValue = false);
void SetBool(const std::string& key, bool value);
void Save();

} // namespace Skarn::PreferencesWrapper
