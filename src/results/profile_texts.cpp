/*
 * Builds the texts of the profile picture from the project: layer labels, strength, model and
 * number texts, pile length and load, the pile description and the resistance captions. Every
 * number goes through profile_number, which parses a descriptor, converts the value with it and
 * strips the blanks. Layer texts take a 1-based index, check it with valid_layer and give "" when
 * it is outside. Multi-line texts are gathered in a vector and joined with kCr. The unit captions
 * depend only on si(); the values are never scaled.
 */
#include "results/profile_texts.h"

#include <algorithm>
#include <vector>

#include "format/edit_descriptor.h"
#include "format/field_output.h"
#include "format/text_util.h"
#include "model/codes.h"
#include "model/layer_models.h"
#include "model/limits.h"
#include "model/settlement_methods.h"

namespace borvane::results {

namespace {

bool si(const model::Project& p) { return model::UnitSystem::is_si(p.options.units); }

bool valid_layer(const model::Project& p, int i) {
  // The index must lie within both the project's layer count and kMaxLayers, so a count larger
  // than the arrays can hold still stops at kMaxLayers. A layer count of 0 makes every index
  // invalid.
  return i >= 1 && i <= std::min(p.layers.layer_count, model::kMaxLayers);
}

std::string join_lines(const std::vector<std::string>& lines) {
  // A separator goes before every line except the first, so the result has no trailing CR. An
  // empty vector gives "", and an empty element still costs a separator: {"a", "", "b"} gives "a",
  // CR, CR, "b".
  std::string out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) out += kCr;
    out += lines[k];
  }
  return out;
}

}  // namespace

std::string profile_number(double value, const char* descriptor) {
  const auto d = format::parse_edit_descriptor(descriptor);
  // A descriptor that cannot be parsed yields the kit's overflow text instead of a number.
  if (!d) return std::string(format::kKitOverflowText);
  const std::string text = format::double_to_string(value, *d);
  // Left adjustment moves the leading blanks to the end, where the trim removes them.
  return format::trim_trailing_blanks(format::left_adjust(text));
}

std::string profile_model_text(int code) {
  const model::LayerModel& m = model::layer_model(code);
  return m.known ? std::string("Analysis Model: ") + m.name : std::string();
}

std::string profile_strength_text(const model::Project& project, int i) {
  if (!valid_layer(project, i)) return "";
  const auto& layers = project.layers;
  const int type = layers.layer_type[i - 1];
  const int input = layers.strength_input_type[i - 1];
  // A null layer returns before its strength value is read.
  if (type == model::LayerType::kNull) return "No Strength";
  // The strength is shown in single precision, as it is entered.
  const std::string v = profile_number(static_cast<float>(layers.params[i - 1][1]), "(F13.3)");
  const bool s = si(project);
  // Types outside 2..5 or input types outside 1..3 give the bare number. The SPT and cone checks
  // come before the switch, so they override the type's caption whatever the type is. For example,
  // a type-4 layer with neither SPT nor cone input falls to the default and, in SI, reads "UCS =
  // 2.500 (MPa)".
  if (type < 2 || type > 5 || input < 1 || input > 3) return v;
  if (input == model::StrengthInputType::kSpt) return "SPT-N = " + v + " (Blow Counts)";
  if (input == model::StrengthInputType::kCone) return "Qc = " + v + (s ? " (MPa)" : " (lbs/in^2)");
  switch (type) {
    case 3: return "Phi = " + v + " (deg)";
    case 5: return "Su = " + v + (s ? " (kPa)" : " (lbs/ft^2)");
    default: return "UCS = " + v + (s ? " (MPa)" : " (lbs/in^2)");
  }
}

std::string profile_layer_label(const model::Project& project, const model::DisplayFlags& flags, int i) {
  if (!valid_layer(project, i)) return "";
  std::vector<std::string> lines;
  // Each flag must be exactly 1; any other value leaves its line out.
  if (flags.soil_layer_info == 1) lines.push_back("Name: " + format::trim_trailing_blanks(project.layers.name[i - 1]));
  if (flags.soil_strength_info == 1) lines.push_back("Strength: " + profile_strength_text(project, i));
  // An unknown model code keeps its (empty) line.
  if (flags.material_mode_info == 1) lines.push_back(profile_model_text(project.layers.model_code[i - 1]));
  return join_lines(lines);
}

