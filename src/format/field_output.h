#pragma once
// Writing numbers and texts with an edit descriptor.
//
// Usage:
//   using namespace borvane::format::literals;
//   format_real(3.5e7, "(ES11.4)"_ed)        -> " 3.5000E+07"   (exactly w characters, right-justified)
//   format_real(100.0, "(F4.1)"_ed)          -> "****"          (too wide: w asterisks; text files)
//   format_integer(7, "(I2)"_ed)             -> " 7"
//   double_to_string(10000.0, "(F7.2)"_ed)   -> "**********"    (the kit's conversion: ten asterisks)
//   LineBuilder line; line.tab(3).integer(1, "(I2)"_ed).tab(11).text(name, "(A37)"_ed);  line.str()
//
// Rules of the numeric fields (every field is exactly w characters, right-justified):
// - Decimal rounding is exact on the binary value, ties to even, as printf does; a carry may add a digit
//   (9.96 in F4.1 is "10.0") or raise the exponent (9.99996 in ES11.4 is "1.0000E+01").
// - A minus sign only below zero (-0.0 writes as 0; -0.001 in F5.2 keeps it: "-0.00"); it counts in w.
// - Fw.d: the zero before the point only when the field has room for it (0.5 in F3.1 is "0.5", in F2.1 ".5").
// - ESw.d: one non-zero digit (0 for zero), the point, d decimals, "E", the exponent's sign and two digits;
//   an exponent beyond 99 drops the letter and takes three digits (1.0E+100 in ES8.2 is "1.00+100").
// - Dw.d: "0.", d digits (the first non-zero unless the value is 0), "D", sign and two digits (three without
//   the letter beyond 99); the 0 before the point only when there is room.
// - Gw.dEe: when the value rounded to d significant digits is 0 or lies in [0.1, 10^d), F editing in
//   w-(e+2) columns with d-k decimals (k digits before the point; zero: d-1) followed by e+2 blanks;
//   otherwise "0.", d digits, "E", sign and e exponent digits (asterisks when the exponent needs more).
// - Iw: 0 is "0". NaN and +-infinity: asterisks. A descriptor of the wrong kind (F for an integer, I for a
//   real, A or T for a number): asterisks, never a wrong-looking number.
// - A: the whole text as it is. Aw: the first w characters; a shorter text is filled with blanks on the
//   right (texts are held unpadded in memory; the blanks are the fixed-width text's own).
// A float argument converts to double exactly, so it is written from its own binary value. The output
// does not depend on the C locale (the point is always "."); every function is pure and thread-safe.

#include <cstdint>
#include <string>
#include <string_view>

#include "format/edit_descriptor.h"

namespace borvane::format {

// The field of w characters, or w asterisks when the value does not fit (text files, progress lines).
std::string format_integer(std::int64_t value, const EditDescriptor& d);
std::string format_real(double value, const EditDescriptor& d);
std::string format_text(std::string_view text, const EditDescriptor& d);

// The kit's conversion (IntegerToString, IDoubleToString: dialog and grid cells, report and picture
// texts): the same text as format_integer / format_real when the value fits, else kKitOverflowText
// whatever w (also for NaN, infinity and a descriptor of the wrong kind).
inline constexpr std::string_view kKitOverflowText = "**********";
std::string integer_to_string(std::int64_t value, const EditDescriptor& d);
std::string double_to_string(double value, const EditDescriptor& d);

// True when the value fits the descriptor (the writers above give no asterisks).
bool integer_fits(std::int64_t value, const EditDescriptor& d);
bool real_fits(double value, const EditDescriptor& d);

// Builds one line field by field. Each field goes at the cursor, overwriting what stands there and
// extending the line with blanks as needed; tab(n) (the Tn descriptor) moves the cursor to column n
// (1-based), forward or back. Columns no field covers are blanks.
class LineBuilder {
 public:
  LineBuilder& tab(int column);
  LineBuilder& text(std::string_view text);  // the text as it stands
  LineBuilder& text(std::string_view text, const EditDescriptor& d);
  LineBuilder& integer(std::int64_t value, const EditDescriptor& d);
  LineBuilder& real(double value, const EditDescriptor& d);
  // Applies a T descriptor (moves the cursor); any other kind is ignored.
  LineBuilder& apply(const EditDescriptor& tab_descriptor);

  int column() const { return static_cast<int>(cursor_) + 1; }  // where the next field starts
  const std::string& str() const { return line_; }

 private:
  std::string line_;
  std::size_t cursor_ = 0;
};

}  // namespace borvane::format
