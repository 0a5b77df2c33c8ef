#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sockettool/figure_layout.h"

namespace borvane::sockettool {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\r') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// Expected values by hand: u = L / 3.09375, w = 4u / 80, h = 4.5u / 80 = L / 55; y_z = 30h - z;
// y1 = (30h + y_z) / 2 + h; y2 = (y_z - 25h) / 2 + h; F1 = z D qu; F2 = D (L - z) qu.
TEST(FigureLayout, LateralResultLayoutByHand) {
  struct Row {
    double length, z, d, qu;
    float u, w, h, y_z, y1, y2;
    double f1, f2;
  };
  const Row rows[] = {
      // L 11, z 4: h = 0.2, pile 6 .. -5, reversal at 2, arrows at 4.2 and -1.3.
      {11.0, 4.0, 1.0, 1000.0, 3.555556f, 0.177778f, 0.2f, 2.0f, 4.2f, -1.3f, 4000.0, 7000.0},
      // z 0: no upper block, the F1 arrow at 31h = 6.2, the level of the lateral force.
      {11.0, 0.0, 1.0, 1000.0, 3.555556f, 0.177778f, 0.2f, 6.0f, 6.2f, 0.7f, 0.0, 11000.0},
      // L 5.5, z 5.5, D 2, qu 10: h = 0.1, y_z = 3 - 5.5 = -2.5, y1 = 0.35, y2 = -2.4.
      {5.5, 5.5, 2.0, 10.0, 1.777778f, 0.0888889f, 0.1f, -2.5f, 0.35f, -2.4f, 110.0, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "L " << r.length << " z " << r.z);
    const LateralFigureLayout f = lateral_result_layout(r.length, r.z, r.d, r.qu);
    EXPECT_NEAR(f.u, r.u, 1e-5);
    EXPECT_NEAR(f.w, r.w, 1e-6);
    EXPECT_NEAR(f.h, r.h, 1e-6);
    EXPECT_NEAR(f.x_left, -2 * r.u, 1e-5);
    EXPECT_NEAR(f.x_right, 2 * r.u, 1e-5);
    EXPECT_NEAR(f.y_bottom, -2 * r.u, 1e-5);
    EXPECT_NEAR(f.y_top, 2.5f * r.u, 1e-5);
    EXPECT_NEAR(30 * f.h - (-25 * f.h), r.length, 1e-5);  // the pile is L long in plot units
    EXPECT_NEAR(f.y_z, r.y_z, 1e-5);
    EXPECT_NEAR(f.y1, r.y1, 1e-5);
    EXPECT_NEAR(f.y2, r.y2, 1e-5);
    EXPECT_DOUBLE_EQ(f.f1, r.f1);
    EXPECT_DOUBLE_EQ(f.f2, r.f2);
  }
}

TEST(FigureLayout, SketchTakesTenUnits) {
  const LateralFigureLayout f = lateral_sketch_layout();
  EXPECT_FLOAT_EQ(f.w, 0.5f);
  EXPECT_FLOAT_EQ(f.h, 0.5625f);
  EXPECT_FLOAT_EQ(f.x_left, -20.0f);
  EXPECT_FLOAT_EQ(f.y_top, 25.0f);
  EXPECT_FLOAT_EQ(30 * f.h, 16.875f);   // the pile head at the ground surface of the sketch
  EXPECT_FLOAT_EQ(-25 * f.h, -14.0625f);
}

TEST(FigureLayout, LateralInputSummary) {
  EXPECT_EQ(lateral_input_summary(1.0, 1000.0, 150.0, 250.0),
            "Pile Diameter = 1.00 m\rLateral Bearing Capacity, Qu = 1000.00 kPa\r"
            "Horizontal Force, H = 150.00 kN\rBending Moment, BM = 250.00 kN.m");
  // 1e9 does not fit "(F12.2)": asterisks in its own line only.
  const auto l = lines_of(lateral_input_summary(1.0, 1e9, 0.0, 2.5));
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1], "Lateral Bearing Capacity, Qu = ********** kPa");
  EXPECT_EQ(l[2], "Horizontal Force, H = 0.00 kN");
}

