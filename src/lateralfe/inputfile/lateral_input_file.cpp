/*
 * Reads a lateral input text file item by item and compares each item, in the file's order, with
 * the project in memory: titles, options, pile, soil layers, loads and GUI switches, then, when
 * all agree, reads the selected nodes into the project. Comparison wraps a TextLineReader, so each
 * step either fails to read (the reader keeps the status) or finds a difference (Comparison keeps
 * the check code), and the first false ends the && chain of the public function. The layer count
 * read from the file is handed on to the loads and GUI sections, and some values are echoed to the
 * debug sink as they are compared.
 */
#include "lateralfe/inputfile/lateral_input_file.h"

#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "format/format.h"
#include "lateralfe/lateral_model.h"
#include "model/codes.h"
#include "model/limits.h"
#include "projectfile/text_lines.h"

namespace borvane::lateralfe {

namespace {

using namespace format::literals;
using projectfile::FileStatus;
namespace Check = LateralInputFileCheck;

// Fixed-width fields: each descriptor gives the width of one item on its line; kRealWidth is the
// width of kReal, used below to locate columns by hand.
constexpr format::EditDescriptor kReal = "(ES24.14)"_ed;
constexpr format::EditDescriptor kI1 = "(I1)"_ed;
constexpr format::EditDescriptor kI2 = "(I2)"_ed;
constexpr format::EditDescriptor kI3 = "(I3)"_ed;
constexpr format::EditDescriptor kI4 = "(I4)"_ed;
constexpr format::EditDescriptor kI5 = "(I5)"_ed;
constexpr format::EditDescriptor kI10 = "(I10)"_ed;
constexpr int kRealWidth = 24;

// The model's text goes through a text descriptor of the field's width, so it takes the same
// fixed-width form as the field read from the file.
std::string padded(const std::string& text, std::size_t width) {
  return format::format_text(text, format::EditDescriptor{format::DescriptorKind::text,
                                                          static_cast<int>(width), 0, 0});
}

// A real of the file against the model's: different beyond a thousandth of the model value.
bool real_differs(double file, double model) {
  // For a model value of 100, a file value of 100.05 agrees (0.05 <= 0.1) and 100.2 differs; for a
  // model value of 0 only an exact 0 agrees, and a non-finite model value never does.
  return !std::isfinite(model) || std::abs(file - model) > 0.001 * std::abs(model);
}

// Reads the file's items in order and compares them. Every step returns false when the comparison
// ends there: on a read failure (the reader's status) or on a difference (code).
class Comparison {
 public:
  Comparison(std::string_view text, const model::DebugSink& sink) : r_(text), sink_(sink) {}

