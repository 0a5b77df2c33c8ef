/*
 * Builds the input echo as fixed-column text lines: banner and titles, analysis options, pile
 * data, the basic soil table, the model table with its notes, and the loading. Echo collects the
 * lines, and LineBuilder places text at 1-based tab columns with Fortran-style edit descriptors.
 * The two layer tables are table-driven: each layer looks up its row, by layer type and strength
 * input or by model code. Each column then holds either a value from one of the layer's parameter
 * slots or a dash, and a layer with no matching row is left out. input_echo_text joins the lines
 * with LF.
 */
#include "axialfe/views/input_echo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "format/field_output.h"
#include "format/text_util.h"
#include "model/codes.h"
#include "model/limits.h"

namespace borvane::axialfe::views {

namespace {

using namespace format::literals;
using format::EditDescriptor;
using format::LineBuilder;

// Five characters, the width of the narrowest value fields.
constexpr std::string_view kDash = "-    ";  // the text of a column that does not apply to a row
// With a 1-based LineBuilder, a label of size k starts at column 58 - k, so its last character,
// the "=", lands on column 57.
constexpr int kEqualsColumn = 57;              // labels are right-aligned onto this column
constexpr int kNumberColumn = 60;
constexpr int kTextValueColumn = 61;

// A value written into a table row: layer parameter `slot` (1-based) at `column` with `descriptor`.
struct ValueField {
  // Slots are 1-based; layer_param subtracts one.
  int slot = 0;
  EditDescriptor descriptor{};
  int column = 0;
};
using OptionalField = std::optional<ValueField>;

// Basic table: the six strength columns (UCS, Phi, Su, SPT-N, Qc, increment), their dash columns and
// the values each pair of layer type and strength input writes there.
constexpr std::array<int, 6> kBasicDashColumns = {88, 96, 104, 112, 120, 129};
// basic_row returns the first row that matches, so a layer type 1 row, whose strength input is 0,
// matches every strength input.
struct BasicRow {
  std::int32_t layer_type = 0;
  std::int32_t strength_input = 0;  // 0: any
  // Indexed like kBasicDashColumns. A value is written at its own column, which may lie left of
  // its dash column (UCS at 84 against 88) because the number field is wider than the dash.
  std::array<OptionalField, 6> values{};
};
constexpr ValueField f(int slot, EditDescriptor d, int column) { return ValueField{slot, d, column}; }
constexpr std::nullopt_t no = std::nullopt;
// Slot 2 holds the layer's strength value in the column of its input type, and slot 8 the
// increment; every other column shows a dash.
const std::array<BasicRow, 10> kBasicRows = {{
    {1, 0, {no, no, no, no, no, no}},
    {2, 1, {f(2, "(F7.2)"_ed, 84), no, no, no, no, f(8, "(F5.2)"_ed, 128)}},
    {2, 2, {no, no, no, f(2, "(F5.1)"_ed, 109), no, no}},
    {2, 3, {no, no, no, no, f(2, "(F7.2)"_ed, 118), f(8, "(F5.2)"_ed, 127)}},
    {3, 1, {no, f(2, "(F5.2)"_ed, 94), no, no, no, no}},
    {3, 2, {no, no, no, f(2, "(F5.1)"_ed, 109), no, no}},
    {3, 3, {no, no, no, no, f(2, "(F7.2)"_ed, 116), f(8, "(F5.2)"_ed, 128)}},
    {4, 1, {no, no, f(2, "(F7.2)"_ed, 101), no, no, f(8, "(F5.2)"_ed, 127)}},
    {4, 2, {no, no, no, f(2, "(F5.1)"_ed, 109), no, no}},
    {4, 3, {no, no, no, no, f(2, "(F7.2)"_ed, 118), f(8, "(F5.2)"_ed, 127)}},
}};

// Model table: the eight parameter columns (Alpha, Beta, Ncr, an unlabelled one, fs, fb, Er-m, Mu-m),
// their dash columns, and per model code its name and values.
constexpr std::array<int, 8> kModelDashColumns = {48, 56, 64, 73, 84, 95, 105, 116};
struct ModelRow {
  std::int32_t code = 0;
  const char* name = "";
  std::array<OptionalField, 8> values{};
};
// Fields shared by several models, with slots, descriptors and columns fixed once.
constexpr ValueField kAlpha = f(3, "(F5.2)"_ed, 46);
constexpr ValueField kBeta = f(3, "(F5.2)"_ed, 53);
constexpr ValueField kNcr = f(4, "(F5.1)"_ed, 61);
constexpr ValueField kFs = f(3, "(F8.1)"_ed, 78);
constexpr ValueField kFb = f(4, "(F8.1)"_ed, 91);
// The table is built once by an immediately called lambda. The null materials pass {}, so all
// eight of their columns are dashes.
const std::array<ModelRow, 18> kModelRows = [] {
  namespace c = model::LayerModelCode;
  // User-defined models show only fs and fb from slots 3 and 4.
  const std::array<OptionalField, 8> user = {no, no, no, no, kFs, kFb, no, no};
  const std::array<OptionalField, 8> alpha = {kAlpha, no, no, no, no, no, no, no};
  const std::array<OptionalField, 8> beta = {no, kBeta, no, no, no, no, no, no};
  const std::array<OptionalField, 8> beta_ncr = {no, kBeta, kNcr, no, no, no, no, no};
  return std::array<ModelRow, 18>{{
      {c::kNullAir, "Null Material - Air", {}},
      {c::kNullWater, "Null Material - Water", {}},
      {c::kApiClay, "API Clay - Driven Pile", alpha},
      {c::kUsaceClay, "USACE Clay - Driven Pile", alpha},
      {c::kIcpClay,
       "ICP Clay - Driven Pile",
       {kAlpha, f(4, "(F5.2)"_ed, 54), no, f(5, "(F5.2)"_ed, 71), no, no, no, no}},
      {c::kUserClayDriven, "User-Defined Clay - Driven Pile", user},
      {c::kApiSand, "API Sand - Driven Pile", beta_ncr},
      {c::kUsaceSand, "USACE Sand - Driven Pile", beta_ncr},
      {c::kIcpSand, "ICP Sand - Driven Pile", {no, no, no, f(3, "(F5.2)"_ed, 71), no, no, no, no}},
      {c::kUserSandDriven, "User-Defined Sand - Driven Pile", user},
      {c::kFhwaClay, "FHWA Clay - Bored Pile", alpha},
      {c::kUserClayBored, "User-Defined Clay - Bored Pile", user},
      {c::kFhwaSand, "FHWA Sand - Bored Pile", beta},
      {c::kRollinsGravellySand, "Rollins Gravelly Sand - Bored Pile", beta},
      {c::kRollinsGravel, "Rollins Gravels - Bored Pile", beta},
      {c::kUserSandBored, "User-Defined Sand - Bored Pile", user},
      {c::kGeneralRock,
       "General Rock - Bored Pile",
       {f(3, "(F5.2)"_ed, 45), f(4, "(F5.2)"_ed, 53), f(5, "(F5.2)"_ed, 61), no, no, no,
        f(6, "(F8.1)"_ed, 103), f(7, "(F5.2)"_ed, 114)}},
      {c::kUserRock,
       "User-Defined Rock - Bored Pile",
       {no, no, no, no, kFs, kFb, f(5, "(F8.1)"_ed, 103), f(6, "(F5.2)"_ed, 114)}},
  }};
}();

// Section lines by SectionType: the type text and the dimension lines (label, PileData value).
enum class Dim { d1, d2, d3, d4, perimeter, area, inertia, none };
// Entries left default have Dim::none and are skipped when printing, which lets a section list
// fewer than four dimensions.
struct DimLine {
  const char* label = "";
  Dim value = Dim::none;
};
struct SectionRows {
  const char* type_text = "";
  std::array<DimLine, 4> dims{};
  bool default_lines = true;  // the three "Default" lines follow
};
// The table is indexed by section_type - 1. Only the user-defined section turns off the three
// "Default" lines, because it prints its own perimeter, area and inertia.
const std::array<SectionRows, 6> kSectionRows = {{
    {"Circular Section", {{{"Section Diameter (m) =", Dim::d1}}}},
    {"Rectangular Section", {{{"Section Width (m) =", Dim::d1}, {"Section Height (m) =", Dim::d2}}}},
    {"Octangonal Section", {{{"Section Diameter (m) =", Dim::d1}}}},
    {"Steel H Section",
     {{{"Section Width (m) =", Dim::d1},
       {"Section Height (m) =", Dim::d2},
       {"Web Thickness (m) =", Dim::d3},
       {"Flange Thickness (m) =", Dim::d4}}}},
    {"Steel Pipe Section",
     {{{"External Diameter (m) =", Dim::d1}, {"Internal Diameter (m) =", Dim::d2}}}},
    {"User Defined Section",
     {{{"Section Diameter (m) =", Dim::d1},
       {"Pile Perimeter (m) =", Dim::perimeter},
       {"Section Area (m^2) =", Dim::area},
       {"Moment of Inertia (m^4) =", Dim::inertia}}},
     false},
}};

struct Note {
  const char* symbol;
  const char* description;
};
constexpr std::array<Note, 20> kNotes = {{
    {"Su", "Undrained shear strength of cohesive soils"},
    {"Phi", "Effective friction angle of granular soils"},
    {"UCS", "Unconfined compressive strength of rock"},
    {"Qc", "Cone tip resistance"},
    {"SPT-N", "Blow Counts from SPT testing"},
    {"dSu/dy", "Undrained shear strength increase rate with depth"},
    {"dUCS/dy", "Unconfined compressive strength increase rate with depth"},
    {"Qc/dy", "Cone tip resistance increase rate with depth"},
    {"Alpha", "Adhesion Factor for shaft resistance"},
    {"Beta", "Empirical factor for shaft resistance"},
    {"Nq", "Bearing capacity factor for sand"},
    {"Ncr", "Bearing capacity factor for rock"},
    {"YSR", "Yield stress ratio"},
    {"St", "Sensitivity factor"},
    {"Phi-f", "Interface friction angle during failure for ICP Clay"},
    {"Phi-v", "Interface friction angle during failure for ICP Sand"},
    {"fs", "Ultimate shaft resistance"},
    {"fb", "Ultimate end bearing resistance"},
    {"Er-m", "Elastic modulus of rock mass"},
    {"Mu-m", "Poisson's Ratio for rock mass"},
}};

// A word placed at a column of a header line.
struct Word {
  int column;
  const char* text;
};

// Accumulates the echo line by line; take moves the lines out, so it is called once, at the end.
class Echo {
 public:
  std::vector<std::string> take() { return std::move(lines_); }

