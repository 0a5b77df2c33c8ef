#pragma once

// Shared helpers of the project-file tests: projects with a distinct value in every stored field
// (built by support/every_field_project.h), bitwise comparison of the stored fields, and a scratch
// folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <stdlib.h>

#include "model/codes.h"
#include "model/new_project.h"
#include "model/project.h"
#include "model/results.h"
#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"
#include "support/every_field_project.h"

namespace borvane::projectfile::test {

inline const std::string kDataDir = BORVANE_SOURCE_DIR "/tests/projectfile/data";

inline model::Project new_project(std::int32_t* results_state = nullptr) {
  model::Project p;
  std::int32_t rs = 0;
  model::init_new_project_defaults(p, rs, model::FixedClock({2026, 3, 5}));
  if (results_state) *results_state = rs;
  return p;
}

inline std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Second moment of area of the new project's circular pile, D = 0.6000000238418579 m (the
// single-precision 0.6): pi x D^4 x 0.015625 with D^4 formed before the products, worked out
// independently of the section routine: 6.361726134688367e-3 m4.
inline constexpr std::uint64_t kNewProjectInertiaBits = 0x3F7A0EC0DB1D0FADULL;

// The project the golden files hold: the new project of 5 March 2026 with its second moment of
// area as above, so that the files test the writers' layout whatever the section routine rounds.
inline model::Project golden_project() {
  model::Project p = new_project();
  p.pile.inertia = std::bit_cast<double>(kNewProjectInertiaBits);
  return p;
}

using test_support::Values;

// Fills every field the project file stores with distinct values (-0.0 and NaNs among the reals),
// keeping the counts and codes that choose the layout as given.
inline void fill_stored_fields(model::Project& p, std::int32_t method, std::int32_t section_type,
                               int layers, int nodes, std::uint32_t seed) {
  Values v(seed);
  test_support::fill_stored_fields(
      p, {method, section_type, layers, nodes, 1 + static_cast<int>(seed % 300)}, seed, v);
}

inline std::unique_ptr<model::Results> make_results(int element_count, int point_count,
                                                    std::uint32_t seed) {
  auto r = std::make_unique<model::Results>();
  Values v(seed);
  for (int j = 0; j <= element_count; ++j) {
    r->capacity.effective_vertical_stress[j] = v.real();
    r->capacity.unit_shaft_resistance[j] = v.real();
    r->capacity.tz_unit_shaft_resistance[j] = v.real();
    r->capacity.total_shaft_resistance[j] = v.real();
    r->capacity.end_bearing_resistance[j] = v.real();
    r->capacity.pile_weight[j] = v.real();
    for (auto& level : r->load_distribution.axial_force) level[j] = v.real();
    for (int k = 0; k < model::kCurvePoints; ++k) {
      r->tz_tables.displacement[j][k] = v.real();
      r->tz_tables.unit_resistance[j][k] = v.real();
    }
  }
  r->summary = {v.real(), v.real(), v.real(), v.real(), v.real()};
  r->head_curve.point_count = point_count;
  for (int k = 0; k < point_count; ++k) {
    r->head_curve.settlement[k] = v.real();
    r->head_curve.load[k] = v.real();
  }
  for (int k = 0; k < model::kCurvePoints; ++k) {
    r->qw_table.displacement[k] = v.real();
    r->qw_table.unit_end_bearing[k] = v.real();
  }
  return r;
}

inline std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write_all(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::span<const unsigned char> as_bytes(const std::string& s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// Names of the entries in folder, sorted.
inline std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh folder per test, removed afterwards.
class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "borvane-pf-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // Names of the entries in the folder.
  std::vector<std::string> entries() const { return names_in(dir_); }
  std::filesystem::path dir_;
};

}  // namespace borvane::projectfile::test

namespace borvane::projectfile::test {

// Every field of the input records that a reader could touch, stored or not, all layer and node
// slots included, as bytes; two projects with the same fingerprint are the same for the readers.
inline std::string project_fingerprint(const model::Project& p) {
  std::string out;
  auto i4 = [&](std::int32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  auto r8 = [&](double v) { out.append(reinterpret_cast<const char*>(&v), 8); };
  auto s = [&](const std::string& v) { i4(static_cast<std::int32_t>(v.size())); out += v; };
  const auto& t = p.title;
  for (const auto* x : {&t.project_title, &t.job_number, &t.date, &t.design_engineer, &t.description,
                        &t.client})
    s(*x);
  const auto& o = p.options;
  for (auto v : {o.element_count, o.units, o.socket_method, o.rock_mass_default, o.toe_plugged}) i4(v);
  for (auto v : {o.shaft_factor_compression, o.base_factor_compression, o.shaft_factor_tension,
                 o.fleming_ms, o.fleming_ke, o.interface_cohesion, o.interface_friction,
                 o.interface_dilation, o.inner_wall_factor})
    r8(v);
  const auto& pl = p.pile;
  for (auto v : {pl.installation_type, pl.section_type, pl.load_direction}) i4(v);
  for (double d : pl.section_dim) r8(d);
  for (auto v : {pl.diameter, pl.length, pl.top_level, pl.youngs_modulus, pl.perimeter,
                 pl.gross_area, pl.net_area, pl.inertia, pl.head_load})
    r8(v);
  const auto& l = p.layers;
  i4(l.layer_count);
  for (int i = 0; i < model::kMaxLayers; ++i) {
    s(l.name[i]);
    for (auto v : {l.colour[i], l.layer_type[i], l.water_state[i], l.strength_input_type[i],
                   l.model_code[i], l.tz_option[i], l.qw_option[i], l.max_resistance_default[i],
                   l.default_py_para[i], l.default_strength[i], l.default_stiffness[i]})
      i4(v);
    for (double v : l.params[i]) r8(v);
    for (auto v : {l.thickness[i], l.fs_max[i], l.fb_max[i], l.p_multiplier[i]}) r8(v);
  }
  i4(p.selected_tz_nodes.node_count);
  for (auto v : p.selected_tz_nodes.nodes) i4(v);
  return out;
}

// The result records as bytes, field by field (no padding).
inline std::string results_fingerprint(const model::Results& r) {
  std::string out;
  auto arr = [&](const auto& a) { out.append(reinterpret_cast<const char*>(a.data()), sizeof(a)); };
  out.append(reinterpret_cast<const char*>(&r.capacity.analysed_pile_length), 8);
  arr(r.capacity.unit_shaft_resistance);
  arr(r.capacity.total_shaft_resistance);
  arr(r.capacity.end_bearing_resistance);
  arr(r.capacity.effective_vertical_stress);
  arr(r.capacity.pile_weight);
  arr(r.capacity.tz_unit_shaft_resistance);
  out.append(reinterpret_cast<const char*>(&r.summary), sizeof(r.summary));
  out.append(reinterpret_cast<const char*>(&r.head_curve.point_count), 4);
  arr(r.head_curve.load);
  arr(r.head_curve.settlement);
  arr(r.load_distribution.axial_force);
  arr(r.tz_tables.displacement);
  arr(r.tz_tables.unit_resistance);
  arr(r.qw_table.displacement);
  arr(r.qw_table.unit_end_bearing);
  return out;
}

}  // namespace borvane::projectfile::test

namespace borvane::projectfile::test {

// The result records compared bit for bit, array by array (the records hold padding).
inline bool results_bits_equal(const model::Results& a, const model::Results& b) {
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  const auto &ca = a.capacity, &cb = b.capacity;
  return same(ca.analysed_pile_length, cb.analysed_pile_length) &&
         same(ca.unit_shaft_resistance, cb.unit_shaft_resistance) &&
         same(ca.total_shaft_resistance, cb.total_shaft_resistance) &&
         same(ca.end_bearing_resistance, cb.end_bearing_resistance) &&
         same(ca.effective_vertical_stress, cb.effective_vertical_stress) &&
         same(ca.pile_weight, cb.pile_weight) && same(ca.tz_unit_shaft_resistance, cb.tz_unit_shaft_resistance) &&
         same(a.summary, b.summary) && same(a.head_curve.point_count, b.head_curve.point_count) &&
         same(a.head_curve.load, b.head_curve.load) && same(a.head_curve.settlement, b.head_curve.settlement) &&
         same(a.load_distribution, b.load_distribution) && same(a.tz_tables, b.tz_tables) &&
         same(a.qw_table, b.qw_table);
}

// The round-trip property of a project file: when the reader accepts bytes (read over a new
// project), writing what it read and reading that again gives the same model and results bit for
// bit, the comparison right after the read reports no change, and the twin written from the model
// either reads back or is refused with a message naming the item it cannot hold. Returns whether
// the reader accepted the bytes.
inline bool expect_round_trip(const std::string& bytes, const std::string& label) {
  SCOPED_TRACE(label);
  auto first = std::make_unique<model::Project>(new_project());
  auto first_results = std::make_unique<model::Results>();
  std::int32_t state = 0;
  if (!decode_project_file(as_bytes(bytes), *first, state, *first_results).ok()) return false;
  EXPECT_EQ(compare_with_project_bytes(as_bytes(bytes), *first), model::ProjectFileCheck::kEqual);

  std::string written;
  const FileStatus encoded = encode_project_file(*first, state, *first_results, written);
  EXPECT_TRUE(encoded.ok()) << encoded.message;
  auto second = std::make_unique<model::Project>(new_project());
  auto second_results = std::make_unique<model::Results>();
  std::int32_t second_state = 0;
  const FileStatus reread = decode_project_file(as_bytes(written), *second, second_state, *second_results);
  EXPECT_TRUE(reread.ok()) << reread.message;
  EXPECT_TRUE(project_fingerprint(*first) == project_fingerprint(*second));
  EXPECT_EQ(state, second_state);
  EXPECT_TRUE(results_bits_equal(*first_results, *second_results));

  std::string text;
  const FileStatus twin = format_project_text(*first, text);
  if (twin.ok()) {
    auto from_twin = std::make_unique<model::Project>(*first);
    const FileStatus parsed = parse_project_text(text, *from_twin);
    EXPECT_TRUE(parsed.ok()) << parsed.message;
  } else {
    EXPECT_EQ(twin.code, FileStatus::Code::kFormat) << twin.message;
    EXPECT_EQ(twin.message.rfind("The text file cannot hold ", 0), 0u) << twin.message;
  }
  return true;
}

}  // namespace borvane::projectfile::test
