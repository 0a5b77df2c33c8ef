#include "projectfile/project_file_layout.h"

#include <string>

#include "model/codes.h"
#include "model/limits.h"

namespace borvane::projectfile::layout {

namespace {

using model::kMaxElements;
using model::kMaxLayers;
using model::kMaxNodes;
using model::kNameWidth;
using model::kTitleWidth;

FileStatus limit_failure(const std::string& what, std::int64_t value, int low, int high,
                         std::int64_t offset) {
  // offset < 0: the model is being written; otherwise the file is being read.
  std::string text = offset < 0 ? "The project has " + what + " of " + std::to_string(value)
                                : "The project file holds " + what + " of " + std::to_string(value) +
                                      " at byte " + std::to_string(offset);
  text += "; it must lie between " + std::to_string(low) + " and " + std::to_string(high);
  return FileStatus::failure(FileStatus::Code::kLimit, std::move(text), offset);
}

bool in_range(std::int32_t v, int low, int high) { return v >= low && v <= high; }

// Reads values in order and records the first failure with its byte offset.
class Reader {
 public:
  explicit Reader(ByteReader& r) : r_(r) {}

  bool i32(std::int32_t& v, const char* what) { return check(r_.int32(v), what); }
  bool f64(double& v, const char* what) { return check(r_.real(v), what); }
  bool text(std::size_t width, std::string& v, const char* what) {
    return check(r_.text(width, v), what);
  }
  bool skip(std::size_t n, const char* what) { return check(r_.skip(n), what); }

  // Reads a count and checks it against low..high.
  bool count(std::int32_t& v, const char* what, int low, int high) {
    const auto at = static_cast<std::int64_t>(r_.offset());
    if (!i32(v, what)) return false;
    if (in_range(v, low, high)) return true;
    status_ = limit_failure(what, v, low, high, at);
    return false;
  }

  FileStatus status() const { return status_; }

 private:
  bool check(bool ok, const char* what) {
    if (ok) return true;
    const auto at = static_cast<std::int64_t>(r_.offset());
    const auto end = at + static_cast<std::int64_t>(r_.remaining());
    status_ = FileStatus::failure(FileStatus::Code::kEndOfFile,
                                  "The project file is cut short: " + std::string(what) +
                                      " at byte " + std::to_string(at) + " runs past its end at byte " +
                                      std::to_string(end),
                                  at);
    return false;
  }