  void blank() { lines_.emplace_back(); }
  // A line of fixed text: a blank in column 1, then the text; padded with blanks to `length`.
  void fixed(std::string_view text, std::size_t length = 0) { add(" " + std::string(text), length); }
  void rule(char c, std::size_t count, std::size_t length = 0) { fixed(std::string(count, c), length); }
  void heading(std::size_t before, std::string_view name, std::size_t after) {
    fixed(std::string(before, '=') + " " + std::string(name) + " " + std::string(after, '='));
  }
  // A label whose "=" stands in column 57, then a number from column 60.
  void number(std::string_view label, double value, const EditDescriptor& d) {
    LineBuilder b = labelled(label);
    b.tab(kNumberColumn).real(value, d);
    lines_.push_back(b.str());
  }
  void integer(std::string_view label, std::int64_t value, const EditDescriptor& d) {
    LineBuilder b = labelled(label);
    b.tab(kNumberColumn).integer(value, d);
    lines_.push_back(b.str());
  }
  // A label, then a text value from column 61.
  void text(std::string_view label, std::string_view value, std::size_t length = 0) {
    LineBuilder b = labelled(label);
    b.tab(kTextValueColumn).text(value);
    add(b.str(), length);
  }
  void words(const std::vector<Word>& words, std::size_t length) {
    LineBuilder b;
    for (const Word& w : words) b.tab(w.column).text(w.text);
    add(b.str(), length);
  }
  void dash_runs(const std::vector<std::pair<int, std::size_t>>& runs, std::size_t length) {
    LineBuilder b;
    for (const auto& [column, count] : runs) b.tab(column).text(std::string(count, '-'));
    add(b.str(), length);
  }
  void row(const LineBuilder& b) { lines_.push_back(b.str()); }

