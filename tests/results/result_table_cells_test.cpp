// Values and placement of the result tables, worked by hand from the fixtures.

#include "results/result_table_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "profile_fixtures.h"

namespace borvane::results {
namespace {

// New project: layer 1 is 5 m thick, layer 2 10 m; N = 100. The fixture's analysed length is 10 m.
struct Summary {
  model::Project project = fixtures::default_project();
  std::unique_ptr<model::Results> results = fixtures::curve_results();
  Summary() {
    project.layers.colour[0] = 111;
    project.layers.colour[1] = 222;
    project.options.shaft_factor_compression = 0.6;
    project.options.base_factor_compression = 0.45;
    project.options.shaft_factor_tension = 0.9;
    for (int j = 1; j <= 101; ++j) results->capacity.unit_shaft_resistance[j - 1] = 7.0 * j;
  }
};

TEST(CapacitySummaryRow, ValuesOfANode) {
  Summary s;
  // Node 51: z = 5 m, Fs 500, Fb 1500; fs 7 x 51 = 357; diameter 0.6 (float).
  const SummaryRow row = capacity_summary_row(s.project, *s.results, 51);
  const std::array<double, 9> expected = {5.0, 0.6000000238418579, 357.0, 500.0, 1500.0, 2000.0,
                                          300.0, 675.0, 975.0};
  for (int c = 0; c < 9; ++c) EXPECT_NEAR(row.values[c], expected[c], 1e-9) << c + 1;
  EXPECT_EQ(capacity_summary_row_count(s.project), 101);
  // Totals are the sums of their parts on every row.
  for (int r = 1; r <= 101; ++r) {
    const SummaryRow x = capacity_summary_row(s.project, *s.results, r);
    EXPECT_NEAR(x.values[5], x.values[3] + x.values[4], 0.005) << r;
    EXPECT_NEAR(x.values[8], x.values[6] + x.values[7], 0.005) << r;
  }
}

TEST(CapacitySummaryRow, CompressionFactorsAlsoInTension) {
  Summary s;
  s.project.pile.load_direction = 2;
  const SummaryRow row = capacity_summary_row(s.project, *s.results, 101);  // Fs 1750, Fb 2000
  EXPECT_NEAR(row.values[6], 1050.0, 1e-9);
  EXPECT_NEAR(row.values[7], 900.0, 1e-9);
  EXPECT_NEAR(row.values[8], 1950.0, 1e-9);
}

TEST(CapacitySummaryRow, RowColourByTheCurrentLengthAndLengthByTheAnalysedOne) {
  Summary s;
  EXPECT_EQ(capacity_summary_row(s.project, *s.results, 50).colour, 111);   // 4.9 m
  EXPECT_EQ(capacity_summary_row(s.project, *s.results, 51).colour, 222);   // 5.0 m: the boundary, lower layer
  // The pile made 20 m long after the run: node 26 lies at 5 m by the current length (layer 2) while
  // column 1 keeps the analysed 2.5 m; node 101 at 20 m lies below the 15 m of layers (the last layer).
  s.project.pile.length = 20.0;
  const SummaryRow r26 = capacity_summary_row(s.project, *s.results, 26);
  EXPECT_EQ(r26.colour, 222);
  EXPECT_NEAR(r26.values[0], 2.5, 1e-12);
  EXPECT_EQ(capacity_summary_row(s.project, *s.results, 25).colour, 111);
  EXPECT_EQ(capacity_summary_row(s.project, *s.results, 101).colour, 222);
  s.project.layers.layer_count = 0;
  EXPECT_FALSE(capacity_summary_row(s.project, *s.results, 26).colour);
}

TEST(CapacitySummaryRow, CountsOutsideTheirRoomGiveNoRows) {
  Summary s;
  for (int n : {0, 301, -5}) {
    s.project.options.element_count = n;
    EXPECT_EQ(capacity_summary_row_count(s.project), 0) << n;
    EXPECT_EQ(capacity_summary_row(s.project, *s.results, 1).values, (std::array<double, 9>{})) << n;
  }
  s.project.options.element_count = 100;
  EXPECT_EQ(capacity_summary_row(s.project, *s.results, 102).values, (std::array<double, 9>{}));
}

TEST(QwTableColumns, SettlementInMillimetres) {
  auto r = std::make_unique<model::Results>();
  for (int k = 0; k < 51; ++k) {
    r->qw_table.displacement[k] = 0.001 * k;  // m
    r->qw_table.unit_end_bearing[k] = 100.0 * k;
  }
  const QwColumns q = qw_table_columns(*r);
  ASSERT_EQ(q.settlement_mm.size(), 51u);
  ASSERT_EQ(q.end_bearing.size(), 51u);
  EXPECT_NEAR(q.settlement_mm[50], 50.0, 1e-12);
  EXPECT_EQ(q.end_bearing[50], 5000.0);
}

TEST(HeadCurveTableColumns, DescriptorByTheLargestSettlementAndCountGuard) {
  auto r = std::make_unique<model::Results>();
  r->head_curve.point_count = 3;
  r->head_curve.settlement[0] = 0.001;
  r->head_curve.settlement[1] = 0.005;
  r->head_curve.settlement[2] = 9.999;  // 9999 mm: still F7.3
  r->head_curve.load = {100.0, 500.0, 900.0};
  HeadCurveColumns h = head_curve_table_columns(*r);
  EXPECT_EQ(h.settlement_descriptor, "(F7.3)");
  ASSERT_EQ(h.settlement_mm.size(), 3u);
  EXPECT_NEAR(h.settlement_mm[1], 5.0, 1e-12);
  EXPECT_EQ(h.load[2], 900.0);

  r->head_curve.settlement[2] = 10.0;  // 10000 mm
  EXPECT_EQ(head_curve_table_columns(*r).settlement_descriptor, "(ES11.3)");
  // A value that is not finite does not choose the descriptor (the kit shows it as asterisks).
  r->head_curve.settlement[2] = std::numeric_limits<double>::infinity();
  EXPECT_EQ(head_curve_table_columns(*r).settlement_descriptor, "(F7.3)");

  for (int count : {0, 501, -1}) {
    r->head_curve.point_count = count;
    EXPECT_TRUE(head_curve_table_columns(*r).settlement_mm.empty()) << count;
    EXPECT_TRUE(head_curve_table_columns(*r).load.empty()) << count;
  }
  r->head_curve.point_count = 500;
  EXPECT_EQ(head_curve_table_columns(*r).load.size(), 500u);
}

TEST(PileTopResponseRows, UnloadedHeadThenOneRowPerStep) {
  auto r = std::make_unique<model::Results>();
  auto& l = r->lateral_head;
  l.top_lateral_load = 100.0;
  l.top_moment = 50.0;
  l.step_count = 3;
  l.load_factor[0] = 0.5;
  l.load_factor[1] = 1.0;
  l.load_factor[2] = 1.5;
  l.top_deflection[2] = 0.0065;
  l.top_rotation[2] = 0.002;
  l.max_moment[2] = 75.0;
  const auto rows = pile_top_response_rows(*r);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::array<double, 6>{}));
  EXPECT_EQ(rows[1][1], 50.0);
  EXPECT_EQ(rows[1][2], 25.0);
  EXPECT_EQ(rows[3][0], 1.5);
  EXPECT_EQ(rows[3][1], 150.0);
  EXPECT_EQ(rows[3][2], 75.0);
  EXPECT_NEAR(rows[3][3], 6.5, 1e-12);
  EXPECT_EQ(rows[3][4], 0.002);
  EXPECT_EQ(rows[3][5], 75.0);

