// Files that read must save and read back: a grid of section types, settlement methods and extreme
// values, and the files in which the faults were found.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"
#include "test_support.h"

namespace borvane::projectfile::test {
namespace {

using model::Project;
using model::Results;

const double kExtremeReals[] = {
    DBL_MAX,
    -DBL_MAX,
    std::nextafter(DBL_MAX, 0.0),
    std::nextafter(std::nextafter(DBL_MAX, 0.0), 0.0),
    1.79769313486231e308,  // the largest 15-digit value below the largest double
    DBL_MIN,
    std::nextafter(DBL_MIN, 0.0),  // the largest subnormal
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::quiet_NaN(),
    std::bit_cast<double>(0xFFF8000000ABCDEFULL),  // a negative NaN with a payload
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    -0.0,
    0.0,
    0.5,
    -1234.5,
};
const std::int32_t kWideCodes[] = {INT32_MIN, INT32_MAX, -1, 0, 1, 9, 10, 99, 100, 999, 1000, -99};

// Every stored real and code of p from the lists above, starting at offset, so that neighbouring
// fields get different values.
void set_extremes(Project& p, std::size_t offset) {
  std::size_t k = offset;
  auto real = [&](double& v) { v = kExtremeReals[k++ % std::size(kExtremeReals)]; };
  auto code = [&](std::int32_t& v) { v = kWideCodes[k++ % std::size(kWideCodes)]; };
  auto& o = p.options;
  for (double* v : {&o.shaft_factor_compression, &o.base_factor_compression, &o.shaft_factor_tension,
                    &o.fleming_ms, &o.fleming_ke, &o.interface_cohesion, &o.interface_friction,
                    &o.interface_dilation})
    real(*v);
  code(o.units);
  code(o.rock_mass_default);
  auto& pl = p.pile;
  for (double& d : pl.section_dim) real(d);
  for (double* v : {&pl.youngs_modulus, &pl.perimeter, &pl.gross_area, &pl.inertia, &pl.length,
                    &pl.top_level, &pl.head_load})
    real(*v);
  code(pl.installation_type);
  code(pl.load_direction);
  auto& l = p.layers;
  for (int i = 0; i < l.layer_count; ++i) {
    real(l.thickness[i]);
    for (double& v : l.params[i]) real(v);
    real(l.fs_max[i]);
    real(l.fb_max[i]);
    for (std::int32_t* v : {&l.water_state[i], &l.layer_type[i], &l.model_code[i], &l.strength_input_type[i],
                            &l.tz_option[i], &l.qw_option[i], &l.colour[i], &l.default_stiffness[i],
                            &l.default_strength[i], &l.default_py_para[i], &l.max_resistance_default[i]})
      code(*v);
  }
}

TEST(RoundTripProperty, GridOfSectionsMethodsAndExtremeValues) {
  int refused_twins = 0;
  int cases = 0;
  for (std::int32_t section = 0; section <= 7; ++section)
    for (std::int32_t method : {0, 1, 2, 3, 9})
      for (std::size_t offset = 0; offset < std::size(kExtremeReals); ++offset) {
        Project p = new_project();
        fill_stored_fields(p, method, section, 2, 3, static_cast<std::uint32_t>(offset + 1));
        set_extremes(p, offset);
        const auto results = make_results(p.options.element_count, 7, 5);
        std::string bytes;
        ASSERT_TRUE(encode_project_file(p, offset % 2 == 0 ? 1 : 0, *results, bytes).ok());
        const std::string label = "section " + std::to_string(section) + " method " + std::to_string(method) +
                                  " offset " + std::to_string(offset);
        EXPECT_TRUE(expect_round_trip(bytes, label));
        std::string text;
        if (!format_project_text(p, text).ok()) ++refused_twins;
        ++cases;
      }
  // Most of these models hold something the twin cannot; a few hold nothing of that kind.
  EXPECT_GT(refused_twins, 0);
  EXPECT_EQ(cases, 8 * 5 * static_cast<int>(std::size(kExtremeReals)));
}

// A user-defined section whose two stored second moments differ (0.0636 with the section values,
// 0.0318 after Young's modulus): reading it is no change, and saving it keeps both.
TEST(RoundTripProperty, UserDefinedSectionWithTwoDifferentMoments) {
  const std::string bytes = read_all(kDataDir + "/R1-bvn-user-section-4th-value.bvn");
  ASSERT_TRUE(expect_round_trip(bytes, "R1"));
  Project p = new_project();
  std::int32_t state = 0;
  auto results = std::make_unique<Results>();
  ASSERT_TRUE(decode_project_file(as_bytes(bytes), p, state, *results).ok());
  EXPECT_EQ(p.pile.section_type, model::SectionType::kUserDefined);
  EXPECT_EQ(p.pile.section_dim[3], 0.0636);
  EXPECT_EQ(p.pile.inertia, 0.0318);
  std::string written;
  ASSERT_TRUE(encode_project_file(p, state, *results, written).ok());
  EXPECT_TRUE(written.substr(0, 1570) == bytes.substr(0, 1570));
  std::string text;
  ASSERT_TRUE(format_project_text(p, text).ok());
  Project from_twin = new_project();
  ASSERT_TRUE(parse_project_text(text, from_twin).ok());
  EXPECT_EQ(from_twin.pile.section_dim[3], 0.0636);
  EXPECT_EQ(from_twin.pile.inertia, 0.0318);
}

// Valid project files whose twin the twin reader would refuse: the save refuses with a message
// naming the item and writes neither file.
class TwinRefusal : public ScratchDir {};

TEST_F(TwinRefusal, ValuesTheTwinCannotHoldRefuseTheSave) {
  struct Case {
    const char* file;
    const char* item;
  };
  const Case cases[] = {
      {"R2a-twin-dblmax-length.bvn", "the pile length"},
      {"R2b-twin-water-state-100.bvn", "a water state"},
      {"R2c-twin-nan-factor.bvn", "the shaft resistance factor in compression"},
      {"R2d-twin-install-type-10.bvn", "the installation type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = read_all(kDataDir + "/" + c.file);
    ASSERT_TRUE(expect_round_trip(bytes, c.file));
    Project p = new_project();
    std::int32_t state = 0;
    auto results = std::make_unique<Results>();
    ASSERT_TRUE(decode_project_file(as_bytes(bytes), p, state, *results).ok());
    std::string text = "untouched";
    const FileStatus st = format_project_text(p, text);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(text, "untouched");
    EXPECT_NE(st.message.find("The text file cannot hold " + std::string(c.item)), std::string::npos)
        << st.message;
    std::string failed;
    EXPECT_FALSE(save_project_pair(path("x.BVN"), path("x.DAT"), p, state, *results, failed).ok());
    EXPECT_EQ(failed, path("x.DAT"));
    EXPECT_TRUE(entries().empty());
  }
}

}  // namespace
}  // namespace borvane::projectfile::test