  ByteReader& r_;
  FileStatus status_;
};

}  // namespace

FileStatus check_counts(const model::Project& project, std::int32_t results_state,
                        const model::Results& results) {
  const auto& o = project.options;
  if (!in_range(o.element_count, 1, kMaxElements))
    return limit_failure("an element count", o.element_count, 1, kMaxElements, -1);
  if (!in_range(project.layers.layer_count, 0, kMaxLayers))
    return limit_failure("a layer count", project.layers.layer_count, 0, kMaxLayers, -1);
  const auto& sel = project.selected_tz_nodes;
  if (!in_range(sel.node_count, 0, kMaxNodes))
    return limit_failure("a selected node count", sel.node_count, 0, kMaxNodes, -1);
  for (int i = 0; i < sel.node_count; ++i)
    if (!in_range(sel.nodes[i], 1, kMaxNodes))
      return limit_failure("a selected node number", sel.nodes[i], 1, kMaxNodes, -1);
  if (results_state == 1 &&
      !in_range(results.head_curve.point_count, 0, model::kHeadCurveCapacity))
    return limit_failure("a head-curve point count", results.head_curve.point_count, 0,
                         model::kHeadCurveCapacity, -1);
  return FileStatus::success();
}

void write_input(ByteWriter& w, const model::Project& project, std::int32_t results_state) {
  const auto& t = project.title;
  const auto& o = project.options;
  const auto& p = project.pile;
  const auto& l = project.layers;
  const auto& sel = project.selected_tz_nodes;

  w.text(kProjectFileHeader, kHeaderWidth);
  w.literal(kTitleMarker);
  // File order of the titles differs from their order in memory.
  w.text(t.project_title, kTitleWidth);
  w.text(t.job_number, kTitleWidth);
  w.text(t.design_engineer, kTitleWidth);
  w.text(t.client, kTitleWidth);
  w.text(t.date, kTitleWidth);
  w.text(t.description, kTitleWidth);

  w.literal(kOptionMarker);
  w.int32(o.element_count);
  w.real(o.shaft_factor_compression);
  w.real(o.base_factor_compression);
  w.real(o.shaft_factor_tension);
  w.int32(o.socket_method);
  if (o.socket_method == model::SocketMethod::kFleming) {
    w.real(o.fleming_ms);
    w.real(o.fleming_ke);
  } else if (o.socket_method == model::SocketMethod::kKulhawyCarter) {
    w.real(o.interface_cohesion);
    w.real(o.interface_friction);
    w.real(o.interface_dilation);
  }
  w.int32(o.units);

  w.literal(kPileMarker);
  w.int32(p.installation_type);
  w.int32(p.section_type);
  switch (p.section_type) {
    case model::SectionType::kCircular:
    case model::SectionType::kOctagonal:
      w.real(p.section_dim[0]);
      break;
    case model::SectionType::kRectangular:
    case model::SectionType::kPipe:
      w.real(p.section_dim[0]);
      w.real(p.section_dim[1]);
      break;
    case model::SectionType::kH:
      for (double d : p.section_dim) w.real(d);
      break;
    case model::SectionType::kUserDefined:
      w.real(p.section_dim[0]);
      w.real(p.perimeter);
      w.real(p.gross_area);
      w.real(p.inertia);
      break;
    default:
      break;
  }
  w.real(p.youngs_modulus);
  w.real(p.inertia);
  w.real(p.length);
  w.real(p.top_level);

  w.literal(kSoilMarker);
  w.int32(l.layer_count);
  for (int i = 0; i < l.layer_count; ++i) {
    w.text(l.name[i], kNameWidth);
    w.int32(l.water_state[i]);
    w.real(l.thickness[i]);
    w.int32(l.layer_type[i]);
    w.int32(l.model_code[i]);
    w.int32(l.strength_input_type[i]);
    for (double v : l.params[i]) w.real(v);
    w.int32(l.tz_option[i]);
    w.int32(l.qw_option[i]);
    w.real(l.fs_max[i]);
    w.real(l.fb_max[i]);
  }

  w.literal(kLoadMarker);
  w.real(p.head_load);
  w.int32(p.load_direction);

  w.literal(kGuiMarker);
  for (int i = 0; i < l.layer_count; ++i) {
    w.int32(l.colour[i]);
    w.int32(l.default_stiffness[i]);
    w.int32(l.default_strength[i]);
    w.int32(l.default_py_para[i]);
    w.int32(l.max_resistance_default[i]);
  }
  w.int32(sel.node_count);
  for (int i = 0; i < sel.node_count; ++i) w.int32(sel.nodes[i]);
  w.int32(results_state);
}

void write_results(ByteWriter& w, std::int32_t element_count, const model::Results& results) {
  const int nodes = element_count + 1;
  const auto& c = results.capacity;
  for (int j = 0; j < nodes; ++j) {
    w.real(c.effective_vertical_stress[j]);
    w.real(c.unit_shaft_resistance[j]);
    w.real(c.tz_unit_shaft_resistance[j]);
    w.real(c.total_shaft_resistance[j]);
    w.real(c.end_bearing_resistance[j]);
    w.real(c.pile_weight[j]);
  }
  const auto& s = results.summary;
  w.real(s.shaft_capacity);
  w.real(s.end_bearing_capacity);
  w.real(s.toe_unit_end_bearing);
  w.real(s.design_load_settlement);
  w.real(s.pile_weight_total);
  const auto& h = results.head_curve;
  w.int32(h.point_count);
  for (int k = 0; k < h.point_count; ++k) {
    w.real(h.settlement[k]);
    w.real(h.load[k]);
  }
  for (const auto& level : results.load_distribution.axial_force)
    for (int j = 0; j < nodes; ++j) w.real(level[j]);
  const auto& tz = results.tz_tables;
  for (int j = 0; j < nodes; ++j)
    for (int k = 0; k < model::kCurvePoints; ++k) {
      w.real(tz.displacement[j][k]);
      w.real(tz.unit_resistance[j][k]);
    }
  const auto& qw = results.qw_table;
  for (int k = 0; k < model::kCurvePoints; ++k) {
    w.real(qw.displacement[k]);
    w.real(qw.unit_end_bearing[k]);
  }
}

FileStatus read_input(ByteReader& br, StoredInput& stored) {
  Reader r(br);
  auto& t = stored.project.title;
  auto& o = stored.project.options;
  auto& p = stored.project.pile;
  auto& l = stored.project.layers;
  auto& sel = stored.project.selected_tz_nodes;

  // The header and the markers are skipped by their lengths; their letters are never checked.
  const bool title_ok = r.skip(kHeaderWidth, "the header") &&
                        r.skip(kTitleMarker.size(), "the Title marker") &&
                        r.text(kTitleWidth, t.project_title, "the project title") &&
                        r.text(kTitleWidth, t.job_number, "the job number") &&
                        r.text(kTitleWidth, t.design_engineer, "the design engineer") &&
                        r.text(kTitleWidth, t.client, "the client") &&
                        r.text(kTitleWidth, t.date, "the date") &&
                        r.text(kTitleWidth, t.description, "the description");
  if (!title_ok) return r.status();

  bool ok = r.skip(kOptionMarker.size(), "the Option marker") &&
            r.count(o.element_count, "an element count", 1, kMaxElements) &&
            r.f64(o.shaft_factor_compression, "the shaft resistance factor in compression") &&
            r.f64(o.base_factor_compression, "the end-bearing resistance factor") &&
            r.f64(o.shaft_factor_tension, "the shaft resistance factor in tension") &&
            r.i32(o.socket_method, "the settlement method");
  if (!ok) return r.status();
  if (o.socket_method == model::SocketMethod::kFleming) {
    ok = r.f64(o.fleming_ms, "the Fleming parameters") && r.f64(o.fleming_ke, "the Fleming parameters");
  } else if (o.socket_method == model::SocketMethod::kKulhawyCarter) {
    ok = r.f64(o.interface_cohesion, "the interface parameters") &&
         r.f64(o.interface_friction, "the interface parameters") &&
         r.f64(o.interface_dilation, "the interface parameters");
  }
  ok = ok && r.i32(o.units, "the unit system");

  ok = ok && r.skip(kPileMarker.size(), "the Pile marker") &&
       r.i32(p.installation_type, "the installation type") &&
       r.i32(p.section_type, "the section type");
  if (!ok) return r.status();
  const char* section = "the section values";
  switch (p.section_type) {
    case model::SectionType::kCircular:
    case model::SectionType::kOctagonal:
      ok = r.f64(p.section_dim[0], section);
      break;
    case model::SectionType::kRectangular:
    case model::SectionType::kPipe:
      ok = r.f64(p.section_dim[0], section) && r.f64(p.section_dim[1], section);
      break;
    case model::SectionType::kH:
      for (double& d : p.section_dim) ok = ok && r.f64(d, section);
      break;
    case model::SectionType::kUserDefined:
      ok = r.f64(p.section_dim[0], section) && r.f64(p.perimeter, section) &&
           r.f64(p.gross_area, section) && r.f64(stored.section_inertia, section);
      if (ok) {
        // The section routine reads a user-defined section from dimensions 2 to 4.
        p.section_dim[1] = p.perimeter;
        p.section_dim[2] = p.gross_area;
        p.section_dim[3] = stored.section_inertia;
        p.inertia = stored.section_inertia;
      }
      break;
    default:
      break;
  }
  if (!ok) return r.status();
  p.diameter = p.section_dim[0];
  ok = r.f64(p.youngs_modulus, "Young's modulus") && r.f64(p.inertia, "the second moment of area") &&
       r.f64(p.length, "the pile length") && r.f64(p.top_level, "the pile top level");

  ok = ok && r.skip(kSoilMarker.size(), "the Soil marker") &&
       r.count(l.layer_count, "a layer count", 0, kMaxLayers);
  if (!ok) return r.status();
  for (int i = 0; i < l.layer_count && ok; ++i) {
    const char* what = "a layer record";
    ok = r.text(kNameWidth, l.name[i], what) && r.i32(l.water_state[i], what) &&
         r.f64(l.thickness[i], what) && r.i32(l.layer_type[i], what) &&
         r.i32(l.model_code[i], what) && r.i32(l.strength_input_type[i], what);
    for (double& v : l.params[i]) ok = ok && r.f64(v, what);
    ok = ok && r.i32(l.tz_option[i], what) && r.i32(l.qw_option[i], what) &&
         r.f64(l.fs_max[i], what) && r.f64(l.fb_max[i], what);
  }
  ok = ok && r.skip(kLoadMarker.size(), "the Load marker") &&
       r.f64(p.head_load, "the design load") && r.i32(p.load_direction, "the load direction");

  ok = ok && r.skip(kGuiMarker.size(), "the GUI marker");
  for (int i = 0; i < l.layer_count && ok; ++i) {
    const char* what = "a layer display record";
    ok = r.i32(l.colour[i], what) && r.i32(l.default_stiffness[i], what) &&
         r.i32(l.default_strength[i], what) && r.i32(l.default_py_para[i], what) &&
         r.i32(l.max_resistance_default[i], what);
  }
  ok = ok && r.count(sel.node_count, "a selected node count", 0, kMaxNodes);
  for (int i = 0; i < sel.node_count && ok; ++i)
    ok = r.count(sel.nodes[i], "a selected node number", 1, kMaxNodes);
  ok = ok && r.i32(stored.results_state, "the results state");
  return ok ? FileStatus::success() : r.status();
}

FileStatus check_results(ByteReader br, std::int32_t element_count) {
  Reader r(br);
  const auto nodes = static_cast<std::size_t>(element_count) + 1;  // checked against 1..300
  std::int32_t points = 0;
  const bool ok = r.skip(48 * nodes, "the capacity results") &&
                  r.skip(40, "the results summary") &&
                  r.count(points, "a head-curve point count", 0, model::kHeadCurveCapacity) &&
                  r.skip(16 * static_cast<std::size_t>(points), "the head curve") &&
                  r.skip(8 * model::kLoadLevels * nodes, "the load distribution") &&
                  r.skip(16 * model::kCurvePoints * nodes, "the T-Z tables") &&
                  r.skip(16 * model::kCurvePoints, "the Q-W table");
  return ok ? FileStatus::success() : r.status();
}

FileStatus read_results(ByteReader& br, std::int32_t element_count, model::Results& results) {
  Reader r(br);
  const int nodes = element_count + 1;  // element_count was checked against 1..300
  auto& c = results.capacity;
  bool ok = true;
  for (int j = 0; j < nodes && ok; ++j) {
    const char* what = "the capacity results";
    ok = r.f64(c.effective_vertical_stress[j], what) && r.f64(c.unit_shaft_resistance[j], what) &&
         r.f64(c.tz_unit_shaft_resistance[j], what) && r.f64(c.total_shaft_resistance[j], what) &&
         r.f64(c.end_bearing_resistance[j], what) && r.f64(c.pile_weight[j], what);
  }
  auto& s = results.summary;
  const char* summary = "the results summary";
  ok = ok && r.f64(s.shaft_capacity, summary) && r.f64(s.end_bearing_capacity, summary) &&
       r.f64(s.toe_unit_end_bearing, summary) && r.f64(s.design_load_settlement, summary) &&
       r.f64(s.pile_weight_total, summary);
  auto& h = results.head_curve;
  ok = ok && r.count(h.point_count, "a head-curve point count", 0, model::kHeadCurveCapacity);
  for (int k = 0; k < h.point_count && ok; ++k)
    ok = r.f64(h.settlement[k], "the head curve") && r.f64(h.load[k], "the head curve");
  for (auto& level : results.load_distribution.axial_force)
    for (int j = 0; j < nodes && ok; ++j) ok = r.f64(level[j], "the load distribution");
  auto& tz = results.tz_tables;
  for (int j = 0; j < nodes && ok; ++j)
    for (int k = 0; k < model::kCurvePoints && ok; ++k)
      ok = r.f64(tz.displacement[j][k], "the T-Z tables") &&
           r.f64(tz.unit_resistance[j][k], "the T-Z tables");
  auto& qw = results.qw_table;
  for (int k = 0; k < model::kCurvePoints && ok; ++k)
    ok = r.f64(qw.displacement[k], "the Q-W table") && r.f64(qw.unit_end_bearing[k], "the Q-W table");
  return ok ? FileStatus::success() : r.status();
}

}  // namespace borvane::projectfile::layout