  l.step_count = 0;
  ASSERT_EQ(pile_top_response_rows(*r).size(), 1u);
  EXPECT_EQ(pile_top_response_rows(*r)[0], (std::array<double, 6>{}));
  l.step_count = 501;
  EXPECT_TRUE(pile_top_response_rows(*r).empty());
  l.step_count = -1;
  EXPECT_TRUE(pile_top_response_rows(*r).empty());
  l.step_count = 500;
  EXPECT_EQ(pile_top_response_rows(*r).size(), 501u);
}

TEST(ResultWindowRect, EachRuleAndAnUnknownAnchor) {
  const WindowRect main{100, 50, 1600, 900};
  const WindowRect anchor{300, 200, 500, 400};
  struct Case {
    ResultWindowKind kind;
    WindowRect with_anchor;
    WindowRect without;
  };
  const Case cases[] = {
      // (1600 - 640) / 2 = 480 right of the main window's left edge, at its top, whatever the anchor.
      {ResultWindowKind::input_summary, {580, 50, 720, 800}, {580, 50, 720, 800}},
      {ResultWindowKind::beside_anchor, {800, 200, 640, 800}, {100, 50, 640, 800}},
      // 300 + 500 / 2 - 320 = 230.
      {ResultWindowKind::capacity_summary, {230, 200, 640, 800}, {100, 50, 640, 800}},
      {ResultWindowKind::tz_table, {300, 200, 640, 600}, {100, 50, 640, 600}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(result_window_rect(c.kind, anchor, main), c.with_anchor) << static_cast<int>(c.kind);
    EXPECT_EQ(result_window_rect(c.kind, std::nullopt, main), c.without) << static_cast<int>(c.kind);
  }
}

}  // namespace
}  // namespace borvane::results
