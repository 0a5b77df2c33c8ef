#include "projectfile/recent_files.h"

#include <algorithm>

#include "projectfile/byte_codec.h"

namespace borvane::projectfile {

std::string recent_file_value_name(int k) { return "RecentFile" + std::to_string(k); }

void update_recent_files(model::RecentFiles& recent, const std::string& path, SettingsStore& store) {
  recent.file_count = model::kRecentFiles;
  const std::string_view wanted = trim_trailing_blanks(path);
  int match = model::kRecentFiles - 1;  // no match: the last slot drops out
  for (int i = 0; i < model::kRecentFiles; ++i) {
    if (trim_trailing_blanks(recent.paths[i]) == wanted) {
      match = i;
      break;
    }
  }
  // Slots before the match move down by one; the path takes slot 1.
  for (int i = match; i > 0; --i) recent.paths[i] = std::move(recent.paths[i - 1]);
  // The path is kept as saved: a name may end in blanks, and the entry must open that file again.
  recent.paths[0] = path;
  for (int i = 0; i < model::kRecentFiles; ++i) store.put(recent_file_value_name(i + 1), recent.paths[i]);
}

void read_recent_files(model::RecentFiles& recent, SettingsStore& store) {
  recent.file_count = 0;
  for (int k = 1; k <= model::kRecentFiles; ++k) {
    const std::string name = recent_file_value_name(k);
    std::optional<std::string> value = store.get(name);
    if (value) {
      recent.paths[k - 1] = std::move(*value);
      ++recent.file_count;
    } else {
      recent.paths[k - 1].clear();
      store.put(name, "");
    }
  }
}

namespace {

std::string menu_text(int k, const std::string& path) {
  std::string text = "&" + std::to_string(k) + " ";
  for (char c : trim_trailing_blanks(path)) {
    text.push_back(c);
    if (c == '&') text.push_back('&');
  }
  return text;
}

}  // namespace

RecentMenuState recent_menu_state(const model::RecentFiles& recent) {
  RecentMenuState state;
  const int count = std::clamp(recent.file_count, 0, model::kRecentFiles);
  if (count == 0) return state;
  state.submenu_enabled = true;
  state.set_checks = true;
  for (int i = 0; i < count; ++i) state.item_text[i] = menu_text(i + 1, recent.paths[i]);
  return state;
}

}  // namespace borvane::projectfile
