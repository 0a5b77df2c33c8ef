#include "format/field_output.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "format/text_util.h"

namespace borvane::format {
namespace {

using namespace literals;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct RealCase {
  double value;
  EditDescriptor d;
  const char* expected;
};

void check_table(const RealCase* begin, const RealCase* end) {
  for (const RealCase* c = begin; c != end; ++c) {
    EXPECT_EQ(format_real(c->value, c->d), c->expected) << c->value << " in " << to_string(c->d);
  }
}

TEST(FormatInteger, RightJustifiedOrAsterisks) {
  struct Case {
    std::int64_t value;
    EditDescriptor d;
    const char* expected;
  };
  const Case cases[] = {
      {7, "(I2)"_ed, " 7"},
      {50, "(I2)"_ed, "50"},
      {100, "(I2)"_ed, "**"},
      {-5, "(I2)"_ed, "-5"},
      {-10, "(I2)"_ed, "**"},  // the sign counts in w
      {0, "(I1)"_ed, "0"},
      {0, "(I3)"_ed, "  0"},
      {100, "(I7)"_ed, "    100"},
      {16777215, "(I10)"_ed, "  16777215"},  // white, packed r + 256 g + 65536 b
      {-2147483648LL, "(I11)"_ed, "-2147483648"},
      {-2147483648LL, "(I10)"_ed, "**********"},
      {10000, "(I4)"_ed, "****"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_integer(c.value, c.d), c.expected) << c.value;
}

TEST(FormatFixed, RoundingSignsLeadingZeroAndOverflow) {
  const RealCase cases[] = {
      {24.0, "(F7.2)"_ed, "  24.00"},
      {2.5, "(F7.2)"_ed, "   2.50"},
      {0.0, "(F5.2)"_ed, " 0.00"},
      {100.0, "(F4.1)"_ed, "****"},  // a layer of 100 m in the echo's thickness column
      {99.94, "(F4.1)"_ed, "99.9"},
      {99.96, "(F4.1)"_ed, "****"},  // the carry to 100.0 no longer fits
      {9.96, "(F4.1)"_ed, "10.0"},   // the carry adds a digit
      {10000.0, "(F7.2)"_ed, "*******"},
      {9999.99, "(F7.2)"_ed, "9999.99"},
      {1e7, "(F10.2)"_ed, "**********"},
      {1e9, "(F12.2)"_ed, "************"},
      {999999999.994, "(F12.2)"_ed, "999999999.99"},
      {999999999.996, "(F12.2)"_ed, "************"},
      {-99999999.99, "(F12.2)"_ed, "-99999999.99"},
      {-1e8, "(F12.2)"_ed, "************"},
      // Leading zero only with room for it.
      {0.5, "(F4.1)"_ed, " 0.5"},
      {0.5, "(F3.1)"_ed, "0.5"},
      {0.5, "(F2.1)"_ed, ".5"},
      {-0.5, "(F4.1)"_ed, "-0.5"},
      {-0.5, "(F3.1)"_ed, "-.5"},
      {-0.5, "(F2.1)"_ed, "**"},
      {0.05, "(F7.2)"_ed, "   0.05"},
      // Signs: -0.0 has none; a negative value that rounds to zero keeps its minus.
      {-0.0, "(F5.2)"_ed, " 0.00"},
      {-0.001, "(F5.2)"_ed, "-0.00"},
      {-0.001, "(F4.2)"_ed, "-.00"},
      {0.001, "(F3.2)"_ed, ".00"},
      {-1234.5678, "(F10.3)"_ed, " -1234.568"},
      // Decimal rounding of the binary value: 1.005 is 1.00499999999999989..., 2.675 is 2.67499999...,
      // 0.125 and 0.375 are exact ties (to even).
      {1.005, "(F5.2)"_ed, " 1.00"},
      {2.675, "(F5.2)"_ed, " 2.67"},
      {0.125, "(F5.2)"_ed, " 0.12"},
      {0.375, "(F5.2)"_ed, " 0.38"},
      {1.0 / 3.0, "(F14.7)"_ed, "     0.3333333"},
      {2.0 / 3.0, "(F10.6)"_ed, "  0.666667"},
      {2.5, "(F3.0)"_ed, " 2."},
      {3.5, "(F3.0)"_ed, " 4."},
      {kNaN, "(F7.2)"_ed, "*******"},
      {kInf, "(F7.2)"_ed, "*******"},
      {-kInf, "(F7.2)"_ed, "*******"},
  };
  check_table(std::begin(cases), std::end(cases));
}

TEST(FormatScientific, DigitsExponentsAndWidth) {
  const RealCase cases[] = {
      {3.5e7, "(ES11.4)"_ed, " 3.5000E+07"},  // Young's modulus of a new project
      {-3.5e7, "(ES11.4)"_ed, "-3.5000E+07"},
      {3.5e7, "(ES10.4)"_ed, "3.5000E+07"},
      {-3.5e7, "(ES10.4)"_ed, "**********"},
      {0.0, "(ES11.4)"_ed, " 0.0000E+00"},
      {-0.0, "(ES11.4)"_ed, " 0.0000E+00"},
      {9.99996, "(ES11.4)"_ed, " 1.0000E+01"},  // carry raises the exponent
      {1.23456e-5, "(ES11.3)"_ed, "  1.235E-05"},
      {1e-4, "(ES7.1)"_ed, "1.0E-04"},
      {-1e-4, "(ES7.1)"_ed, "*******"},
      {1e100, "(ES11.4)"_ed, " 1.0000+100"},  // three-digit exponent: no letter
      {1e-100, "(ES11.4)"_ed, " 1.0000-100"},
      {1.5e-300, "(ES11.3)"_ed, "  1.500-300"},
      {3.14159265358979323846, "(ES24.14)"_ed, "    3.14159265358979E+00"},
      {-3.14159265358979323846, "(ES24.14)"_ed, "   -3.14159265358979E+00"},
      {0.1, "(ES24.14)"_ed, "    1.00000000000000E-01"},
      {3.5e7, "(ES24.14)"_ed, "    3.50000000000000E+07"},
      {DBL_MAX, "(ES24.14)"_ed, "    1.79769313486232+308"},
      {-DBL_MAX, "(ES24.14)"_ed, "   -1.79769313486232+308"},
      {kNaN, "(ES24.14)"_ed, "************************"},
      {-kInf, "(ES11.3)"_ed, "***********"},
  };
  check_table(std::begin(cases), std::end(cases));
}

TEST(FormatScientific, SmallestSubnormalHasThreeExponentDigits) {
  // 4.94065645841246544e-324 rounds up in the fifteenth digit.
  EXPECT_EQ(format_real(std::numeric_limits<double>::denorm_min(), "(ES24.14)"_ed), "    4.94065645841247-324");
}

TEST(FormatDoubleExp, FractionFormWithOptionalZero) {
  const RealCase cases[] = {
      {0.00123, "(D11.1)"_ed, "    0.1D-02"},
      {0.0, "(D11.1)"_ed, "    0.0D+00"},
      {-0.0, "(D11.1)"_ed, "    0.0D+00"},
      {0.96, "(D11.1)"_ed, "    0.1D+01"},  // carry into the exponent
      {0.05, "(D11.1)"_ed, "    0.5D-01"},
      {-2.7e-7, "(D11.1)"_ed, "   -0.3D-06"},
      {1e-200, "(D11.1)"_ed, "    0.1-199"},  // three-digit exponent: no letter
      {1234.5, "(D9.3)"_ed, "0.123D+04"},
      {1234.5, "(D8.3)"_ed, ".123D+04"},  // no room for the zero
      {1234.5, "(D7.3)"_ed, "*******"},
      {kNaN, "(D11.1)"_ed, "***********"},
  };
  check_table(std::begin(cases), std::end(cases));
}

TEST(FormatGeneral, FixedFormInRangeExponentFormOutside) {
  // G15.5E2: F editing in 11 columns, then 4 blanks; else 0.ddddd E sign 2 digits.
  const RealCase cases[] = {
      {1234.5678, "(G15.5E2)"_ed, "     1234.6    "},
      {-1234.5678, "(G15.5E2)"_ed, "    -1234.6    "},
      {2.5, "(G15.5E2)"_ed, "     2.5000    "},
      {0.0, "(G15.5E2)"_ed, "     0.0000    "},
      {0.1, "(G15.5E2)"_ed, "    0.10000    "},
      {0.0999996, "(G15.5E2)"_ed, "    0.10000    "},  // rounds up into the range
      {0.099999, "(G15.5E2)"_ed, "    0.99999E-01"},
      {99999.4, "(G15.5E2)"_ed, "     99999.    "},
      {99999.6, "(G15.5E2)"_ed, "    0.10000E+06"},  // rounds to 10^5: out of range
      {123456.0, "(G15.5E2)"_ed, "    0.12346E+06"},
      {1e-5, "(G15.5E2)"_ed, "    0.10000E-04"},
      {-2.5e-3, "(G15.5E2)"_ed, "   -0.25000E-02"},
      {1e100, "(G15.5E2)"_ed, "***************"},  // exponent 101 needs three digits
      {-1e-120, "(G15.5E2)"_ed, "***************"},
      {kInf, "(G15.5E2)"_ed, "***************"},
  };
  check_table(std::begin(cases), std::end(cases));
}

// Zero whose F part has one column: "0." does not fit and its zero is not optional, so the field is
// asterisks, as F1.0 gives; a lone point would not read back as a number.
TEST(FormatGeneral, ZeroInAOneColumnFixedPartIsAsterisks) {
  const RealCase cases[] = {
      {0.0, "(G5.1E2)"_ed, "*****"},
      {-0.0, "(G5.1E2)"_ed, "*****"},
      {0.0, "(G4.1E1)"_ed, "****"},
      {0.0, "(F1.0)"_ed, "*"},
      {0.0, "(G6.1E2)"_ed, "0.    "},  // two columns: the zero stays
      {0.5, "(G6.1E2)"_ed, ".5    "},  // a digit after the point: the zero may go
  };
  check_table(std::begin(cases), std::end(cases));
  // The case as it was found: byte 0 a mode, byte 1 the start column minus one, then the
  // descriptor text up to a line feed.
  std::ifstream in(BORVANE_SOURCE_DIR "/tests/format/F3-format-G5.1E2-zero-lone-point.in", std::ios::binary);
  const std::string found((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(found.size(), 3u);
  const std::string text = found.substr(2, found.find('\n', 2) - 2);
  const auto d = parse_edit_descriptor(text);
  ASSERT_TRUE(d.has_value()) << text;
  EXPECT_EQ(format_real(0.0, *d), std::string(static_cast<std::size_t>(d->width), '*'));
}

TEST(FormatText, WholeOrFirstWCharacters) {
  EXPECT_EQ(format_text("Yes", "(A5)"_ed), "Yes  ");
  EXPECT_EQ(format_text("abc  ", "(A)"_ed), "abc  ");
  EXPECT_EQ(format_text("", "(A)"_ed), "");
  EXPECT_EQ(format_text("Null Material - Air", "(A50)"_ed), "Null Material - Air" + std::string(31, ' '));
  EXPECT_EQ(format_text("1234567890123456789012345678901234567890", "(A37)"_ed),
            "1234567890123456789012345678901234567");
}

TEST(FormatWrongKind, AsterisksNeverANumber) {
  EXPECT_EQ(format_integer(5, "(F5.2)"_ed), "*****");
  EXPECT_EQ(format_real(5.0, "(I3)"_ed), "***");
  EXPECT_EQ(format_text("abc", "(I3)"_ed), "***");
  EXPECT_EQ(integer_to_string(5, "(F5.2)"_ed), "**********");
  EXPECT_EQ(double_to_string(5.0, "(A5)"_ed), "**********");
}

TEST(KitConversion, TenAsterisksWhateverTheWidth) {
  EXPECT_EQ(double_to_string(24.0, "(F7.2)"_ed), "  24.00");
  EXPECT_EQ(double_to_string(10000.0, "(F7.2)"_ed), "**********");
  EXPECT_EQ(double_to_string(1e7, "(F10.2)"_ed), "**********");
  EXPECT_EQ(double_to_string(1e9, "(F12.2)"_ed), "**********");
  EXPECT_EQ(double_to_string(100.0, "(F5.2)"_ed), "**********");
  EXPECT_EQ(double_to_string(100.0, "(F4.1)"_ed), "**********");
  EXPECT_EQ(double_to_string(kNaN, "(F7.2)"_ed), "**********");
  EXPECT_EQ(double_to_string(kInf, "(ES11.3)"_ed), "**********");
  EXPECT_EQ(double_to_string(3.5e7, "(ES11.3)"_ed), "  3.500E+07");
  EXPECT_EQ(double_to_string(1e100, "(G15.5E2)"_ed), "**********");
  EXPECT_EQ(integer_to_string(7, "(I2)"_ed), " 7");
  EXPECT_EQ(integer_to_string(50, "(I2)"_ed), "50");
  EXPECT_EQ(integer_to_string(100, "(I2)"_ed), "**********");
  EXPECT_EQ(integer_to_string(10000, "(I4)"_ed), "**********");
  EXPECT_EQ(integer_to_string(123456789012LL, "(I11)"_ed), "**********");
  EXPECT_TRUE(real_fits(9999.99, "(F7.2)"_ed));
  EXPECT_FALSE(real_fits(9999.996, "(F7.2)"_ed));
  EXPECT_TRUE(integer_fits(99, "(I2)"_ed));
  EXPECT_FALSE(integer_fits(-10, "(I2)"_ed));
}

TEST(KitConversion, ValueTextsOfTheReports) {
  // Left-adjusted and trimmed of blanks.
  auto value_text = [](const std::string& field) { return trim_trailing_blanks(left_adjust(field)); };
  EXPECT_EQ(value_text(double_to_string(24.0, "(F7.2)"_ed)), "24.00");
  EXPECT_EQ(value_text(double_to_string(0.05, "(F7.2)"_ed)), "0.05");
  EXPECT_EQ(value_text(double_to_string(-0.001, "(F12.2)"_ed)), "-0.00");
  EXPECT_EQ(value_text(double_to_string(1234.5678, "(G15.5E2)"_ed)), "1234.6");
  EXPECT_EQ(value_text(integer_to_string(7, "(I2)"_ed)), "7");
  EXPECT_EQ(value_text(integer_to_string(50, "(I2)"_ed)), "50");
  EXPECT_EQ(value_text(integer_to_string(7, "(I3)"_ed)), "7");
  EXPECT_EQ(value_text(integer_to_string(100, "(I7)"_ed)), "100");
  EXPECT_EQ(value_text(double_to_string(10000.0, "(F7.2)"_ed)), "**********");
}

TEST(TextUtil, LeftAdjustAndTrim) {
  EXPECT_EQ(left_adjust("  24.00"), "24.00  ");
  EXPECT_EQ(left_adjust("abc"), "abc");
  EXPECT_EQ(left_adjust("   "), "   ");
  EXPECT_EQ(left_adjust(""), "");
  EXPECT_EQ(left_adjust("  a b "), "a b   ");
  EXPECT_EQ(trim_trailing_blanks("ab  "), "ab");
  EXPECT_EQ(trim_trailing_blanks("  ab"), "  ab");
  EXPECT_EQ(trim_trailing_blanks(std::string(256, ' ')), "");
}

TEST(LineBuilder, FieldsAtTheirColumns) {
  // A row of the echo's basic soil table: I2 at 3, A37 at 11, F4.1 at 49, A5 at 63, F4.1 at 74.
  LineBuilder row;
  row.tab(3).integer(1, "(I2)"_ed).tab(11).text("Sandstone", "(A37)"_ed);
  row.tab(49).real(2.5, "(F4.1)"_ed).tab(63).text("No", "(A5)"_ed).tab(74).real(24.0, "(F4.1)"_ed);
  const std::string expected = std::string(2, ' ') + " 1" + std::string(6, ' ') + "Sandstone" +
                               std::string(28, ' ') + " " + " 2.5" + std::string(10, ' ') + "No   " +
                               std::string(6, ' ') + "24.0";
  EXPECT_EQ(row.str(), expected);
  EXPECT_EQ(row.column(), 78);
}

TEST(LineBuilder, ColumnsOfTheEchoExamples) {
  LineBuilder strength;
  strength.tab(84).real(2.5, "(F7.2)"_ed).tab(128).real(0.0, "(F5.2)"_ed);
  ASSERT_EQ(strength.str().size(), 132u);
  EXPECT_EQ(strength.str().substr(83, 7), "   2.50");  // columns 84 to 90
  EXPECT_EQ(strength.str().substr(127, 5), " 0.00");   // columns 128 to 132
  EXPECT_EQ(strength.str().find_first_not_of(' '), 86u);

  LineBuilder modulus;
  modulus.text(" Pile Material Stiffness (kPa) =").tab(60).real(3.5e7, "(ES11.4)"_ed);
  EXPECT_EQ(modulus.str().substr(59), " 3.5000E+07");  // column 60 blank, 61 to 70 the number
}

TEST(LineBuilder, TabBackOverwrites) {
  LineBuilder b;
  b.tab(5).text("abc").apply("(T2)"_ed).text("XY");
  EXPECT_EQ(b.str(), " XY abc");
  EXPECT_EQ(b.column(), 4);
  b.apply("(I3)"_ed);  // not a tab: nothing moves
  EXPECT_EQ(b.column(), 4);
}

}  // namespace
}  // namespace borvane::format