  // A marker line is consumed and its content ignored; only a failure to read it stops the
  // comparison.
  bool marker(std::string_view what) {
    std::string_view l;
    return r_.next(l, what);
  }
  bool read_text(std::string_view what, std::size_t width, std::string& out) {
    return r_.text(what, width, out);
  }
  bool same_text(const std::string& file, const std::string& model, std::size_t width,
                 std::int32_t check) {
    // On a mismatch differs records the check code and returns false, so the chain stops without
    // touching the reader's status.
    return file == padded(model, width) || differs(check);
  }
  bool text(std::string_view what, std::size_t width, const std::string& model, std::int32_t check) {
    std::string file;
    return read_text(what, width, file) && same_text(file, model, width, check);
  }
  bool read_integers(std::string_view what, const format::EditDescriptor& d,
                     std::span<std::int32_t> out) {
    return r_.values(what, d, out);
  }
  bool integer(std::string_view what, const format::EditDescriptor& d, std::int32_t model,
               std::int32_t check, std::int32_t* file = nullptr) {
    std::int32_t v = 0;
    // A read failure returns false before any code is set, which keeps the two kinds of failure
    // apart.
    if (!r_.values(what, d, std::span<std::int32_t>(&v, 1))) return false;
    // The file's value is passed out even when it differs from the model's.
    if (file) *file = v;
    return same_integer(v, model, check);
  }
  // A count of the file, compared with the model's and then held to its capacity.
  bool count(std::string_view what, const format::EditDescriptor& d, std::int32_t model,
             std::int32_t check, int high, std::int32_t& file) {
    if (!integer(what, d, model, check, &file)) return false;
    // The range test comes after the comparison, so a count that differs from the model's is
    // reported as a difference; a matching count outside 0..high is recorded by the reader as a
    // limit failure.
    if (file >= 0 && file <= high) return true;
    r_.fail_limit(what, file, 0, high);
    return false;
  }
  bool same_integer(std::int32_t file, std::int32_t model, std::int32_t check) {
    return file == model || differs(check);
  }
  bool read_reals(std::string_view what, std::span<double> out) { return r_.values(what, kReal, out); }
  bool same_real(double file, double model, std::int32_t check) {
    return !real_differs(file, model) || differs(check);
  }
  bool real(std::string_view what, double model, std::int32_t check) {
    double v = 0.0;
    return read_reals(what, std::span<double>(&v, 1)) && same_real(v, model, check);
  }
  // A layer parameter: relative to the model value above 1e-5, absolute at or below it.
  bool parameter(double file, double model) {
    const double change = std::abs(file - model);
    // For model 0.5 and file 0.5004 the change 0.0004 is under 0.0005, so they agree; for model
    // 1e-6 and file 0.0005 the absolute change of about 0.0005 is under 0.001 and agrees too.
    const double measure = model > 1e-5 ? change / model : change;
    // File value, model value and measure go to the sink before the decision, whatever its
    // outcome.
    sink_.real("PyParaB", file, "(ES24.14)");
    sink_.real("PyPara", model, "(ES24.14)");
    sink_.real("DLT", measure, "(ES24.14)");
    const bool differ =
        !std::isfinite(model) || (model > 1e-5 ? change > 0.001 * model : change > 0.001);
    return !differ || differs(Check::kLayerParameter);
  }
  // One line of an I4 node and two reals.
  bool load_row(std::int32_t& node, double& shear, double& moment) {
    constexpr std::string_view what = "a distributed-load row";
    std::string_view l;
    if (!r_.next(l, what)) return false;
    // The row is parsed here by column: node from column 1, shear after the I4 field and moment
    // after one more real field, i.e. columns 1, 5 and 29.
    const auto n = format::read_integer(l, 1, kI4);
    if (!n.ok()) return fail_format(what, n.status, n.column);
    const auto s = format::read_real(l, 1 + kI4.width, kReal);
    if (!s.ok()) return fail_format(what, s.status, s.column);
    const auto m = format::read_real(l, 1 + kI4.width + kRealWidth, kReal);
    if (!m.ok()) return fail_format(what, m.status, m.column);
    // The outputs are written only when all three fields parse.
    node = n.value;
    shear = s.value;
    moment = m.value;
    return true;
  }
  void fail_limit(std::string_view what, std::int64_t value, int low, int high) {
    r_.fail_limit(what, value, low, high);
  }

  const model::DebugSink& sink() const { return sink_; }
  projectfile::TextLineReader& reader() { return r_; }
  std::int32_t code() const { return code_; }

 private:
  // As every chain stops at its first false, the code left is that of the first difference.
  bool differs(std::int32_t check) {
    code_ = check;
    return false;
  }
  bool fail_format(std::string_view what, format::ReadStatus status, int column) {
    r_.fail_format(what, status, column);
    return false;
  }

