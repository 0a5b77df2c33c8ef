// Cell texts of the pile and layer input summaries. Expected texts are written by hand from the edit
// descriptors: Fw.d right-justified in w columns, ESw.d as d.dddE+ee, the kit's ten asterisks when a
// value does not fit.

#include "results/input_summary_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile_fixtures.h"

namespace borvane::results {
namespace {

const std::string kStars = "**********";

model::Project pile_project(int installation, int section) {
  model::Project p = fixtures::default_project();
  p.pile.installation_type = installation;
  p.pile.section_type = section;
  p.pile.section_dim = {1.5, 0.8, 0.05, 0.1};
  p.pile.length = 12.0;
  p.pile.gross_area = 1.2;
  p.pile.perimeter = 4.6;
  p.pile.youngs_modulus = 2.0e8;
  return p;
}

TEST(PileSummaryCells, NewProjectShowsTheCircularRockSocket) {
  PileSummaryTexts captions;
  fill_pile_summary_captions(captions);
  EXPECT_EQ(captions[0], "Pile Type");
  EXPECT_EQ(captions[2], "Pile Diameter(m)");
  EXPECT_EQ(captions[12], "Pile Material Stiffness (kPa)");

  PileSummaryTexts v;
  fill_pile_summary_values(fixtures::default_project(), v);
  // Diameter 0.6 m (stored as the float 0.6); area pi 0.6^2 / 4 = 0.28274; perimeter pi 0.6 = 1.88496.
  const PileSummaryTexts expected = {"Bored Pile / Drilled Shaft", "Circular Section", "0.600", "-", "-", "-", "-",
                                     "-", "-", "10.000", "0.283", "1.885", "3.500E+07"};
  EXPECT_EQ(v, expected);
}

TEST(PileSummaryCells, SectionRowsFollowTheSectionType) {
  struct Case {
    int section;
    const char* name;
    std::vector<std::string> rows_3_to_9;
  };
  const Case cases[] = {
      {1, "Circular Section", {"1.500", "-", "-", "-", "-", "-", "-"}},
      {2, "Rectangular Section", {"-", "1.500", "0.800", "-", "-", "-", "-"}},
      {3, "Octangonal Section", {"-", "1.500", "-", "-", "-", "-", "-"}},
      {4, "H Section", {"-", "1.500", "0.800", "0.050", "0.100", "-", "-"}},
      {5, "Pipe Section", {"-", "-", "-", "-", "-", "1.500", "0.800"}},
      {6, "User Defined Section", {"-", "1.500", "-", "-", "-", "-", "-"}},
      {7, "-", {"-", "-", "-", "-", "-", "-", "-"}},
      {0, "-", {"-", "-", "-", "-", "-", "-", "-"}},
  };
  for (const Case& c : cases) {
    for (int installation : {1, 2}) {
      PileSummaryTexts v;
      fill_pile_summary_values(pile_project(installation, c.section), v);
      EXPECT_EQ(v[0], installation == 1 ? "Driven Pile" : "Bored Pile / Drilled Shaft");
      EXPECT_EQ(v[1], c.name) << c.section;
      EXPECT_EQ(std::vector<std::string>(v.begin() + 2, v.begin() + 9), c.rows_3_to_9) << c.section;
      EXPECT_EQ(v[9], "12.000");
      EXPECT_EQ(v[10], "1.200");
      EXPECT_EQ(v[11], "4.600");
      EXPECT_EQ(v[12], "2.000E+08");
    }
  }
}

TEST(PileSummaryCells, ValuesThatDoNotFitShowAsterisks) {
  model::Project p = pile_project(2, 1);
  p.pile.length = 123456.0;           // 123456.000 needs 10 columns of F8.3
  p.pile.section_dim[0] = -0.0 / 0.0; // NaN
  p.pile.youngs_modulus = 1.0 / 0.0;
  PileSummaryTexts v;
  fill_pile_summary_values(p, v);
  EXPECT_EQ(v[9], kStars);
  EXPECT_EQ(v[2], kStars);
  EXPECT_EQ(v[12], kStars);
}

// Layer 1 of a project: a general rock with every value distinct.
model::Project rock_project(int code, int strength_input) {
  model::Project p = fixtures::default_project();
  auto& t = p.layers;
  t.layer_type[0] = 2;
  t.colour[0] = 65535;
  t.name[0] = "Sandstone   ";
  t.thickness[0] = 5.0;
  t.water_state[0] = 1;
  t.model_code[0] = code;
  t.strength_input_type[0] = strength_input;
  t.params[0] = {24.0, 25.0, 0.25, 0.5, 2.5, 1.5e6, 0.2, 0.1};
  t.fs_max[0] = 1000.0;
  t.fb_max[0] = 90000.0;
  t.tz_option[0] = 1;
  t.qw_option[0] = 1;
  return p;
}

std::string format_code(int code) {
  // I3: right-justified in three columns.
  std::string s = std::to_string(code);
  return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s;
}

LayerSummaryTexts column(const model::Project& p, int layer = 1) {
  LayerSummaryTexts v;
  fill_layer_summary_column(p, v, layer);
  return v;
}

TEST(LayerSummaryCells, GeneralRockColumnKeepsLeadingBlanks) {
  const LayerSummaryTexts expected = {
      " 2", "Rock", "     65535", "Sandstone", "  5.0", " 1", "241", "General Rocks - Bored Pile", " 24.0",
      "-", "-", "   25.0", "-", "-", "   0.10",              // rows 10-15: UCS in row 12, increment F7.2
      "  0.250", "  0.500", "-", "-", "-", "-", "-",         // rows 16-22: Alpha, Beta
      "  2.500", "  1.500E+06", "  0.200", "-", "-",         // rows 23-27: Ncr, Er-m ES11.3, Mu-m
      "  1000.0", " 90000.0", "O'Neill and Hassan (1994)", "Elastic-Plastic Method"};
  EXPECT_EQ(column(rock_project(241, 1)), expected);

  LayerSummaryTexts captions;
  fill_layer_summary_captions(captions);
  EXPECT_EQ(captions[8], "Total Unit Weight (kN/m^3)");
  EXPECT_EQ(captions[11], "Unconfined Compressive Strength (MPa)");
  EXPECT_EQ(captions[30], "Q-W Curve Option");
  EXPECT_EQ(layer_summary_header(3), "Layer No 3");
  EXPECT_EQ(layer_summary_header(50), "Layer No50");
}

// Row 2 names LayerType by the pile: 2 is cohesive soil for a driven pile and rock for a rock socket.
TEST(LayerSummaryCells, LayerTypeNameFollowsTheInstallationType) {
  struct Case {
    int installation;
    int type;
    const char* name;
  };
  const Case cases[] = {
      {2, 2, "Rock"},          {1, 2, "Cohesive Soil"},     {0, 2, "Rock"},
      {2, 1, "Null Material"}, {1, 1, "Null Material"},     {2, 3, "Cohesionless Soil"},
      {1, 3, "Cohesionless Soil"}, {2, 7, "Rock"},          {1, 0, "Rock"},
  };
  for (const Case& c : cases) {
    model::Project p = rock_project(241, 1);
    p.pile.installation_type = c.installation;
    p.layers.layer_type[0] = c.type;
    EXPECT_EQ(column(p)[1], c.name) << "installation " << c.installation << " type " << c.type;
  }
}

TEST(LayerSummaryCells, StrengthRowByModelAndInputType) {
  struct Case {
    int code;
    int input;
    int row;  // the row that shows the strength (1-based); the other strength rows show "-"
  };
  const Case cases[] = {{241, 1, 12}, {241, 2, 13}, {241, 3, 14}, {241, 0, 14}, {400, 1, 12},
                        {121, 1, 10}, {221, 1, 10}, {250, 1, 10}, {131, 1, 11}, {231, 1, 11},
                        {233, 1, 11}, {300, 2, 13}, {124, 3, 14}};
  for (const Case& c : cases) {
    const LayerSummaryTexts v = column(rock_project(c.code, c.input));
    for (int row = 10; row <= 14; ++row)
      EXPECT_EQ(v[row - 1], row == c.row ? "   25.0" : "-") << c.code << " input " << c.input << " row " << row;
    EXPECT_EQ(v[14], "   0.10") << c.code;
  }
}

TEST(LayerSummaryCells, ModelRowsAndCurveNames) {
  struct Case {
    int code;
    int option;  // TzCurveOption and QwCurveOption
    std::vector<std::pair<int, std::string>> rows;
  };
  const std::string cr = "Coyle and Reese (1966)";
  const std::string vm = "Vijayvergiya and Mosher (1984)";
  const std::string oreese = "O'Neill and Reese (1999)";
  const Case cases[] = {
      {121, 1, {{8, "API Soft Clay - Driven Pile"}, {16, "  0.250"}, {28, "  1000.0"}, {30, "API (2002)"},
                {31, "API (2002)"}}},
      {121, 2, {{30, cr}, {31, vm}}},
      {131, 1, {{8, "API Sand - Driven Pile"}, {17, "   0.250"}, {18, "   0.500"}, {16, "-"}, {30, "API (2002)"},
                {31, "API (2002)"}}},
      {131, 0, {{30, cr}, {31, vm}}},
      {123, 1, {{16, "  0.250"}, {30, cr}, {31, vm}}},
      {124, 1, {{19, "  0.250"}, {20, "  0.500"}, {21, "  2.500"}, {16, "-"}}},
      {134, 1, {{22, "   0.250"}, {29, " 90000.0"}}},
      {200, 1, {{26, "     0.2"}, {27, "     0.5"}, {28, "-"}, {29, "-"}, {30, cr}}},
      {221, 1, {{8, "FHWA Clay - Bored Pile"}, {30, oreese}, {31, oreese}}},
      {232, 1, {{8, "Rollins Gravelly Sand - Bored Pile"}, {17, "  0.250"}}},
      {350, 1, {{26, "     0.2"}, {30, oreese}}},
      // 400: p3, p4 in F8.1 (0.25 rounds to the even 0.2), p5 in ES11.3, p6 = 1.5e6 too wide for F7.3.
      {400, 1, {{8, "User-Defined Rocks - Bored Pile"}, {26, "     0.2"}, {27, "     0.5"}, {24, "  2.500E+00"},
                {25, kStars}, {16, "-"}, {23, "-"}, {28, "-"}, {30, "O'Neill and Hassan (1994)"},
                {31, "Elastic-Plastic Method"}}},
  };
  for (const Case& c : cases) {
    model::Project p = rock_project(c.code, 1);
    p.layers.tz_option[0] = c.option;
    p.layers.qw_option[0] = c.option;
    const LayerSummaryTexts v = column(p);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(v[row - 1], text) << c.code << " row " << row;
  }
}

}  // namespace
}  // namespace borvane::results

