#pragma once

#include <optional>
#include <string>

namespace borvane::projectfile {

// A store of named string values that survives between runs of the program (the user's settings).
// The recent-file list keeps its four paths here as "RecentFile1" ... "RecentFile4". The kit
// implements it on the platform's settings (user scope, organisation "QRL", application "Borvane");
// tests use an in-memory store.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The value stored under name, or std::nullopt when there is none (a value that exists but is
  // empty is an empty string, not nullopt).
  virtual std::optional<std::string> get(const std::string& name) = 0;

  // Stores value under name; false when the store could not write it.
  virtual bool put(const std::string& name, const std::string& value) = 0;
};

}  // namespace borvane::projectfile
