/*
 * Checks the default soil and rock correlations against values worked out by hand from their
 * bands. It covers the SPT and cone friction-angle ladders, sand beta, the API and pile-type-reset
 * Nq tables, the FHWA clay adhesion factor, and strength conversion by input kind. It also checks
 * that NaN is passed through and what the method panel fills in for each layer model code.
 */
#include "engine/default_correlations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/codes.h"

namespace borvane::engine {
namespace {

// Any comparison with NaN is false, so a correlation that tests bands in order must still return
// NaN rather than a band value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Scales both the clay su inputs and the cone ratio: a ratio r means qc = r × 101.3 / 1000 MPa.
constexpr double kPa = 101.3;  // atmospheric pressure, kPa

struct Case {
  double in;
  double expected;
};

// Expected angles read straight off the ladder's band edges (28 + 6/3 = 30, 30 + 3*20/10 = 36,
// 36 + 0.25*20 = 41, 41 + 10/5 = 43).
TEST(DefaultCorrelations, SptLadderHitsItsBandEdgesAndCapsAt43) {
  // N = 7 lies in the 4 to 10 band: 28 + (7 − 4) / 3 = 29. Inputs at or below 4 stay at 28.
  for (const Case c : {Case{0, 28}, Case{4, 28}, Case{10, 30}, Case{30, 36}, Case{50, 41},
                       Case{60, 43}, Case{61, 43}, Case{500, 43}, Case{7, 29}}) {
    EXPECT_NEAR(friction_angle_from_spt(c.in), c.expected, 1e-12) << "N = " << c.in;
    EXPECT_NEAR(friction_angle(c.in, model::StrengthInputType::kSpt), c.expected, 1e-12);
  }
}

// qc = r * 101.3 / 1000 MPa gives the ratio r; edges 30 + 0.25*20 = 35, 35 + 0.0625*80 = 40,
// 40 + 0.0625*80 = 45.
TEST(DefaultCorrelations, ConeLadderHitsItsBandEdgesAndCapsAt45) {
  for (const Case c : {Case{10, 30}, Case{20, 30}, Case{40, 35}, Case{120, 40}, Case{200, 45},
                       Case{300, 45}, Case{80, 37.5}}) {
    // r = 80 falls between the 40 and 120 edges: 35 + 0.0625 × (80 − 40) = 37.5.
    const double qc = c.in * kPa / 1000.0;
    EXPECT_NEAR(friction_angle_from_cone(qc), c.expected, 1e-9) << "r = " << c.in;
    EXPECT_NEAR(friction_angle(qc, model::StrengthInputType::kCone), c.expected, 1e-9);
    // Code 7 is neither direct nor SPT, so friction_angle reads it as a cone value.
    EXPECT_NEAR(friction_angle(qc, 7), c.expected, 1e-9) << "any other kind reads a cone";
  }
  // A direct input is returned unchanged.
  EXPECT_EQ(friction_angle(33.0, model::StrengthInputType::kDirect), 33.0);
}

TEST(DefaultCorrelations, LaddersAreContinuousAtEveryBandEdge) {
  for (const double n : {4.0, 10.0, 30.0, 50.0, 60.0}) {
    // A 1e-12 step past each edge must move the angle by less than 1e-9, so no band may jump.
    EXPECT_NEAR(friction_angle_from_spt(n), friction_angle_from_spt(n + 1e-12), 1e-9) << n;
  }
  for (const double r : {20.0, 40.0, 120.0, 200.0}) {
    const double qc = r * kPa / 1000.0;
    EXPECT_NEAR(friction_angle_from_cone(qc), friction_angle_from_cone(qc + 1e-12), 1e-9) << r;
  }
  for (const double phi : {20.0, 25.0, 30.0, 35.0, 40.0}) {
    // nextafter toward zero approaches each Nq band edge from below.
    EXPECT_NEAR(api_nq(phi), api_nq(std::nextafter(phi, 0.0)), 1e-9) << phi;
  }
  // The adhesion factor is continuous at r = 1.5 only; it drops from 0.45 to 0.4 past r = 2.5.
  EXPECT_NEAR(fhwa_clay_alpha(1.5 * kPa), fhwa_clay_alpha(std::nextafter(1.5 * kPa, 0.0)), 1e-9);
}

TEST(DefaultCorrelations, SandBetaAndApiNq) {
  // Angles at or below 5 degrees give a floor of 0.1, negative ones included.
  EXPECT_EQ(sand_beta(5.0), 0.1);
  EXPECT_EQ(sand_beta(-3.0), 0.1);
  EXPECT_NEAR(sand_beta(35.0), 0.5773502691896257, 1e-15);  // tan 30 degrees = 1/sqrt(3)
  // Just above 5 the floor no longer applies: beta = tan(phi − 5°), here tan 0.1°, well under 0.1.
  EXPECT_NEAR(sand_beta(5.1), std::tan(0.1 * M_PI / 180.0), 1e-15);
  // Band values 8, 12, 20, 40, 50 and midpoints 10, 16, 30, 45 by hand from the bands.
  for (const Case c : {Case{0, 8}, Case{20, 8}, Case{25, 12}, Case{30, 20}, Case{35, 40},
                       Case{40, 50}, Case{60, 50}, Case{22.5, 10}, Case{27.5, 16},
                       Case{32.5, 30}, Case{37.5, 45}}) {
    EXPECT_NEAR(api_nq(c.in), c.expected, 1e-12) << "phi = " << c.in;
  }
}

TEST(DefaultCorrelations, PileTypeResetNqSteps) {
  for (const Case c : {Case{0, 8}, Case{27.9, 8}, Case{28, 12}, Case{29.9, 12}, Case{30, 20},
                       Case{39.9, 20}, Case{40, 40}, Case{44.9, 40}, Case{45, 50}, Case{90, 50}}) {
    // Steps with no interpolation: the new value starts exactly at the lower edge, e.g. 27.9 → 8
    // but 28 → 12.
    EXPECT_EQ(pile_type_reset_nq(c.in), c.expected) << "phi = " << c.in;
  }
}

TEST(DefaultCorrelations, FhwaClayAlphaBySuAndKind) {
  // r = su / 101.3: below 1.5 -> 0.55; 2.0 -> 0.55 - 0.05 = 0.5; 2.5 -> 0.45; above -> 0.4.
  for (const Case c : {Case{0.0, 0.55}, Case{1.49, 0.55}, Case{1.5, 0.55}, Case{2.0, 0.5},
                       Case{2.5, 0.45}, Case{2.6, 0.4}, Case{40.0, 0.4}}) {
    // Inputs are ratios times kPa, so the result depends on su / 101.3. A ratio of 2.0 is halfway
    // down from 0.55 to 0.45.
    EXPECT_NEAR(fhwa_clay_alpha(c.in * kPa), c.expected, 1e-12) << "r = " << c.in;
  }
  EXPECT_EQ(clay_su(80.0, model::StrengthInputType::kDirect), 80.0);
  // SPT N = 12 gives su = 5 × 12 = 60. A cone qc of 2 gives 1000 × 2 / 20 = 100.
  EXPECT_EQ(clay_su(12.0, model::StrengthInputType::kSpt), 60.0);   // 5 N
  EXPECT_EQ(clay_su(2.0, model::StrengthInputType::kCone), 100.0);  // 1000 qc / 20
}

TEST(DefaultCorrelations, GeneralRockModulusFromTheStrengthByKind) {
  // 215000 sqrt(5) = 480754.61516245484 (python3); a few units in the last place allowed.
  EXPECT_NEAR(general_rock_modulus(rock_ucs(5.0, model::StrengthInputType::kDirect)),
              480754.61516245484, 1e-9);
  // SPT 100: x = 5 * 100 * 2 * 0.001 = 1 MPa; cone 10 MPa: x = 10 / 20 * 2 = 1 MPa.
  EXPECT_NEAR(general_rock_modulus(rock_ucs(100.0, model::StrengthInputType::kSpt)), 215000.0, 1e-9);
  EXPECT_NEAR(general_rock_modulus(rock_ucs(10.0, model::StrengthInputType::kCone)), 215000.0, 1e-9);
}

TEST(DefaultCorrelations, NaNStrengthNeverFallsIntoABand) {
  EXPECT_TRUE(std::isnan(friction_angle_from_spt(kNaN)));
  EXPECT_TRUE(std::isnan(friction_angle_from_cone(kNaN)));
  EXPECT_TRUE(std::isnan(sand_beta(kNaN)));
  EXPECT_TRUE(std::isnan(api_nq(kNaN)));
  EXPECT_TRUE(std::isnan(pile_type_reset_nq(kNaN)));
  EXPECT_TRUE(std::isnan(fhwa_clay_alpha(kNaN)));
  // A negative UCS must not produce a finite modulus.
  EXPECT_FALSE(std::isfinite(general_rock_modulus(-1.0)));  // a damaged negative UCS
}

TEST(DefaultCorrelations, MethodPanelDefaultsByCode) {
  namespace c = model::LayerModelCode;
  constexpr auto kDirect = model::StrengthInputType::kDirect;
  struct Row {
    std::int32_t code;
    double v;
    std::vector<double> expected;
  };
  const Row rows[] = {
      {c::kApiClay, 50.0, {0.5}},
      {c::kUsaceClay, 50.0, {0.5}},
      {c::kIcpClay, 50.0, {2.0, 5.0, 25.0}},               // YSR, St, Phi-f in slot order
      {c::kApiSand, 35.0, {0.5773502691896257, 40.0}},     // tan 30 degrees, API band
      {c::kIcpSand, 35.0, {29.0}},
      {c::kFhwaClay, 2.5 * kPa, {0.45}},
      {c::kFhwaSand, 35.0, {1.5}},
      {c::kRollinsGravellySand, 35.0, {2.0}},
      {c::kRollinsGravel, 35.0, {3.4}},
      {c::kGeneralRock, 5.0, {0.25, 0.5, 2.5, 480754.61516245484, 0.25}},
  };
  for (const Row& r : rows) {
    const MethodDefaults d = method_panel_defaults(r.code, r.v, kDirect);
    // ASSERT stops here when the count differs, so values beyond count are never read.
    ASSERT_EQ(d.count, static_cast<int>(r.expected.size())) << r.code;
    for (std::size_t k = 0; k < r.expected.size(); ++k) {
      // The messages count slots from 3, so values[0] fills slot 3 of the layer.
      ASSERT_TRUE(d.values[k].has_value()) << r.code << " slot " << k + 3;
      EXPECT_NEAR(*d.values[k], r.expected[k], 1e-9) << r.code << " slot " << k + 3;
    }
  }
  // Null, user-defined and unknown codes, 0 and 999 included, give no defaults.
  for (const std::int32_t code : {c::kNullAir, c::kNullWater, c::kUserClayDriven, c::kUserSandDriven,
                                  c::kUserClayBored, c::kUserSandBored, c::kUserRock, 0, 999}) {
    EXPECT_EQ(method_panel_defaults(code, 5.0, kDirect).count, 0) << code;
  }
}

TEST(DefaultCorrelations, UsaceSandTakesTheChartAndNothingBelowZeroDegrees) {
  namespace c = model::LayerModelCode;
  const MethodDefaults d = method_panel_defaults(c::kUsaceSand, 35.0, model::StrengthInputType::kDirect);
  ASSERT_EQ(d.count, 2);
  EXPECT_NEAR(*d.values[0], 0.5773502691896257, 1e-12);
  ASSERT_TRUE(d.values[1].has_value());
  EXPECT_GT(*d.values[1], 0.0);
  const MethodDefaults below = method_panel_defaults(c::kUsaceSand, -2.0, model::StrengthInputType::kDirect);
  ASSERT_EQ(below.count, 2);
  // Below zero degrees the count stays 2 but the Nq slot is left empty.
  EXPECT_FALSE(below.values[1].has_value()) << "the panel keeps the layer's own Nq";
}

}  // namespace
}  // namespace borvane::engine
