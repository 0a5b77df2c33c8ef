#include "engine/end_bearing.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace borvane::engine {
namespace {

using testing::LayerSpec;
using testing::table_of;
namespace mc = model::LayerModelCode;
namespace lt = model::LayerType;

// Areas (m2) of the sections used below, worked from the section formulas.
constexpr double kCircle1 = 0.7853981633974483;    // D = 1
constexpr double kCircle06 = 0.2827433388230814;   // D = 0.6: 0.09 pi
constexpr double kCircle03 = 0.07068583470577035;  // D = 0.3
constexpr double kHGross = 0.09, kHNet = 0.0146;   // B = H = 0.3, t = 0.01, T = 0.02
constexpr double kPipeNet = 0.0863937979737193;    // 0.6 / 0.5: 0.11 pi / 4
constexpr double kRect = 0.4;                      // 0.5 x 0.8
constexpr double kOct = 0.8284271247461903;        // across flats 1
constexpr double kUser = 0.4;                      // toe area given

const Section kC1{1, {1.0, 0, 0, 0}};
const Section kC06{1, {0.6, 0, 0, 0}};
const Section kC03{1, {0.3, 0, 0, 0}};
const Section kRectS{2, {0.5, 0.8, 0, 0}};
const Section kOctS{3, {1.0, 0, 0, 0}};
const Section kHS{4, {0.3, 0.3, 0.01, 0.02}};
const Section kPipeS{5, {0.6, 0.5, 0, 0}};
const Section kUserS{6, {0.6, 2.0, 0.4, 0.01}};

// One dry layer, gamma 20 kN/m3, 20 m thick; at the toe depth t: sigma' = 20 t, d = t.
// Clay strengths: su = slot 2 + slot 8 d. Expected forces worked from the model formulas.
struct Row {
  const char* name;
  std::int32_t code;
  std::int32_t layer_type;
  std::array<double, 8> params;  // slot 1 overwritten with 20
  double fb_max;
  Section section;
  double toe;
  double gross, net;  // kN
};

TEST(EndBearing, EveryModelCodeAndSection) {
  const Row rows[] = {
      // API / USACE clay: su = 40 + 2 x 5 = 50, 9 su = 450, capped by fb-max.
      {"121", mc::kApiClay, lt::kCohesiveOrRock, {0, 40, 0, 0, 0, 0, 0, 2}, 90000, kC1, 5, 450 * kCircle1, 450 * kCircle1},
      {"121 capped", mc::kApiClay, lt::kCohesiveOrRock, {0, 40, 0, 0, 0, 0, 0, 2}, 300, kC1, 5, 300 * kCircle1, 300 * kCircle1},
      {"123", mc::kUsaceClay, lt::kCohesiveOrRock, {0, 40, 0, 0, 0, 0, 0, 2}, 90000, kC1, 5, 450 * kCircle1, 450 * kCircle1},
      {"123 capped", mc::kUsaceClay, lt::kCohesiveOrRock, {0, 40, 0, 0, 0, 0, 0, 2}, 300, kC1, 5, 300 * kCircle1, 300 * kCircle1},
      // ICP clay: qc = 15 su + sigma' = 850.
      {"124 circle", mc::kIcpClay, lt::kCohesiveOrRock, {0, 40, 2, 5, 25, 0, 0, 2}, 90000, kC1, 5, 680 * kCircle1, 680 * kCircle1},
      {"124 circle capped", mc::kIcpClay, lt::kCohesiveOrRock, {0, 40, 2, 5, 25, 0, 0, 2}, 500, kC1, 5, 500 * kCircle1, 500 * kCircle1},
      {"124 H", mc::kIcpClay, lt::kCohesiveOrRock, {0, 40, 2, 5, 25, 0, 0, 2}, 90000, kHS, 5, 850 * kHGross, 850 * kHNet},
      {"124 H capped", mc::kIcpClay, lt::kCohesiveOrRock, {0, 40, 2, 5, 25, 0, 0, 2}, 500, kHS, 5, 500 * kHGross, 500 * kHNet},
      {"124 pipe", mc::kIcpClay, lt::kCohesiveOrRock, {0, 40, 2, 5, 25, 0, 0, 2}, 90000, kPipeS, 5, 340 * kCircle06, 850 * kPipeNet},
      {"124 rectangle", mc::kIcpClay, lt::kCohesiveOrRock, {0, 40, 2, 5, 25, 0, 0, 2}, 90000, kRectS, 5, 595 * kRect, 595 * kRect},
      {"124 octagon", mc::kIcpClay, lt::kCohesiveOrRock, {0, 40, 2, 5, 25, 0, 0, 2}, 90000, kOctS, 5, 595 * kOct, 595 * kOct},
      {"124 user", mc::kIcpClay, lt::kCohesiveOrRock, {0, 40, 2, 5, 25, 0, 0, 2}, 90000, kUserS, 5, 595 * kUser, 595 * kUser},
      // API sand, Nq 20, phi 30: min(20 x 100, 4800) = 2000, fb-max does not apply.
      {"131", mc::kApiSand, lt::kGranular, {0, 30, 0, 20, 0, 0, 0, 0}, 300, kC1, 5, 2000 * kCircle1, 2000 * kCircle1},
      // phi 32.5, Nq 100: q_lim = 4800 + 0.5 x 4800 = 7200.
      {"131 at limit", mc::kApiSand, lt::kGranular, {0, 32.5, 0, 100, 0, 0, 0, 0}, 300, kC1, 5, 7200 * kCircle1, 7200 * kCircle1},
      // USACE sand, Nq 20, phi 30, D 1: z_c = 10, sigma'c = 200; min(100, 200) x 20 = 2000.
      {"133", mc::kUsaceSand, lt::kGranular, {0, 30, 0, 20, 0, 0, 0, 0}, 90000, kC1, 5, 2000 * kCircle1, 2000 * kCircle1},
      {"133 capped", mc::kUsaceSand, lt::kGranular, {0, 30, 0, 20, 0, 0, 0, 0}, 1500, kC1, 5, 1500 * kCircle1, 1500 * kCircle1},
      // D 0.3: z_c = 3, sigma'c = 60: 1200.
      {"133 below z_c", mc::kUsaceSand, lt::kGranular, {0, 30, 0, 20, 0, 0, 0, 0}, 90000, kC03, 5, 1200 * kCircle03, 1200 * kCircle03},
      // A toe layer that is not granular has no critical-depth stress: nothing.
      {"133 not granular", mc::kUsaceSand, lt::kCohesiveOrRock, {0, 30, 0, 20, 0, 0, 0, 0}, 90000, kC1, 5, 0, 0},
      // ICP sand, phi 30: qc = 10^((tan 30 - 0.1)/0.38) x 100 = 1803.786; circle D 1:
      // max(0.3 qc, qc (1 - 0.5 log(1/0.036))) = 0.3 qc = 541.136.
      {"134 circle", mc::kIcpSand, lt::kGranular, {0, 30, 29, 0, 0, 0, 0, 0}, 90000, kC1, 5, 541.135684212374 * kCircle1, 541.135684212374 * kCircle1},
      {"134 circle capped", mc::kIcpSand, lt::kGranular, {0, 30, 29, 0, 0, 0, 0, 0}, 400, kC1, 5, 400 * kCircle1, 400 * kCircle1},
      {"134 H", mc::kIcpSand, lt::kGranular, {0, 30, 29, 0, 0, 0, 0, 0}, 90000, kHS, 5, 1803.7856140412468 * kHGross, 1803.7856140412468 * kHNet},
      // Pipe D1 0.6: max(0.15 qc, qc (0.5 - 0.25 log(0.6/0.036))) = 350.905.
      {"134 pipe", mc::kIcpSand, lt::kGranular, {0, 30, 29, 0, 0, 0, 0, 0}, 90000, kPipeS, 5, 350.9045077475562 * kCircle06, 1803.7856140412468 * kPipeNet},
      {"134 rectangle", mc::kIcpSand, lt::kGranular, {0, 30, 29, 0, 0, 0, 0, 0}, 90000, kRectS, 5, 1262.6499298288727 * kRect, 1262.6499298288727 * kRect},
      {"134 octagon", mc::kIcpSand, lt::kGranular, {0, 30, 29, 0, 0, 0, 0, 0}, 90000, kOctS, 5, 1262.6499298288727 * kOct, 1262.6499298288727 * kOct},
      // User-defined: slot 4, never capped.
      {"200", mc::kUserClayDriven, lt::kCohesiveOrRock, {0, 40, 50, 1234, 0, 0, 0, 0}, 100, kC1, 5, 1234 * kCircle1, 1234 * kCircle1},
      {"250", mc::kUserClayBored, lt::kCohesiveOrRock, {0, 40, 50, 1234, 0, 0, 0, 0}, 100, kC1, 5, 1234 * kCircle1, 1234 * kCircle1},
      {"300", mc::kUserSandDriven, lt::kGranular, {0, 30, 50, 1234, 0, 0, 0, 0}, 100, kC1, 5, 1234 * kCircle1, 1234 * kCircle1},
      {"350", mc::kUserSandBored, lt::kGranular, {0, 30, 50, 1234, 0, 0, 0, 0}, 100, kC1, 5, 1234 * kCircle1, 1234 * kCircle1},
      {"400", mc::kUserRock, lt::kCohesiveOrRock, {0, 3, 50, 1234, 1e5, 0.25, 0, 0}, 100, kC1, 5, 1234 * kCircle1, 1234 * kCircle1},
      {"400 H on areas", mc::kUserRock, lt::kCohesiveOrRock, {0, 3, 50, 1234, 1e5, 0.25, 0, 0}, 100, kHS, 5, 1234 * kHGross, 1234 * kHNet},
      // FHWA clay, su 50 at 5 m, D 1: min(6 (1 + 0.2 x 5), 9) = 9: 450.
      {"221", mc::kFhwaClay, lt::kCohesiveOrRock, {0, 40, 0, 0, 0, 0, 0, 2}, 90000, kC1, 5, 450 * kCircle1, 450 * kCircle1},
      // su 50 at 1 m (slot 2 48): 6 (1 + 0.2) = 7.2: 360.
      {"221 shallow", mc::kFhwaClay, lt::kCohesiveOrRock, {0, 48, 0, 0, 0, 0, 0, 2}, 90000, kC1, 1, 360 * kCircle1, 360 * kCircle1},
      // Toe 10 m, D 1, su 100: 6 (1 + 2) = 18 limited to 9: 900, then fb-max.
      {"221 deep", mc::kFhwaClay, lt::kCohesiveOrRock, {0, 100, 0, 0, 0, 0, 0, 0}, 90000, kC1, 10, 900 * kCircle1, 900 * kCircle1},
      {"221 deep capped", mc::kFhwaClay, lt::kCohesiveOrRock, {0, 100, 0, 0, 0, 0, 0, 0}, 600, kC1, 10, 600 * kCircle1, 600 * kCircle1},
      // FHWA sands: phi 38 gives 3830, toe 5 m <= 10 D = 10 m: x 0.5 = 1915.
      {"231 phi 38", mc::kFhwaSand, lt::kGranular, {0, 38, 0, 0, 0, 0, 0, 0}, 90000, kC1, 5, 1915 * kCircle1, 1915 * kCircle1},
      {"232 phi 38", mc::kRollinsGravellySand, lt::kGranular, {0, 38, 0, 0, 0, 0, 0, 0}, 90000, kC1, 5, 1915 * kCircle1, 1915 * kCircle1},
      {"233 phi 38", mc::kRollinsGravel, lt::kGranular, {0, 38, 0, 0, 0, 0, 0, 0}, 90000, kC1, 5, 1915 * kCircle1, 1915 * kCircle1},
      {"231 phi 30", mc::kFhwaSand, lt::kGranular, {0, 30, 0, 0, 0, 0, 0, 0}, 90000, kC1, 5, 0, 0},
      {"231 phi 33", mc::kFhwaSand, lt::kGranular, {0, 33, 0, 0, 0, 0, 0, 0}, 90000, kC1, 5, 765 * kCircle1, 765 * kCircle1},
      {"231 phi 36", mc::kFhwaSand, lt::kGranular, {0, 36, 0, 0, 0, 0, 0, 0}, 90000, kC1, 5, 765 * kCircle1, 765 * kCircle1},
      {"231 phi 41", mc::kFhwaSand, lt::kGranular, {0, 41, 0, 0, 0, 0, 0, 0}, 90000, kC1, 5, 1915 * kCircle1, 1915 * kCircle1},
      {"231 phi 45", mc::kFhwaSand, lt::kGranular, {0, 45, 0, 0, 0, 0, 0, 0}, 90000, kC1, 5, 2150 * kCircle1, 2150 * kCircle1},
      {"231 capped", mc::kFhwaSand, lt::kGranular, {0, 38, 0, 0, 0, 0, 0, 0}, 1000, kC1, 5, 1000 * kCircle1, 1000 * kCircle1},
      // D 0.3: toe 5 m > 10 D = 3 m, no reduction.
      {"231 deep", mc::kFhwaSand, lt::kGranular, {0, 38, 0, 0, 0, 0, 0, 0}, 90000, kC03, 5, 3830 * kCircle03, 3830 * kCircle03},
      // General rock, sigma_c 2.5, Ncr 2.5, D 0.6: 6250 x 0.09 pi = 1767.1 kN, fb-max ignored.
      {"241", mc::kGeneralRock, lt::kCohesiveOrRock, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0}, 90000, kC06, 5, 6250 * kCircle06, 6250 * kCircle06},
      {"241 fb-max lower", mc::kGeneralRock, lt::kCohesiveOrRock, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0}, 1000, kC06, 5, 1767.1458676442586, 1767.1458676442586},
      // sigma_c = 2.5 + 0.1 x 5 = 3.0: 7500.
      {"241 increment", mc::kGeneralRock, lt::kCohesiveOrRock, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0.1}, 90000, kC06, 5, 7500 * kCircle06, 7500 * kCircle06},
      // A null toe layer carries nothing whatever its model code.
      {"null 100", mc::kNullAir, lt::kNull, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0}, 90000, kC06, 5, 0, 0},
      {"null 150", mc::kNullWater, lt::kNull, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0}, 90000, kC06, 5, 0, 0},
      {"null with rock code", mc::kGeneralRock, lt::kNull, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0}, 90000, kC06, 5, 0, 0},
      // A granular toe layer takes its model's end bearing, here general rock.
      {"granular with rock code", mc::kGeneralRock, lt::kGranular, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0}, 90000, kC06, 5, 6250 * kCircle06, 6250 * kCircle06},
      {"125", 125, lt::kCohesiveOrRock, {0, 40, 0.5, 20, 2.5, 0, 0, 0}, 90000, kC1, 5, 0, 0},
      {"135", 135, lt::kGranular, {0, 30, 0.5, 20, 2.5, 0, 0, 0}, 90000, kC1, 5, 0, 0},
      {"136", 136, lt::kGranular, {0, 30, 0.5, 20, 2.5, 0, 0, 0}, 90000, kC1, 5, 0, 0},
      {"234", 234, lt::kGranular, {0, 30, 0.5, 20, 2.5, 0, 0, 0}, 90000, kC1, 5, 0, 0},
      {"unknown 999", 999, lt::kCohesiveOrRock, {0, 2.5, 0.25, 0.5, 2.5, 0, 0, 0}, 90000, kC1, 5, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    LayerSpec s;
    s.thickness = 20.0;
    s.layer_type = row.layer_type;
    s.model_code = row.code;
    s.params = row.params;
    s.params[0] = 20.0;
    s.fb_max = row.fb_max;
    const ToeForces f = compute_toe_end_bearing(row.section, row.toe, table_of({s}));
    EXPECT_NEAR(f.gross, row.gross, 1e-9 * std::max(1.0, row.gross));
    EXPECT_NEAR(f.net, row.net, 1e-9 * std::max(1.0, row.net));
  }
}

