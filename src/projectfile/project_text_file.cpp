#include "projectfile/project_text_file.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "format/format.h"
#include "model/codes.h"
#include "model/limits.h"
#include "projectfile/file_io.h"
#include "projectfile/project_file_layout.h"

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

// A twin larger than this is never legitimate; only its first part is looked at.
constexpr std::size_t kMaxTextFileSize = 16u << 20;

// Section values stored on the section line, by section type (0: no line).
int stored_section_values(std::int32_t section_type) {
  switch (section_type) {
    case model::SectionType::kCircular:
    case model::SectionType::kOctagonal:
      return 1;
    case model::SectionType::kRectangular:
    case model::SectionType::kPipe:
      return 2;
    case model::SectionType::kH:
    case model::SectionType::kUserDefined:
      return 4;
    default:
      return 0;
  }
}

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

class TextWriter {
 public:
  void line(std::string_view s) {
    out_.append(s);
    out_.push_back('\n');
  }
  void integer(std::int64_t v, const format::EditDescriptor& d) { line(format::format_integer(v, d)); }
  void real(double v) { line(format::format_real(v, kReal)); }
  void reals(std::span<const double> values) {
    std::string s;
    for (double v : values) s += format::format_real(v, kReal);
    line(s);
  }
  void integers(std::span<const std::int32_t> values, const format::EditDescriptor& d) {
    std::string s;
    for (auto v : values) s += format::format_integer(v, d);
    line(s);
  }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Splits text into lines at LF; a CR before the LF is dropped. A last line without LF counts.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view l = text.substr(start, end - start);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.push_back(l);
    start = end + 1;
  }
  return lines;
}

// Reads the twin line by line; each read takes the next line and records the first failure with
// its line number.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : lines_(split_lines(text)) {}

  bool skip(const char* what) {
    std::string_view l;
    return next(l, what);
  }
  bool text(std::size_t width, std::string& out, const char* what) {
    std::string_view l;
    if (!next(l, what)) return false;
    out = format::trim_trailing_blanks(format::read_text(l, 1, static_cast<int>(width)));
    return true;
  }
  bool integer(std::int32_t& out, const format::EditDescriptor& d, const char* what) {
    std::array<std::int32_t, 1> v{};
    if (!integers(v, d, what)) return false;
    out = v[0];
    return true;
  }
  bool real(double& out, const char* what) {
    std::array<double, 1> v{};
    if (!reals(v, what)) return false;
    out = v[0];
    return true;
  }
  bool integers(std::span<std::int32_t> out, const format::EditDescriptor& d, const char* what) {
    std::string_view l;
    if (!next(l, what)) return false;
    return converted(format::read_integers(l, d, out), what);
  }
  bool reals(std::span<double> out, const char* what) {
    std::string_view l;
    if (!next(l, what)) return false;
    return converted(format::read_reals(l, kReal, out), what);
  }
  // Reads a count and checks it against low..high.
  bool count(std::int32_t& out, const format::EditDescriptor& d, const char* what, int low, int high) {
    if (!integer(out, d, what)) return false;
    if (out >= low && out <= high) return true;
    status_ = FileStatus::failure(FileStatus::Code::kLimit,
                                  "Line " + std::to_string(line_) + " of the text file holds " + what +
                                      " of " + std::to_string(out) + "; it must lie between " +
                                      std::to_string(low) + " and " + std::to_string(high),
                                  -1, line_);
    return false;
  }

  FileStatus status() const { return status_; }

 private:
  bool next(std::string_view& l, const char* what) {
    if (line_ >= static_cast<std::int32_t>(lines_.size())) {
      status_ = FileStatus::failure(FileStatus::Code::kEndOfFile,
                                    "The text file ends before line " +
                                        std::to_string(line_ + 1) + ", which should hold " + what,
                                    -1, line_ + 1);
      return false;
    }
    l = lines_[static_cast<std::size_t>(line_++)];
    return true;
  }
  bool converted(const format::ReadOutcome& o, const char* what) {
    if (o.ok()) return true;
    status_ = FileStatus::failure(FileStatus::Code::kFormat,
                                  "Line " + std::to_string(line_) + " of the text file (" + what +
                                      "), " + format::describe_read_error(o.status, o.column),
                                  -1, line_);
    return false;
  }

  std::vector<std::string_view> lines_;
  std::int32_t line_ = 0;  // lines read so far
  FileStatus status_;
};

}  // namespace

