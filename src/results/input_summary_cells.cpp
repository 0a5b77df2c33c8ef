/*
 * Builds the cell texts of the two summary windows. Pile values are picked by the section type
 * from project.pile. Layer values come from the layer table's arrays and from the layer model's
 * summary entry, whose params list maps summary rows to params slots and descriptors. Numbers go
 * through the format/ conversions; pile values are then left-adjusted and trimmed, while layer
 * values keep their leading blanks and are cut to kLayerSummaryWidth. Any row not written stays
 * "-". A compile-time check holds the model table's rows to the 31 rows and its slots to the
 * params.
 */
#include "results/input_summary_cells.h"

#include <algorithm>
#include <initializer_list>

#include "format/edit_descriptor.h"
#include "format/field_output.h"
#include "format/text_util.h"
#include "model/codes.h"
#include "model/layer_models.h"
#include "model/limits.h"

namespace borvane::results {

namespace {

constexpr const char* kNone = "-";

using format::EditDescriptor;
using namespace format::literals;

// The kit's conversion, left-adjusted and trimmed (pile summary).
std::string pile_value(double v, const EditDescriptor& d) {
  // Left adjustment comes before trimming, so both leading and trailing blanks go.
  return format::trim_trailing_blanks(format::left_adjust(format::double_to_string(v, d)));
}

// The kit's conversion with its leading blanks, trimmed on the right, cut to the buffer width (layer summary).
std::string layer_text(std::string text) {
  text = format::trim_trailing_blanks(text);
  // Text is cut at kLayerSummaryWidth characters, after the trailing blanks are removed.
  if (text.size() > kLayerSummaryWidth) text.resize(kLayerSummaryWidth);
  return text;
}
std::string layer_real(double v, const EditDescriptor& d) { return layer_text(format::double_to_string(v, d)); }
std::string layer_integer(std::int64_t v, const EditDescriptor& d) {
  return layer_text(format::integer_to_string(v, d));
}

// Every parameter row of the layer-model table lands in the summary and reads a params slot.
constexpr bool summary_rows_fit() {
  // Row 0 marks a parameter that is not listed. Any other row must be 1..31 and its slot
  // 1..kLayerParams, because fill_layer_summary_column indexes values[row - 1] and param[slot - 1]
  // without checking. The static_assert stops the build when the table breaks this.
  for (const auto& m : model::kLayerModels)
    for (const auto& r : m.summary.params)
      if (r.row != 0 && (r.row < 1 || r.row > kLayerSummaryRows || r.slot < 1 || r.slot > model::kLayerParams))
        return false;
  return true;
}
static_assert(summary_rows_fit());

// The row a strength given directly goes to: undrained shear strength, friction angle or UCS.
int direct_strength_row(model::SummaryMaterial material) {
  using M = model::SummaryMaterial;
  // Clay goes to row 10, sand to row 11, and every other material to row 12.
  return material == M::kClay ? 10 : material == M::kSand ? 11 : 12;
}

// LayerType 2 is cohesive soil for a driven pile and rock for a rock socket (any other installation
// type, as the layer dialog's soil-type list has it).
const char* layer_type_name(int type, std::int32_t installation_type) {
  // Type 4 and any unknown type both read "Rock".
  switch (type) {
    case 1: return "Null Material";
    case 2: return installation_type == model::PileInstallationType::kDriven ? "Cohesive Soil" : "Rock";
    case 3: return "Cohesionless Soil";
    default: return "Rock";
  }
}

const char* section_name(int type) {
  switch (type) {
    case 1: return "Circular Section";
    case 2: return "Rectangular Section";
    case 3: return "Octangonal Section";
    case 4: return "H Section";
    case 5: return "Pipe Section";
    case 6: return "User Defined Section";
    default: return kNone;
  }
}

bool one_of(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

}  // namespace

void fill_pile_summary_captions(PileSummaryTexts& captions) {
  captions = {"Pile Type",
              "Section Type",
              "Pile Diameter(m)",
              "Section Width (m)",
              "Section Height (m)",
              "Web Thickness (m)",
              "Flange Thickness (m)",
              "External Diameter (m)",
              "Internal Diameter (m)",
              "Pile Length (m)",
              "Gross Section Area (m^2)",
              "Section Perimeter (m)",
              "Pile Material Stiffness (kPa)"};
}

void fill_pile_summary_values(const model::Project& project, PileSummaryTexts& values) {
  // Every row starts as "-", so rows the section type does not use stay that way.
  values.fill(kNone);
  const model::PileData& p = project.pile;
  const int type = p.section_type;
  // dim(k) reads the 1-based slot k of section_dim. What a slot holds depends on the type: slot 1
  // is the diameter for type 1, the width for types 2, 3, 4 and 6, and the external diameter for
  // type 5.
  const auto dim = [&](int k) { return pile_value(p.section_dim[static_cast<std::size_t>(k - 1)], "(F8.3)"_ed); };
  values[0] = p.installation_type == model::PileInstallationType::kDriven ? "Driven Pile" : "Bored Pile / Drilled Shaft";
  values[1] = section_name(type);
  // Worked example: type 2 fills the width (row 4) and height (row 5), while rows 3 and 6 to 9
  // stay "-". Types 3 and 6 get only the width.
  if (type == 1) values[2] = dim(1);
  if (one_of(type, {2, 3, 4, 6})) values[3] = dim(1);
  if (one_of(type, {2, 4})) values[4] = dim(2);
  if (type == 4) {
    values[5] = dim(3);
    values[6] = dim(4);
  }
  if (type == 5) {
    values[7] = dim(1);
    values[8] = dim(2);
  }
  values[9] = pile_value(p.length, "(F8.3)"_ed);
  values[10] = pile_value(p.gross_area, "(F8.3)"_ed);
  values[11] = pile_value(p.perimeter, "(F8.3)"_ed);
  // The stiffness uses exponent form, unlike the fixed-point rows above.
  values[12] = pile_value(p.youngs_modulus, "(ES11.3)"_ed);
}

void fill_layer_summary_captions(LayerSummaryTexts& captions) {
  captions = {"Layer Type Parameter",
              "Layer Type Name",
              "Layer Color",
              "Layer Name",
              "Layer Thickness (m)",
              "Water State",
              "Analysis Model Parameter",
              "Analysis Model Name",
              // The unit of a unit weight (the row has long been captioned with that of a pressure).
              "Total Unit Weight (kN/m^3)",
              "Undrained Shear Strength (kPa)",
              "Effective Friction Angle (deg)",
              "Unconfined Compressive Strength (MPa)",
              "SPT-N (Blow Counts)",
              "Cone Tip Resistance (MPa)",
              "Strength Increment with Depth (kPa or MPa/m)",
              "Alpha",
              "Beta",
              "Bearing Resistance Factor, Nq",
              "Yield Stress Ratio",
              "Sensitivity Factor, St",
              "Effective Friction Angle at Failure, Phi-f (deg)",
              "Interface Friction Angle at Failure, Phi-v (deg)",
              "Ncr",
              "Elastic rock modulus (kPa)",
              "Poisson's Ratio, Mum",
              "User-defined ultimate shaft resistance, fs (kPa)",
              "User-defined end bearing resistance, fb (kPa)",
              "Maximum ultimate shaft resistance, fs-max (kPa)",
              "Maximum end bearing resistance, fb-max (kPa)",
              "T-Z Curve Option",
              "Q-W Curve Option"};
}

void fill_layer_summary_column(const model::Project& project, LayerSummaryTexts& values, int layer) {
  // A layer outside 1..min(layer_count, kMaxLayers) returns all "-".
  values.fill(kNone);
  const model::LayerTable& t = project.layers;
  if (layer < 1 || layer > std::min(t.layer_count, model::kMaxLayers)) return;
  const std::size_t i = static_cast<std::size_t>(layer - 1);
  const auto& param = t.params[i];
  // set takes the 1-based row number used in the captions.
  const auto set = [&](int row, std::string text) { values[static_cast<std::size_t>(row - 1)] = std::move(text); };

  set(1, layer_integer(t.layer_type[i], "(I2)"_ed));
  set(2, layer_type_name(t.layer_type[i], project.pile.installation_type));
  set(3, layer_integer(t.colour[i], "(I10)"_ed));
  set(4, format::trim_trailing_blanks(t.name[i]));  // whole: the window elides a name too long to show
  set(5, layer_real(t.thickness[i], "(F5.1)"_ed));
  set(6, layer_integer(t.water_state[i], "(I2)"_ed));
  set(7, layer_integer(t.model_code[i], "(I3)"_ed));
  set(9, layer_real(param[0], "(F5.1)"_ed));

  const model::LayerSummary& m = model::layer_model(t.model_code[i]).summary;
  // A model that is not listed stops here, leaving row 8 "-". A null material stops just after its
  // name, in row 8.
  if (!m.listed()) return;
  set(8, m.name);
  if (m.material == model::SummaryMaterial::kNull) return;

  // The strength always comes from params slot 2; only the row depends on how it was input. The
  // default is row 14 (cone tip), SPT goes to 13, and direct input goes by material. Worked
  // example: sand given directly goes to row 11.
  const int input = t.strength_input_type[i];
  int strength_row = 14;
  if (input == model::StrengthInputType::kSpt) strength_row = 13;
  else if (input == model::StrengthInputType::kDirect)
    strength_row = direct_strength_row(m.material);
  set(strength_row, layer_real(param[1], "(F7.1)"_ed));
  set(15, layer_real(param[7], "(F7.2)"_ed));

  // The model's rows are written in table order. A row that repeats one already set overwrites it,
  // since it is written later.
  for (const model::SummaryParam& r : m.params)
    if (r.row != 0) set(r.row, layer_real(param[static_cast<std::size_t>(r.slot - 1)], r.descriptor));
  // Rows 28 and 29 come from fs_max and fb_max, not from params, and only for models with
  // max_resistances.
  if (m.max_resistances) {
    set(28, layer_real(t.fs_max[i], "(F8.1)"_ed));
    set(29, layer_real(t.fb_max[i], "(F8.1)"_ed));
  }
  set(30, m.api_option && t.tz_option[i] == 1 ? model::kSummaryApiCurve : m.curves.tz);
  set(31, m.api_option && t.qw_option[i] == 1 ? model::kSummaryApiCurve : m.curves.qw);
}

void fill_layer_summary_column(const model::Project& project, int layer, LayerSummaryTexts& values) {
  fill_layer_summary_column(project, values, layer);
}

std::string layer_summary_header(int layer) {
  return "Layer No" + format::integer_to_string(layer, "(I2)"_ed);
}

}  // namespace borvane::results
