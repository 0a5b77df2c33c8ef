/*
 * Builds the lateral input report as CR LF text plus an ordered list of character-format spans.
 * ReportWriter owns the report, starts it with a four-line banner, and appends lines only at the
 * end. Because of that, the 1-based position of the next line is always the text length plus one,
 * and each span can be recorded as soon as its line is written. Every section follows the same
 * order: a heading span, a blank line, a reset span, value lines whose values get the value
 * background, and a dashed rule. build_lateral_input_report calls the sections in a fixed order
 * and moves the finished report out.
 */
#include "lateralfe/report/lateral_report.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/layer_lookup.h"
#include "format/format.h"
#include "lateralfe/lateral_model.h"
#include "model/codes.h"
#include "model/limits.h"
#include "model/py_curve_codes.h"

namespace borvane::lateralfe {

namespace {

using namespace format::literals;
using format::EditDescriptor;

// Every appended line ends with these two characters, and they count toward positions.
constexpr std::string_view kCrLf = "\r\n";
// A value line pads or cuts its caption to this many characters, so its values line up.
constexpr std::size_t kCaptionWidth = 75;

// The text of a number as a value line shows it: the kit conversion, its trailing blanks removed,
// then left-adjusted to keep the descriptor's width.
std::string number_text(const std::string& converted) {
  return format::left_adjust(format::trim_trailing_blanks(converted));
}
// Formats a real number with the edit descriptor, then lays it out as number_text does.
std::string real_text(double v, const EditDescriptor& d) {
  return number_text(format::double_to_string(v, d));
}
std::string integer_text(std::int64_t v, const EditDescriptor& d) {
  return number_text(format::integer_to_string(v, d));
}

// Writes the report's lines at the end of the text, each with its formats.
class ReportWriter {
 public:
  // Builds the banner as a 55-character rule, two lines blank-filled to 55, and another rule.
  // These are 4 lines of 57 characters with CR LF, so the first section starts at position 229.
  ReportWriter() {
    const std::string rule(55, '=');
    const auto banner_line = [](std::string_view s) {
      std::string l(s);
      l.resize(55, ' ');
      return l;
    };
    r_.text = rule + std::string(kCrLf) + banner_line("    Tyvok") + std::string(kCrLf) +
              banner_line("    Version 2014.4.15") + std::string(kCrLf) + rule + std::string(kCrLf);
  }

  // First position of the next line (the text always grows at its end).
  int position() const { return static_cast<int>(r_.text.size()) + 1; }
  // The editor's line holding a position past the end of the text: its last line.
  int last_line() const {
    return static_cast<int>(std::count(r_.text.begin(), r_.text.end(), '\n')) + 1;
  }

  // The span covers only the heading's characters, not its CR LF, and sets bold and the heading
  // colour. Bold is left unset, so it stays as it was. For example, "Title" at position 229 covers
  // 229..233.
  void heading(std::string_view text) {
    const int p = position();
    append(text);
    span(ReportSpan{p, p + static_cast<int>(text.size()) - 1, true, std::nullopt,
                    kReportHeadingColour, std::nullopt});
  }
  void blank() { append(""); }
  // Writes a row of dashes of the given width, followed by an empty line.
  void rule(std::size_t width) {
    append(std::string(width, '-'));
    blank();
  }
  // Not bold, body colour, from the next line's start on.
  void reset() { reset_at(position()); }
  // The span sets bold off and the body colour over kReportResetLength characters, clipped to the
  // text. Spans are applied in order, so it overrides the heading span for whatever follows. It
  // leaves background unset, so value marks survive it.
  void reset_at(int p) {
    span(ReportSpan{p, p + kReportResetLength - 1, false, std::nullopt, kReportBodyColour,
                    std::nullopt});
  }
  // Only the underline is set, so the current bold and colour apply to the text.
  void underlined(std::string_view text) {
    const int p = position();
    append(text);
    span(ReportSpan{p, p + static_cast<int>(text.size()) - 1, std::nullopt, true, std::nullopt,
                    std::nullopt});
  }

