#include "kit/kit_format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace borvane::kit::detail {
namespace {

const std::string kStars = "**********";

struct Descriptor {
  std::string kind;  // "F", "E", "ES", "G", "I"
  int w = 0;
  int d = 0;
  int e = 0;  // exponent digits, 0 = default
};

std::optional<Descriptor> parse(std::string_view s) {
  std::string t;
  for (char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (t.size() >= 2 && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
  Descriptor d;
  size_t i = 0;
  while (i < t.size() && std::isalpha(static_cast<unsigned char>(t[i])) && d.kind.size() < 2) {
    if (!d.kind.empty() && !(d.kind == "E" && t[i] == 'S')) break;
    d.kind += t[i++];
  }
  if (d.kind != "F" && d.kind != "E" && d.kind != "ES" && d.kind != "G" && d.kind != "I") return std::nullopt;
  auto number = [&](int& out) {
    size_t start = i;
    int v = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && i - start < 4) v = v * 10 + (t[i++] - '0');
    if (i == start) return false;
    out = v;
    return true;
  };
  if (!number(d.w) || d.w < 1 || d.w > 100) return std::nullopt;
  if (d.kind == "I") return i == t.size() ? std::optional<Descriptor>(d) : std::nullopt;
  if (i >= t.size() || t[i] != '.') return std::nullopt;
  ++i;
  if (!number(d.d) || d.d > 60) return std::nullopt;
  if (i < t.size() && t[i] == 'E' && d.kind != "F") {
    ++i;
    if (!number(d.e) || d.e < 1 || d.e > 4) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return d;
}

std::string pad(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return kStars;
  return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
}

std::string fixed(double v, int w, int d) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", d, v);
  std::string s = buf;
  if (s == "-" + std::string("0") + (d > 0 ? "." + std::string(static_cast<size_t>(d), '0') : "")) s = s.substr(1);
  if (static_cast<int>(s.size()) > w) {
    // Fortran may drop the optional leading zero.
    if (s.rfind("0.", 0) == 0) s = s.substr(1);
    else if (s.rfind("-0.", 0) == 0) s = "-" + s.substr(2);
  }
  return pad(s, w);
}

// Mantissa digits and exponent: scientific (ES, one digit before the point) or normalised (E, 0.ddd).
std::string exponential(double v, int w, int d, int e, bool scientific) {
  const int digits = scientific ? d + 1 : d;
  if (digits < 1) return kStars;
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(v));
  std::string s = buf;
  const size_t epos = s.find('e');
  std::string mant = s.substr(0, epos);
  int exp = std::stoi(s.substr(epos + 1));
  std::string digs;
  for (char c : mant)
    if (std::isdigit(static_cast<unsigned char>(c))) digs += c;
  if (v == 0.0) exp = scientific ? 0 : -1;
  std::string body;
  if (scientific) {
    body = digs.substr(0, 1) + "." + digs.substr(1);
  } else {
    body = "0." + digs;
    exp += 1;
  }
  const int edigits = e > 0 ? e : 2;
  const int aexp = std::abs(exp);
  std::string ex = std::to_string(aexp);
  if (static_cast<int>(ex.size()) > edigits) {
    if (e > 0 || static_cast<int>(ex.size()) > 3) return kStars;
    ex = (exp < 0 ? "-" : "+") + ex;  // three exponent digits take the place of the letter
  } else {
    ex = std::string("E") + (exp < 0 ? "-" : "+") + std::string(static_cast<size_t>(edigits) - ex.size(), '0') + ex;
  }
  std::string out = (std::signbit(v) && v != 0.0 ? "-" : "") + body + ex;
  if (static_cast<int>(out.size()) > w && body.rfind("0.", 0) == 0) out = (v < 0 ? "-" : "") + body.substr(1) + ex;
  return pad(out, w);
}

}  // namespace

bool descriptor_valid(std::string_view descriptor) { return parse(descriptor).has_value(); }

std::optional<std::string> kit_convert(double value, std::string_view descriptor) {
  const auto d = parse(descriptor);
  if (!d) return std::nullopt;
  if (!std::isfinite(value)) return kStars;
  if (d->kind == "I") {
    if (std::fabs(value) > 2147483647.0) return kStars;
    return kit_convert_integer(static_cast<int>(std::lround(value)), descriptor);
  }
  if (d->kind == "F") return fixed(value, d->w, d->d);
  if (d->kind == "E") return exponential(value, d->w, d->d, d->e, false);
  if (d->kind == "ES") return exponential(value, d->w, d->d, d->e, true);
  // G: fixed form when 0.1 <= |v| < 10^d, with the exponent's width left blank; otherwise E.
  const double a = std::fabs(value);
  const int trailing = d->e > 0 ? d->e + 2 : 4;
  if (a == 0.0) {
    return pad(fixed(0.0, d->w - trailing, d->d > 0 ? d->d - 1 : 0).substr(0) + std::string(static_cast<size_t>(trailing), ' '), d->w);
  }
  if (a >= 0.1 - 0.5 * std::pow(10.0, -d->d - 1) && a < std::pow(10.0, d->d) * (1 - 0.5 * std::pow(10.0, -d->d))) {
    int k = 0;  // digits before the point after rounding to d significant digits
    double r = a;
    while (k < d->d && r >= std::pow(10.0, k) - 0.5 * std::pow(10.0, k - d->d)) ++k;
    const std::string f = fixed(value, d->w - trailing, d->d - k);
    if (f == kStars) return kStars;
    return f + std::string(static_cast<size_t>(trailing), ' ');
  }
  return exponential(value, d->w, d->d, d->e, false);
}

std::optional<std::string> kit_convert_integer(int value, std::string_view descriptor) {
  const auto d = parse(descriptor);
  if (!d) return std::nullopt;
  if (d->kind != "I") return kit_convert(static_cast<double>(value), descriptor);
  return pad(std::to_string(value), d->w);
}

}  // namespace borvane::kit::detail
