#pragma once

// Number-to-text conversions of the kit's fields, grids and debug lines (Fortran edit descriptors,
// ten asterisks when a value does not fit).

#include <optional>
#include <string>
#include <string_view>

namespace borvane::kit::detail {

// The kit conversion: the value written with the descriptor ("(F9.2)", "(I11)", "(ES11.3)", "(G15.5E2)")
// into a 10-character field (15 for ES), "**********" on overflow. An unusable descriptor gives nullopt.
std::optional<std::string> kit_convert(double value, std::string_view descriptor);
std::optional<std::string> kit_convert_integer(int value, std::string_view descriptor);
// True when the descriptor parses.
bool descriptor_valid(std::string_view descriptor);

}  // namespace borvane::kit::detail