std::string profile_layer_number_text(int i) {
  const std::string n = format::integer_to_string(i, format::integer_descriptor(3));
  // Only trailing blanks are trimmed, so the leading blanks of the three-column field remain.
  return "Layer No " + format::trim_trailing_blanks(n) + " #";
}

std::string profile_pile_length_text(const model::Project& project) {
  return "Pile Length = " + profile_number(project.pile.length, "(F5.1)") + (si(project) ? " (m)" : " (ft)");
}

std::string profile_load_text(const model::Project& project) {
  return "Axial Force = " + profile_number(project.pile.head_load, "(F12.2)") + (si(project) ? " (kN)" : " (tons)");
}

std::string profile_pile_description(const model::Project& project) {
  const auto& pile = project.pile;
  const bool s = si(project);
  const std::string len = s ? " (m)" : " (in)";
  const std::string area = s ? " (m^2)" : " (in^2)";
  // k is 1-based into section_dim, so dim(..., 1, ...) reads section_dim[0].
  auto dim = [&](const char* caption, int k, const std::string& unit) {
    return caption + profile_number(pile.section_dim[k - 1], "(F13.3)") + unit;
  };
  std::vector<std::string> lines;
  lines.push_back(pile.installation_type == model::PileInstallationType::kDriven ? "Pile Type:    Driven Pile"
                                                                                  : "Pile Type:    Bored Pile");
  // The plug condition only changes the caption of the H and pipe sections.
  const bool plugged = model::ToePlugCondition::is_plugged(project.options.toe_plugged);
  switch (pile.section_type) {
    case model::SectionType::kCircular:
      lines.push_back(dim("Pile Diameter: ", 1, len));
      lines.push_back("Section:      Circular Section");
      break;
    case model::SectionType::kRectangular:
      lines.push_back(dim("Section Width: ", 1, len));
      lines.push_back(dim("Section Height: ", 2, len));
      lines.push_back("Section:      Rectangular Section");
      break;
    case model::SectionType::kOctagonal:
      lines.push_back(dim("Pile Diameter: ", 1, len));
      lines.push_back("Section:      Octagonal Section");
      break;
    case model::SectionType::kH:
      lines.push_back(dim("Section Width: ", 1, len));
      lines.push_back(dim("Section Height: ", 2, len));
      lines.push_back(dim("Web Thickness: ", 3, len));
      lines.push_back(dim("Flange Thickness: ", 4, len));
      lines.push_back(plugged ? "Section:      H Section (Plugged)" : "Section:      H Section (Unplugged)");
      break;
    case model::SectionType::kPipe:
      lines.push_back(dim("Outside Diameter: ", 1, len));
      lines.push_back(dim("Inside Diameter: ", 2, len));
      lines.push_back(plugged ? "Section:      Pipe Section (Plugged)" : "Section:      Pipe Section (Unplugged)");
      break;
    case model::SectionType::kUserDefined:
      lines.push_back(dim("Diameter: ", 1, len));
      lines.push_back(dim("Perimeter: ", 2, len));
      lines.push_back(dim("Toe Area: ", 3, area));
      lines.push_back("Section:      User-defined Section");
      break;
    // An unknown section type leaves the description with the pile-type line alone.
    default: break;
  }
  // The settlement method is looked up from options.socket_method; an unknown method adds no line.
  const model::SettlementMethod& method = model::settlement_method(project.options.socket_method);
  if (method.known) lines.push_back(std::string("Pile Settlement:      ") + method.caption);
  return join_lines(lines);
}

std::string profile_total_resistance_caption(const model::Project& p) {
  return si(p) ? "Ultimate Total Resistance (kN)" : "Ultimate Total Resistance (tons)";
}
std::string profile_shaft_resistance_caption(const model::Project& p) {
  return si(p) ? "Ultimate Shaft Resistance (kN)" : "Ultimate Shaft Resistance (tons)";
}
std::string profile_end_bearing_caption(const model::Project& p) {
  return si(p) ? "Ultimate End Bearing Resistance (kN)" : "Ultimate End Bearing Resistance (tons)";
}
std::string profile_axial_resistance_caption(const model::Project& p) {
  return si(p) ? "Ultimate Axial Resistance (kN)" : "Ultimate Axial Resistance (tons)";
}

}  // namespace borvane::results
