/*
 * Formats integers, reals and text into fixed-width fields in Fortran style, and assembles them
 * into lines. Each real kind has its own builder, which returns nullopt when the value does not
 * fit. On nullopt the format_ functions fill the field with asterisks, the _to_string functions
 * give kKitOverflowText, and the _fits functions only report whether it fits. Digits come from
 * std::to_chars, so they are correctly rounded and do not depend on the locale. LineBuilder writes
 * formatted pieces at a cursor into a growing line, overwriting what is already there.
 */
#include "format/field_output.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace borvane::format {

namespace {

// Room for the widest fixed-point text of a double (309 integer digits) and 100 decimals.
constexpr std::size_t kBufferSize = 512;

// A width below 1 still gives one asterisk, so the overflow shows.
std::string asterisks(int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 1), '*'); }

std::string right_justify(const std::string& body, int width) {
  // Callers pass a body no longer than width; the body is preceded by width minus its length
  // blanks.
  return std::string(static_cast<std::size_t>(width) - body.size(), ' ') + body;
}

// The digits of |value| rounded to `significant` digits and the decimal exponent x of the first digit
// (value ~ d.ddd x 10^x), by the exact conversion of the standard library (the same digits as printf).
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits significant_digits(double magnitude, int significant) {
  char buf[kBufferSize];
  // A precision of significant - 1 leaves exactly significant mantissa digits: 1234.5 with 3 gives
  // "1.23e+03", so the digits are "123" and the exponent is 3.
  auto r = std::to_chars(buf, buf + kBufferSize, magnitude, std::chars_format::scientific, significant - 1);
  std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  std::size_t e = s.find('e');
  Digits out;
  for (char c : s.substr(0, e))
    if (c != '.') out.digits += c;
  std::string_view ex = s.substr(e + 1);
  int sign = ex[0] == '-' ? -1 : 1;
  int x = 0;
  std::from_chars(ex.data() + 1, ex.data() + ex.size(), x);
  out.exponent = sign * x;
  return out;
}

// The exponent part of ES and D: letter, sign and two digits, or sign and three digits beyond 99.
std::string exponent_text(int exponent, char letter) {
  int a = std::abs(exponent);
  std::string digits = std::to_string(a);
  std::string sign = exponent < 0 ? "-" : "+";
  // Example: exponent 5 gives "E+05", while -123 gives "-123", dropping the letter to keep four
  // characters.
  if (a <= 99) return std::string(1, letter) + sign + (a < 10 ? "0" : "") + digits;
  return sign + digits;
}

// Places a body that starts with "0." (after the sign) into w columns, dropping that zero when only
// that makes it fit. A body of "0." alone keeps its zero (a lone point reads as no number), so it
// does not fit one column, as F1.0 of 0 does not.
std::optional<std::string> fit_with_optional_zero(const std::string& sign, const std::string& unsigned_body,
                                                  bool zero_optional, int width) {
  std::string body = sign + unsigned_body;
  if (body.size() <= static_cast<std::size_t>(width)) return right_justify(body, width);
  // Example: F5.3 of -0.25 builds "-0.250", six characters; dropping the zero gives "-.250", which
  // fits five.
  if (zero_optional && unsigned_body.size() > 2 && unsigned_body[0] == '0' && unsigned_body[1] == '.' &&
      body.size() - 1 <= static_cast<std::size_t>(width))
    return right_justify(sign + unsigned_body.substr(1), width);
  return std::nullopt;
}

std::optional<std::string> fixed_field(double value, int width, int decimals) {
  if (std::fabs(value) >= 1e100) return std::nullopt;  // never fits 100 columns
  char buf[kBufferSize];
  auto r = std::to_chars(buf, buf + kBufferSize, std::fabs(value), std::chars_format::fixed, decimals);
  std::string s(buf, r.ptr);
  if (decimals == 0) s += '.';  // F editing always shows the point
  // A negative value that rounds to zero keeps its minus sign: -0.001 in F5.2 gives "-0.00".
  return fit_with_optional_zero(value < 0 ? "-" : "", s, decimals > 0, width);
}

std::optional<std::string> scientific_field(double value, int width, int decimals) {
  // decimals + 1 significant digits give one digit before the point and decimals after it: 1234.5
  // in ES11.4 gives "1.2345E+03", right-justified in 11 columns.
  Digits g = significant_digits(std::fabs(value), decimals + 1);
  std::string body = value < 0 ? "-" : "";
  body += g.digits[0];
  body += '.';
  body += g.digits.substr(1);
  body += exponent_text(value == 0 ? 0 : g.exponent, 'E');
  if (body.size() > static_cast<std::size_t>(width)) return std::nullopt;
  return right_justify(body, width);
}

std::optional<std::string> double_exp_field(double value, int width, int decimals) {
  // Zero shows d zeros with exponent 0. Any other value shows its d significant digits after "0.",
  // which puts the exponent one above the scientific one: 1234.5 in D11.1 gives "0.1D+04".
  std::string digits(static_cast<std::size_t>(decimals), '0');
  int exponent = 0;
  if (value != 0) {
    Digits g = significant_digits(std::fabs(value), decimals);
    digits = g.digits;
    exponent = g.exponent + 1;  // 0.ddd form
  }
  return fit_with_optional_zero(value < 0 ? "-" : "", "0." + digits + exponent_text(exponent, 'D'), true, width);
}

