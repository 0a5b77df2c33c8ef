#include <gtest/gtest.h>

#include <cmath>

#include "sockettool/lateral_bearing.h"

namespace borvane::sockettool {
namespace {

// Expected values worked by hand from the closed forms (p = RF qu D, h = H/p):
//   above: e = sqrt(2h^2 + 4 BM/p), L = h + e, z = h + e/2
//   below: Lc = h (sqrt(2 + 4 p BM/H^2) - 1), zc = (Lc - h)/2, z = 0 and L = h when zc <= 0
// evaluated with python3 (socket_tool_reference.py beside this file).
// Defaults D 1, qu 1000, H 150, BM 250, RF 0.5: p = 500, h = 0.3, e = sqrt(0.18 + 2) = 1.47648...
struct ClosedFormCase {
  const char* name;
  bool above;
  double d, qu, h, bm, rf;
  double length, z, qu_d;
};

TEST(LateralBearing, ClosedFormsByHand) {
  const ClosedFormCase cases[] = {
      {"defaults above", true, 1.0, 1000, 150, 250, 0.5, 1.7764823060233401, 1.03824115301167, 1000},
      {"defaults below", false, 1.0, 1000, 150, 250, 0.5, 1.1764823060233398, 0.4382411530116699,
       1000},
      // BM 5 <= H^2/(2p) = 22.5: the whole length opposes H, L = h = 0.3.
      {"small moment below", false, 1.0, 1000, 150, 5, 0.5, 0.3, 0.0, 1000},
      // BM exactly H^2/(2p): zc = 0 takes the same branch.
      {"zc exactly 0", false, 1.0, 1000, 150, 22.5, 0.5, 0.3, 0.0, 1000},
      // RF 1: p = 1000, h = 0.15; qu D stays unfactored.
      {"RF 1 above", true, 1.0, 1000, 150, 250, 1.0, 1.1722524150130436, 0.6611262075065218, 1000},
      {"RF 1 below", false, 1.0, 1000, 150, 250, 1.0, 0.8722524150130436, 0.3611262075065218, 1000},
      // Moment only: both forms give L = 2 sqrt(BM/p) = sqrt(2), z = sqrt(BM/p) = sqrt(0.5).
      {"H 0 above", true, 1.0, 1000, 0, 250, 0.5, 1.4142135623730951, 0.7071067811865476, 1000},
      {"H 0 below", false, 1.0, 1000, 0, 250, 0.5, 1.4142135623730951, 0.7071067811865476, 1000},
      // Approaching that limit from a small H.
      {"H 1e-3 above", true, 1.0, 1000, 1e-3, 250, 0.5, 1.4142155623759234, 0.7071087811879616, 1000},
      {"H 1e-3 below", false, 1.0, 1000, 1e-3, 250, 0.5, 1.4142115623759233, 0.7071047811879616,
       1000},
      // Force only above the point of zero shear: e = sqrt(2) h, L = h (1 + sqrt 2) with h = 0.3.
      {"BM 0 above", true, 1.0, 1000, 150, 0, 0.5, 0.3 * (1.0 + std::sqrt(2.0)),
       0.3 * (1.0 + std::sqrt(0.5)), 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LateralBearingResult r =
        c.above ? compute_socket_length_above_zero_shear(c.d, c.qu, c.h, c.bm, c.rf)
                : compute_socket_length_below_zero_shear(c.d, c.qu, c.h, c.bm, c.rf);
    ASSERT_EQ(r.status, SocketToolStatus::ok) << r.message;
    EXPECT_NEAR(r.length, c.length, 1e-12);
    EXPECT_NEAR(r.z, c.z, 1e-12);
    EXPECT_DOUBLE_EQ(r.qu_d, c.qu_d);
  }
}

// The mechanics the forms stand on: horizontal and moment balance of the rigid socket,
//   above: H = p (2z - L), below: H = p (L - 2z) (or H = p L when z = 0), both BM = p (L^2/2 - z^2)
// except below with z = 0, where L = h carries H and the moment is not balanced (kept as the method
// gives it).
TEST(LateralBearing, BalancesHoldOverAGrid) {
  for (double d : {0.1, 1.0, 3.0})
    for (double qu : {0.001, 20.0, 1000.0, 9.0e7})
      for (double h : {1e-5, 1.0, 150.0, 1e5})
        for (double bm : {0.0, 1e-5, 250.0, 1e6})
          for (double rf : {0.01, 0.5, 1.0}) {
            SCOPED_TRACE(testing::Message() << "D " << d << " qu " << qu << " H " << h << " BM " << bm
                                            << " RF " << rf);
            const double p = rf * qu * d;
            const LateralBearingResult a = compute_socket_length_above_zero_shear(d, qu, h, bm, rf);
            ASSERT_TRUE(a.ok()) << a.message;
            const double scale_h = std::max(h, p * a.length);
            EXPECT_NEAR(p * (2 * a.z - a.length), h, 1e-12 * scale_h);
            EXPECT_NEAR(p * (a.length * a.length / 2 - a.z * a.z), bm,
                        1e-12 * p * a.length * a.length);
            EXPECT_GT(a.length, 0.0);

            const LateralBearingResult b = compute_socket_length_below_zero_shear(d, qu, h, bm, rf);
            ASSERT_TRUE(b.ok()) << b.message;
            EXPECT_GT(b.length, 0.0);
            EXPECT_GE(b.z, 0.0);
            EXPECT_NEAR(p * (b.length - 2 * b.z), h, 1e-10 * std::max(h, p * b.length));
            if (b.z > 0.0) {
              EXPECT_NEAR(p * (b.length * b.length / 2 - b.z * b.z), bm,
                          1e-10 * p * b.length * b.length);
            } else {
              EXPECT_LE(bm, h * h / (2 * p) * (1 + 1e-12));
            }
          }
}

struct BadInputCase {
  const char* name;
  double d, qu, h, bm, rf;
  SocketToolStatus status;
  const char* message;
  enum Forms { both, above, below } forms = both;
};

// Every closed form checks its five inputs before computing, so a direct caller gets a reason, never
// an infinite or negative length.
TEST(LateralBearing, RefusesInputsOutsideTheDomain) {
  const double nan = std::nan("");
  const double inf = INFINITY;
  const BadInputCase cases[] = {
      {"D 0", 0, 1000, 150, 250, 0.5, SocketToolStatus::invalid_input, "D must be greater than 0."},
      {"qu negative", 1, -1, 150, 250, 0.5, SocketToolStatus::invalid_input,
       "qu must be greater than 0."},
      {"H negative", 1, 1000, -1, 250, 0.5, SocketToolStatus::invalid_input,
       "H must not be negative."},
      {"BM NaN", 1, 1000, 150, nan, 0.5, SocketToolStatus::invalid_input,
       "BM is not a finite number."},
      {"RF infinite", 1, 1000, 150, 250, inf, SocketToolStatus::invalid_input,
       "RF is not a finite number."},
      {"no load", 1, 1000, 0, 0, 0.5, SocketToolStatus::no_load, "H and BM are both 0."},
      // Finite inputs whose product overflows.
      {"p overflows", 1e300, 1e300, 150, 250, 0.5, SocketToolStatus::not_finite,
       "the calculation gave no finite value."},
      // H/p underflows to 0 with no moment: a length of 0 (below the point of zero shear H^2
      // underflows too, and 0/0 is caught as not finite).
      {"length underflows", 1e150, 1e150, 1e-300, 0, 1, SocketToolStatus::not_positive,
       "the socket length is not positive.", BadInputCase::above},
      {"H squared underflows", 1e150, 1e150, 1e-300, 0, 1, SocketToolStatus::not_finite,
       "the calculation gave no finite value.", BadInputCase::below},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool above : {true, false}) {
      if (c.forms == (above ? BadInputCase::below : BadInputCase::above)) continue;
      const LateralBearingResult r =
          above ? compute_socket_length_above_zero_shear(c.d, c.qu, c.h, c.bm, c.rf)
                : compute_socket_length_below_zero_shear(c.d, c.qu, c.h, c.bm, c.rf);
      EXPECT_EQ(r.status, c.status) << socket_tool_status_name(r.status) << " above " << above;
      EXPECT_EQ(r.message, c.message);
    }
  }
}

}  // namespace
}  // namespace borvane::sockettool
