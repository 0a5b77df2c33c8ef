// The T-Z view's values: curve names, colours, markers and labels, node rows, the selection the ticks
// make and the results table's columns, against the rules worked by hand.

#include "results/tz_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "model/codes.h"

namespace borvane::results {
namespace {

TEST(TzView, CurveNamesByModelCode) {
  const std::pair<int, const char*> cases[] = {
      {100, "Null Material above Water"},
      {150, "Null Material under Water"},
      {121, "API Clay - Driven Pile"},
      {123, "Coyle and Reese (1966) Clay - Driven Pile"},
      {124, "Coyle and Reese (1966) Clay - Driven Pile"},
      {200, "Coyle and Reese (1966) Clay - Driven Pile"},
      {131, "API Sand - Driven Pile"},
      {133, "Mosher (1984) Sand - Driven Pile"},
      {134, "Mosher (1984) Sand - Driven Pile"},
      {300, "Mosher (1984) Sand - Driven Pile"},
      {221, "O'Neill and Reese (1999) Clay - Bored Pile"},
      {250, "O'Neill and Reese (1999) Clay - Bored Pile"},
      {231, "O'Neill and Reese (1999) Sand - Bored Pile"},
      {232, "O'Neill and Reese (1999) Sand - Bored Pile"},
      {233, "O'Neill and Reese (1999) Sand - Bored Pile"},
      {350, "O'Neill and Reese (1999) Sand - Bored Pile"},
      {241, "O'Neill and Hassan (1994) Rock"},
      {400, "O'Neill and Hassan (1994) Rock"},
      // Codes without a T-Z curve (only stored projects hold them) and codes outside every table.
      {125, "-"}, {135, "-"}, {136, "-"}, {234, "-"}, {0, "-"}, {-5, "-"}, {401, "-"}, {99999, "-"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(tz_curve_name(code), name) << code;
}

TEST(TzView, CurveColoursAndMarkers) {
  // i = 1..15: 16 i; then 16 + floor(16 i / 255): 17 for 16..31, 18 for 32..47.
  const int first[] = {16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240};
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(tz_curve_colour(i), first[i - 1]) << i;
  for (int i = 16; i <= 31; ++i) EXPECT_EQ(tz_curve_colour(i), 17) << i;
  for (int i = 32; i <= 47; ++i) EXPECT_EQ(tz_curve_colour(i), 18) << i;
  EXPECT_EQ(tz_curve_colour(301), 34);  // 4816 / 255 = 18.9
  // Markers 3..40 for the first 38 curves, all distinct; then floor((i + 2) / 20) + 1: 3 for 39..57.
  std::set<int> markers;
  for (int i = 1; i <= 38; ++i) markers.insert(tz_marker(i));
  EXPECT_EQ(markers.size(), 38u);
  EXPECT_EQ(*markers.begin(), 3);
  EXPECT_EQ(*markers.rbegin(), 40);
  for (int i = 39; i <= 57; ++i) EXPECT_EQ(tz_marker(i), 3) << i;
  EXPECT_EQ(tz_marker(58), 4);
  EXPECT_EQ(tz_marker(301), 16);  // 303 / 20 = 15
}

TEST(TzView, LabelsAndTableCaptionsPadSmallNodeNumbers) {
  EXPECT_EQ(tz_node_label(2), "  2");
  EXPECT_EQ(tz_node_label(45), " 45");
  EXPECT_EQ(tz_node_label(301), "301");
  const auto columns = tz_table_columns({2, 45, 301});
  ASSERT_EQ(columns.size(), 6u);
  EXPECT_EQ(columns[0].caption, "z (mm) for Node   2");
  EXPECT_EQ(columns[1].caption, "fs (kPa) for Node   2");
  EXPECT_EQ(columns[2].caption, "z (mm) for Node  45");
  EXPECT_EQ(columns[5].caption, "fs (kPa) for Node 301");
  // Column 1 takes template control 1 ("(F9.2)"), every other column control 2 ("(F10.2)"); 85 wide.
  EXPECT_EQ(columns[0].template_index, 1);
  for (std::size_t c = 1; c < columns.size(); ++c) EXPECT_EQ(columns[c].template_index, 2) << c;
  for (const auto& c : columns) EXPECT_EQ(c.width_du, 85);
  EXPECT_TRUE(tz_table_columns({}).empty());
}

TEST(TzView, CollectingTheSelection) {
  TzSelection s = collect_tz_selection({false, true, false, true, true});
  EXPECT_FALSE(s.tick_first_row);
  EXPECT_EQ(s.stored.node_count, 3);
  EXPECT_EQ(s.stored.nodes[0], 2);
  EXPECT_EQ(s.stored.nodes[1], 4);
  EXPECT_EQ(s.stored.nodes[2], 5);
  for (std::size_t i = 3; i < s.stored.nodes.size(); ++i) ASSERT_EQ(s.stored.nodes[i], 0) << i;
  // Nothing ticked (or no rows at all): row 1 is ticked and {1} stored.
  for (const std::vector<bool>& none : {std::vector<bool>(101, false), std::vector<bool>{}}) {
    s = collect_tz_selection(none);
    EXPECT_TRUE(s.tick_first_row);
    EXPECT_EQ(s.stored.node_count, 1);
    EXPECT_EQ(s.stored.nodes[0], 1);
    EXPECT_EQ(s.stored.nodes[1], 0);
  }
  // Every one of 301 rows.
  s = collect_tz_selection(std::vector<bool>(301, true));
  EXPECT_EQ(s.stored.node_count, 301);
  EXPECT_EQ(s.stored.nodes[300], 301);
}

TEST(TzView, StoredNodesOutsideTheirRoomAreSkipped) {
  model::SelectedTzNodes sel;
  sel.node_count = 4;
  sel.nodes[0] = 3;
  sel.nodes[1] = -5;
  sel.nodes[2] = 302;
  sel.nodes[3] = 301;  // a valid slot beyond N + 2: plotted from what TzTables holds
  EXPECT_EQ(tz_selected_nodes(sel), (std::vector<int>{3, 301}));
  for (int bad : {0, -5, 302}) {
    sel.node_count = bad;
    EXPECT_TRUE(tz_selected_nodes(sel).empty()) << bad;
  }
}

// Four elements of a 10 m pile with its head at level 5: nodes at depths 0, 2.5, 5, 7.5 and 10. Layers of
// 5 m (rock, colour A) and 3 m (null, colour B): the node at 5 m lies on the boundary and belongs to the
// lower layer; 7.5 and 10 m lie at or below the last layer's bottom (8 m) and belong to it.
TEST(TzView, NodeRowsWithLayerNamesAndColours) {
  model::Project p;
  p.options.element_count = 4;
  p.pile.length = 10.0;
  p.pile.top_level = 5.0;
  p.layers.layer_count = 2;
  p.layers.thickness[0] = 5.0;
  p.layers.thickness[1] = 3.0;
  p.layers.model_code[0] = model::LayerModelCode::kGeneralRock;
  p.layers.model_code[1] = model::LayerModelCode::kNullWater;
  p.layers.colour[0] = 0x112233;
  p.layers.colour[1] = 0x445566;
  auto r = std::make_unique<model::Results>();
  for (int j = 0; j < 5; ++j) r->capacity.tz_unit_shaft_resistance[static_cast<std::size_t>(j)] = 100.0 * j;
  const auto rows = tz_node_rows(p, *r);
  ASSERT_EQ(rows.size(), 5u);
  const double depth[] = {0.0, 2.5, 5.0, 7.5, 10.0};
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    const auto& row = rows[static_cast<std::size_t>(j)];
    EXPECT_EQ(row.node, j + 1);
    EXPECT_DOUBLE_EQ(row.depth, depth[j]);
    EXPECT_DOUBLE_EQ(row.level, 5.0 - depth[j]);
    EXPECT_DOUBLE_EQ(row.unit_shaft_resistance, 100.0 * j);
    const bool upper = j < 2;
    EXPECT_EQ(row.model, upper ? "O'Neill and Hassan (1994) Rock" : "Null Material under Water");
    EXPECT_EQ(row.colour, upper ? 0x112233 : 0x445566);
  }
  // A layer count above 50 is taken as 50; below 1 no layer: "-" and no colour.
  p.layers.layer_count = 60;
  EXPECT_EQ(tz_node_rows(p, *r).size(), 5u);
  p.layers.layer_count = 0;
  for (const auto& row : tz_node_rows(p, *r)) {
    EXPECT_EQ(row.model, "-");
    EXPECT_FALSE(row.colour.has_value());
  }
  // Element counts outside 1..300: no rows.
  for (int n : {0, -3, 301}) {
    p.options.element_count = n;
    EXPECT_TRUE(tz_node_rows(p, *r).empty()) << n;
  }
  p.options.element_count = 300;
  EXPECT_EQ(tz_node_rows(p, *r).size(), 301u);
}

TEST(TzView, ChartRequestAndStyle) {
  auto r = std::make_unique<model::Results>();
  r->tz_tables.displacement[4][50] = -0.012;
  r->tz_tables.unit_resistance[4][50] = 80.0;
  const CurveChartRequest req = tz_chart_request(r->tz_tables, {5, 17});
  ASSERT_EQ(req.curves.size(), 2u);
  EXPECT_EQ(req.curves[0].x.size(), 51u);
  EXPECT_FLOAT_EQ(req.curves[0].x[50], 12.0f);  // 1000 |z|, mm
  EXPECT_FLOAT_EQ(req.curves[0].y[50], 80.0f);
  EXPECT_EQ(req.x_descriptor, "(F6.2)");
  EXPECT_EQ(req.x_title, "Vertical Displacement (mm)");
  EXPECT_EQ(req.y_title, "Unit Ultimate Shaft Resistance (kPa)");
  EXPECT_EQ(req.title, "T-Z transfer curves for the selected nodes");
  const CurveChartStyle style = tz_chart_style({5, 17});
  ASSERT_EQ(style.curves.size(), 2u);
  EXPECT_EQ(style.curves[1].colour, kit::Palette{32});
  EXPECT_EQ(style.curves[1].marker, 4);
  EXPECT_EQ(style.curves[1].label, " 17");
}

}  // namespace
}  // namespace borvane::results
