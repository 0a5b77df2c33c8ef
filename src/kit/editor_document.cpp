/*
 * Keeps an editor's text and a parallel vector of per-character formats the same length, and maps
 * between 1-based positions and lines. Every line query rebuilds the line starts from the text.
 * Insert gives new text the format of the character before it. A format change aimed past the end
 * is held as pending and applied to the next insertion at that position.
 */
#include "kit/editor_document.h"

#include <algorithm>

namespace borvane::kit {

void FormatChange::apply_to(CharFormat& f) const {
  if (bold) f.bold = *bold;
  if (underline) f.underline = *underline;
  if (colour) f.colour = *colour;
  if (background) f.background = *background;
}

void EditorDocument::set_text(const std::string& text) {
  text_ = text;
  formats_.assign(text_.size(), CharFormat{});
  pending_.reset();
}

std::vector<int> EditorDocument::line_starts() const {
  std::vector<int> starts{1};
  const int n = length();
  for (int i = 0; i < n; ++i) {
    const char c = text_[static_cast<size_t>(i)];
    if (c == '\r') {
      // A CR LF pair skips its LF, so it gives one line start. i + 2 turns the 0-based index of
      // the break's last character into the 1-based position after it. For "a\r\nb": CR at 1, LF
      // at 2, the new start is 4.
      if (i + 1 < n && text_[static_cast<size_t>(i) + 1] == '\n') ++i;
      starts.push_back(i + 2);
    } else if (c == '\n') {
      starts.push_back(i + 2);
    }
  }
  return starts;
}

int EditorDocument::line_count() const { return static_cast<int>(line_starts().size()); }

int EditorDocument::line_position(int line) const {
  const auto starts = line_starts();
  if (line < 1) line = 1;
  if (line > static_cast<int>(starts.size())) line = static_cast<int>(starts.size());
  return starts[static_cast<size_t>(line) - 1];
}

int EditorDocument::position_line(int pos) const {
  const auto starts = line_starts();
  if (pos < 1) return 1;
  // The last start not after pos.
  const auto it = std::upper_bound(starts.begin(), starts.end(), pos);
  return static_cast<int>(it - starts.begin());
}

void EditorDocument::insert(int pos, const std::string& text) {
  if (pos < 1) pos = 1;
  if (pos > length() + 1) pos = length() + 1;
  // At position 1 there is no character before, so the text takes the default format.
  CharFormat f = pos > 1 ? formats_[static_cast<size_t>(pos) - 2] : CharFormat{};
  if (pending_ && pending_->first == pos) {
    pending_->second.apply_to(f);
    pending_.reset();
  }
  const auto at = static_cast<size_t>(pos) - 1;
  text_.insert(at, text);
  formats_.insert(formats_.begin() + static_cast<std::ptrdiff_t>(at), text.size(), f);
  // A pending change further on moves with the text inserted before it.
  if (pending_ && pending_->first > pos) pending_->first += static_cast<int>(text.size());
}

void EditorDocument::format(int first, int last, const FormatChange& change) {
  if (first < 1) first = 1;
  // Positions 1..length exist. Beyond them nothing can be formatted, so the change is stored
  // (replacing any earlier one) for insert to apply.
  if (first > length()) {
    pending_ = std::make_pair(first, change);
    return;
  }
  last = std::min(last, length());
  for (int p = first; p <= last; ++p) change.apply_to(formats_[static_cast<size_t>(p) - 1]);
}

CharFormat EditorDocument::format_at(int pos) const {
  if (pos < 1 || pos > length()) return CharFormat{};
  return formats_[static_cast<size_t>(pos) - 1];
}

}  // namespace borvane::kit
