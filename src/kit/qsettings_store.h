#pragma once

// The project-file library's settings store on the kit's user settings (QSettings "QRL" / "Borvane";
// a temporary folder in test mode).

#include "projectfile/settings_store.h"

namespace borvane::kit {

class QSettingsStore : public projectfile::SettingsStore {
 public:
  std::optional<std::string> get(const std::string& name) override;
  bool put(const std::string& name, const std::string& value) override;
};

}  // namespace borvane::kit