 private:
  static LineBuilder labelled(std::string_view label) {
    LineBuilder b;
    // For example, "Title =" (7 characters) starts at column 51, so the "=" sits on column 57.
    b.tab(kEqualsColumn + 1 - static_cast<int>(label.size())).text(label);
    return b;
  }
  void add(std::string line, std::size_t length) {
    if (line.size() < length) line.resize(length, ' ');
    lines_.push_back(std::move(line));
  }

  std::vector<std::string> lines_;
};

// A title or name with every control character (CR, LF, tab, DEL ...) written as a blank.
std::string printable(std::string_view text) {
  // Blanking control characters keeps an embedded CR or LF from splitting one echo line into
  // several.
  std::string out(text);
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) c = ' ';
  }
  return out;
}

double layer_param(const model::LayerTable& l, int layer, int slot) { return l.params[layer][slot - 1]; }

// values is indexed like dash_columns, so both must have the same size (6 for the basic table, 8
// for the model table).
void put_columns(LineBuilder& b, const model::LayerTable& l, int layer, const auto& dash_columns,
                 const auto& values) {
  for (std::size_t k = 0; k < dash_columns.size(); ++k) {
    if (const OptionalField& v = values[k])
      b.tab(v->column).real(layer_param(l, layer, v->slot), v->descriptor);
    else
      b.tab(dash_columns[k]).text(kDash);
  }
}