FileStatus format_project_text(const model::Project& project, std::string& out) {
  const auto no_results = std::make_unique<model::Results>();
  FileStatus status = layout::check_counts(project, 0, *no_results);
  if (!status.ok) return status;

  const auto& t = project.title;
  const auto& o = project.options;
  const auto& p = project.pile;
  const auto& l = project.layers;
  const auto& sel = project.selected_tz_nodes;
  TextWriter w;
  w.line(kProjectTextHeader);
  w.line("Title");
  for (const std::string* s : {&t.project_title, &t.job_number, &t.design_engineer, &t.client,
                               &t.date, &t.description})
    w.line(text_field(*s, model::kTitleWidth));

  w.line("Option");
  w.integer(o.element_count, kI3);
  w.real(o.shaft_factor_compression);
  w.real(o.base_factor_compression);
  w.real(o.shaft_factor_tension);
  w.integer(o.socket_method, kI3);
  if (o.socket_method == model::SocketMethod::kFleming) {
    w.real(o.fleming_ms);
    w.real(o.fleming_ke);
  } else if (o.socket_method == model::SocketMethod::kKulhawyCarter) {
    w.integer(o.rock_mass_default, kI3);
    w.real(o.interface_cohesion);
    w.real(o.interface_friction);
    w.real(o.interface_dilation);
  }

  w.line("Pile");
  w.integer(p.installation_type, kI1);
  w.integer(p.section_type, kI1);
  const int values = stored_section_values(p.section_type);
  if (p.section_type == model::SectionType::kUserDefined) {
    const std::array<double, 4> v{p.section_dim[0], p.perimeter, p.gross_area, p.inertia};
    w.reals(v);
  } else if (values > 0) {
    w.reals(std::span(p.section_dim.data(), static_cast<std::size_t>(values)));
  }
  w.real(p.youngs_modulus);
  w.real(p.inertia);
  w.real(p.length);
  w.real(p.top_level);

  w.line("Soil");
  w.integer(l.layer_count, kI2);
  for (int i = 0; i < l.layer_count; ++i) {
    w.line(text_field(l.name[i], model::kNameWidth));
    w.integer(l.water_state[i], kI2);
    w.real(l.thickness[i]);
    w.integer(l.layer_type[i], kI2);
    w.integer(l.model_code[i], kI3);
    w.integer(l.strength_input_type[i], kI2);
    w.reals(l.params[i]);
    w.integers(std::array{l.tz_option[i], l.qw_option[i]}, kI2);
    w.reals(std::array{l.fs_max[i], l.fb_max[i]});
  }

  w.line("Load");
  w.real(p.head_load);
  w.integer(p.load_direction, kI2);

  w.line("GUI");
  for (int i = 0; i < l.layer_count; ++i) {
    w.integer(l.colour[i], kI10);
    w.integers(std::array{l.default_stiffness[i], l.default_strength[i], l.default_py_para[i],
                          l.max_resistance_default[i]},
               kI3);
  }
  w.integer(sel.node_count, kI3);
  for (int i = 0; i < sel.node_count; ++i) w.integer(sel.nodes[i], kI3);
  out = w.take();
  return status;
}

FileStatus write_project_text_file(const std::string& path, const model::Project& project) {
  std::string text;
  FileStatus status = format_project_text(project, text);
  if (!status.ok) {
    status.message = "Cannot write \"" + path + "\": " + status.message;
    return status;
  }
  return write_file_atomically(path, text);
}

