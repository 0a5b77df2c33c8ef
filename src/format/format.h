#pragma once
// The format library: Fortran-style edit descriptors, writing and reading fields of text lines.
//
//   using namespace borvane::format;
//   using namespace borvane::format::literals;
//   auto d = parse_edit_descriptor("(F13.2)");          // optional; nullopt for unknown text
//   std::string s = format_real(2.5, "(F7.2)"_ed);      // "   2.50"; w asterisks when too wide
//   std::string k = double_to_string(1e9, "(F12.2)"_ed);// kit conversion: "**********" when too wide
//   std::string v = trim_trailing_blanks(left_adjust(k));  // "24.00", no blanks
//   RealField r = read_real(line, 25, "(ES24.14)"_ed);  // second field of the line; r.ok(), r.column
//
// edit_descriptor.h: the descriptors and their parsing; field_output.h: writers, the kit conversion and
// the line builder (Tn); field_input.h: field and record readers; text_util.h: blank handling.

#include "format/edit_descriptor.h"
#include "format/field_input.h"
#include "format/field_output.h"
#include "format/text_util.h"
