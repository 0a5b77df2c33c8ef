/*
 * Two blank helpers: one moves leading blanks behind the text at the same length, the other drops
 * trailing blanks.
 */
#include "format/text_util.h"

namespace borvane::format {

std::string left_adjust(std::string_view text) {
  std::size_t lead = text.find_first_not_of(' ');
  // Empty or all-blank text comes back unchanged.
  if (lead == std::string_view::npos) return std::string(text);
  std::string out(text.substr(lead));
  out.append(lead, ' ');
  return out;
}

std::string trim_trailing_blanks(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  // All-blank text yields an empty string.
  if (last == std::string_view::npos) return {};
  return std::string(text.substr(0, last + 1));
}

}  // namespace borvane::format
