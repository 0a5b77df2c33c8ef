#pragma once
// Reading the fields of a fixed-format text line.
//
// Usage:
//   using namespace borvane::format::literals;
//   RealField r = read_real(line, 1, "(ES24.14)"_ed);          // the field in columns 1..24
//   if (!r.ok()) report(describe_read_error(r.status, r.column));   // nothing stored
//   double params[8];
//   ReadOutcome o = read_reals(line, "(ES24.14)"_ed, params);  // 8 consecutive fields from column 1
//   RecordResult rec = read_record(line, *parse_format_list("(I3,T10,F7.2,A5)"));
//
// Rules:
// - A field is columns [start, start+w) (1-based); a line shorter than that reads as if padded with blanks;
//   one carriage return at the very end of the line is not part of it.
// - Blanks inside a numeric field are ignored; an all-blank field reads 0.
// - Iw: an optional sign and digits; a value outside the 32-bit range is an error.
// - F, ES, D and G fields (all read alike): an optional sign, digits with an optional point, an optional
//   exponent: "E" or "D" (either case) with an optional sign and digits, or a bare signed integer ("1.5+03").
//   Without a point the last d digits are decimals ("5" read with ES24.14 is 5E-14; "12345" with F7.2 is
//   123.45). A value beyond the double range is an error; one below it reads as 0 or a subnormal.
// - Any other character (a letter, an asterisk, "NaN", a second sign or point), a lone sign or point, and an
//   exponent without digits are errors that name the column (1-based, in the line) where they stand.
// - A zero reads as +0 whatever its sign. The conversion is exact (correctly rounded) and does not depend
//   on the C locale.
// - On error the value is 0 and must not be stored; the read functions never throw.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "format/edit_descriptor.h"

namespace borvane::format {

enum class ReadStatus {
  ok,
  bad_character,   // a character that cannot stand there (letter, asterisk, second sign or point)
  incomplete,      // a lone sign or point, an exponent without digits
  out_of_range,    // integer beyond 32 bits, real beyond the double range
  bad_descriptor,  // the descriptor is not of a kind this read takes, or the start column is below 1
};

template <typename T>
struct FieldResult {
  T value{};
  ReadStatus status = ReadStatus::ok;
  int column = 0;  // 1-based column of the error in the line; 0 when ok
  bool ok() const { return status == ReadStatus::ok; }
};
using IntegerField = FieldResult<std::int32_t>;
using RealField = FieldResult<double>;

struct [[nodiscard]] ReadOutcome {
  ReadStatus status = ReadStatus::ok;
  int column = 0;
  bool ok() const { return status == ReadStatus::ok; }
};

// One field starting at `start_column` (1-based), w = d.width. read_integer takes I; read_real takes F, ES,
// D and G.
IntegerField read_integer(std::string_view line, int start_column, const EditDescriptor& d);
RealField read_real(std::string_view line, int start_column, const EditDescriptor& d);
// `width` characters from `start_column`, padded with blanks past the end of the line (A with a width).
std::string read_text(std::string_view line, int start_column, int width);

// out.size() consecutive fields of the same descriptor from column 1 ("8 x ES24.14", "4 x I3"). `out` is
// written only when every field reads; otherwise it is left as it was.
ReadOutcome read_reals(std::string_view line, const EditDescriptor& d, std::span<double> out);
ReadOutcome read_integers(std::string_view line, const EditDescriptor& d, std::span<std::int32_t> out);

// A whole record by a descriptor list: I gives an int32, F/ES/D/G a double, Aw a text of w characters, a bare
// A the rest of the line from the cursor; Tn moves the cursor to column n. Reading stops at the first error
// (values then holds the fields before it).
using FieldValue = std::variant<std::int32_t, double, std::string>;
struct [[nodiscard]] RecordResult {
  std::vector<FieldValue> values;
  ReadStatus status = ReadStatus::ok;
  int column = 0;
  bool ok() const { return status == ReadStatus::ok; }
};
RecordResult read_record(std::string_view line, std::span<const EditDescriptor> descriptors);

// "column 12: invalid character" and the like, for messages and logs.
std::string describe_read_error(ReadStatus status, int column);

}  // namespace borvane::format
