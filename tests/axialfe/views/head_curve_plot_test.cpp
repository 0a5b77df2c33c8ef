/*
 * Pins the numbers and texts of the force against settlement plot: the tick step picked from bands
 * of the axis range, tick counts from span and step, label formats, the capacity summary by load
 * direction, and captions and titles. The step tables test each band edge both at the edge and
 * just below it, so a comparison that slips from < to <= gives a wrong step.
 */
#include "axialfe/views/head_curve_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace borvane::axialfe::views {
namespace {

// The largest float below x toward zero, so a case sits on the lower side of a band edge without
// writing out a decimal value.
float below(float x) { return std::nextafter(x, 0.0f); }

// Every threshold from both sides. 0.0001f, 0.005f and 0.01f are held just below their decimal
// values, so the double comparison puts them into the lower band; 0.1f is held above 0.1.
TEST(HeadCurvePlotSteps, SettlementStepAtEveryThreshold) {
  struct Case {
    float r;
    float step;
  };
  // Pairs of range and expected step; from 1 on, the step is the range with its fraction cut off,
  // so 7.9 gives 7 and 12345.6 gives 12345.
  const std::vector<Case> cases = {
      {0.0f, 0.00005f},          {0.0001f, 0.00005f},      {0.00011f, 0.00025f},   {below(0.0005f), 0.00025f},
      {0.0005f, 0.00075f},       {below(0.001f), 0.00075f}, {0.001f, 0.0025f},     {0.005f, 0.0025f},
      {0.00501f, 0.0075f},       {0.01f, 0.0075f},          {0.01001f, 0.01f},     {below(0.025f), 0.01f},
      {0.025f, 0.025f},          {below(0.05f), 0.025f},    {0.05f, 0.075f},       {below(0.1f), 0.075f},
      {0.1f, 0.25f},             {below(0.5f), 0.25f},      {0.5f, 0.75f},         {below(1.0f), 0.75f},
      {1.0f, 1.0f},              {7.9f, 7.0f},              {12345.6f, 12345.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(settlement_tick_step(c.r), c.step) << c.r;
}

TEST(HeadCurvePlotSteps, ForceStepAtEveryThreshold) {
  struct Case {
    float q;
    float step;
  };
  const std::vector<Case> cases = {
      {0.0f, 2.5f},    {below(5), 2.5f},     {5, 7.5f},     {below(10), 7.5f},   {10, 25},   {below(50), 25},
      {50, 75},        {below(100), 75},     {100, 150},    {below(200), 150},   {200, 250}, {below(300), 250},
      {300, 350},      {below(400), 350},    {400, 450},    {below(500), 450},   {500, 550}, {below(600), 550},
      {600, 750},      {650, 750},           {700, 750},    {below(800), 750},   {800, 900}, {below(1000), 900},
  };
  // dy is passed as 50 times the force, the same ratio the two cases from 1000 on use.
  for (const Case& c : cases) EXPECT_EQ(force_tick_step(c.q, c.q * 50.0f), c.step) << c.q;
  // From 1000 on: 5 trunc(dy / 250): dy 50000 -> 1000, dy 62499 -> 5 x 249 = 1245.
  EXPECT_EQ(force_tick_step(1000.0f, 50000.0f), 1000.0f);
  // 62499 / 250 is 249.996, so 1245 comes out only if the quotient is truncated; rounding would
  // give 1250.
  EXPECT_EQ(force_tick_step(1249.98f, 62499.0f), 1245.0f);
}

TEST(HeadCurvePlotSteps, TickCounts) {
  // Settlement span 12.3 mm, step 0.25: 49 minor, 9 medium, 4 major.
  const TickCounts s = settlement_tick_counts(12.3f, 0.25f);
  // The counts match truncating the span over one, five and ten steps: 12.3 / 1.25 = 9.84 gives 9
  // medium, and 12.3 / 2.5 = 4.92 gives 4 major.
  EXPECT_EQ(s.minor, 49);
  EXPECT_EQ(s.medium, 9);
  EXPECT_EQ(s.major, 4);
  // Force span 2750 kN, step 75: 36 minor, 7 + 1 medium, 3 + 1 major; the magnitude counts.
  const TickCounts f = force_tick_counts(-2750.0f, 75.0f);
  // The same cuts on the force span give 2750 / 375 = 7.33 and 2750 / 750 = 3.67.
  EXPECT_EQ(f.minor, 36);
  EXPECT_EQ(f.medium, 8);
  EXPECT_EQ(f.major, 4);
  // The ratios are formed in single precision: 0.25 / 0.025 is 10 in float (9.99999985 in double).
  EXPECT_EQ(settlement_tick_counts(0.25f, 0.025f).minor, 10);
  EXPECT_EQ(force_tick_counts(0.25f, 0.025f).minor, 10);
  // A zero span: no settlement tick, one force tick of each of the two larger kinds.
  EXPECT_EQ(settlement_tick_counts(0.0f, 0.00005f).minor, 0);
  EXPECT_EQ(force_tick_counts(0.0f, 2.5f).major, 1);
  // Degenerate steps and spans give no ticks.
  EXPECT_EQ(settlement_tick_counts(5.0f, 0.0f).minor, 0);
  EXPECT_EQ(settlement_tick_counts(NAN, 1.0f).major, 0);
  EXPECT_EQ(force_tick_counts(INFINITY, 1.0f).major, 0);
}

// Settlement tick labels are six wide with one decimal below 9999 and switch to a three-decimal
// exponent form from 9999 on; design labels have no padding, round to one decimal and keep a minus
// sign.
TEST(HeadCurvePlotTexts, LabelsSwitchFormatAt9999) {
  EXPECT_EQ(settlement_tick_label(12.5f), "  12.5");
  EXPECT_EQ(settlement_tick_label(9998.0f), "9998.0");
  EXPECT_EQ(settlement_tick_label(9999.0f), "  9.999E+03");
  EXPECT_EQ(design_settlement_label(3.3f), "3.3");
  EXPECT_EQ(design_settlement_label(12.76f), "12.8");
  EXPECT_EQ(design_settlement_label(10000.0f), "1.000E+04");
  EXPECT_EQ(design_load_label(2500.0f), "2500.0");
  EXPECT_EQ(design_load_label(-750.5f), "-750.5");
}

TEST(HeadCurvePlotTexts, SummaryByDirection) {
  const HeadCurveSummary c = head_curve_summary(1, 1234.5f, 2000.0f, 56.5f);
  // In compression, direction 1, capacity is shaft plus end bearing, 1234.5 + 2000.0 = 3234.5, and
  // the drawn text joins the first, second and fourth lines with carriage returns.
  EXPECT_EQ(c.lines[0], "Ultimate Shaft Resistance (kN)             =     1234.5");
  EXPECT_EQ(c.lines[1], "Ultimate End Bearing Resistance (kN)  =     2000.0");
  EXPECT_EQ(c.lines[2], "                         Pile Weight (kN)            =       56.5");
  EXPECT_EQ(c.lines[3], "Ultimate Axial Pile Capacity (kN)           =     3234.5");
  EXPECT_EQ(c.drawn, c.lines[0] + "\r" + c.lines[1] + "\r" + c.lines[3]);
  // Directions 0 and 2 are tension: capacity is shaft plus pile weight, 1234.5 + 56.5 = 1291.0,
  // and the drawn text takes the weight line in place of end bearing.
  for (int direction : {0, 2}) {
    const HeadCurveSummary t = head_curve_summary(direction, 1234.5f, 2000.0f, 56.5f);
    EXPECT_EQ(t.lines[3], "Ultimate Axial Pile Capacity (kN)           =     1291.0");
    EXPECT_EQ(t.drawn, t.lines[0] + "\r" + t.lines[2] + "\r" + t.lines[3]);
  }
}

TEST(HeadCurvePlotTexts, CaptionsAndTitles) {
  EXPECT_EQ(head_curve_settlement_caption(1), "Settlement (mm)");
  EXPECT_EQ(head_curve_settlement_caption(2), "Uplift (mm)");
  EXPECT_EQ(head_curve_title(1, 1), "Axial Force vs Settlement for Rock Socket - Fleming (1992) Method");
  EXPECT_EQ(head_curve_title(1, 2), "Axial Force vs Settlement for Rock Socket - Kulhawy and Carter (1992) Method");
  EXPECT_EQ(head_curve_title(1, 3), "Axial Force vs Settlement for Rock Socket - Load Transfer Method");
  // Method 4 has no compression title, so the text is empty; with direction 0 it still gets the
  // pile head tension title.
  EXPECT_EQ(head_curve_title(1, 4), "");
  EXPECT_EQ(head_curve_title(0, 4), "Axial Tension vs Uplift for Pile Head");
}

}  // namespace
}  // namespace borvane::axialfe::views
