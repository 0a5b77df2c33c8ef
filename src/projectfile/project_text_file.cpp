#include "projectfile/project_text_file.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "format/format.h"
#include "model/codes.h"
#include "model/limits.h"
#include "model/settlement_methods.h"
#include "projectfile/file_io.h"
#include "projectfile/project_file_layout.h"
#include "projectfile/record_walk.h"
#include "projectfile/text_lines.h"

namespace borvane::projectfile {

namespace {

using namespace format::literals;
using model::kMaxElements;
using model::kMaxLayers;
using model::kMaxNodes;

constexpr format::EditDescriptor kReal = "(ES24.14)"_ed;
constexpr format::EditDescriptor kI1 = "(I1)"_ed;
constexpr format::EditDescriptor kI2 = "(I2)"_ed;
constexpr format::EditDescriptor kI3 = "(I3)"_ed;
constexpr format::EditDescriptor kI10 = "(I10)"_ed;

// A title or name as one line: control characters become blanks, so that a line break typed into
// a title cannot split the record.
std::string text_field(const std::string& value, std::size_t width) {
  std::string out = format::format_text(value, format::EditDescriptor{format::DescriptorKind::text,
                                                                      static_cast<int>(width), 0, 0});
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) c = ' ';
  }
  return out;
}

// The twin in line order. A walker W offers, each with a walk::Item label:
//   line(item, text)                      a header or marker line
//   text(item, s, width)                  a title or name on a line of its own
//   fields(item, d, v...)                 values of one line, each in edit descriptor d; an array
//                                         stands for its elements
//   count(item, d, v, limits) -> int      an integer line that must lie within limits; returns the
//                                         count to walk (0 once the walk has failed)
//   kStores                               true when the walker fills the record (the reader)
// P is model::Project (the reader) or const model::Project. As in the project file, the fourth
// section value of a user-defined section is written from and read into section_dim[3].
template <class W, class P>
void walk_text(W& w, P& project) {
  using walk::Item;
  namespace Section = model::SectionType;
  auto& t = project.title;
  auto& o = project.options;
  auto& p = project.pile;
  auto& l = project.layers;
  auto& sel = project.selected_tz_nodes;
  using model::kTitleWidth;

  w.line(Item{"the header line"}, kProjectTextHeader);
  w.line(Item{"the Title line"}, "Title");
  w.text(Item{"the project title"}, t.project_title, kTitleWidth);
  w.text(Item{"the job number"}, t.job_number, kTitleWidth);
  w.text(Item{"the design engineer"}, t.design_engineer, kTitleWidth);
  w.text(Item{"the client"}, t.client, kTitleWidth);
  w.text(Item{"the date"}, t.date, kTitleWidth);
  w.text(Item{"the description"}, t.description, kTitleWidth);

  w.line(Item{"the Option line"}, "Option");
  w.count(Item{"an element count"}, kI3, o.element_count, walk::Limits{1, model::kMaxElements});
  w.fields(Item{"the shaft resistance factor in compression"}, kReal, o.shaft_factor_compression);
  w.fields(Item{"the end-bearing resistance factor"}, kReal, o.base_factor_compression);
  w.fields(Item{"the shaft resistance factor in tension"}, kReal, o.shaft_factor_tension);
  w.fields(Item{"the settlement method"}, kI3, o.socket_method);
  switch (model::settlement_method(o.socket_method).options) {
    case model::MethodOptions::kFleming:
      w.fields(Item{"Fleming's Ms"}, kReal, o.fleming_ms);
      w.fields(Item{"Fleming's Ke"}, kReal, o.fleming_ke);
      break;
    case model::MethodOptions::kKulhawyCarter:
      w.fields(Item{"the rock-mass default switch"}, kI3, o.rock_mass_default);
      w.fields(Item{"the interface cohesion"}, kReal, o.interface_cohesion);
      w.fields(Item{"the interface friction angle"}, kReal, o.interface_friction);
      w.fields(Item{"the interface dilation angle"}, kReal, o.interface_dilation);
      break;
    case model::MethodOptions::kNone:
      break;
  }

  w.line(Item{"the Pile line"}, "Pile");
  w.fields(Item{"the installation type"}, kI1, p.installation_type);
  w.fields(Item{"the section type"}, kI1, p.section_type);
  const Item section{"the section values"};
  auto& d = p.section_dim;
  switch (p.section_type) {
    case Section::kCircular:
    case Section::kOctagonal:
      w.fields(section, kReal, d[0]);
      break;
    case Section::kRectangular:
    case Section::kPipe:
      w.fields(section, kReal, d[0], d[1]);
      break;
    case Section::kH:
      w.fields(section, kReal, d);
      break;
    case Section::kUserDefined:
      w.fields(section, kReal, d[0], p.perimeter, p.gross_area, d[3]);
      if constexpr (W::kStores) {
        // Dimensions 2 to 4 of a user-defined section are what the section routine reads.
        d[1] = p.perimeter;
        d[2] = p.gross_area;
      }
      break;
    default:
      break;
  }
  if constexpr (W::kStores) p.diameter = d[0];
  w.fields(Item{"Young's modulus"}, kReal, p.youngs_modulus);
  w.fields(Item{"the second moment of area"}, kReal, p.inertia);
  w.fields(Item{"the pile length"}, kReal, p.length);
  w.fields(Item{"the pile top level"}, kReal, p.top_level);

  w.line(Item{"the Soil line"}, "Soil");
  const int layers =
      w.count(Item{"a layer count"}, kI2, l.layer_count, walk::Limits{0, model::kMaxLayers});
  for (int i = 0; i < layers; ++i) {
    w.text(Item{"a layer name"}, l.name[i], model::kNameWidth);
    w.fields(Item{"a water state"}, kI2, l.water_state[i]);
    w.fields(Item{"a layer thickness"}, kReal, l.thickness[i]);
    w.fields(Item{"a layer type"}, kI2, l.layer_type[i]);
    w.fields(Item{"a layer model code"}, kI3, l.model_code[i]);
    w.fields(Item{"a strength input type"}, kI2, l.strength_input_type[i]);
    w.fields(Item{"the layer parameters"}, kReal, l.params[i]);
    w.fields(Item{"the curve options"}, kI2, l.tz_option[i], l.qw_option[i]);
    w.fields(Item{"the maximum resistances"}, kReal, l.fs_max[i], l.fb_max[i]);
  }

  w.line(Item{"the Load line"}, "Load");
  w.fields(Item{"the design load"}, kReal, p.head_load);
  w.fields(Item{"the load direction"}, kI2, p.load_direction);

  w.line(Item{"the GUI line"}, "GUI");
  for (int i = 0; i < layers; ++i) {
    w.fields(Item{"a layer colour"}, kI10, l.colour[i]);
    w.fields(Item{"the default switches"}, kI3, l.default_stiffness[i], l.default_strength[i],
             l.default_py_para[i], l.max_resistance_default[i]);
  }
  const int nodes = w.count(Item{"a selected node count"}, kI3, sel.node_count,
                            walk::Limits{0, model::kMaxNodes});
  for (int i = 0; i < nodes; ++i)
    w.count(Item{"a selected node number"}, kI3, sel.nodes[i], walk::Limits{1, model::kMaxNodes});
}

