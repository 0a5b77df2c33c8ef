#include "model/pile_section_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace borvane::model {
namespace {

// The captions of the four dimension fields as the page shows them; "" for a hidden field.
std::vector<std::string> captions(std::int32_t type, std::int32_t units) {
  std::vector<std::string> out;
  for (const auto& f : section_field_layout(type, units)) {
    EXPECT_EQ(f.shown, !f.caption.empty()) << "type " << type;
    out.push_back(f.caption);
  }
  return out;
}

TEST(PileSectionInput, CaptionsByTypeInSiUnits) {
  struct Case {
    std::int32_t type;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {1, {"Diameter, D (m)", "", "", ""}},
      {2, {"Width, B (m)", "Height, H (m)", "", ""}},
      {3, {"Diameter, D (m)", "", "", ""}},
      {4, {"Width, B (m)", "Height, H (m)", "Web Thickness, t (m)", "Flange Thcikness, T (m)"}},
      {5, {"Outside Diameter, D1 (m)", "Inside Diameter, D2 (m)", "", ""}},
      {6, {"Pile Perimeter, Ls (m)", "Toe Area, Ab (m^2)", "", ""}},
      // A stored type outside 1..6 is laid out as circular.
      {0, {"Diameter, D (m)", "", "", ""}},
      {7, {"Diameter, D (m)", "", "", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(captions(c.type, 1), c.expected) << "type " << c.type;
}

TEST(PileSectionInput, EnglishCaptionsAnyUnitCodeButOne) {
  for (std::int32_t units : {0, 2, -5}) {
    EXPECT_EQ(captions(4, units), (std::vector<std::string>{"Width, B (in)", "Height, H (in)",
                                                            "Web Thickness, t (in)", "Flange Thcikness, T (in)"}));
    EXPECT_EQ(captions(6, units), (std::vector<std::string>{"Pile Perimeter, Ls (in)", "Toe Area, Ab (in^2)", "", ""}));
    const auto c = pile_field_captions(units);
    EXPECT_EQ(c.length, "Pile Length, L (ft)");
    EXPECT_EQ(c.top_level, "Pile Top Level (ft)");
    EXPECT_EQ(c.youngs_modulus, "Young's Modulus, E (lbs/in^2)");
    EXPECT_EQ(c.head_load, "Axial Force, (tons)");
  }
  const auto si = pile_field_captions(1);
  EXPECT_EQ(si.length, "Pile Length, L (m)");
  EXPECT_EQ(si.top_level, "Pile Top Level (m)");
  EXPECT_EQ(si.youngs_modulus, "Young's Modulus, E (kPa)");
  EXPECT_EQ(si.head_load, "Axial Force, (kN)");
}

TEST(PileSectionInput, DefaultDimensionsByTypeAndUnits) {
  // Inch values: the metric lengths divided by 0.0254 in double precision (python3: 0.5 / 0.0254 etc.).
  constexpr double in05 = 19.68503937007874, in06 = 23.62204724409449, in005 = 1.9685039370078743,
                   in052 = 20.472440944881892;
  struct Case {
    std::int32_t type;
    std::int32_t units;
    SectionDims expected;
  };
  const Case cases[] = {
      {1, 1, {0.6, 0, 0, 0}},
      {2, 1, {0.5, 0.6, 0, 0}},
      {3, 1, {0.6, 0, 0, 0}},
      {4, 1, {0.5, 0.6, 0.05, 0.05}},
      {5, 1, {0.6, 0.52, 0, 0}},
      // Circle of 0.6 m: perimeter pi 0.6 and area pi 0.6^2 / 4 (python3 math.pi).
      {6, 1, {0.6, 1.8849555921538759, 0.2827433388230814, 0}},
      {1, 2, {in06, 0, 0, 0}},
      {2, 2, {in05, in06, 0, 0}},
      {4, 0, {in05, in06, in005, in005}},
      {5, 2, {in06, in052, 0, 0}},
      // Circle of 0.6 / 0.0254 in: pi d and pi d^2 / 4.
      {6, 2, {in06, 74.21085008479827, 438.2530516818795, 0}},
      {9, 1, {0.6, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const SectionDims d = default_section_dims(c.type, c.units);
    for (std::size_t i = 0; i < d.size(); ++i)
      EXPECT_DOUBLE_EQ(d[i], c.expected[i]) << "type " << c.type << " units " << c.units << " d" << i + 1;
  }
}

TEST(PileSectionInput, ReadBackTakesOnlyTheTypesFields) {
  const SectionDims fields = {0.9, 0.7, 0.03, 0.04};
  struct Case {
    std::int32_t type;
    SectionDims expected;
  };
  const Case cases[] = {
      {1, {0.9, 0, 0, 0}},         {2, {0.9, 0.7, 0, 0}}, {3, {0.9, 0, 0, 0}},
      {4, {0.9, 0.7, 0.03, 0.04}}, {5, {0.9, 0.7, 0, 0}},
      {6, {0.9, 0.7, 0, 0}},  // user defined: 1061 and 1063 as the page reads them
      {0, {0.9, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(read_back_section_dims(c.type, fields), c.expected) << "type " << c.type;
}

TEST(PileSectionInput, PipeWallRule) {
  // Inside diameter equal to the outside one: a 5 % wall, 0.95 x 0.6 = 0.57.
  EXPECT_DOUBLE_EQ(read_back_section_dims(5, {0.6, 0.6, 0, 0})[1], 0.57);
  // Below it: kept as typed.
  EXPECT_EQ(read_back_section_dims(5, {0.6, 0.58, 0, 0})[1], 0.58);
  // Above it: also replaced.
  EXPECT_DOUBLE_EQ(read_back_section_dims(5, {0.6, 0.7, 0, 0})[1], 0.57);
  // Only a pipe has a wall: a rectangle keeps a height above its width.
  EXPECT_EQ(read_back_section_dims(2, {0.6, 0.7, 0, 0})[1], 0.7);
}

}  // namespace
}  // namespace borvane::model