  projectfile::TextLineReader r_;
  const model::DebugSink& sink_;
  // Stays kNone while every compared item agrees.
  std::int32_t code_ = Check::kNone;
};

bool compare_titles(Comparison& c, const model::ProjectTitle& t) {
  using model::kTitleWidth;
  std::string title;
  // The header line and the Title marker are consumed without being checked.
  if (!c.marker("the header line") || !c.marker("the Title marker") ||
      !c.read_text("the project title", kTitleWidth, title))
    return false;
  // The file's title and the padded model title go to the sink before they are compared.
  c.sink().text(title);
  c.sink().text(padded(t.project_title, kTitleWidth));
  if (!c.same_text(title, t.project_title, kTitleWidth, Check::kProjectTitle)) return false;
  std::string date;
  return c.text("the job number", kTitleWidth, t.job_number, Check::kJobNumber) &&
         c.text("the design engineer", kTitleWidth, t.design_engineer, Check::kDesignEngineer) &&
         c.text("the client", kTitleWidth, t.client, Check::kClient) &&
         c.read_text("the date", kTitleWidth, date) &&  // read, never compared
         c.text("the description", kTitleWidth, t.description, Check::kDescription);
}

bool compare_options(Comparison& c, const model::AnalysisOptions& o, const model::HeadCurve& h) {
  // The maximum number of load steps is checked against the head curve's point count, not against
  // the options.
  return c.marker("the Option marker") &&
         c.integer("the maximum number of load steps", kI3, h.point_count, Check::kMaxLoadSteps) &&
         c.integer("the maximum iterations per step", kI3, o.max_iterations_per_step,
                   Check::kMaxIterations) &&
         c.real("the maximum head displacement", o.max_head_displacement,
                Check::kMaxHeadDisplacement) &&
         c.real("the convergence tolerance", o.convergence_tolerance, Check::kConvergenceTolerance) &&
         c.real("the initial load step", o.initial_load_step, Check::kInitialLoadStep) &&
         c.integer("the element count", kI3, o.element_count, Check::kElementCount) &&
         c.integer("the unit system", kI1, o.units, Check::kUnits);
}

bool compare_section(Comparison& c, const model::PileData& p) {
  namespace Section = model::SectionType;
  const auto& d = p.section_dim;
  std::array<double, 4> model{};
  // By default the four section values report consecutive codes from kSectionDim1.
  std::array<std::int32_t, 4> checks{Check::kSectionDim1, Check::kSectionDim1 + 1,
                                     Check::kSectionDim1 + 2, Check::kSectionDim1 + 3};
  std::size_t n = 0;
  switch (p.section_type) {
    case Section::kCircular:
    case Section::kOctagonal:
      // Assigning a shorter list zeroes the rest of model; only the first n entries are compared.
      model = {d[0]};
      n = 1;
      break;
    case Section::kRectangular:
    case Section::kPipe:
      model = {d[0], d[1]};
      n = 2;
      break;
    case Section::kH:
      model = {d[0], d[1], d[2], d[3]};
      n = 4;
      break;
    case Section::kUserDefined:
      // A user-defined section carries perimeter, area and inertia after its first dimension, each
      // with its own code.
      model = {d[0], p.perimeter, p.gross_area, p.inertia};
      checks = {Check::kSectionDim1, Check::kPerimeter, Check::kGrossArea, Check::kInertia};
      n = 4;
      break;
    default:
      return true;  // no section line, no diameter check
  }
  std::array<double, 4> file{};
  // Exactly n reals are read, the count set by the section type above.
  if (!c.read_reals("the section values", std::span<double>(file.data(), n))) return false;
  for (std::size_t k = 0; k < n; ++k)
    if (!c.same_real(file[k], model[k], checks[k])) return false;
  // After every section value agrees, the first must also match the pile diameter.
  return c.same_real(file[0], p.diameter, Check::kDiameter);
}

bool compare_pile(Comparison& c, const model::PileData& p, const model::LateralInput& lat) {
  std::int32_t section_type = 0;
  if (!c.marker("the Pile marker") ||
      !c.integer("the installation type", kI1, p.installation_type, Check::kInstallationType) ||
      !c.integer("the section type", kI1, p.section_type, Check::kSectionType, &section_type) ||
      !compare_section(c, p))
    return false;

  // Six lines read before the first of them is compared.
  constexpr std::array<std::string_view, 6> what{"Young's modulus",  "the second moment of area",
                                                 "the pile length",  "the surface angle",
                                                 "the batter angle", "the pile top level"};
  const std::array<double, 6> model{p.youngs_modulus, p.inertia,      p.length,
                                    p.surface_angle,  p.batter_angle, p.top_level};
  constexpr std::array<std::int32_t, 6> checks{Check::kYoungsModulus, Check::kInertia,
                                               Check::kLength,        Check::kSurfaceAngle,
                                               Check::kBatterAngle,   Check::kTopLevelOrPlastic};
  // With all six read first, a read failure on any of them is reported ahead of a difference in an
  // earlier one.
  std::array<double, 6> file{};
  for (std::size_t k = 0; k < file.size(); ++k)
    if (!c.read_reals(what[k], std::span<double>(&file[k], 1))) return false;
  for (std::size_t k = 0; k < file.size(); ++k)
    if (!c.same_real(file[k], model[k], checks[k])) return false;

  std::int32_t segments = 0;
  // The plastic-section flag reports the same code as the pile top level.
  if (!c.integer("the plastic-section flag", kI1, lat.stiffness_nonlinear,
                 Check::kTopLevelOrPlastic) ||
      !c.count("the segment count", kI2, lat.segment_count, Check::kSegmentCount,
               model::kStiffnessSegments, segments))
    return false;
  // segments is the file's count, which matches the model's by now; each segment holds a length
  // and a stiffness.
  for (int k = 0; k < segments; ++k) {
    std::array<double, 2> seg{};
    if (!c.read_reals("a pile segment", seg) ||
        !c.same_real(seg[0], lat.segment_length[k], Check::kSegmentLength) ||
        !c.same_real(seg[1], lat.segment_ei[k], Check::kSegmentStiffness))
      return false;
  }
  std::int32_t head = 0;
  if (!c.integer("the head connection", kI1, lat.head_connection, Check::kHeadConnection, &head))
    return false;
  // The rotational spring is on the file only when the file's head code is partially restrained;
  // any other code ends the pile section.
  return head != model::PileHeadConnection::kPartiallyRestrained ||
         c.real("the rotational spring", lat.rotational_spring, Check::kRotationalSpring);
}

bool compare_layers(Comparison& c, const model::LayerTable& l, std::int32_t& layers) {
  // layers carries the file's count, equal to the model's, to the later sections.
  if (!c.marker("the Soil marker") ||
      !c.count("the layer count", kI2, l.layer_count, Check::kLayerCount, model::kMaxLayers, layers))
    return false;
  for (int i = 0; i < layers; ++i) {
    std::array<double, model::kLayerParams> params{};
    // Each layer has its name, water state, thickness and type, then all its parameters read
    // together.
    if (!c.text("a layer name", model::kNameWidth, l.name[i], Check::kLayerName) ||
        !c.integer("a water state", kI2, l.water_state[i], Check::kWaterState) ||
        !c.real("a layer thickness", l.thickness[i], Check::kThickness) ||
        !c.integer("a layer type", kI2, l.layer_type[i], Check::kLayerType) ||
        !c.read_reals("the layer parameters", params))
      return false;
    // Parameters use the layer-parameter tolerance instead of real_differs, and all report
    // kLayerParameter.
    for (int s = 0; s < model::kLayerParams; ++s)
      if (!c.parameter(params[s], l.params[i][s])) return false;
  }
  return true;
}

bool compare_loads(Comparison& c, const model::Project& project, std::int32_t layers) {
  const auto& lat = project.lateral;
  std::int32_t load_type = 0;
  if (!c.marker("the Load marker") ||
      !c.integer("the load type", kI1, lat.static_load, Check::kLoadType, &load_type))
    return false;
  // The cycle count is present only when the load type is not 1.
  if (load_type != 1 && !c.integer("the cycle count", kI5, lat.cycle_count, Check::kCycleCount))
    return false;
  std::array<double, 3> head{};
  // The first head load is compared with the pile's, the other two with the lateral input's.
  if (!c.read_reals("the head loads", head) ||
      !c.same_real(head[0], project.pile.head_load, Check::kHeadLoad1) ||
      !c.same_real(head[1], lat.second_head_load, Check::kHeadLoad2) ||
      !c.same_real(head[2], lat.third_head_load, Check::kHeadLoad3))
    return false;

  std::int32_t no_loads = 0;
  if (!c.integer("the no-distributed-loads flag", kI2, lat.no_distributed_loads,
                 Check::kNoDistributedLoads, &no_loads))
    return false;
  // With the flag at 1 the file holds no distributed-load rows.
  if (no_loads != 1) {
    std::int32_t rows = 0;
    if (!c.count("the distributed-load row count", kI3, lat.distributed_load_rows,
                 Check::kDistributedRows, model::kMaxNodes, rows))
      return false;
    for (int r = 0; r < rows; ++r) {
      std::int32_t node = 0;
      double shear = 0.0;
      double moment = 0.0;
      // The row's node must equal the model's node for row r.
      if (!c.load_row(node, shear, moment) ||
          !c.same_integer(node, lat.distributed_load_node[r], Check::kRowNode))
        return false;
      // Shear and moment are looked up by node, not by row (node 7 reads index 6), so the node is
      // range-checked before it is used as an index.
      if (node < 1 || node > model::kMaxNodes) {
        c.fail_limit("a distributed-load node", node, 1, model::kMaxNodes);
        return false;
      }
      if (!c.same_real(shear, lat.distributed_shear[node - 1], Check::kRowShear) ||
          !c.same_real(moment, lat.distributed_moment[node - 1], Check::kRowMoment))
        return false;
    }
  }

  std::int32_t no_group = 0;
  if (!c.integer("the no-group-effects flag", kI2, lat.no_group_effects, Check::kNoGroupEffects,
                 &no_group))
    return false;
  // One p-multiplier per layer follows unless the no-group flag is 1.
  if (no_group != 1)
    for (int i = 0; i < layers; ++i)
      if (!c.real("a p-multiplier", project.layers.p_multiplier[i], Check::kPMultiplier)) return false;
  return true;
}

bool compare_gui(Comparison& c, const model::LayerTable& l, std::int32_t layers) {
  if (!c.marker("the GUI marker")) return false;
  for (int i = 0; i < layers; ++i) {
    std::array<std::int32_t, 3> flags{};
    // Each layer's GUI entry holds a colour, then three default switches read as one group.
    if (!c.integer("a layer colour", kI10, l.colour[i], Check::kColour) ||
        !c.read_integers("the default switches", kI3, flags))
      return false;
    const auto& sink = c.sink();
    // File and model switches are echoed to the sink before they are compared.
    sink.integer("DefaultStiffnessB", flags[0]);
    sink.integer("DefaultStrengthB", flags[1]);
    sink.integer("DefaultPYParaB", flags[2]);
    sink.integer("DefaultStiffness", l.default_stiffness[i]);
    sink.integer("DefaultStrength", l.default_strength[i]);
    sink.integer("DefaultPYPara", l.default_py_para[i]);
    if (!c.same_integer(flags[0], l.default_stiffness[i], Check::kDefaultStiffness) ||
        !c.same_integer(flags[1], l.default_strength[i], Check::kDefaultStrength) ||
        !c.same_integer(flags[2], l.default_py_para[i], Check::kDefaultPyPara))
      return false;
  }
  return true;
}

}  // namespace

LateralFileComparison compare_with_lateral_input_file(const std::string& path,
                                                      model::Project& project,
                                                      const model::HeadCurve& head_curve,
                                                      const model::DebugSink& sink) {
  // A failure returns code -1 with the status, its message prefixed with the quoted path.
  const auto failed = [&path](FileStatus status) {
    status.message = "\"" + path + "\": " + status.message;
    return LateralFileComparison{-1, std::move(status)};
  };
  std::string text;
  // A file that cannot be read fails before any comparison.
  if (FileStatus status = projectfile::read_text_file(path, text); !status.ok())
    return failed(std::move(status));

  Comparison c(text, sink);
  std::int32_t layers = 0;
  const bool all_agree = compare_titles(c, project.title) &&
                         compare_options(c, project.options, head_curve) &&
                         compare_pile(c, project.pile, project.lateral) &&
                         compare_layers(c, project.layers, layers) &&
                         compare_loads(c, project, layers) &&
                         compare_gui(c, project.layers, layers);
  // A read failure also leaves all_agree false, so it is tested first to be reported as a failure
  // and not as a difference.
  if (!c.reader().ok()) return failed(c.reader().status());
  // A difference counts as a successful read: the first differing check's code with a success
  // status.
  if (!all_agree) return LateralFileComparison{c.code(), FileStatus::success()};

  // Every item agrees: the selected nodes, read into a scratch list first.
  model::SelectedTzNodes selected = project.selected_tz_nodes;
  auto& r = c.reader();
  // The count must lie in 0..kMaxNodes and each node in 1..kMaxNodes; the first failure ends the
  // loop and is caught by the status test below.
  if (r.count("the selected node count", kI3, selected.node_count, 0, model::kMaxNodes))
    for (int k = 0; k < selected.node_count; ++k)
      if (!r.count("a selected node number", kI3, selected.nodes[k], 1, model::kMaxNodes)) break;
  if (!r.ok()) return failed(r.status());
  // Only a complete read replaces the project's selected nodes.
  project.selected_tz_nodes = selected;
  // kNone with success marks full agreement.
  return LateralFileComparison{Check::kNone, FileStatus::success()};
}

}  // namespace borvane::lateralfe