  // A value line; returns its first position. The value's characters get the value background.
  int value(std::string_view caption, std::string_view value, int tabs = 1) {
    // Positions run as follows: the caption takes p..p+74, the tabs take the next tabs positions,
    // and the value begins at p+75+tabs. With one tab that is column 77.
    const int p = position();
    // A caption longer than 75 characters is cut, so the value column never moves.
    std::string line(caption.substr(0, std::min(caption.size(), kCaptionWidth)));
    line.resize(kCaptionWidth, ' ');
    line.append(static_cast<std::size_t>(tabs), '\t');
    line += value;
    append(line);
    mark_value(p + static_cast<int>(kCaptionWidth) + tabs, static_cast<int>(value.size()));
    return p;
  }
  int real(std::string_view caption, double v, const EditDescriptor& d) {
    return value(caption, real_text(v, d));
  }
  int integer(std::string_view caption, std::int64_t v, const EditDescriptor& d) {
    return value(caption, integer_text(v, d));
  }
  // The value background on n characters from position first (nothing for n = 0).
  void mark_value(int first, int n) {
    // An empty value adds no span, because the range would be reversed.
    if (n > 0)
      span(ReportSpan{first, first + n - 1, false, std::nullopt, std::nullopt,
                      kReportValueBackground});
  }

  // Gives direct access to the text and spans. write_title and write_layers edit the report
  // through it.
  LateralReport& report() { return r_; }

 private:
  void append(std::string_view line) {
    r_.text += line;
    r_.text += kCrLf;
  }
  void span(const ReportSpan& s) { r_.spans.push_back(s); }