std::optional<std::string> general_field(double value, int width, int decimals, int exponent_digits) {
  // trailing is the number of blanks that stand in for the exponent part (letter, sign and e
  // digits) when the value is shown in F form.
  const int trailing = exponent_digits + 2;
  const std::string sign = value < 0 ? "-" : "";
  std::string digits(static_cast<std::size_t>(decimals), '0');
  int k = 0;  // digits before the point in F form; the decimal exponent of the 0.ddd form
  if (value != 0) {
    Digits g = significant_digits(std::fabs(value), decimals);
    digits = g.digits;
    k = g.exponent + 1;
  }
  // F form is used for zero and for a 0.ddd exponent k of 0..d, with the digits split k before the
  // point. Example: 123.456 in G15.5E2 has digits "12346" and k = 3, giving "123.46"
  // right-justified in 11 columns plus 4 trailing blanks.
  if (value == 0 || (k >= 0 && k <= decimals)) {
    std::string f;
    if (value == 0)
      f = "0." + std::string(static_cast<std::size_t>(decimals - 1), '0');
    else if (k == 0)
      f = "0." + digits;
    else
      f = digits.substr(0, static_cast<std::size_t>(k)) + "." + digits.substr(static_cast<std::size_t>(k));
    if (width - trailing < 1) return std::nullopt;
    auto field = fit_with_optional_zero(sign, f, true, width - trailing);
    if (!field) return std::nullopt;
    return *field + std::string(static_cast<std::size_t>(trailing), ' ');
  }
  // limit is 10^e: with E2, an exponent of 100 or more does not fit and gives nullopt.
  int limit = 1;
  for (int i = 0; i < exponent_digits; ++i) limit *= 10;
  if (std::abs(k) >= limit) return std::nullopt;
  std::string ex = std::to_string(std::abs(k));
  ex = std::string(static_cast<std::size_t>(exponent_digits) - ex.size(), '0') + ex;
  // Example: 1.5e-7 in G15.5E2 has k = -6 and gives "0.15000E-06".
  return fit_with_optional_zero(sign, "0." + digits + "E" + (k < 0 ? "-" : "+") + ex, true, width);
}

std::optional<std::string> real_field(double value, const EditDescriptor& d) {
  // NaN and the infinities never fit, so they are shown as an overflow.
  if (!std::isfinite(value)) return std::nullopt;
  switch (d.kind) {
    case DescriptorKind::fixed: return fixed_field(value, d.width, d.decimals);
    case DescriptorKind::scientific: return scientific_field(value, d.width, d.decimals);
    case DescriptorKind::double_exp: return double_exp_field(value, d.width, d.decimals);
    case DescriptorKind::general: return general_field(value, d.width, d.decimals, d.exponent_digits);
    default: return std::nullopt;
  }
}

std::optional<std::string> integer_field(std::int64_t value, const EditDescriptor& d) {
  if (d.kind != DescriptorKind::integer) return std::nullopt;
  // The minus sign counts toward the width: -100 needs I4.
  std::string body = std::to_string(value);
  if (body.size() > static_cast<std::size_t>(d.width)) return std::nullopt;
  return right_justify(body, d.width);
}

}  // namespace

std::string format_integer(std::int64_t value, const EditDescriptor& d) {
  auto f = integer_field(value, d);
  return f ? *f : asterisks(d.width);
}

std::string format_real(double value, const EditDescriptor& d) {
  auto f = real_field(value, d);
  return f ? *f : asterisks(d.width);
}

std::string format_text(std::string_view text, const EditDescriptor& d) {
  if (d.kind != DescriptorKind::text) return asterisks(d.width);
  if (d.width == 0) return std::string(text);
  std::string out(text.substr(0, static_cast<std::size_t>(d.width)));
  out.resize(static_cast<std::size_t>(d.width), ' ');
  return out;
}

std::string integer_to_string(std::int64_t value, const EditDescriptor& d) {
  auto f = integer_field(value, d);
  return f ? *f : std::string(kKitOverflowText);
}

std::string double_to_string(double value, const EditDescriptor& d) {
  auto f = real_field(value, d);
  return f ? *f : std::string(kKitOverflowText);
}

bool integer_fits(std::int64_t value, const EditDescriptor& d) { return integer_field(value, d).has_value(); }
bool real_fits(double value, const EditDescriptor& d) { return real_field(value, d).has_value(); }

LineBuilder& LineBuilder::tab(int column) {
  // Columns are 1-based, and a column of 1 or less puts the cursor at the start of the line.
  // Moving back lets later text overwrite earlier fields.
  cursor_ = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  return *this;
}

LineBuilder& LineBuilder::text(std::string_view text) {
  // Text that runs past the line end first pads the line with blanks; inside the line it
  // overwrites the characters already there.
  if (line_.size() < cursor_ + text.size()) line_.resize(cursor_ + text.size(), ' ');
  line_.replace(cursor_, text.size(), text);
  cursor_ += text.size();
  return *this;
}

LineBuilder& LineBuilder::text(std::string_view value, const EditDescriptor& d) { return text(format_text(value, d)); }
LineBuilder& LineBuilder::integer(std::int64_t value, const EditDescriptor& d) {
  return text(format_integer(value, d));
}
LineBuilder& LineBuilder::real(double value, const EditDescriptor& d) { return text(format_real(value, d)); }

LineBuilder& LineBuilder::apply(const EditDescriptor& tab_descriptor) {
  // Only a T descriptor moves the cursor; any other kind leaves the builder unchanged.
  if (tab_descriptor.kind == DescriptorKind::tab) tab(tab_descriptor.width);
  return *this;
}

}  // namespace borvane::format