namespace borvane::results {
namespace {

TEST(LayerSummaryCells, NullAndUnknownModelsLeaveTheModelRowsEmpty) {
  // 135, 136 and 234 are models of the layer dialog without a summary entry: shown as unknown.
  for (int code : {100, 150, 999, 0, 135, 136, 234}) {
    const LayerSummaryTexts v = column(rock_project(code, 1));
    const char* name = code == 100 ? "Null Material - Air" : code == 150 ? "Null Material - Water" : "-";
    EXPECT_EQ(v[7], name) << code;
    for (int row = 10; row <= 31; ++row) EXPECT_EQ(v[row - 1], "-") << code << " row " << row;
    // Rows 1-7 and 9 are set for every layer.
    EXPECT_EQ(v[0], " 2");
    EXPECT_EQ(v[3], "Sandstone");
    EXPECT_EQ(v[6], format_code(code));
    EXPECT_EQ(v[8], " 24.0");
  }
}

TEST(LayerSummaryCells, LayersOutsideTheTableAreAllDashes) {
  model::Project p = rock_project(241, 1);  // two layers
  const LayerSummaryTexts dashes = [] {
    LayerSummaryTexts d;
    d.fill("-");
    return d;
  }();
  for (int layer : {0, 3, 51, -1}) EXPECT_EQ(column(p, layer), dashes) << layer;
  p.layers.layer_count = 60;  // a count beyond the table is taken as 50
  EXPECT_EQ(column(p, 51), dashes);
  EXPECT_NE(column(p, 50), dashes);
}

TEST(LayerSummaryCells, BothArgumentOrdersFillTheSameColumn) {
  const model::Project p = rock_project(131, 2);
  for (int layer : {1, 2, 3}) {
    LayerSummaryTexts a;
    LayerSummaryTexts b;
    fill_layer_summary_column(p, a, layer);
    fill_layer_summary_column(p, layer, b);
    EXPECT_EQ(a, b) << layer;
  }
}

// A name longer than the other values' 100 characters stays whole (the window elides it, with the name
// as the cell's tooltip).
TEST(LayerSummaryCells, LongNamesAreWholeAndLayerColourIsTheInteger) {
  model::Project p = rock_project(241, 1);
  p.layers.name[0] = std::string(150, 'x') + "   ";
  p.layers.colour[0] = -1;                  // I10 shows the sign
  p.layers.thickness[0] = 12345.0;          // too wide for F5.1
  const LayerSummaryTexts v = column(p);
  EXPECT_EQ(v[3], std::string(150, 'x'));
  EXPECT_EQ(v[2], "        -1");
  EXPECT_EQ(v[4], kStars);
}

}  // namespace
}  // namespace borvane::results
