// The thirteen capacity quantities node by node, checked against values worked by hand from the
// fixture's piecewise-linear profile.

#include "results/capacity_values.h"

#include <gtest/gtest.h>

#include "profile_fixtures.h"

namespace borvane::results {
namespace {

// The fixture of the profile tests (Fs 100 z below 5 m, 500 + 250 (z - 5) from 5 m; Fb 160 z, then
// 1500 + 100 (z - 5)) with fs = 100 or 250 kPa, sigma'v = 14 z and W = 20 z; factors 0.6, 0.45, 0.7.
struct Fixture {
  // A 10 m pile in 100 elements, so nodes 0 to 100 lie 0.1 m apart.
  model::Project project = fixtures::default_project();
  std::unique_ptr<model::Results> results = fixtures::curve_results();
  Fixture() {
    project.options.shaft_factor_compression = 0.6;
    project.options.base_factor_compression = 0.45;
    project.options.shaft_factor_tension = 0.7;
    // Node j - 1 lies at depth (j - 1) x 0.1 m. At node 50, z is exactly 5.0, so the test z < 5
    // fails and the node takes 250 kPa; the mid values below depend on this.
    for (int j = 1; j <= 101; ++j) {
      const double z = (j - 1) * 0.1;
      results->capacity.unit_shaft_resistance[j - 1] = z < 5.0 ? 100.0 : 250.0;
      results->capacity.effective_vertical_stress[j - 1] = 14.0 * z;
      results->capacity.pile_weight[j - 1] = 20.0 * z;
    }
  }
};

TEST(CapacityValues, EachQuantityAtTheHeadMidPileAndToe) {
  Fixture f;
  // Node 1 (head, z 0), node 51 (z 5: Fs 500, Fb 1500, W 100) and node 101 (z 10: Fs 1750, Fb 2000, W 200).
  struct Case {
    int quantity;
    double head, mid, toe;
  };
  // Worked values: quantity 4 at the toe is 1750 + 2000 = 3750. Quantity 8 at mid-pile is 0.6 x
  // 500 + 0.45 x 1500 = 975, and at the toe 1050 + 900 = 1950. Quantity 12 at mid-pile is 100 +
  // 500 = 600. Quantity 13 at the toe is 0.7 x (200 + 1750) = 1365.
  const Case cases[] = {
      {1, 100.0, 250.0, 250.0},
      {2, 0.0, 500.0, 1750.0},
      {3, 0.0, 1500.0, 2000.0},
      {4, 0.0, 2000.0, 3750.0},
      {5, 0.0, 2000.0, 3750.0},
      {6, 0.0, 300.0, 1050.0},    // 0.6 Fs
      {7, 0.0, 675.0, 900.0},     // 0.45 Fb
      {8, 0.0, 975.0, 1950.0},
      {9, 0.0, 975.0, 1950.0},
      {10, 0.0, 70.0, 140.0},
      {11, 0.0, 100.0, 200.0},
      {12, 0.0, 600.0, 1950.0},   // W + Fs
      {13, 0.0, 420.0, 1365.0},   // 0.7 (W + Fs)
  };
  // Only the combined quantities fill shaft and end_bearing; the others leave both empty, and main
  // holds one value per node.
  for (const Case& c : cases) {
    const CapacityValues v = capacity_values(c.quantity, f.project, *f.results);
    ASSERT_EQ(v.main.size(), 101u) << c.quantity;
    EXPECT_NEAR(v.main[0], c.head, 1e-9) << c.quantity;
    EXPECT_NEAR(v.main[50], c.mid, 1e-9) << c.quantity;
    EXPECT_NEAR(v.main[100], c.toe, 1e-9) << c.quantity;
    const bool combined = c.quantity == 5 || c.quantity == 9;
    EXPECT_EQ(v.shaft.size(), combined ? 101u : 0u);
    EXPECT_EQ(v.end_bearing.size(), combined ? 101u : 0u);
  }
  // For 5 the parts are the ultimate Fs and Fb; for 9 they are 0.6 Fs = 1050 and 0.45 Fb = 900,
  // which sum to the factored total at the toe.
  const CapacityValues u = capacity_values(5, f.project, *f.results);
  EXPECT_NEAR(u.shaft[100], 1750.0, 1e-9);
  EXPECT_NEAR(u.end_bearing[100], 2000.0, 1e-9);
  const CapacityValues d = capacity_values(9, f.project, *f.results);
  EXPECT_NEAR(d.shaft[100], 1050.0, 1e-9);
  EXPECT_NEAR(d.end_bearing[100], 900.0, 1e-9);
}

// Node j sits at j x analysed length / element count, so node 37 is 3.7 m of 10 m in 100 elements.
TEST(CapacityValues, LengthsRunFromTheHeadToTheAnalysedLength) {
  Fixture f;
  f.project.pile.length = 25.0;  // the current length does not enter
  const CapacityValues v = capacity_values(4, f.project, *f.results);
  ASSERT_EQ(v.length.size(), 101u);
  EXPECT_EQ(v.length[0], 0.0);
  EXPECT_DOUBLE_EQ(v.length[37], 3.7);
  EXPECT_DOUBLE_EQ(v.length[100], 10.0);
}

// Element counts of 0, -1 and 301 leave every vector empty; 300 is still accepted and gives 301
// nodes.
TEST(CapacityValues, CountsAndQuantitiesOutsideTheirRoom) {
  Fixture f;
  for (int n : {0, -1, 301}) {
    f.project.options.element_count = n;
    const CapacityValues v = capacity_values(4, f.project, *f.results);
    EXPECT_TRUE(v.length.empty() && v.main.empty() && v.shaft.empty()) << n;
  }
  f.project.options.element_count = 300;
  EXPECT_EQ(capacity_values(9, f.project, *f.results).main.size(), 301u);
  // An unknown quantity still fills the lengths, for 301 nodes at 300 elements, but leaves main
  // empty.
  for (int q : {0, 14}) {
    const CapacityValues v = capacity_values(q, f.project, *f.results);
    EXPECT_EQ(v.length.size(), 301u);
    EXPECT_TRUE(v.main.empty());
  }
}

// Units 1 gives the SI captions, and both 2 and 0 give the others. The combined quantities 5 and 9
// share the Fc caption of 4 and 8.
TEST(CapacityTableCaptions, ByQuantityAndUnitSystem) {
  struct Case {
    int quantity;
    const char* si;
    const char* other;
  };
  const Case cases[] = {{1, "Ultimate fs (kPa)", "Ultimate fs (lbs/ft^2)"},  {2, "Ultimate Fs (kN)", "Ultimate Fs (tons)"},
                        {3, "Ultimate Fb (kN)", "Ultimate Fb (tons)"},       {4, "Ultimate Fc (kN)", "Ultimate Fc (tons)"},
                        {5, "Ultimate Fc (kN)", "Ultimate Fc (tons)"},       {6, "Factored Fs (kN)", "Factored Fs (tons)"},
                        {7, "Factored Fb (kN)", "Factored Fb (tons)"},       {8, "Factored Fc (kN)", "Factored Fc (tons)"},
                        {9, "Factored Fc (kN)", "Factored Fc (tons)"},       {10, "Sigma V (kPa)", "Sigma V (lbs/ft^2)"},
                        {11, "Pile Weight (kN)", "Pile Weight (tons)"},      {12, "Ultimate Ft (kN)", "Ultimate Ft (tons)"},
                        {13, "Factored Ft (kN)", "Factored Ft (tons)"}};
  for (const Case& c : cases) {
    EXPECT_EQ(capacity_table_captions(c.quantity, 1).value, c.si);
    EXPECT_EQ(capacity_table_captions(c.quantity, 2).value, c.other);
    EXPECT_EQ(capacity_table_captions(c.quantity, 0).value, c.other);
  }
  EXPECT_EQ(capacity_table_captions(4, 1).length, "Pile Length (m)");
  EXPECT_EQ(capacity_table_captions(4, 2).length, "Pile Length (ft)");
  // For an unknown quantity the value caption tests false while the length caption is still set
  // from the units.
  EXPECT_FALSE(capacity_table_captions(0, 1).value);
  EXPECT_FALSE(capacity_table_captions(14, 1).value);
  EXPECT_EQ(capacity_table_captions(14, 1).length, "Pile Length (m)");
}

}  // namespace
}  // namespace borvane::results