  LateralReport r_;
};

// Each text field loses only its trailing blanks. Leading blanks are kept, unlike numbers.
void write_title(ReportWriter& w, const model::ProjectTitle& t) {
  w.heading("Title");
  w.blank();
  w.reset();
  w.value("Project Title:", format::trim_trailing_blanks(t.project_title));
  w.value("Job Number:", format::trim_trailing_blanks(t.job_number));
  w.value("Design Engineer:", format::trim_trailing_blanks(t.design_engineer));
  // The second tab moves the date one column further than the other values.
  w.value("Date:", format::trim_trailing_blanks(t.date), 2);
  const std::string description = format::trim_trailing_blanks(t.description);
  auto& r = w.report();
  // Description line: the line is caption 75 + tab + value + CR LF = length + 78 characters. So
  // first + length + 78 starts the next line, and the stored lookup position is one character into
  // it.
  r.description_position = w.value("Description:", description);
  r.lookup_position = r.description_position + static_cast<int>(description.size()) + 79;
  // This is called right after the description is appended, so it is the number of the line after
  // the description.
  r.line_after_description = w.last_line();
  // The Title section ends with a 75-dash rule. The other sections use 85.
  w.rule(75);
}

void write_options(ReportWriter& w, const model::AnalysisOptions& o, std::int32_t max_load_steps) {
  w.heading("Option");
  w.blank();
  w.reset();
  w.integer("Number of Pile Elements:", o.element_count, "(I7)"_ed);
  w.real("Convergence Tolerance:", o.convergence_tolerance, "(ES7.1)"_ed);
  w.integer("Maximum number of iterations for each step:", o.max_iterations_per_step, "(I7)"_ed);
  w.integer("Maximum number of load steps:", max_load_steps, "(I7)"_ed);
  w.real("Maximum displacement at the pile head (m):", o.max_head_displacement, "(F7.2)"_ed);
  w.real("Initial load step:", o.initial_load_step, "(F7.2)"_ed);
  // A units code of 1 gives SI. Any other value is reported as English, although the captions
  // always keep SI units.
  w.value("Units of Input and Analyses:", o.units == 1 ? "SI Units" : "English Units");
  w.rule(85);
}

// A segment line: the caption's segment number ("(I2)", left-adjusted) on the value background too.
void segment_line(ReportWriter& w, std::string_view before, int k, std::string_view after, double v,
                  const EditDescriptor& d) {
  // "(I2)" left-adjusts the segment number. For example, 3 becomes "3" followed by a blank, so two
  // characters are always marked.
  const std::string number = integer_text(k, "(I2)"_ed);
  const int p = w.real(std::string(before) + number + std::string(after), v, d);
  // The number sits inside the caption after the before text. For example, "Length for Pile
  // Segment No " is 27 characters, so positions p+27..p+28 get the value background as well.
  w.mark_value(p + static_cast<int>(before.size()), static_cast<int>(number.size()));
}

void write_pile(ReportWriter& w, const model::PileData& p, const model::LateralInput& lat) {
  namespace Section = model::SectionType;
  constexpr auto kDim = "(F5.2)"_ed;
  w.heading("Pile Input");
  w.blank();
  w.reset();
  w.value("Pile Type", p.installation_type == 1 ? "Driven Pile" : "Bored Pile/Drilled Shaft");
  constexpr std::string_view kSectionTexts[] = {"Circualr Section", "Ractangular Section",
                                                "Octangonal Section", "H Section",
                                                "Pipe Section", "User Defined Section"};
  // The section text is indexed only when the type is known, which keeps type-1 within the six
  // entries.
  if (Section::is_known(p.section_type))
    w.value("Section Type:", kSectionTexts[p.section_type - 1]);
  const auto& d = p.section_dim;
  // An unknown section type writes no dimension lines, and the blank line and pile length still
  // follow.
  switch (p.section_type) {
    case Section::kCircular:
    case Section::kOctagonal:
      w.real("Section Diameter (m):", d[0], kDim);
      break;
    case Section::kRectangular:
      w.real("Section Width (m):", d[0], kDim);
      w.real("Section Height (m):", d[1], kDim);
      break;
    case Section::kH:
      w.real("Section Width (m):", d[0], kDim);
      w.real("Section Height (m):", d[1], kDim);
      w.real("Web Thickness (m):", d[2], kDim);
      w.real("Flange Thickness (m):", d[3], kDim);
      break;
    case Section::kPipe:
      w.real("Outside Diameter (m):", d[0], kDim);
      w.real("Inside Diameter (m):", d[1], kDim);
      break;
    case Section::kUserDefined:
      w.real("Section width (m):", d[0], kDim);
      break;
    default:
      break;
  }
  w.blank();
  w.real("Pile Length (m):", p.length, "(F6.2)"_ed);
  w.real("Pile Material Stiffness (kPa):", p.youngs_modulus, "(ES11.3)"_ed);
  // Only a user-defined section shows its own perimeter, area and inertia. Every other section
  // type shows "Default" for all three.
  if (p.section_type == Section::kUserDefined) {
    w.real("Pile Perimeter (m):", p.perimeter, "(F5.3)"_ed);
    w.real("Section Area (m^2):", p.gross_area, "(F5.3)"_ed);
    w.real("Moment of Inertia (m^4):", p.inertia, "(ES11.3)"_ed);
  } else {
    w.value("Pile Perimeter (m):", "Default");
    w.value("Section Area (m^2):", "Default");
    w.value("Moment of Inertia (m^4):", "Default");
  }
  w.blank();
  w.real("Surface Angle (deg):", p.surface_angle, "(F6.2)"_ed);
  w.real("Pile Batter (deg):", p.batter_angle, "(F6.2)"_ed);
  w.real("Pile Top Level (m):", p.top_level, "(F6.2)"_ed);
  w.blank();
  w.value("Plastic Pile Section:", lat.stiffness_nonlinear == 1 ? "Yes" : "No");
  w.integer("Pile Segment Number:", lat.segment_count, "(I2)"_ed);
  // The count line shows the stored value, but the lists are clamped to 0..kStiffnessSegments so
  // the segment arrays are never read past their capacity.
  const int segments = std::clamp(lat.segment_count, 0, model::kStiffnessSegments);
  for (int k = 1; k <= segments; ++k)
    segment_line(w, "Length for Pile Segment No ", k, " (m):", lat.segment_length[k - 1],
                 "(F6.1)"_ed);
  for (int k = 1; k <= segments; ++k) {
    // A flag of 0 labels each entry as bending stiffness. Any other value labels the same
    // segment_ei value as a plastic moment.
    if (lat.stiffness_nonlinear == 0)
      segment_line(w, "Bending Stiffness for Pile Segment No ", k, "(kPa):", lat.segment_ei[k - 1],
                   "(F10.2)"_ed);
    else
      segment_line(w, "Plastic Moment for Pile Segment No ", k, " (kN.m):", lat.segment_ei[k - 1],
                   "(F10.2)"_ed);
  }
  w.blank();
  namespace Head = model::PileHeadConnection;
  constexpr std::string_view kHead = "Pile Head Boundary Condition:";
  // An unknown head connection writes no line. Only a partially restrained head adds the spring
  // line.
  switch (lat.head_connection) {
    case Head::kFree:
      w.value(kHead, "Free Pile Head");
      break;
    case Head::kRigid:
      w.value(kHead, "Rigid Pile Head");
      break;
    case Head::kPartiallyRestrained:
      w.value(kHead, "Partialy Restrained");
      w.real("Rotational Spring (kN.m/rad):", lat.rotational_spring, "(F10.2)"_ed);
      break;
    default:
      break;
  }
  w.rule(85);
}

void write_layers(ReportWriter& w, const model::LayerTable& l) {
  w.heading("Soil Layer");
  w.blank();
  // Here the reset follows the count line, from that line's start; its value is marked after it.
  const int p = w.position();
  const std::string count = integer_text(l.layer_count, "(I2)"_ed);
  w.value("The total number of soil layers:", count);
  // The value line's background span is taken off, the reset from the line's start is recorded,
  // and then the mark is put back. This gives the same reset-then-mark order as the other
  // sections, where the reset precedes the value lines.
  auto& spans = w.report().spans;
  const ReportSpan mark = spans.back();
  spans.pop_back();
  w.reset_at(p);
  spans.push_back(mark);

  // The layer count is clamped, so a negative count lists nothing and a large one stops at
  // kMaxLayers.
  const int layers = std::clamp(l.layer_count, 0, model::kMaxLayers);
  constexpr std::string_view kTypes[] = {"Null Material", "Clay Material", "Sand Material",
                                         "Weak Rock Material"};
  for (int i = 0; i < layers; ++i) {
    w.blank();
    w.integer("Soil Layer No:", i + 1, "(I2)"_ed);
    w.value("Soil Layer Name:", number_text(l.name[i]));
    // The water state line is written only for 0 or 1. Other values write nothing.
    if (l.water_state[i] == 1 || l.water_state[i] == 0)
      w.value("Soil Layer under water table:", l.water_state[i] == 1 ? "Yes" : "No");
    if (l.layer_type[i] >= 1 && l.layer_type[i] <= 4)
      w.value("Soil Layer Type:", kTypes[l.layer_type[i] - 1]);
    w.real("Soil Layer Thickness (m):", l.thickness[i], "(F7.2)"_ed);
    // The curve code is read from parameter slot 5. A code without an entry, or with empty report
    // text, ends this layer after its thickness line.
    const model::PyCurveCodeInfo* info = model::find_py_curve_code(model::py_curve_code(l.params[i][5]));
    if (!info || info->report_text.empty()) continue;
    w.value("Soil Model Type:", info->report_text);
    for (const auto& line : info->report_lines) {
      const auto d = format::parse_edit_descriptor(line.descriptor);
      // Each report line names a 1-based parameter slot and its own descriptor. A descriptor that
      // does not parse shows the kit's overflow text instead of a number.
      w.value(line.caption, d ? real_text(l.params[i][static_cast<std::size_t>(line.slot - 1)], *d)
                              : std::string(format::kKitOverflowText));
    }
  }
  w.rule(85);
}

void write_loads(ReportWriter& w, const model::Project& project) {
  const auto& lat = project.lateral;
  constexpr auto kLoad = "(F10.2)"_ed;
  w.heading("Load");
  w.blank();
  w.reset();
  // Only a static flag of 1 is static. For any other value the cycle count is listed as well.
  if (lat.static_load == 1) {
    w.value("Load Type:", "Static");
  } else {
    w.value("Load Type:", "Cyclic");
    w.integer("Number of Cyclic Loads:", lat.cycle_count, "(I4)"_ed);
  }
  w.blank();
  w.underlined("Load at the pile head");
  w.real("Horizontal force at pile head (kN):", lat.head_horizontal_force(), kLoad);
  w.real("Bending moment at pile head (kN.m):", lat.head_moment(), kLoad);
  w.real("Vertical force at pile head (kN):", lat.head_vertical_force(), kLoad);
  w.blank();
  // A value of 1 means there are no distributed loads. Any other value lists every row that
  // lateral_load_rows yields, numbered from 1.
  if (lat.no_distributed_loads == 1) {
    w.value("Distributed load along the pile shaft:", "No");
  } else {
    w.value("Distributed load along the piel shaft:", "Yes");
    w.integer("Number of Distributed Load Points:", lat.distributed_load_rows, "(I4)"_ed);
    int k = 0;
    const int elements = project.options.element_count;
    for (const LateralLoadRow& row : lateral_load_rows(lat)) {
      // A node the pile does not have has no depth: shown as asterisks.
      const bool on_pile = model::is_valid_element_count(elements) && row.node >= 1 &&
                           row.node <= model::node_count(elements);
      w.blank();
      w.integer("Distributed Load No:", ++k, "(I3)"_ed);
      // Within the pile, the depth comes from the node number, the pile length and the element
      // count. Outside it, NaN is passed so the conversion fills the field.
      w.real("Distributed Load Depth (m):",
             on_pile ? engine::node_depth(row.node, project.pile.length, elements)
                     : std::numeric_limits<double>::quiet_NaN(),
             "(F7.2)"_ed);
      w.real("Distributed Horizontal Load (kN/m):", row.shear, kLoad);
      w.real("Distributed Bending Moment (kN.m/m):", row.moment, kLoad);
    }
  }
  w.blank();
  // When group effects are off, the section ends after this line and no p-multipliers are listed.
  if (lat.no_group_effects == 1) {
    w.value("Pile Group Effect:", "No");
    return;
  }
  const auto& l = project.layers;
  w.value("Pile Group Effect:", "Yes");
  w.integer("Number of P-Multiplier:", l.layer_count, "(I2)"_ed);
  // There is one p-multiplier per layer, clamped like the layer list and numbered with "(I3)"
  // inside the caption.
  const int layers = std::clamp(l.layer_count, 0, model::kMaxLayers);
  for (int i = 1; i <= layers; ++i)
    w.real("P-Multiplier for Layer No " + integer_text(i, "(I3)"_ed) + ": ", l.p_multiplier[i - 1],
           kLoad);
}

}  // namespace

// The sections are written in a fixed order onto one writer, so each section's positions follow
// from the text before it. Any text change upstream shifts every later span.
LateralReport build_lateral_input_report(const model::Project& project, std::int32_t max_load_steps) {
  ReportWriter w;
  write_title(w, project.title);
  write_options(w, project.options, max_load_steps);
  write_pile(w, project.pile, project.lateral);
  write_layers(w, project.layers);
  write_loads(w, project);
  // The report is moved out of the writer, which is not used again.
  return std::move(w.report());
}

}  // namespace borvane::lateralfe