// Writes the lines. Every line of values must read back with the twin's own reader: a value the
// twin cannot hold (a non-finite real, a real whose rounded digits lie beyond the largest double, an
// integer too wide for its field, which is written as asterisks) refuses the whole twin with a
// message naming the item, rather than write a file that cannot be opened.
class TextWrite {
 public:
  static constexpr bool kStores = false;

  void line(const walk::Item&, std::string_view s) {
    out_.append(s);
    out_.push_back('\n');
  }
  void text(const walk::Item& item, const std::string& v, std::size_t width) {
    line(item, text_field(v, width));
  }
  template <class... T>
  void fields(const walk::Item& item, const format::EditDescriptor& d, const T&... v) {
    std::string s;
    (append(s, v, d), ...);
    if (status_.ok()) check_reads_back(item, d, s, (count_of(v) + ...));
    line(item, s);
  }
  int count(const walk::Item& item, const format::EditDescriptor& d, std::int32_t v, walk::Limits) {
    fields(item, d, v);
    return v;
  }

  const FileStatus& status() const { return status_; }
  std::string take() { return std::move(out_); }

 private:
  static void append(std::string& s, std::int32_t v, const format::EditDescriptor& d) {
    s += format::format_integer(v, d);
  }
  static void append(std::string& s, double v, const format::EditDescriptor& d) {
    s += format::format_real(v, d);
  }
  template <std::size_t N>
  static void append(std::string& s, const std::array<double, N>& values,
                     const format::EditDescriptor& d) {
    for (double v : values) append(s, v, d);
  }
  static std::size_t count_of(std::int32_t) { return 1; }
  static std::size_t count_of(double) { return 1; }
  template <std::size_t N>
  static std::size_t count_of(const std::array<double, N>&) {
    return N;
  }

