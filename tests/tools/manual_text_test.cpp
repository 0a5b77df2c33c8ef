#include <gtest/gtest.h>

#include "manual_text.h"

namespace borvane::manual {
namespace {

TEST(ManualText, ValuesFileIsKeyAndFiniteValuePerLine) {
  std::map<std::string, double> v;
  std::string why;
  ASSERT_TRUE(parse_values("# run of 14 Dec\nfleming.settlement_mm 12.345678901234567\n\nkc.q 2\r\n", v, why)) << why;
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v.at("fleming.settlement_mm"), 12.345678901234567);
  for (const char* bad : {"Fleming 1", "a.b", "a.b 1 2", "a.b nan", "a.b inf", "a b c"}) {
    std::map<std::string, double> w;
    EXPECT_FALSE(parse_values(bad, w, why)) << bad;
    EXPECT_NE(why.find("line 1"), std::string::npos) << bad;
  }
}

TEST(ManualText, RoundedLikeTheHandValue) {
  struct Case {
    double value;
    const char* shown;
    const char* expected;
  } cases[] = {
      {12.3456, "12.35", "12.35"}, {12.3456, "12", "12"}, {1767.149, "1767.1", "1767.1"},
      {-0.0004, "0.000", "0.000"},  // no "-0.000"
      {-2.5e-3, "-0.003", "-0.003"}, {0.5, "1", "0"},  // printf rounds half to even on the binary value
  };
  for (const auto& c : cases) EXPECT_EQ(rounded_like(c.value, c.shown), c.expected) << c.value << " " << c.shown;
}

TEST(ManualText, ChecksAgreeToTheDigitsShownOrReportTheDifference) {
  const std::map<std::string, double> v = {{"a.b", 5.4449}, {"c", 1767.15}};
  std::vector<std::string> problems;
  EXPECT_EQ(expand_numbers("dr = {{check:a.b=5.44}} m, F = {{value:c}} kN", v, "x.md", problems),
            "dr = 5.44 m, F = 1767.15 kN");
  EXPECT_TRUE(problems.empty());

  const std::string bad = "{{check:a.b=5.45}} {{check:zz=1}} {{check:a.b=five}} {{value:zz}} {{other}}";
  EXPECT_EQ(expand_numbers(bad, v, "x.md", problems), bad);  // left as they stand
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0], "x.md: {{check:a.b=5.45}}: the program gives 5.44, the hand calculation 5.45");
  EXPECT_NE(problems[1].find("no program value"), std::string::npos);
  EXPECT_NE(problems[2].find("not a number"), std::string::npos);
  EXPECT_NE(problems[4].find("unknown placeholder"), std::string::npos);
  // An unclosed placeholder is plain text.
  problems.clear();
  EXPECT_EQ(expand_numbers("a {{check:a.b=5", v, "x.md", problems), "a {{check:a.b=5");
  EXPECT_TRUE(problems.empty());
}

}  // namespace
}  // namespace borvane::manual