FileStatus parse_project_text(std::string_view text, model::Project& project) {
  auto scratch = std::make_unique<model::Project>(project);
  auto& t = scratch->title;
  auto& o = scratch->options;
  auto& p = scratch->pile;
  auto& l = scratch->layers;
  auto& sel = scratch->selected_tz_nodes;
  TextReader r(text);
  using model::kTitleWidth;

  // The header and marker lines are skipped without looking at them.
  bool ok = r.skip("the header line") && r.skip("the Title line") &&
            r.text(kTitleWidth, t.project_title, "the project title") &&
            r.text(kTitleWidth, t.job_number, "the job number") &&
            r.text(kTitleWidth, t.design_engineer, "the design engineer") &&
            r.text(kTitleWidth, t.client, "the client") && r.text(kTitleWidth, t.date, "the date") &&
            r.text(kTitleWidth, t.description, "the description") &&
            r.skip("the Option line") &&
            r.count(o.element_count, kI3, "an element count", 1, kMaxElements) &&
            r.real(o.shaft_factor_compression, "the shaft resistance factor in compression") &&
            r.real(o.base_factor_compression, "the end-bearing resistance factor") &&
            r.real(o.shaft_factor_tension, "the shaft resistance factor in tension") &&
            r.integer(o.socket_method, kI3, "the settlement method");
  if (!ok) return r.status();
  if (o.socket_method == model::SocketMethod::kFleming) {
    ok = r.real(o.fleming_ms, "Fleming's Ms") && r.real(o.fleming_ke, "Fleming's Ke");
  } else if (o.socket_method == model::SocketMethod::kKulhawyCarter) {
    ok = r.integer(o.rock_mass_default, kI3, "the rock-mass default switch") &&
         r.real(o.interface_cohesion, "the interface cohesion") &&
         r.real(o.interface_friction, "the interface friction angle") &&
         r.real(o.interface_dilation, "the interface dilation angle");
  }
  ok = ok && r.skip("the Pile line") &&
       r.integer(p.installation_type, kI1, "the installation type") &&
       r.integer(p.section_type, kI1, "the section type");
  if (!ok) return r.status();
  const int values = stored_section_values(p.section_type);
  if (values > 0) {
    std::array<double, 4> v{};
    if (!r.reals(std::span(v.data(), static_cast<std::size_t>(values)), "the section values"))
      return r.status();
    for (int k = 0; k < values; ++k) p.section_dim[k] = v[k];
    if (p.section_type == model::SectionType::kUserDefined) {
      // Dimensions 2 to 4 of a user-defined section are what the section routine reads.
      p.perimeter = v[1];
      p.gross_area = v[2];
      p.inertia = v[3];
    }
  }
  p.diameter = p.section_dim[0];
  ok = r.real(p.youngs_modulus, "Young's modulus") && r.real(p.inertia, "the second moment of area") &&
       r.real(p.length, "the pile length") && r.real(p.top_level, "the pile top level") &&
       r.skip("the Soil line") && r.count(l.layer_count, kI2, "a layer count", 0, kMaxLayers);
  for (int i = 0; ok && i < l.layer_count; ++i) {
    std::array<std::int32_t, 2> options{};
    std::array<double, 2> maxima{};
    ok = r.text(model::kNameWidth, l.name[i], "a layer name") &&
         r.integer(l.water_state[i], kI2, "a water state") &&
         r.real(l.thickness[i], "a layer thickness") &&
         r.integer(l.layer_type[i], kI2, "a layer type") &&
         r.integer(l.model_code[i], kI3, "a layer model code") &&
         r.integer(l.strength_input_type[i], kI2, "a strength input type") &&
         r.reals(l.params[i], "the layer parameters") &&
         r.integers(options, kI2, "the curve options") && r.reals(maxima, "the maximum resistances");
    if (ok) {
      l.tz_option[i] = options[0];
      l.qw_option[i] = options[1];
      l.fs_max[i] = maxima[0];
      l.fb_max[i] = maxima[1];
    }
  }
  ok = ok && r.skip("the Load line") && r.real(p.head_load, "the design load") &&
       r.integer(p.load_direction, kI2, "the load direction") && r.skip("the GUI line");
  for (int i = 0; ok && i < l.layer_count; ++i) {
    std::array<std::int32_t, 4> defaults{};
    ok = r.integer(l.colour[i], kI10, "a layer colour") &&
         r.integers(defaults, kI3, "the default switches");
    if (ok) {
      l.default_stiffness[i] = defaults[0];
      l.default_strength[i] = defaults[1];
      l.default_py_para[i] = defaults[2];
      l.max_resistance_default[i] = defaults[3];
    }
  }
  ok = ok && r.count(sel.node_count, kI3, "a selected node count", 0, kMaxNodes);
  for (int i = 0; ok && i < sel.node_count; ++i)
    ok = r.count(sel.nodes[i], kI3, "a selected node number", 1, kMaxNodes);
  if (!ok) return r.status();
  project = std::move(*scratch);
  return FileStatus::success();
}

FileStatus read_project_text_file(const std::string& path, model::Project& project) {
  std::string text;
  FileStatus status = read_file_bytes(path, kMaxTextFileSize, text);
  if (!status.ok) return status;
  if (text.size() == kMaxTextFileSize) {
    // The last line may be cut by the size limit: leave it out rather than read half a field.
    const auto last_lf = text.rfind('\n');
    text.resize(last_lf == std::string::npos ? 0 : last_lf + 1);
  }
  status = parse_project_text(text, project);
  if (!status.ok) status.message = "\"" + path + "\": " + status.message;
  return status;
}

}  // namespace borvane::projectfile