  void check_reads_back(const walk::Item& item, const format::EditDescriptor& d, const std::string& s,
                        std::size_t n) {
    std::array<double, model::kLayerParams> reals{};
    std::array<std::int32_t, 4> integers{};
    const format::ReadOutcome o =
        d.kind == format::DescriptorKind::integer
            ? format::read_integers(s, d, std::span(integers.data(), std::min(n, integers.size())))
            : format::read_reals(s, d, std::span(reals.data(), std::min(n, reals.size())));
    if (o.ok()) return;
    status_ = FileStatus::failure(FileStatus::Code::kFormat,
                                  "The text file cannot hold " + std::string(item.what) + ": it would be written as \"" +
                                      s + "\", which does not read back");
  }

  std::string out_;
  FileStatus status_;
};

// Reads the twin line by line through the shared line reader; the header and marker lines are
// skipped without looking at them.
class TextRead {
 public:
  static constexpr bool kStores = true;
  explicit TextRead(std::string_view text) : r_(text) {}

  void line(const walk::Item& item, std::string_view) {
    std::string_view l;
    (void)r_.next(l, item.what);
  }
  void text(const walk::Item& item, std::string& out, std::size_t width) {
    std::string t;
    if (r_.text(item.what, width, t)) out = format::trim_trailing_blanks(t);
  }
  template <class T, class... More>
  void fields(const walk::Item& item, const format::EditDescriptor& d, T& first, More&... more) {
    std::array<T, 1 + sizeof...(More)> v{};
    if (!r_.values(item.what, d, std::span<T>(v))) return;
    std::size_t k = 0;
    first = v[k++];
    ((more = v[k++]), ...);
  }
  template <std::size_t N>
  void fields(const walk::Item& item, const format::EditDescriptor& d, std::array<double, N>& out) {
    (void)r_.values(item.what, d, std::span<double>(out));
  }
  int count(const walk::Item& item, const format::EditDescriptor& d, std::int32_t& out,
            walk::Limits limits) {
    return r_.count(item.what, d, out, limits.low, limits.high) ? out : 0;
  }

  FileStatus status() const { return r_.status(); }

 private:
  TextLineReader r_;
};

}  // namespace

FileStatus format_project_text(const model::Project& project, std::string& out) {
  static const model::Results kNoResults{};  // not looked at: the twin holds no results
  FileStatus status = layout::check_counts(project, 0, kNoResults);
  if (!status.ok()) return status;
  TextWrite w;
  walk_text(w, project);
  if (!w.status().ok()) return w.status();
  out = w.take();
  return status;
}

FileStatus write_project_text_file(const std::string& path, const model::Project& project) {
  std::string text;
  FileStatus status = format_project_text(project, text);
  if (!status.ok()) {
    status.message = "Cannot write \"" + path + "\": " + status.message;
    return status;
  }
  return write_file_atomically(path, text);
}

FileStatus parse_project_text(std::string_view text, model::Project& project) {
  auto scratch = std::make_unique<model::Project>(project);
  TextRead r(text);
  walk_text(r, *scratch);
  if (!r.status().ok()) return r.status();
  project = std::move(*scratch);
  return FileStatus::success();
}

FileStatus read_project_text_file(const std::string& path, model::Project& project) {
  std::string text;
  FileStatus status = read_text_file(path, text);
  if (!status.ok()) return status;
  status = parse_project_text(text, project);
  if (!status.ok()) status.message = "\"" + path + "\": " + status.message;
  return status;
}

}  // namespace borvane::projectfile
