#pragma once
// Fortran-style edit descriptors: what a field of a text line or a number shown to the user looks like.
//
// Usage:
//   using namespace borvane::format::literals;
//   std::optional<EditDescriptor> d = parse_edit_descriptor("(F13.2)");   // runtime text, e.g. a resource
//   if (!d) { /* unknown or malformed text: an error, never a default */ }
//   constexpr EditDescriptor es = "(ES24.14)"_ed;                          // checked when compiling
//
// Accepted, and nothing else (upper case; the parentheses are optional; blanks around the whole allowed):
//   Iw       integer in w columns                        I3, I10
//   Fw.d     fixed point, d decimals                     F7.2, F14.7
//   ESw.d    scientific, one non-zero digit before "."   ES11.4, ES24.14
//   Dw.d     "0." and d digits, exponent letter D        D11.1
//   Gw.dEe   general, d significant digits, e exponent digits   G15.5E2
//   A, Aw    text, whole or in w columns                 A, A37
//   Tn       the next field starts in column n           T61
// Limits: w 1..100 for numbers (d at most w-1; d at least 1 for ES, D and G; e 1..3); w and n 1..100000
// for A and T.
//
// Writing and reading with a descriptor: field_output.h and field_input.h; format.h includes all.

#include <optional>
#include <string>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace borvane::format {

enum class DescriptorKind {
  integer,     // Iw
  fixed,       // Fw.d
  scientific,  // ESw.d
  double_exp,  // Dw.d
  general,     // Gw.dEe
  text,        // A, Aw
  tab,         // Tn
};

struct EditDescriptor {
  DescriptorKind kind = DescriptorKind::integer;
  int width = 0;            // w; 0 for a bare A (the whole text); n (1-based column) for Tn
  int decimals = 0;         // d of F, ES, D, G
  int exponent_digits = 0;  // e of G

  friend constexpr bool operator==(const EditDescriptor&, const EditDescriptor&) = default;
};

inline constexpr int kMaxNumericWidth = 100;
inline constexpr int kMaxTextWidth = 100000;

namespace detail {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads an unsigned decimal number at s[pos]; nullopt when there is no digit or it exceeds `limit`.
constexpr std::optional<int> read_number(std::string_view s, std::size_t& pos, int limit) {
  if (pos >= s.size() || !is_digit(s[pos])) return std::nullopt;
  long long v = 0;
  while (pos < s.size() && is_digit(s[pos])) {
    v = v * 10 + (s[pos] - '0');
    if (v > limit) return std::nullopt;
    ++pos;
  }
  return static_cast<int>(v);
}

constexpr std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Parses one descriptor without parentheses ("F7.2").
constexpr std::optional<EditDescriptor> parse_single(std::string_view s) {
  EditDescriptor d;
  std::size_t pos = 0;
  if (s.empty()) return std::nullopt;
  auto need_end = [&](const EditDescriptor& r) -> std::optional<EditDescriptor> {
    if (pos != s.size()) return std::nullopt;
    return r;
  };
  if (s.substr(0, 2) == "ES") {
    d.kind = DescriptorKind::scientific;
    pos = 2;
  } else {
    switch (s[0]) {
      case 'I': d.kind = DescriptorKind::integer; break;
      case 'F': d.kind = DescriptorKind::fixed; break;
      case 'D': d.kind = DescriptorKind::double_exp; break;
      case 'G': d.kind = DescriptorKind::general; break;
      case 'A': d.kind = DescriptorKind::text; break;
      case 'T': d.kind = DescriptorKind::tab; break;
      default: return std::nullopt;
    }
    pos = 1;
  }
  if (d.kind == DescriptorKind::text) {
    if (pos == s.size()) return d;  // bare A
    auto w = read_number(s, pos, kMaxTextWidth);
    if (!w || *w < 1) return std::nullopt;
    d.width = *w;
    return need_end(d);
  }
  if (d.kind == DescriptorKind::tab) {
    auto n = read_number(s, pos, kMaxTextWidth);
    if (!n || *n < 1) return std::nullopt;
    d.width = *n;
    return need_end(d);
  }
  auto w = read_number(s, pos, kMaxNumericWidth);
  if (!w || *w < 1) return std::nullopt;
  d.width = *w;
  if (d.kind == DescriptorKind::integer) return need_end(d);
  if (pos >= s.size() || s[pos] != '.') return std::nullopt;
  ++pos;
  auto dec = read_number(s, pos, kMaxNumericWidth);
  if (!dec || *dec > d.width - 1) return std::nullopt;
  if (d.kind != DescriptorKind::fixed && *dec < 1) return std::nullopt;
  d.decimals = *dec;
  if (d.kind != DescriptorKind::general) return need_end(d);
  if (pos >= s.size() || s[pos] != 'E') return std::nullopt;
  ++pos;
  auto e = read_number(s, pos, 3);
  if (!e || *e < 1) return std::nullopt;
  d.exponent_digits = *e;
  return need_end(d);
}

}  // namespace detail

// Parses one edit descriptor, "(F13.2)" or "F13.2". Anything else (unknown letters, a missing or extra
// part, lower case, a list) gives nullopt.
constexpr std::optional<EditDescriptor> parse_edit_descriptor(std::string_view text) {
  std::string_view s = detail::trim_blanks(text);
  if (!s.empty() && s.front() == '(') {
    if (s.size() < 2 || s.back() != ')') return std::nullopt;
    s = detail::trim_blanks(s.substr(1, s.size() - 2));
  } else if (!s.empty() && s.back() == ')') {
    return std::nullopt;
  }
  return detail::parse_single(s);
}

// Parses a list of descriptors for a whole record: "(8ES24.14)", "(2I2)", "(I3,T10,F7.2)". An item may
// carry a repeat count (1..1000) in front, except T. Blanks after commas are allowed. nullopt on any error.
std::optional<std::vector<EditDescriptor>> parse_format_list(std::string_view text);

// The descriptor as text, "(F7.2)", "(G15.5E2)", "(A)".
std::string to_string(const EditDescriptor& d);

// Short names for code that builds descriptors from numbers rather than text.
constexpr EditDescriptor integer_descriptor(int w) { return {DescriptorKind::integer, w, 0, 0}; }
constexpr EditDescriptor fixed_descriptor(int w, int d) { return {DescriptorKind::fixed, w, d, 0}; }
constexpr EditDescriptor scientific_descriptor(int w, int d) { return {DescriptorKind::scientific, w, d, 0}; }

namespace literals {

// "(F7.2)"_ed: a descriptor checked at compile time; a malformed literal does not compile.
consteval EditDescriptor operator""_ed(const char* text, std::size_t size) {
  auto d = parse_edit_descriptor(std::string_view(text, size));
  if (!d) throw std::invalid_argument("malformed edit descriptor");  // compile-time error only
  return *d;
}

}  // namespace literals

}  // namespace borvane::format
