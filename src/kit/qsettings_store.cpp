/*
 * Backs the project-file settings store with the kit's settings: reads come from user scope,
 * writes go to settings_put.
 */
#include "kit/qsettings_store.h"

#include "kit/kit.h"

namespace borvane::kit {

std::optional<std::string> QSettingsStore::get(const std::string& name) {
  return settings_get(SettingsScope::user, name);
}

bool QSettingsStore::put(const std::string& name, const std::string& value) { return settings_put(name, value); }

}  // namespace borvane::kit