const BasicRow* basic_row(std::int32_t type, std::int32_t strength_input) {
  for (const BasicRow& r : kBasicRows)
    if (r.layer_type == type && (r.strength_input == 0 || r.strength_input == strength_input)) return &r;
  return nullptr;
}

const ModelRow* model_row(std::int32_t code) {
  for (const ModelRow& r : kModelRows)
    if (r.code == code) return &r;
  return nullptr;
}

// A negative layer count gives no rows, and counts above kMaxLayers are capped.
int echo_layer_count(const model::LayerTable& l) { return std::clamp(l.layer_count, 0, model::kMaxLayers); }

void banner_and_title(Echo& e, const model::ProjectTitle& t) {
  e.rule('=', 107);
  // The banner lines are padded to fixed widths so the block keeps a constant width.
  e.fixed(std::string(27, ' ') + "Borvane - A Program for Rock Socket under Axial Loading", 105);
  e.fixed(std::string(45, ' ') + "Version 2.0", 98);
  e.rule('=', 107);
  e.heading(57, "Program Title", 35);
  e.blank();
  const std::pair<const char*, const std::string*> titles[] = {
      {"Title =", &t.project_title}, {"Job Number =", &t.job_number}, {"Engineer =", &t.design_engineer},
      {"Client =", &t.client},       {"Date =", &t.date},             {"Description =", &t.description}};
  // Each title value is blanked of control characters before it is formatted as "(A64)".
  for (const auto& [label, value] : titles) e.text(label, format::format_text(printable(*value), "(A64)"_ed));
  e.blank();
}

void options(Echo& e, const model::AnalysisOptions& o) {
  e.heading(48, "Program Option", 43);
  e.blank();
  e.integer("Number of Pile Elements =", o.element_count, "(I5)"_ed);
  e.number("Resistance factor for shaft resistance in compression =", o.shaft_factor_compression, "(F5.2)"_ed);
  e.number("Resistance factor for end bearing resistance =", o.base_factor_compression, "(F5.2)"_ed);
  e.number("Resistance factor for shaft resistance in tension =", o.shaft_factor_tension, "(F5.2)"_ed);
  constexpr const char* kMethod = "Rock Socket Analysis Method =";
  // Any method code other than Fleming and Kulhawy-Carter is echoed as the load transfer method,
  // with no extra parameter lines.
  if (o.socket_method == model::SocketMethod::kFleming) {
    e.text(kMethod, "Fleming (1992)");
    e.number("Dimensionless Flexibility Factor, Ms =", o.fleming_ms, "(F10.5)"_ed);
    e.number("Effective Length Coefficient, Ke =", o.fleming_ke, "(F5.2)"_ed);
  } else if (o.socket_method == model::SocketMethod::kKulhawyCarter) {
    e.text(kMethod, "Kulhawy and Carter's Method (1992)");
    e.number("Cohesion of Rock-Shaft Interface (kPa) =", o.interface_cohesion, "(F8.2)"_ed);
    e.number("Friction Angle of Rock-Shaft Interface (Deg) =", o.interface_friction, "(F8.2)"_ed);
    e.number("Dialtion Angle of Rock-Shaft Interface (Deg) =", o.interface_dilation, "(F8.2)"_ed);
  } else {
    e.text(kMethod, "Load Transfer Method");
  }
  e.text("Engineering Units =", model::UnitSystem::is_si(o.units) ? "SI Units" : "English Units");
  e.blank();
}

