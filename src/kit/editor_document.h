#pragma once

// The text model behind an editor window, free of Qt: the text exactly as given (CR LF kept), with a
// character format per character. Positions are 1-based and count every character, CR and LF included.
// Lines are text lines: CR LF, a lone CR or a lone LF ends one; the line after the last break (possibly
// empty) is the last line.

#include <optional>
#include <string>
#include <vector>

namespace borvane::kit {

struct CharFormat {
  bool bold = false;
  bool underline = false;
  std::optional<int> colour;      // packed RGB; nullopt = the editor's default
  std::optional<int> background;  // packed RGB; nullopt = none
  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

struct FormatChange {
  std::optional<bool> bold;
  std::optional<bool> underline;
  std::optional<int> colour;
  std::optional<int> background;
  void apply_to(CharFormat& f) const;
};

class EditorDocument {
 public:
  void set_text(const std::string& text);  // replaces everything, default format
  const std::string& text() const { return text_; }
  int length() const { return static_cast<int>(text_.size()); }
  int line_count() const;
  // First position of a line; a line past the end gives the last line's.
  int line_position(int line) const;
  // Line holding a position; past the end (or below 1) gives the last (first) line.
  int position_line(int pos) const;
  // Inserts at pos (1..length+1; beyond that, at the end). The text takes the format of the character
  // before it, then a pending format set at this position.
  void insert(int pos, const std::string& text);
  // Applies a change to positions first..last, clipped to the text; when no text lies there, the change is
  // kept for the next insertion at `first`.
  void format(int first, int last, const FormatChange& change);
  CharFormat format_at(int pos) const;
  const std::vector<CharFormat>& formats() const { return formats_; }

 private:
  std::string text_;
  std::vector<CharFormat> formats_;
  std::optional<std::pair<int, FormatChange>> pending_;
  std::vector<int> line_starts() const;
};

}  // namespace borvane::kit
