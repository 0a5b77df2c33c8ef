#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "sockettool/degree_trig.h"
#include "sockettool/planar_failure.h"

namespace borvane::sockettool {
namespace {

SocketToolInputs opening_with(double ds, double beta) {
  SocketToolInputs in = kSocketToolOpeningInputs;
  in.ds = ds;
  in.beta = beta;
  return in;
}

struct SolutionCase {
  const char* name;
  SocketToolInputs inputs;
  int option;
  double d1, d2, dr, f1, f2, dip;
  int iterations;
};

// Expected values: the wedge formula, the socket terms and the Newton iteration (start 10 D, step
// 0.01 D, central differences, stop on |Eps| < 0.001, one more evaluation) written out independently
// in python3 (socket_tool_reference.py beside this file). The opening inputs (D 1, qu 1000, H 150,
// BM 250, RF 0.5, GammaS 20, PhiS 20, ds 0, GammaR 20, PhiR 30, Beta 0, Theta 20) give the published
// figures of the method's worked example: given dip d1 4.6945, d2 0.7431, dr 5.4376, F1 521.544,
// F2 371.544 after four steps; critical dip 27.5 with d1 4.7865, dr 5.5277, F1 520.605, F2 370.605.
// The last two rows add 2 m of overburden and a rock surface sloping at 10 degrees, which bring in
// X1, Ph and Pv.
TEST(PlanarFailure, SolutionsByHand) {
  const SolutionCase cases[] = {
      {"given dip", kSocketToolOpeningInputs, kOptionGivenDip, 4.694510221695532, 0.7430883061635569,
       5.437598527859089, 521.5441530817783, 371.54415308177846, 20.0, 4},
      {"critical dip", kSocketToolOpeningInputs, kOptionCriticalDip, 4.786529271016929,
       0.7412107724424688, 5.5277400434593975, 520.6053862212343, 370.6053862212344, 27.5, 4},
      {"overburden, given dip", opening_with(2, 10), kOptionGivenDip, 3.298238311625178,
       0.7788853322266882, 4.077123643851866, 539.4426661133441, 389.4426661133441, 20.0, 4},
      {"overburden, critical dip", opening_with(2, 10), kOptionCriticalDip, 3.3223049610780095,
       0.7781244084834094, 4.100429369561419, 539.0622042417045, 389.0622042417047, 24.5, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanarSolution s = solve_socket_length(c.inputs, c.option);
    ASSERT_EQ(s.status, SocketToolStatus::ok) << s.message;
    EXPECT_TRUE(s.converged);
    EXPECT_EQ(s.iterations, c.iterations);
    EXPECT_NEAR(s.d1, c.d1, 1e-9);
    EXPECT_NEAR(s.d2, c.d2, 1e-9);
    EXPECT_NEAR(s.dr, c.dr, 1e-9);
    EXPECT_NEAR(s.f1, c.f1, 1e-7);
    EXPECT_NEAR(s.f2, c.f2, 1e-7);
    EXPECT_DOUBLE_EQ(s.dip, c.dip);
    // The moment balance about the socket top holds: BM + F1 (2 d1/3) = F2 (d1 + d2/2).
    const double lhs = c.inputs.moment + s.f1 * 2 * s.d1 / 3;
    EXPECT_NEAR(lhs, s.f2 * (s.d1 + s.d2 / 2), 1e-6 * lhs);
  }
}

// The wedge force with overburden (ds 3 m, GammaS 18, PhiS 30) on a sloping rock surface (Beta 15),
// GammaR 24, PhiR 30, RF 0.8, evaluated from the formula in python3.
TEST(PlanarFailure, WedgeForceWithOverburdenByHand) {
  SocketToolInputs in = kSocketToolOpeningInputs;
  in.ds = 3;
  in.gamma_s = 18;
  in.phi_s = 30;
  in.gamma_r = 24;
  in.phi_r = 30;
  in.beta = 15;
  in.resistance_factor = 0.8;
  struct Point {
    double theta, d1, force;
  };
  const Point points[] = {
      {30, 5, 2569.756834639499}, {45, 2.5, 3833.2306476629024}, {10, 8, 4751.670388592587}};
  for (const auto& p : points) {
    SCOPED_TRACE(p.theta);
    EXPECT_NEAR(wedge_force(p.theta, p.d1, in), p.force, 1e-9);
    EXPECT_EQ(compute_wedge_force_at_dip(p.d1, p.theta, in), wedge_force(p.theta, p.d1, in));
  }
}

// RF 1 leaves the friction angles as they are. By hand for theta 35, d1 4, GammaR 22, PhiR 30, no
// overburden: W = 0.5 22 16 cos35/sin35 = 251.354, Q = sin35 + cos35 tan30 = 1.046514,
// R = cos35 - sin35 tan30 = 0.487998, delta_r = 20: F = -(W/R) / (sin20/R - cos20/Q)
// = -515.072 / -0.197061 = 2613.76 kN.
TEST(PlanarFailure, FullResistanceFactorUsesTheAnglesUnchanged) {
  SocketToolInputs in = kSocketToolOpeningInputs;
  in.resistance_factor = 1.0;
  in.gamma_r = 22;
  in.phi_s = 25;
  EXPECT_NEAR(wedge_force(35, 4, in), 2613.7592876763174, 1e-9);
  EXPECT_NEAR(wedge_force(35, 4, in), 2613.76, 0.01);
}

// RF acts on the friction angles only through their tangents: RF r with angles PhiS, PhiR gives the
// same wedge force as RF 1 with atan(r tan PhiS), atan(r tan PhiR). Checked with overburden so that
// PhiS matters.
TEST(PlanarFailure, ResistanceFactorScalesTheTangents) {
  for (double rf : {0.1, 0.5, 0.8})
    for (double phi : {10.0, 30.0, 45.0})
      for (double theta : {5.0, 20.0, 40.0}) {
        SCOPED_TRACE(testing::Message() << "RF " << rf << " phi " << phi << " theta " << theta);
        SocketToolInputs reduced = opening_with(3, 10);
        reduced.resistance_factor = rf;
        reduced.phi_s = phi;
        reduced.phi_r = phi + 5;
        SocketToolInputs full = reduced;
        full.resistance_factor = 1.0;
        full.phi_s = std::atan(rf * std::tan(phi * std::numbers::pi / 180)) * 180 / std::numbers::pi;
        full.phi_r =
            std::atan(rf * std::tan((phi + 5) * std::numbers::pi / 180)) * 180 / std::numbers::pi;
        const double f = wedge_force(theta, 4, reduced);
        EXPECT_NEAR(f, wedge_force(theta, 4, full), 1e-9 * std::fabs(f));
      }
}

// Without overburden and with a level rock surface X1 = 0, Ph = Pv = 0, A = d1/sin theta and the force
// reduces to F = -(W/R) / (sin delta_r/R - cos delta_r/Q) with W = 0.5 GammaR d1^2 cos theta/sin theta.
TEST(PlanarFailure, ReducedFormWithoutOverburden) {
  for (double rf : {0.2, 0.5, 1.0})
    for (double phi_r : {10.0, 30.0, 45.0})
      for (double theta : {0.5, 15.0, 27.5, 40.0})
        for (double d1 : {0.1, 4.0, 50.0}) {
          SCOPED_TRACE(testing::Message() << "RF " << rf << " PhiR " << phi_r << " theta " << theta
                                          << " d1 " << d1);
          SocketToolInputs in = kSocketToolOpeningInputs;
          in.resistance_factor = rf;
          in.phi_r = phi_r;
          in.gamma_r = 23;
          const double phi = atan_deg(rf * tan_deg(phi_r));
          const double delta_r = 2 * phi / 3;
          const double w = 0.5 * 23 * d1 * d1 * cos_deg(theta) / sin_deg(theta);
          const double q = sin_deg(theta) + cos_deg(theta) * tan_deg(phi);
          const double r = cos_deg(theta) - sin_deg(theta) * tan_deg(phi);
          const double expected = -(w / r) / (sin_deg(delta_r) / r - cos_deg(delta_r) / q);
          EXPECT_NEAR(wedge_force(theta, d1, in), expected, 1e-10 * std::fabs(expected));
        }
}

// A negative force means a wedge that cannot slide: without overburden that happens exactly where
// theta + phi_r + 2 phi_r/3 exceeds 90 degrees (R and the denominator change sign).
TEST(PlanarFailure, NegativeForceOnlyWhereTheWedgeCannotSlide) {
  SocketToolInputs in = kSocketToolOpeningInputs;
  in.resistance_factor = 1.0;  // phi_r = PhiR = 30: the sign changes at theta = 90 - 50 = 40
  for (double theta = 0.5; theta <= 60.0; theta += 0.5) {
    SCOPED_TRACE(theta);
    const double f = wedge_force(theta, 5, in);
    if (theta < 40.0) {
      EXPECT_GT(f, 0.0);
    } else if (theta > 40.0) {
      EXPECT_LT(f, 0.0);
    }
  }
}

using Forces = std::array<double, kScanDipCount>;

Forces filled(double value) {
  Forces f;
  f.fill(value);
  return f;
}

TEST(PlanarFailure, CriticalDipChoiceOnMadeUpForces) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct ChoiceCase {
    const char* name;
    Forces forces;
    DipChoice expected;
  };
  std::vector<ChoiceCase> cases;
  {
    Forces f = filled(500);
    f[40] = 100;
    f[9] = 100;  // equal smallest at dips 5.0 and 20.5: the smaller dip wins
    f[80] = 100;
    cases.push_back({"tie goes to the smallest dip", f, {10, 100, false}});
  }
  {
    Forces f = filled(500);
    f[0] = nan;
    f[1] = nan;
    f[60] = 300;
    cases.push_back({"NaN never wins", f, {61, 300, false}});
  }
  {
    Forces f = filled(nan);
    cases.push_back({"all NaN: nothing wins, index 1", f, {1, nan, false}});
  }
  cases.push_back({"all negative: index 1, replaced", filled(-3), {1, kReplacedWedgeForce, true}});
  {
    Forces f = filled(-1);
    f[70] = 0.0;
    cases.push_back({"a zero among negatives wins", f, {71, 0.0, false}});
  }
  {
    Forces f = filled(2.0e10);  // larger than the replacement: a negative force is chosen, marked
    f[5] = -7;
    cases.push_back({"replacement below large forces", f, {6, kReplacedWedgeForce, true}});
  }
  {
    Forces f = filled(std::numeric_limits<double>::infinity());
    cases.push_back({"all infinite: index 1", f, {1, f[0], false}});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DipChoice got = choose_critical_dip(c.forces);
    EXPECT_EQ(got.index, c.expected.index);
    EXPECT_EQ(got.replaced, c.expected.replaced);
    if (std::isnan(c.expected.force)) {
      EXPECT_TRUE(std::isnan(got.force));
    } else {
      EXPECT_EQ(got.force, c.expected.force);
    }
  }
}

struct Recorder {
  std::vector<std::string> captions;
  std::vector<double> values;
  model::DebugSink sink() {
    model::DebugSink s;
    s.log_integer = [this](const std::string& caption, std::int32_t v) {
      captions.push_back(caption);
      values.push_back(v);
    };
    s.log_double = [this](const std::string& caption, double v, const std::string&) {
      captions.push_back(caption);
      values.push_back(v);
    };
    s.log_text = [this](const std::string& text) { captions.push_back(text); };
    return s;
  }
};

// The wedge routines that nothing calls agree with the solver's own final evaluation.
TEST(PlanarFailure, WedgeRoutinesAgreeWithTheSolver) {
  for (int option : {kOptionGivenDip, kOptionCriticalDip})
    for (const SocketToolInputs& in : {kSocketToolOpeningInputs, opening_with(2, 10)}) {
      SCOPED_TRACE(option);
      const PlanarSolution s = solve_socket_length(in, option);
      ASSERT_TRUE(s.ok()) << s.message;
      const WedgeForce w = compute_wedge_force(s.d1, in, option);
      EXPECT_EQ(w.force, s.f1);
      EXPECT_EQ(w.dip, s.dip);
      EXPECT_FALSE(w.replaced);
      EXPECT_EQ(compute_wedge_force_at_dip(s.d1, s.dip, in), s.f1);
      const PlanarEvaluation e = compute_planar_wedge_force(s.d1, in, option);
      EXPECT_EQ(e.f1, s.f1);
      EXPECT_EQ(e.dr, s.dr);
      EXPECT_LT(std::fabs(e.residual), 1e-3);
    }
}

TEST(PlanarFailure, DebugLinesOfTheGivenDip) {
  Recorder rec;
  const PlanarSolution s = solve_socket_length(kSocketToolOpeningInputs, kOptionGivenDip, rec.sink());
  ASSERT_TRUE(s.ok());
  std::vector<std::string> expected = {"Option = "};
  for (int i = 0; i < s.iterations; ++i) {
    expected.insert(expected.end(), {"F1 = ", "Tempd1 = ", "Eps = "});
  }
  EXPECT_EQ(rec.captions, expected);
  EXPECT_EQ(rec.values.front(), 1.0);
  // The last "Tempd1 = " is the returned d1.
  EXPECT_EQ(rec.values[rec.values.size() - 2], s.d1);
}

TEST(PlanarFailure, DebugLinesOfTheCriticalDipScan) {
  Recorder rec;
  const PlanarSolution s =
      solve_socket_length(opening_with(2, 10), kOptionCriticalDip, rec.sink());
  ASSERT_TRUE(s.ok());
  const int evaluations = 3 * s.iterations + 1;
  int scan_lines = 0;
  int dips = 0;
  std::vector<std::string> others;
  for (std::size_t i = 0; i < rec.captions.size(); ++i) {
    const std::string& c = rec.captions[i];
    if (c == "theta0 = ") {
      ++scan_lines;
      ++dips;
      // Each dip's line is followed by its force; the dips run 0.5 .. 60 in every evaluation.
      ASSERT_LT(i + 1, rec.captions.size());
      EXPECT_EQ(rec.captions[i + 1], "F0 = ");
      EXPECT_EQ(rec.values[i], kScanDipStep * ((dips - 1) % kScanDipCount + 1));
    } else if (c == "F0 = ") {
      ++scan_lines;
    } else {
      others.push_back(c);
    }
  }
  EXPECT_EQ(scan_lines, 240 * evaluations);
  std::vector<std::string> expected = {"Option = "};
  for (int i = 0; i < s.iterations; ++i) expected.insert(expected.end(), {"F1 = ", "Tempd1 = ", "Eps = "});
  EXPECT_EQ(others, expected);
}

// A sink with no members writes nothing and the result does not depend on the trace.
TEST(PlanarFailure, TraceDoesNotChangeTheResult) {
  Recorder rec;
  const PlanarSolution traced = solve_socket_length(kSocketToolOpeningInputs, kOptionCriticalDip,
                                                    rec.sink());
  const PlanarSolution quiet = solve_socket_length(kSocketToolOpeningInputs, kOptionCriticalDip);
  EXPECT_EQ(traced.d1, quiet.d1);
  EXPECT_EQ(traced.dr, quiet.dr);
  EXPECT_EQ(traced.dip, quiet.dip);
  EXPECT_FALSE(rec.captions.empty());
}

}  // namespace
}  // namespace borvane::sockettool
