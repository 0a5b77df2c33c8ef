// Titles, unit captions and legend labels of the capacity chart; the plug variant of a driven steel pile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/project.h"
#include "results/capacity_chart_texts.h"

namespace borvane::results {
namespace {

// Builds a project that sets only units, installation type, section type and plug flag, leaving
// every other field at its model::Project default; these four values are all the title tests below
// vary.
model::Project project_with(int units, int installation, int section, int plugged) {
  model::Project p;
  p.options.units = units;
  p.pile.installation_type = installation;
  p.pile.section_type = section;
  p.options.toe_plugged = plugged;
  return p;
}

// Each row is in quantity order, so rows[q - 1] holds the SI title, the other-units title and the
// legend labels of quantity q, for q from 1 to 13.
TEST(CapacityChartTexts, TitlesAndLegendsOfTheThirteenQuantities) {
  // The combined quantities 5 and 9 have three legend labels each (total, shaft, end bearing);
  // every other quantity has one.
  struct Row {
    const char* si;
    const char* other;
    std::vector<std::string> legend;
  };
  const Row rows[] = {
      {"Ultimate Unit Shaft Resistance, fs (kPa)", "Ultimate Unit Shaft Resistance, fs (lbs/ft^2)",
       {"Ultimate Unit Shaft Resistance"}},
      {"Ultimate Total Shaft Resistance, Fs (kN)", "Ultimate Total Shaft Resistance, Fs (tons)",
       {"Ultimate Total Shaft Resistance"}},
      {"Ultimate End Bearing Resistance, Fb (kN)", "Ultimate End Bearing Resistance, Fb (tons)",
       {"Ultimate End Bearing Resistance"}},
      {"Ultimate Total Pile Capacity, Fc (kN)", "Ultimate Total Pile Capacity, Fc (tons)",
       {"Ultimate Total Pile Capacity"}},
      {"Ultimate Capacity, Fs, Fb and Fc (kN)", "Ultimate Capacity, Fs, Fb and Fc (tons)",
       {"Ultimate Total Pile Capacity", "Ultimate Shaft Resistance", "Ultimate End Bearing Resistance"}},
      {"Factored (LRFD) Total Shaft Resistance, Fs (kN)", "Factored (LRFD) Total Shaft Resistance, Fs (tons)",
       {"Factored Total Shaft Resistance"}},
      {"Factored (LRFD) End Bearing Resistance, Fb (kN)", "Factored (LRFD) End Bearing Resistance, Fb (tons)",
       {"Factored End Bearing Resistance"}},
      {"Factored (LRFD) Total Pile Capacity, Fc (kN)", "Factored (LRFD) Total Pile Capacity, Fc (tons)",
       {"Factored Total Pile Capacity"}},
      {"Factored (LRFD) Capacity, Fs, Fb and Fc (kN)", "Factored (LRFD) Capacity, Fs, Fb and Fc (tons)",
       {"Factored Total Pile Capacity", "Factored Shaft Resistance", "Factored End Bearing Resistance"}},
      {"Effective Vertical Stress, SigmaV (kPa)", "Effective Vertical Stress, SigmaV (lbs/ft^2)",
       {"Vertical Effective Stress"}},
      {"Pile Weight, Fw (kN)", "Pile Weight, Fw (tons)", {"Pile Weight"}},
      {"Ultimate Tension Capacity, Ft (kN)", "Ultimate Tension Capacity, Ft (tons)", {"Ultimate Tension Capacity"}},
      {"Factored Tension Capacity, Ft (kN)", "Factored Tension Capacity, Ft (tons)", {"Factored Tension Capacity"}},
  };
  using namespace model;
  // A bored pile: the plain titles whatever the section and the plug condition.
  const Project si = project_with(UnitSystem::kSI, PileInstallationType::kRockSocket, SectionType::kPipe, 1);
  // Units 2 takes the lbs/ft^2 and tons titles. Neither rock-socket project takes a plug variant,
  // though one is a pipe marked plugged and the other an H section marked unplugged.
  const Project other = project_with(2, PileInstallationType::kRockSocket, SectionType::kH, 0);
  for (int q = 1; q <= 13; ++q) {
    const Row& r = rows[q - 1];
    // The legend labels take no project, so one check per quantity serves both unit systems.
    EXPECT_EQ(capacity_chart_title(q, si), r.si) << q;
    EXPECT_EQ(capacity_chart_title(q, other), r.other) << q;
    EXPECT_EQ(capacity_legend_labels(q), r.legend) << q;
  }
  // Zero, fourteen and a negative quantity all give an empty title, no legend labels and an empty
  // unit caption.
  for (int q : {0, 14, -1}) {
    EXPECT_EQ(capacity_chart_title(q, si), "");
    EXPECT_TRUE(capacity_legend_labels(q).empty());
    EXPECT_EQ(capacity_unit_caption(q, 1), "");
  }
  // Among the unit values checked, only 1 gives metres; both 0 and 2 give feet.
  EXPECT_EQ(pile_length_caption(1), "Pile Length (m)");
  EXPECT_EQ(pile_length_caption(0), "Pile Length (ft)");
  EXPECT_EQ(pile_length_caption(2), "Pile Length (ft)");
}

// For a driven pile of H or pipe section, " - Plugged" or " - Unplugged" goes after the quantity's
// name and before its symbol and unit.
TEST(CapacityChartTexts, PlugVariantOfADrivenSteelPile) {
  using namespace model;
  const int driven = PileInstallationType::kDriven;
  struct Case {
    int section, plugged, quantity;
    const char* title;
  };
  // A plug flag of 7 reads as unplugged here, as 0 does; in these cases only 1 gives the plugged
  // text.
  const Case cases[] = {
      {SectionType::kH, 1, 2, "Ultimate Total Shaft Resistance - Plugged, Fs (kN)"},
      {SectionType::kPipe, 0, 2, "Ultimate Total Shaft Resistance - Unplugged, Fs (kN)"},
      {SectionType::kPipe, 7, 9, "Factored (LRFD) Capacity - Unplugged, Fs, Fb and Fc (kN)"},
      {SectionType::kH, 1, 13, "Factored Tension Capacity - Plugged, Ft (kN)"},
      {SectionType::kH, 1, 12, "Ultimate Tension Capacity - Plugged, Ft (kN)"},
      {SectionType::kPipe, 1, 5, "Ultimate Capacity - Plugged, Fs, Fb and Fc (kN)"},
      // Unit shaft resistance, effective stress and pile weight never take the variant.
      {SectionType::kH, 1, 1, "Ultimate Unit Shaft Resistance, fs (kPa)"},
      {SectionType::kH, 1, 10, "Effective Vertical Stress, SigmaV (kPa)"},
      {SectionType::kPipe, 0, 11, "Pile Weight, Fw (kN)"},
      // Other sections of a driven pile: plain.
      {SectionType::kCircular, 1, 2, "Ultimate Total Shaft Resistance, Fs (kN)"},
      {SectionType::kOctagonal, 0, 4, "Ultimate Total Pile Capacity, Fc (kN)"},
      {SectionType::kUserDefined, 1, 8, "Factored (LRFD) Total Pile Capacity, Fc (kN)"},
  };
  // Every case uses SI units; the streamed section, plug flag and quantity identify a failing
  // case.
  for (const Case& c : cases)
    EXPECT_EQ(capacity_chart_title(c.quantity, project_with(UnitSystem::kSI, driven, c.section, c.plugged)), c.title)
        << c.section << " " << c.plugged << " " << c.quantity;
}

}  // namespace
}  // namespace borvane::results