double dimension(const model::PileData& p, Dim d) {
  switch (d) {
    case Dim::d1: return p.section_dim[0];
    case Dim::d2: return p.section_dim[1];
    case Dim::d3: return p.section_dim[2];
    case Dim::d4: return p.section_dim[3];
    case Dim::perimeter: return p.perimeter;
    case Dim::area: return p.gross_area;
    case Dim::inertia: return p.inertia;
    case Dim::none: break;
  }
  // Dim::none is skipped by the caller, so this 0 is not printed.
  return 0.0;
}

void pile(Echo& e, const model::PileData& p) {
  e.heading(48, "Pile Information", 41);
  e.blank();
  e.text("Pile Type =",
         p.installation_type == model::PileInstallationType::kDriven ? "Driven Pile" : "Bored Pile / Drilled Shaft",
         111);
  // An unknown section type prints no section lines and no blank line. A known one indexes
  // kSectionRows by section_type - 1, which relies on is_known admitting only types 1 to 6.
  if (model::SectionType::is_known(p.section_type)) {
    const SectionRows& s = kSectionRows[static_cast<std::size_t>(p.section_type - 1)];
    e.text("Section Type =", s.type_text, 111);
    for (const DimLine& d : s.dims) {
      if (d.value == Dim::none) continue;
      // The moment of inertia prints in exponent form, "(ES11.4)", and every other dimension as
      // "(F5.2)".
      e.number(d.label, dimension(p, d.value), d.value == Dim::inertia ? "(ES11.4)"_ed : "(F5.2)"_ed);
    }
    if (s.default_lines) {
      e.text("Pile Perimeter (m) =", "Default");
      e.text("Section Area (m^2) =", "Default");
      e.text("Moment of Inertia (m^4) =", "Default");
    }
    e.blank();
  }
  e.number("Pile Material Stiffness (kPa) =", p.youngs_modulus, "(ES11.4)"_ed);
  e.number("Pile Length (m) =", p.length, "(F5.1)"_ed);
  e.number("Pile Top Level (m)  =", p.top_level, "(F5.1)"_ed);
  e.blank();
}

