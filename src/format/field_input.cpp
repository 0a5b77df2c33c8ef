/*
 * Reads integer, real and text fields from fixed-column lines: one at a time, as runs of one
 * descriptor, or as a whole record driven by a descriptor list. read_integer and read_real are
 * small state machines that skip blanks, report the first bad column and never throw. read_real
 * collects the mantissa digits and a decimal scale, then hands the rebuilt text to std::from_chars
 * for a correctly rounded value. read_fields and read_record place fields side by side by width on
 * top of these, and describe_read_error turns a status and column into a message.
 */
#include "format/field_input.h"

#include <algorithm>
#include <charconv>

namespace borvane::format {

namespace {

std::string_view without_carriage_return(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The characters of the field that lie inside the line (the rest would be padding blanks).
std::string_view field_text(std::string_view line, int start_column, int width) {
  // start_column is at least 1 here, because every caller in this file checks or clamps it. A
  // field starting past the line end is empty and reads as all blank, and substr clips a field
  // that runs past the end.
  std::size_t begin = static_cast<std::size_t>(start_column - 1);
  if (begin >= line.size()) return {};
  return line.substr(begin, static_cast<std::size_t>(width));
}

bool is_real_kind(DescriptorKind k) {
  return k == DescriptorKind::fixed || k == DescriptorKind::scientific || k == DescriptorKind::double_exp ||
         k == DescriptorKind::general;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

template <typename T>
FieldResult<T> failure(ReadStatus status, int column) {
  FieldResult<T> r;
  r.status = status;
  r.column = column;
  return r;
}

// Exponents are accumulated only this far: anything larger is out of the double range anyway.
constexpr int kExponentCap = 1000000;

}  // namespace

IntegerField read_integer(std::string_view line, int start_column, const EditDescriptor& d) {
  if (d.kind != DescriptorKind::integer || start_column < 1)
    return failure<std::int32_t>(ReadStatus::bad_descriptor, start_column < 1 ? 1 : start_column);
  std::string_view f = field_text(without_carriage_return(line), start_column, d.width);
  // start means nothing but blanks so far, after_sign means a sign with no digit yet, and digits
  // means at least one digit.
  enum { start, after_sign, digits } state = start;
  bool negative = false;
  std::int64_t value = 0;
  int last_column = start_column;
  for (std::size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    int column = start_column + static_cast<int>(i);
    if (c == ' ') continue;
    last_column = column;
    if ((c == '+' || c == '-') && state == start) {
      negative = c == '-';
      state = after_sign;
    } else if (is_digit(c)) {
      value = value * 10 + (c - '0');
      // The bound is checked after each digit, so value never grows far past 2^31. The sign always
      // comes before the digits, so the minus allows exactly one more: "-2147483648" reads and
      // "2147483648" is out_of_range.
      if (value > (negative ? 2147483648LL : 2147483647LL))
        return failure<std::int32_t>(ReadStatus::out_of_range, column);
      state = digits;
    } else {
      return failure<std::int32_t>(ReadStatus::bad_character, column);
    }
  }
  // An all-blank field ends in start and reads 0. A lone sign is incomplete and names the sign's
  // column, the last non-blank one.
  if (state == after_sign) return failure<std::int32_t>(ReadStatus::incomplete, last_column);
  IntegerField r;
  r.value = static_cast<std::int32_t>(negative ? -value : value);
  return r;
}

RealField read_real(std::string_view line, int start_column, const EditDescriptor& d) {
  if (!is_real_kind(d.kind) || start_column < 1)
    return failure<double>(ReadStatus::bad_descriptor, start_column < 1 ? 1 : start_column);
  std::string_view f = field_text(without_carriage_return(line), start_column, d.width);
  enum { start, after_sign, mantissa, after_letter, after_exp_sign, exp_digits } state = start;
  bool negative = false;
  bool point = false;
  bool exp_negative = false;
  std::string digits;  // every mantissa digit, leading zeros included (at most 100)
  int fraction_digits = 0;
  int exponent = 0;
  int last_column = start_column;
  for (std::size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    int column = start_column + static_cast<int>(i);
    if (c == ' ') continue;
    last_column = column;
    const bool sign = c == '+' || c == '-';
    const bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd';
    switch (state) {
      case start:
      case after_sign:
        // A sign is the mantissa sign only as the first non-blank character; later, in mantissa
        // state, a sign starts an exponent, as in "1.5+03".
        if (sign && state == start) {
          negative = c == '-';
          state = after_sign;
          continue;
        }
        [[fallthrough]];
      case mantissa:
        if (is_digit(c)) {
          digits += c;
          if (point) ++fraction_digits;
          state = mantissa;
        } else if (c == '.' && !point) {
          point = true;
          state = mantissa;
        } else if ((letter || sign) && state == mantissa && !digits.empty()) {
          if (sign) exp_negative = c == '-';
          state = sign ? after_exp_sign : after_letter;
        } else {
          return failure<double>(ReadStatus::bad_character, column);
        }
        break;
      case after_letter:
        if (sign) {
          exp_negative = c == '-';
          state = after_exp_sign;
          break;
        }
        [[fallthrough]];
      case after_exp_sign:
      case exp_digits:
        if (!is_digit(c)) return failure<double>(ReadStatus::bad_character, column);
        // Digits past kExponentCap are dropped. The exponent stays within int and still lies far
        // beyond the double range, so from_chars reports it as out of range.
        if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
        state = exp_digits;
        break;
    }
  }
  if (state == start) return RealField{};  // all blank
  // digits.empty() catches a lone point such as "." or "-.", which ends in mantissa state without
  // a digit.
  if (state == after_sign || state == after_letter || state == after_exp_sign || digits.empty())
    return failure<double>(ReadStatus::incomplete, last_column);

  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return RealField{};  // zero (a minus sign is dropped)
  std::string significant = digits.substr(first);
  // value = significant x 10^scale; without a point the last d digits are decimals.
  const int scale = (exp_negative ? -exponent : exponent) - (point ? fraction_digits : d.decimals);
  const int magnitude = static_cast<int>(significant.size()) + scale;  // value < 10^magnitude
  // Leading zeros are stripped, so the text holds at most the significant digits; from_chars does
  // not depend on the locale.
  std::string text = significant + "e" + std::to_string(scale);
  double value = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // When magnitude is above 0 the value is at least 1, so the range error is an overflow;
    // otherwise the value lies below the subnormals and reads 0.
    if (magnitude > 0) return failure<double>(ReadStatus::out_of_range, start_column);
    value = 0;  // below the smallest subnormal
  } else if (r.ec != std::errc()) {
    return failure<double>(ReadStatus::bad_character, start_column);  // cannot happen: text is well formed
  }
  RealField out;
  out.value = negative && value != 0 ? -value : value;  // a zero reads as +0, also after an underflow
  return out;
}

// A start below 1 or a negative width is clamped rather than reported; the result always has
// exactly width characters.
std::string read_text(std::string_view line, int start_column, int width) {
  if (start_column < 1) start_column = 1;
  if (width < 0) width = 0;
  std::string out(field_text(without_carriage_return(line), start_column, width));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

namespace {

// Reads out.size() consecutive fields of descriptor d with read_one into scratch, and stores them
// only when every field reads: a bad field leaves out as it was.
template <typename T, typename ReadOne>
ReadOutcome read_fields(std::string_view line, const EditDescriptor& d, std::span<T> out, ReadOne read_one) {
  std::vector<T> values(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Field i starts at column 1 + i*w: with ES24.14 the third field starts in column 49.
    const auto r = read_one(line, 1 + static_cast<int>(i) * d.width, d);
    if (!r.ok()) return {r.status, r.column};
    values[i] = r.value;
  }
  std::copy(values.begin(), values.end(), out.begin());
  return {};
}

}  // namespace

ReadOutcome read_reals(std::string_view line, const EditDescriptor& d, std::span<double> out) {
  return read_fields(line, d, out, read_real);
}

ReadOutcome read_integers(std::string_view line, const EditDescriptor& d, std::span<std::int32_t> out) {
  return read_fields(line, d, out, read_integer);
}

RecordResult read_record(std::string_view line, std::span<const EditDescriptor> descriptors) {
  line = without_carriage_return(line);
  RecordResult result;
  // cursor is the 1-based column where the next field starts.
  int cursor = 1;
  // Stores a numeric field and moves past it; on a bad field records where and why.
  auto take = [&](const auto& field, const EditDescriptor& d) {
    if (!field.ok()) {
      result.status = field.status;
      result.column = field.column;
      return false;
    }
    result.values.emplace_back(field.value);
    cursor += d.width;
    return true;
  };
  for (const EditDescriptor& d : descriptors) {
    switch (d.kind) {
      // Tn sets the cursor absolutely, so it may move backwards and read the same columns again.
      case DescriptorKind::tab: cursor = d.width; break;
      case DescriptorKind::integer:
        if (!take(read_integer(line, cursor, d), d)) return result;
        break;
      case DescriptorKind::text:
        if (d.width > 0) {
          result.values.emplace_back(read_text(line, cursor, d.width));
          cursor += d.width;
        } else {
          // A bare A takes everything from the cursor to the line end, or nothing if the cursor is
          // past it. It leaves the cursor just past the line end, never moving it backwards.
          std::size_t begin = static_cast<std::size_t>(cursor - 1);
          result.values.emplace_back(std::string(begin < line.size() ? line.substr(begin) : std::string_view{}));
          cursor = static_cast<int>(line.size()) + 1 > cursor ? static_cast<int>(line.size()) + 1 : cursor;
        }
        break;
      // The remaining kinds, F, ES, D and G, are all read as reals.
      default:
        if (!take(read_real(line, cursor, d), d)) return result;
        break;
    }
  }
  return result;
}

std::string describe_read_error(ReadStatus status, int column) {
  const char* what = "no error";
  switch (status) {
    case ReadStatus::ok: break;
    case ReadStatus::bad_character: what = "invalid character"; break;
    case ReadStatus::incomplete: what = "incomplete number"; break;
    case ReadStatus::out_of_range: what = "number out of range"; break;
    case ReadStatus::bad_descriptor: what = "edit descriptor does not fit the field"; break;
  }
  return "column " + std::to_string(column) + ": " + what;
}

}  // namespace borvane::format
