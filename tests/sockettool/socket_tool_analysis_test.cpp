#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "sockettool/socket_tool_analysis.h"

namespace borvane::sockettool {
namespace {

const std::string kTitle1 =
    "Analysis for Lateral Bearing Failure for Socket Top above Point of Zero Shear";
const std::string kTitle2 =
    "Analysis for Lateral Bearing Failure for Socket Top below Point of Zero Shear";
const std::string kTitle3 =
    "Analysis for Planar Discontinuity Controlled Failure with Specified Dip Angle of Discontinuity";
const std::string kTitle4 =
    "Analysis for Planar Discontinuity Controlled Failure with Critical Dip Angle of Discontinuity";

TEST(SocketToolAnalysis, CaseFromTheThreeGroups) {
  struct Row {
    int aa, bb, cc, iset;
  };
  const Row rows[] = {{1, 1, 1, 1}, {1, 1, 2, 1}, {1, 2, 1, 2}, {1, 2, 2, 2}, {2, 1, 1, 3},
                      {2, 2, 1, 3}, {2, 1, 2, 4}, {2, 2, 2, 4}, {0, 1, 1, 0}, {3, 1, 1, 0},
                      {1, 0, 1, 0}, {1, 3, 2, 0}, {2, 1, 0, 0}, {2, 1, 3, 0}};
  for (const auto& r : rows) {
    EXPECT_EQ(socket_tool_case(r.aa, r.bb, r.cc), r.iset) << r.aa << r.bb << r.cc;
  }
}

TEST(SocketToolAnalysis, NumbersAsTheToolShowsThem) {
  EXPECT_EQ(tool_number_text(1.7764823), "1.78");
  EXPECT_EQ(tool_number_text(27.5), "27.50");
  EXPECT_EQ(tool_number_text(-3.0), "-3.00");
  EXPECT_EQ(tool_number_text(0.0), "0.00");
  EXPECT_EQ(tool_number_text(999999999.99), "999999999.99");  // twelve characters fill the field
  EXPECT_EQ(tool_number_text(-99999999.99), "-99999999.99");
  EXPECT_EQ(tool_number_text(1.0e9), "**********");
  EXPECT_EQ(tool_number_text(-1.0e8), "**********");
  EXPECT_EQ(tool_number_text(std::nan("")), "**********");
  EXPECT_EQ(tool_number_text(INFINITY), "**********");
}

// The four texts with the opening inputs, byte for byte. The numbers are the hand-checked results of
// the closed forms (L 1.7765 and 1.1765 m) and of the planar solution (dr 5.4376 m, F1 521.544 kN,
// F2 371.544 kN; critical dip 27.5, dr 5.5277 m, F1 520.605 kN, F2 370.605 kN).
TEST(SocketToolAnalysis, ResultTextsOfTheOpeningInputs) {
  const std::string texts[] = {
      kTitle1 + "\r\nRequired Rock Socket Length = 1.78 m",
      kTitle2 + "\r\nRequired Rock Socket Length = 1.18 m",
      kTitle3 +
          "\r\nRequired Rock Socket Length, dr = 5.44 m"
          "\r\nF1                   = 521.54 kN"
          "\r\nF2                   = 371.54 kN",
      kTitle4 +
          "\r\nRequired Rock Socket Length, dr = 5.53 m"
          "\r\nCritical Dip Angle   = 27.50 degree"
          "\r\nF1                   = 520.61 kN;     F2                   = 370.61 kN",
  };
  for (int iset = 1; iset <= 4; ++iset) {
    SCOPED_TRACE(iset);
    const SocketToolAnalysis a = analyse_socket_tool(kSocketToolOpeningInputs, iset);
    EXPECT_EQ(a.iset, iset);
    ASSERT_EQ(a.status, SocketToolStatus::ok) << a.message;
    EXPECT_EQ(a.text, texts[iset - 1]);
    EXPECT_EQ(a.text.substr(0, a.text.find('\r')), socket_tool_title(iset));
    EXPECT_EQ(a.text.find("=  "), std::string::npos);  // no blank between "= " and a number
    EXPECT_NE(a.text.back(), '\n');
  }
  EXPECT_EQ(kTitle1.size(), 77u);
  EXPECT_EQ(kTitle2.size(), 77u);
  EXPECT_EQ(kTitle3.size(), 94u);
  EXPECT_EQ(kTitle4.size(), 93u);
  // The label pieces are 23 characters wide, the F2 piece of case 4 28.
  EXPECT_EQ(std::string("F1                   = ").size(), 23u);
  EXPECT_EQ(std::string("Critical Dip Angle   = ").size(), 23u);
  EXPECT_EQ(std::string("     F2                   = ").size(), 28u);
}

TEST(SocketToolAnalysis, CohesionOfTheOverburdenChangesNoText) {
  for (int iset = 1; iset <= 4; ++iset) {
    for (double cs : {0.0, 50.0, 100.0, -5.0, std::nan("")}) {
      SocketToolInputs in = kSocketToolOpeningInputs;
      in.ds = 3;  // an overburden, so its properties matter
      in.cohesion_s = cs;
      SocketToolInputs base = in;
      base.cohesion_s = 0;
      EXPECT_EQ(analyse_socket_tool(in, iset).text, analyse_socket_tool(base, iset).text)
          << "case " << iset << " Cs " << cs;
    }
  }
}

// Four numbers of twelve characters each make case 4 longer than 256 characters; it stays whole.
TEST(SocketToolAnalysis, LongCriticalDipTextIsWhole) {
  const std::string text =
      socket_tool_result_text(4, {999999999.99, -99999999.99, 123456789.01, -12345678.91});
  const std::string expected = kTitle4 +
                               "\r\nRequired Rock Socket Length, dr = 999999999.99 m"
                               "\r\nCritical Dip Angle   = -99999999.99 degree"
                               "\r\nF1                   = 123456789.01 kN;"
                               "     F2                   = -12345678.91 kN";
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.size(), 223u + 48u);
}

TEST(SocketToolAnalysis, NoCaseWritesNothing) {
  for (int iset : {0, 5, -1, 100}) {
    const SocketToolAnalysis a = analyse_socket_tool(kSocketToolOpeningInputs, iset);
    EXPECT_EQ(a.status, SocketToolStatus::no_case);
    EXPECT_TRUE(a.text.empty());
    EXPECT_TRUE(socket_tool_result_text(iset, {1, 2, 3, 4}).empty());
    EXPECT_TRUE(socket_tool_failure_text(iset, "x").empty());
  }
}

struct FailureCase {
  const char* name;
  int iset;
  SocketToolInputs inputs;
  SocketToolStatus status;
  const char* reason;
};

// The opening inputs with some fields changed.
struct Change {
  double SocketToolInputs::*field;
  double value;
};
SocketToolInputs opening(std::initializer_list<Change> changes) {
  SocketToolInputs in = kSocketToolOpeningInputs;
  for (const Change& c : changes) in.*(c.field) = c.value;
  return in;
}

using S = SocketToolInputs;
using St = SocketToolStatus;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every status and reason an analysis can end with, each through the whole analysis. The planar
// fixtures were found by scanning the planar inputs with the independent python3 solver
// (socket_tool_reference.py), which ends each of them the same way.
TEST(SocketToolAnalysis, EveryFailureHasItsStatusAndReason) {
  const FailureCase cases[] = {
      // Inputs outside their domain, in checking order.
      {"D 0", 1, opening({{&S::diameter, 0}}), St::invalid_input, "D must be greater than 0."},
      {"D negative", 2, opening({{&S::diameter, -1}}), St::invalid_input,
       "D must be greater than 0."},
      {"D before qu", 3, opening({{&S::diameter, 0}, {&S::qu, 0}}), St::invalid_input,
       "D must be greater than 0."},
      {"qu NaN", 1, opening({{&S::qu, kNan}}), St::invalid_input, "qu is not a finite number."},
      {"qu 0", 4, opening({{&S::qu, 0}}), St::invalid_input, "qu must be greater than 0."},
      {"H negative", 1, opening({{&S::horizontal_force, -1}}), St::invalid_input,
       "H must not be negative."},
      {"BM infinite", 2, opening({{&S::moment, kInf}}), St::invalid_input,
       "BM is not a finite number."},
      {"BM negative", 3, opening({{&S::moment, -250}}), St::invalid_input,
       "BM must not be negative."},
      {"RF 0", 1, opening({{&S::resistance_factor, 0}}), St::invalid_input,
       "RF must be greater than 0."},
      {"GammaS 0", 3, opening({{&S::gamma_s, 0}}), St::invalid_input,
       "GammaS must be greater than 0."},
      {"PhiS 90", 3, opening({{&S::phi_s, 90}}), St::invalid_input,
       "PhiS must be greater than 0 and less than 90 degrees."},
      {"PhiS 0", 4, opening({{&S::phi_s, 0}}), St::invalid_input,
       "PhiS must be greater than 0 and less than 90 degrees."},
      {"ds negative", 3, opening({{&S::ds, -0.5}}), St::invalid_input, "ds must not be negative."},
      {"GammaR minus infinity", 4, opening({{&S::gamma_r, -kInf}}), St::invalid_input,
       "GammaR is not a finite number."},
      {"PhiR 95", 4, opening({{&S::phi_r, 95}}), St::invalid_input,
       "PhiR must be greater than 0 and less than 90 degrees."},
      {"Beta negative", 3, opening({{&S::beta, -1}}), St::invalid_input,
       "Beta must be at least 0 and less than 90 degrees."},
      {"Beta 90", 4, opening({{&S::beta, 90}}), St::invalid_input,
       "Beta must be at least 0 and less than 90 degrees."},
      {"Theta 90", 3, opening({{&S::theta, 90}}), St::invalid_input,
       "Theta must be greater than 0 and less than 90 degrees."},
      {"Theta 95", 3, opening({{&S::theta, 95}}), St::invalid_input,
       "Theta must be greater than 0 and less than 90 degrees."},
      {"Theta NaN", 3, opening({{&S::theta, kNan}}), St::invalid_input,
       "Theta is not a finite number."},
      // Lateral bearing without load.
      {"no load above", 1, opening({{&S::horizontal_force, 0}, {&S::moment, 0}}), St::no_load,
       "H and BM are both 0."},
      {"no load below", 2, opening({{&S::horizontal_force, 0}, {&S::moment, 0}}), St::no_load,
       "H and BM are both 0."},
      // Closed forms beyond the range of doubles.
      {"resistance overflows", 1, opening({{&S::diameter, 1e300}, {&S::qu, 1e300}}), St::not_finite,
       "the calculation gave no finite value."},
      {"length underflows", 1,
       opening({{&S::diameter, 1e150}, {&S::qu, 1e150}, {&S::horizontal_force, 1e-300},
                {&S::moment, 0}, {&S::resistance_factor, 1}}),
       St::not_positive, "the socket length is not positive."},
      // A wedge that cannot slide: Theta + phi_r + 2 phi_r/3 = 60 + 50 > 90 at the given dip; a
      // rough discontinuity (PhiR 60 at RF 1) gives a negative force at every scanned dip.
      {"given dip cannot slide", 3, opening({{&S::resistance_factor, 1}, {&S::theta, 60}}),
       St::no_sliding_wedge, "the wedge force F1 is negative, so no wedge slides at this dip."},
      {"no dip slides", 4, opening({{&S::resistance_factor, 1}, {&S::phi_r, 60}}),
       St::no_sliding_wedge,
       "every dip from 0.5 to 60 degrees gives a negative wedge force, so no wedge slides."},
      // A small socket under a large H: the wedge force found stays below H (F1 57.4 and 55.5 kN).
      {"small socket, given dip", 3, opening({{&S::diameter, 0.5}, {&S::horizontal_force, 1000}}),
       St::wedge_below_load, "the wedge force F1 does not exceed H."},
      {"small socket, critical dip", 4,
       opening({{&S::diameter, 0.5}, {&S::horizontal_force, 1000}}), St::wedge_below_load,
       "the wedge force F1 does not exceed H."},
      // Thick overburden with small loads: the iteration wanders, or settles on a negative d1.
      {"thick overburden, given dip", 3, opening({{&S::ds, 50}, {&S::moment, 1}}),
       St::not_converged, "the iteration on d1 did not converge in 24 steps."},
      {"overburden, critical dip", 4, opening({{&S::ds, 20}}), St::not_converged,
       "the iteration on d1 did not converge in 24 steps."},
      {"negative root, given dip", 3,
       opening({{&S::ds, 10}, {&S::horizontal_force, 10}, {&S::moment, 10}}), St::not_positive,
       "the wedge length d1 is not positive."},
      {"negative root, critical dip", 4,
       opening({{&S::ds, 10}, {&S::horizontal_force, 10}, {&S::moment, 1}, {&S::beta, 10},
                {&S::resistance_factor, 1}}),
       St::not_positive, "the wedge length d1 is not positive."},
      // The step falls below 0.001 m where the residual is still large (a lever-arm mismatch of
      // 6.6 m and 2.7 m): the slope was taken across a kink of the wedge force.
      {"stopped off balance, given dip", 3,
       opening({{&S::ds, 30}, {&S::horizontal_force, 150}, {&S::moment, 10}}), St::not_converged,
       "the iteration on d1 stopped where the moments about the socket top do not balance."},
      {"stopped off balance, critical dip", 4, opening({{&S::ds, 50}, {&S::horizontal_force, 10}}),
       St::not_converged,
       "the iteration on d1 stopped where the moments about the socket top do not balance."},
      // A rock weight at the limit of doubles makes the wedge force and the residual undefined.
      {"residual not finite, given dip", 3, opening({{&S::gamma_r, 1e308}}), St::not_finite,
       "the calculation gave no finite value."},
      {"residual not finite, critical dip", 4, opening({{&S::gamma_r, 1e308}}), St::not_finite,
       "the calculation gave no finite value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SocketToolAnalysis a = analyse_socket_tool(c.inputs, c.iset);
    EXPECT_EQ(a.status, c.status) << socket_tool_status_name(a.status) << ": " << a.message;
    EXPECT_EQ(a.message, c.reason);
    EXPECT_EQ(a.text, std::string(socket_tool_title(c.iset)) + "\r\nNo valid socket length: " +
                          c.reason);
  }
}

// Inputs a case does not use are not checked: the planar inputs in cases 1 and 2, Theta in case 4.
TEST(SocketToolAnalysis, UnusedInputsAreNotChecked) {
  SocketToolInputs in = kSocketToolOpeningInputs;
  in.phi_r = 95;
  in.gamma_s = kNan;
  in.theta = 95;
  EXPECT_TRUE(analyse_socket_tool(in, 1).ok());
  EXPECT_TRUE(analyse_socket_tool(in, 2).ok());
  SocketToolInputs critical = kSocketToolOpeningInputs;
  critical.theta = kNan;
  EXPECT_TRUE(analyse_socket_tool(critical, 4).ok());
}

// One random input: mostly inside the dialog's ranges (log-uniform), sometimes a value outside them.
double draw(std::mt19937_64& rng, double low, double high) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double u = unit(rng);
  if (u < 0.08) {
    static const double odd[] = {0.0,  -1.0,  90.0,   95.0,   100.0,  1e-300,
                                 1e300, kNan, kInf,   -kInf,  1e-5,   9.0e7};
    return odd[std::uniform_int_distribution<int>(0, std::size(odd) - 1)(rng)];
  }
  if (low <= 0.0) return (high - low) * unit(rng) + low;
  return std::exp(std::log(low) + (std::log(high) - std::log(low)) * unit(rng));
}

// After "Length" no number is negative.
bool negative_length_shown(const std::string& text) {
  const std::size_t at = text.find("Length");
  if (at == std::string::npos) return false;
  const std::size_t eq = text.find("= ", at);
  return eq != std::string::npos && eq + 2 < text.size() && text[eq + 2] == '-';
}

TEST(SocketToolAnalysis, RandomInputsGiveAValidLengthOrAReason) {
  const std::uint64_t seed = 20261214;
  std::mt19937_64 rng(seed);
  int ok_count[5] = {};
  for (int n = 0; n < 3000; ++n) {
    const int iset = 1 + n % 4;
    SocketToolInputs in;
    in.diameter = draw(rng, 0.1, 5.0);
    in.qu = draw(rng, 0.001, 9.0e7);
    in.horizontal_force = draw(rng, 1e-5, 9.0e7);
    in.moment = draw(rng, 1e-5, 9.0e7);
    in.resistance_factor = draw(rng, 0.01, 1.0);
    in.gamma_s = draw(rng, 0.1, 100);
    in.cohesion_s = draw(rng, 0, 100);
    in.phi_s = draw(rng, 0.1, 100);
    in.ds = draw(rng, 0, 100);
    in.gamma_r = draw(rng, 0.1, 100);
    in.phi_r = draw(rng, 0.1, 100);
    in.beta = draw(rng, 0, 60);
    in.theta = draw(rng, 0.1, 100);
    SCOPED_TRACE(testing::Message()
                 << "seed " << seed << " draw " << n << " case " << iset << ": D " << in.diameter
                 << " qu " << in.qu << " H " << in.horizontal_force << " BM " << in.moment << " RF "
                 << in.resistance_factor << " GammaS " << in.gamma_s << " PhiS " << in.phi_s
                 << " ds " << in.ds << " GammaR " << in.gamma_r << " PhiR " << in.phi_r << " Beta "
                 << in.beta << " Theta " << in.theta);
    const SocketToolAnalysis a = analyse_socket_tool(in, iset);
    ASSERT_EQ(a.iset, iset);
    ASSERT_NE(a.status, St::no_case);
    EXPECT_EQ(a.text.find("nan"), std::string::npos) << a.text;
    EXPECT_EQ(a.text.find("inf"), std::string::npos) << a.text;
    EXPECT_FALSE(negative_length_shown(a.text)) << a.text;
    if (!a.ok()) {
      EXPECT_FALSE(a.message.empty());
      EXPECT_EQ(a.text, socket_tool_failure_text(iset, a.message));
      continue;
    }
    ++ok_count[iset];
    EXPECT_EQ(a.text, socket_tool_result_text(iset, {iset <= 2 ? a.lateral.length : a.planar.dr,
                                                     a.planar.dip, a.planar.f1, a.planar.f2}));
    const double p = in.resistance_factor * in.qu * in.diameter;
    if (iset <= 2) {
      const LateralBearingResult& r = a.lateral;
      ASSERT_TRUE(std::isfinite(r.length) && std::isfinite(r.z));
      EXPECT_GT(r.length, 0.0);
      EXPECT_GE(r.z, 0.0);
      const double sign = iset == 1 ? 1.0 : -1.0;  // reaction opposing H over z (above) or below it
      EXPECT_NEAR(sign * p * (2 * r.z - r.length), in.horizontal_force,
                  1e-9 * (in.horizontal_force + p * r.length));
      // A moment too small beside p to be held in a normal double is flushed to zero, as the
      // program runs; the balance then holds only to that precision.
      const bool moment_representable = in.moment == 0.0 || in.moment / p >= DBL_MIN;
      if (moment_representable && (iset == 1 || r.z > 0.0)) {
        EXPECT_NEAR(p * (r.length * r.length / 2 - r.z * r.z), in.moment,
                    1e-9 * (in.moment + p * r.length * r.length));
      }
    } else {
      const PlanarSolution& s = a.planar;
      ASSERT_TRUE(std::isfinite(s.d1) && std::isfinite(s.d2) && std::isfinite(s.dr) &&
                  std::isfinite(s.f1) && std::isfinite(s.f2) && std::isfinite(s.dip));
      EXPECT_GT(s.d1, 0.0);
      EXPECT_GT(s.d2, 0.0);
      EXPECT_GT(s.dr, 0.0);
      EXPECT_TRUE(s.converged);
      EXPECT_LE(s.iterations, 24);
      EXPECT_NEAR(s.f2, s.f1 - in.horizontal_force, 1e-9 * (s.f1 + p * s.dr));
      EXPECT_NEAR(s.dr, s.d1 + s.d2, 1e-12 * s.dr);
      // Moment balance about the socket top, F1 at 2 d1/3 and F2 at the middle of d2, to the
      // iteration's accuracy: the lever arms balance within 1 mm.
      const double lhs = in.moment + s.f1 * (2 * s.d1 / 3);
      const double rhs = s.f2 * (s.d1 + s.d2 / 2);
      EXPECT_LE(std::fabs(lhs - rhs), 1e-3 * s.f2 + 1e-12 * (lhs + rhs));
      if (iset == 3) {
        EXPECT_EQ(s.dip, in.theta);
      } else {
        EXPECT_GE(s.dip, 0.5);
        EXPECT_LE(s.dip, 60.0);
      }
    }
  }
  // The draws reach every case's success, not only its failures.
  for (int iset = 1; iset <= 4; ++iset) EXPECT_GT(ok_count[iset], 50) << "case " << iset;
}

}  // namespace
}  // namespace borvane::sockettool