void basic_table(Echo& e, const model::LayerTable& l) {
  e.heading(48, "Soil Layer Information", 35);
  e.blank();
  e.fixed("Basic Soil Properties:");
  e.blank();
  e.words({{2, "Soil"}, {10, "Soil Layer"}, {46, "Soil Layer"}, {62, "Under"}, {72, "Soil Unit"}, {127, "dSu/dy"}},
          134);
  e.words({{2, "Layer"}, {10, "Name"}, {46, "Thickness"}, {62, "Water"}, {73, "Weight"}, {87, "UCS"}, {95, "Phi"},
           {103, "Su"}, {110, "SPT-N"}, {119, "Qc"}, {127, "dQc/dy"}},
          134);
  e.words({{2, "Number"}, {50, "(m)"}, {62, "Table"}, {72, "(kN/m^3)"}, {86, "(MPa)"}, {94, "(Deg)"},
           {102, "(kPa)"}, {109, "(Blows)"}, {118, "(MPa)"}, {127, "dUCS/dy"}},
          134);
  e.dash_runs({{2, 6}, {10, 34}, {46, 11}, {62, 5}, {72, 9}, {86, 5}, {94, 5}, {102, 5}, {109, 7}, {118, 6},
               {126, 9}},
              134);
  // Rows are numbered i + 1 from the layer index, so a skipped layer leaves a gap in the
  // numbering.
  for (int i = 0; i < echo_layer_count(l); ++i) {
    const BasicRow* r = basic_row(l.layer_type[i], l.strength_input_type[i]);
    if (r == nullptr) continue;
    LineBuilder b;
    b.tab(3).integer(i + 1, "(I2)"_ed);
    b.tab(11).text(format::left_adjust(printable(l.name[i])), "(A37)"_ed);
    b.tab(49).real(l.thickness[i], "(F4.1)"_ed);
    b.tab(63).text(l.water_state[i] != 0 ? "Yes" : "No", "(A5)"_ed);
    // Slot 1 is written under the "Soil Unit Weight" heading for every layer type.
    b.tab(74).real(layer_param(l, i, 1), "(F4.1)"_ed);
    put_columns(b, l, i, kBasicDashColumns, r->values);
    e.row(b);
  }
  e.fixed(std::string(133, '-'));
  e.blank();
  e.blank();
}

void model_table(Echo& e, const model::LayerTable& l) {
  e.fixed("Additional Soil Properties for Pile Axial Capacity:");
  e.blank();
  // An empty word list gives a line of 120 blanks.
  e.words({}, 120);
  e.words({{2, "Soil"}, {10, "Analysis Model Name"}, {46, "-----"}, {54, "----"}, {63, "---"}, {83, "fs"},
           {94, "fb"}, {104, "Er-m"}, {115, "Mu-m"}},
          120);
  e.words({{2, "Layer"}, {46, "Alpha"}, {54, "Beta"}, {63, "Ncr"}, {82, "(kPa)"}, {93, "(kPa)"}, {104, "(kPa)"}},
          120);
  e.words({{2, "Number"}}, 120);
  e.dash_runs({{2, 6}, {10, 34}, {46, 5}, {54, 5}, {62, 5}, {70, 8}, {81, 8}, {92, 8}, {103, 8}, {114, 7}}, 120);
  for (int i = 0; i < echo_layer_count(l); ++i) {
    const ModelRow* r = model_row(l.model_code[i]);
    if (r == nullptr) continue;
    LineBuilder b;
    b.tab(3).integer(i + 1, "(I2)"_ed);
    b.tab(10).text(r->name, "(A50)"_ed);
    put_columns(b, l, i, kModelDashColumns, r->values);
    e.row(b);
  }
  // The leading blank plus 119 dashes makes 120 characters, padded to 121.
  e.rule('-', 119, 121);
  for (std::size_t k = 0; k < kNotes.size(); ++k) {
    // The first note starts with "Notes: "; the rest get seven blanks so the symbols line up.
    std::string s = k == 0 ? "Notes: " : std::string(7, ' ');
    s += format::format_text(kNotes[k].symbol, "(A9)"_ed);
    s += "-   ";
    s += kNotes[k].description;
    e.fixed(s, 101);
  }
}

void loading(Echo& e, const model::PileData& p) {
  e.blank();
  e.blank();
  e.heading(48, "Loading Information", 35);
  e.blank();
  e.number("Axial load at the pile head (kN) =", p.head_load, "(F7.1)"_ed);
  e.blank();
  // The two texts pad to different widths, 107 and 103.
  if (model::LoadDirection::is_compression(p.load_direction))
    e.text("Load Type =", "Compression", 107);
  else
    e.text("Load Type =", "Tension", 103);
}

}  // namespace

// The section order here is the order of the echo file.
std::vector<std::string> input_echo_lines(const model::Project& project) {
  Echo e;
  banner_and_title(e, project.title);
  options(e, project.options);
  pile(e, project.pile);
  basic_table(e, project.layers);
  model_table(e, project.layers);
  loading(e, project.pile);
  return e.take();
}

std::string input_echo_text(const model::Project& project) {
  std::string text;
  // Every line ends with LF, the last one included.
  for (const std::string& line : input_echo_lines(project)) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace borvane::axialfe::views
