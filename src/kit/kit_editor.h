#pragma once

// Editor windows of the kit: read-only rich text. Part of the kit (kit/kit.h);
// the conventions there apply: ids, texts, unknown ids.

#include <optional>
#include <string>

#include "kit/kit_program.h"

namespace borvane::kit {

// ---------------------------------------------------------------------------------------------------------
// Editor windows: read-only rich text. Positions are 1-based and count every character, CR and LF included;
// lines are text lines (CR LF, or a lone LF, ends one), never wrapped display lines.

struct EditorOptions {
  int font_code = 3;      // 3 "Arial", 4 "Courier New"
  int font_points = 8;
  bool wrap = true;
  bool semi_modeless = false;
};

int open_editor_window(const std::string& title, Size size, Rgb background, const EditorOptions& options = {});
bool editor_load_file(int window, const std::string& path);  // Latin-1 file; false when unreadable
void editor_put_text(int window, const std::string& text);   // replaces the whole text (Latin-1)
std::string editor_text(int window);
// Position of the first character of `line` (1-based); past the end = the last line.
int editor_line_position(int window, int line);
// Line that holds position `pos`; past the end = the last line.
int editor_position_line(int window, int pos);
void editor_insert_text(int window, int pos, const std::string& text);

// Unset attributes stay as they are.
struct TextFormat {
  std::optional<bool> bold;
  std::optional<bool> underline;
  std::optional<Rgb> colour;
  std::optional<Rgb> background;
};
// Formats positions first..last (inclusive, clipped to the text). On an empty range (first beyond the text)
// the format applies to the next insertion at `first`.
void editor_format(int window, int first, int last, const TextFormat& format);

}  // namespace borvane::kit
