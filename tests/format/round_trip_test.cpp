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

}  // namespace
}  // namespace borvane::format
