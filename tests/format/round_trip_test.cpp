// Properties over many values, checked against the C library's own conversions as an independent oracle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "format/field_input.h"
#include "format/field_output.h"

namespace borvane::format {
namespace {

using namespace literals;

// Finite doubles over the whole range (a few subnormals included), both signs, plus random bit patterns.
double random_double(std::mt19937_64& rng) {
  switch (rng() % 4) {
    case 0: {
      std::uniform_real_distribution<double> mantissa(1.0, 10.0);
      std::uniform_int_distribution<int> exponent(-320, 300);
      double v = mantissa(rng) * std::pow(10.0, exponent(rng));
      return rng() % 2 ? v : -v;
    }
    case 1: {
      std::uniform_real_distribution<double> small(-1000.0, 1000.0);
      return small(rng);
    }
    default: {
      while (true) {
        std::uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) return v;
      }
    }
  }
}

// The ES24.14 text as the C library writes it with "%24.14E", with the letter dropped before a
// three-digit exponent.
std::string c_library_es24_14(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14E", v == 0 ? 0.0 : v);
  std::string s = buf;
  std::size_t e = s.find('E');
  if (s.size() - e - 2 == 3) s.erase(e, 1);
  return std::string(24 - s.size(), ' ') + s;
}

TEST(RoundTrip, Es24_14TextReadAndWrittenAgainIsUnchanged) {
  std::mt19937_64 rng(20260314);
  const EditDescriptor es = "(ES24.14)"_ed;
  for (int i = 0; i < 50000; ++i) {
    const double x = random_double(rng);
    const std::string text = format_real(x, es);
    ASSERT_EQ(text, c_library_es24_14(x)) << x;

    RealField r = read_real(text, 1, es);
    ASSERT_TRUE(r.ok()) << text;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", x);
    ASSERT_EQ(r.value, std::strtod(buf, nullptr)) << text;
    ASSERT_EQ(format_real(r.value, es), text);
  }
}

TEST(RoundTrip, FixedAgreesWithTheCLibrary) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> value(-2000.0, 2000.0);
  std::uniform_int_distribution<int> decimals(0, 7);
  for (int i = 0; i < 50000; ++i) {
    const double x = i % 3 == 0 ? value(rng) / 1000.0 : value(rng);
    const int d = decimals(rng);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%#.*f", d, std::fabs(x));
    std::string expected = std::string(x < 0 ? "-" : "") + buf;
    const int w = static_cast<int>(expected.size()) + 2;
    ASSERT_EQ(format_real(x, fixed_descriptor(w, d)), "  " + expected) << x << " F" << w << "." << d;
    RealField r = read_real(expected, 1, fixed_descriptor(w, d));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.value, std::strtod(expected.c_str(), nullptr));
  }
}

// The field of a right-justified body in w columns, the zero before the point dropped only when that
// makes it fit; w asterisks when nothing fits.
std::string fit(const std::string& sign, const std::string& body, int w) {
  std::string s = sign + body;
  if (static_cast<int>(s.size()) <= w) return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
  if (body.rfind("0.", 0) == 0 && static_cast<int>(s.size()) - 1 <= w) return fit(sign, body.substr(1), w);
  return std::string(static_cast<std::size_t>(w), '*');
}

// Significant digits of |v| and the exponent of the first, as "%.*E" gives them.
void c_library_digits(double v, int significant, std::string& digits, int& exponent) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", significant - 1, std::fabs(v));
  std::string s = buf;
  const std::size_t e = s.find('E');
  digits = s.substr(0, 1) + (e > 2 ? s.substr(2, e - 2) : "");
  exponent = std::atoi(s.c_str() + e + 1);
}

// Dw.d from the C library's digits: "0.", d digits, "D", sign and two digits (sign and three beyond 99).
std::string c_library_d(double v, int w, int d) {
  std::string digits(static_cast<std::size_t>(d), '0');
  int x = 0;
  if (v != 0) {
    c_library_digits(v, d, digits, x);
    x += 1;
  }
  char ex[16];
  if (std::abs(x) <= 99)
    std::snprintf(ex, sizeof ex, "D%c%02d", x < 0 ? '-' : '+', std::abs(x));
  else
    std::snprintf(ex, sizeof ex, "%c%03d", x < 0 ? '-' : '+', std::abs(x));
  return fit(v < 0 ? "-" : "", "0." + digits + ex, w);
}

// Gw.dE2: F editing of the C library's "%.*f" in w-4 columns and 4 blanks when the value rounded to d
// significant digits is 0 or lies in [0.1, 10^d); else "0.", d digits, "E", sign, two digits.
std::string c_library_g(double v, int w, int d) {
  std::string digits;
  int x = 0;
  c_library_digits(v, d, digits, x);
  const int k = x + 1;
  if (v == 0 || (k >= 0 && k <= d)) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%#.*f", v == 0 ? d - 1 : d - k, std::fabs(v));
    std::string f = fit(v < 0 ? "-" : "", buf, w - 4);
    if (f[0] == '*') return std::string(static_cast<std::size_t>(w), '*');
    return f + "    ";
  }
  if (std::abs(k) > 99) return std::string(static_cast<std::size_t>(w), '*');
  char ex[16];
  std::snprintf(ex, sizeof ex, "E%c%02d", k < 0 ? '-' : '+', std::abs(k));
  return fit(v < 0 ? "-" : "", "0." + digits + ex, w);
}

TEST(RoundTrip, DoubleExpAndGeneralAgreeWithTheCLibrary) {
  std::mt19937_64 rng(424242);
  // Values close below powers of ten, where rounding decides between the F and E forms of G and
  // carries raise the exponent of D.
  std::uniform_int_distribution<int> power(-8, 8);
  const double nudges[] = {0.0, 1e-16, 1e-9, 4e-6, 5e-6, 6e-6, 4.9e-2, 5e-2, 5.1e-2};
  for (int i = 0; i < 60000; ++i) {
    double x;
    if (i % 3 == 0) {
      x = std::pow(10.0, power(rng)) * (1.0 - nudges[rng() % std::size(nudges)]);
      if (rng() % 2) x = -x;
    } else {
      x = random_double(rng);
    }
    ASSERT_EQ(format_real(x, "(D11.1)"_ed), c_library_d(x, 11, 1)) << x;
    ASSERT_EQ(format_real(x, "(D12.4)"_ed), c_library_d(x, 12, 4)) << x;
    ASSERT_EQ(format_real(x, "(G15.5E2)"_ed), c_library_g(x, 15, 5)) << x;
    ASSERT_EQ(format_real(x, "(G10.3E2)"_ed), c_library_g(x, 10, 3)) << x;
  }
  for (double x : {0.0, -0.0}) {
    EXPECT_EQ(format_real(x, "(G15.5E2)"_ed), c_library_g(0.0, 15, 5));
    EXPECT_EQ(format_real(x, "(D11.1)"_ed), c_library_d(0.0, 11, 1));
  }
}

}  // namespace
}  // namespace borvane::format