SocketToolInputs listed_inputs() {
  SocketToolInputs in = kSocketToolOpeningInputs;
  in.resistance_factor = 0.514;  // listed with two decimals
  in.cohesion_s = 55.0;          // never listed
  in.beta = 0.0;
  in.ds = 1e9;                   // too wide for "(F12.2)"
  return in;
}

TEST(FigureLayout, PlanarInputListsOfBothSketches) {
  const SocketToolInputs in = listed_inputs();
  const std::vector<std::string> with_theta = {
      "Input Properties:", "D = 1.00 m", "Qu = 1000.00 kPa", "ds = ********** m", "GammaS = 20.00 kN/m^3",
      "PhiS = 20.00 degree", "GammaR = 20.00 kN/m^3", "PhiR = 30.00 degree", "Beta = 0.00 degree",
      "Theta = 20.00 degree", "H = 150.00 kN/m", "BM = 250.00 kN.m/m", "RF = 0.51"};
  EXPECT_EQ(lines_of(planar_input_list(in, true)), with_theta);
  std::vector<std::string> without = with_theta;
  without.erase(without.begin() + 9);  // the Beta line is followed directly by the H line
  EXPECT_EQ(lines_of(planar_input_list(in, false)), without);
  EXPECT_EQ(planar_input_list(in, true).find('\n'), std::string::npos);  // CR only
}

TEST(FigureLayout, PlanarResultBlocksOfBothVariants) {
  SocketToolInputs in = kSocketToolOpeningInputs;
  in.ds = 2.25;
  in.theta = 45.0;  // the block shows the dip passed, not the field's Theta
  PlanarFigureValues r;
  r.d1 = 3.0;       // z = 2.00
  r.d2 = 1.5;
  r.dr = 4.5;       // L = dr + ds = 6.75
  r.f1 = -521.544;  // a negative value keeps its sign
  r.f2 = 1e9;
  r.dip = 27.5;
  const std::vector<std::string> inputs = {
      "Input Properties:", "D = 1.00 m", "Qu = 1000.00 kPa", "ds = 2.25 m", "GammaS = 20.00 kN/m^3",
      "PhiS = 20.00 degree", "GammaR = 20.00 kN/m^3", "PhiR = 30.00 degree", "Beta = 0.00 degree"};
  const std::vector<std::string> loads_and_results_head = {
      "H = 150.00 kN/m", "BM = 250.00 kN.m/m", "-------------------------------", "Results Summary:",
      "d1 = 3.00 m", "d2 = 1.50 m", "z = 2.00 m", "F1 = -521.54 kN/m", "F2 = ********** kN/m"};
  const std::vector<std::string> tail = {"dr = 4.50 m", "L = 6.75 m"};

  std::vector<std::string> specified = inputs;
  specified.push_back("Theta = 27.50 degree");
  specified.insert(specified.end(), loads_and_results_head.begin(), loads_and_results_head.end());
  specified.insert(specified.end(), tail.begin(), tail.end());
  const auto s = lines_of(planar_result_block(in, r, true));
  EXPECT_EQ(s, specified);
  ASSERT_EQ(s.size(), 21u);
  EXPECT_EQ(s[9], "Theta = 27.50 degree");

  std::vector<std::string> critical = inputs;
  critical.insert(critical.end(), loads_and_results_head.begin(), loads_and_results_head.end());
  critical.push_back("Theta = 27.50 degree");
  critical.insert(critical.end(), tail.begin(), tail.end());
  const auto c = lines_of(planar_result_block(in, r, false));
  EXPECT_EQ(c, critical);
  ASSERT_EQ(c.size(), 21u);
  EXPECT_EQ(c[18], "Theta = 27.50 degree");
}

TEST(FigureLayout, PlanarDepths) {
  EXPECT_DOUBLE_EQ(planar_force_depth(3.0), 2.0);
  EXPECT_DOUBLE_EQ(planar_force_depth(-1.5), -1.0);
  EXPECT_DOUBLE_EQ(planar_pile_length(4.5, 2.25), 6.75);
}

}  // namespace
}  // namespace borvane::sockettool
