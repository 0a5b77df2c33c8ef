/*
 * Builds one row of the progress table by joining seven fixed-width fields, 4 + 8 + 11 + 10 + 12 +
 * 14 + 14 = 73 characters, in the order of kProgressHeader's column titles.
 */
#include "axialfe/solver/progress_lines.h"

#include "format/format.h"

namespace borvane::axialfe {

std::string progress_line(std::int32_t step, std::int32_t iteration, double ratio,
                          double load_factor, double head_displacement, double head_force,
                          double arc_length) {
  using namespace format::literals;
  std::string line = format::format_integer(step, "(I4)"_ed);
  line += format::format_integer(iteration, "(I8)"_ed);
  line += format::format_real(ratio, "(D11.1)"_ed);
  line += format::format_real(load_factor, "(F10.5)"_ed);
  line += format::format_real(head_displacement, "(F12.4)"_ed);
  line += format::format_real(head_force, "(F14.3)"_ed);
  line += format::format_real(arc_length, "(F14.7)"_ed);
  return line;
}

}  // namespace borvane::axialfe
