#pragma once
// Blank handling shared by the writers, the kit's conversions and the reports.
//
//   left_adjust("  24.00")          -> "24.00  "   (leading blanks moved to the end, length kept)
//   trim_trailing_blanks("ab  ")    -> "ab"
//   trim_trailing_blanks(left_adjust(field)) is how a formatted number is shown in a value text
//   ("  24.00" -> "24.00").
// Only the blank ' ' counts as a blank.

#include <string>
#include <string_view>

namespace borvane::format {

std::string left_adjust(std::string_view text);
std::string trim_trailing_blanks(std::string_view text);

}  // namespace borvane::format