TEST(EndBearing, ToeLayerByDepth) {
  // General rock 5 m (sigma_c 2.5: 6250 kPa) over user rock 5 m (fb 1234 kPa), D = 0.6.
  LayerSpec top;
  top.thickness = 5.0;
  LayerSpec low;
  low.thickness = 5.0;
  low.model_code = mc::kUserRock;
  low.params = {20.0, 3.0, 50.0, 1234.0, 1e5, 0.25, 0, 0};
  const auto layers = table_of({top, low});
  struct Row {
    double toe, q;
  } rows[] = {{0.0, 6250}, {4.999, 6250}, {5.0, 1234}, {7.0, 1234}, {10.0, 1234}, {12.0, 1234}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.toe);
    EXPECT_NEAR(compute_toe_end_bearing(kC06, row.toe, layers).gross, row.q * kCircle06, 1e-9);
  }
}

TEST(EndBearing, ApiSandLimitTable) {
  struct Row {
    double phi, limit;
  } rows[] = {{10.0, 1900}, {20.0, 1900}, {22.5, 2400}, {25.0, 2900}, {30.0, 4800},
              {32.5, 7200}, {35.0, 9600}, {37.5, 10800}, {40.0, 12000}, {50.0, 12000}};
  for (const auto& row : rows) EXPECT_NEAR(api_sand_end_bearing_limit(row.phi), row.limit, 1e-9) << row.phi;
}

TEST(EndBearing, NothingWithoutLayersOrSection) {
  model::LayerTable none;
  EXPECT_EQ(compute_toe_end_bearing(kC06, 3.0, none).gross, 0.0);
  const auto layers = table_of({LayerSpec{}});
  const ToeForces f = compute_toe_end_bearing(Section{0, {0.6, 0, 0, 0}}, 3.0, layers);
  EXPECT_EQ(f.gross, 0.0);
  EXPECT_EQ(f.net, 0.0);
}

}  // namespace
}  // namespace borvane::engine
