/*
 * Builds the titles, unit captions and legend labels of the capacity chart from a table with one
 * row per quantity 1..13. texts_of turns a quantity into its row, or null outside the range. Each
 * function that looks up a quantity then gives empty text or no labels for null. The title is the
 * row's head, an optional plug suffix, the row's symbol and the unit caption without its leading
 * blank, so a title's unit always matches the table caption for the same quantity.
 */
#include "results/capacity_chart_texts.h"

#include "model/codes.h"

namespace borvane::results {

namespace {

struct QuantityTexts {
  const char* head;    // title text before the comma
  const char* symbol;  // the rest of the title text, from the comma
  bool stress;         // kPa / lbs/ft^2, else kN / tons
  bool plug_variant;   // a driven steel pile says whether its toe is plugged
  // Labels beyond those written in kTexts are null pointers by aggregate initialisation, which
  // capacity_legend_labels skips.
  const char* legend[3];
};

// Row k - 1 holds quantity k, so the rows must follow the quantity numbering. Rows 5 and 9, the
// combined quantities, give three legend labels; the others give one.
constexpr QuantityTexts kTexts[] = {
    {"Ultimate Unit Shaft Resistance", ", fs ", true, false, {"Ultimate Unit Shaft Resistance"}},
    {"Ultimate Total Shaft Resistance", ", Fs ", false, true, {"Ultimate Total Shaft Resistance"}},
    {"Ultimate End Bearing Resistance", ", Fb ", false, true, {"Ultimate End Bearing Resistance"}},
    {"Ultimate Total Pile Capacity", ", Fc ", false, true, {"Ultimate Total Pile Capacity"}},
    {"Ultimate Capacity",
     ", Fs, Fb and Fc ",
     false,
     true,
     {"Ultimate Total Pile Capacity", "Ultimate Shaft Resistance", "Ultimate End Bearing Resistance"}},
    {"Factored (LRFD) Total Shaft Resistance", ", Fs ", false, true, {"Factored Total Shaft Resistance"}},
    {"Factored (LRFD) End Bearing Resistance", ", Fb ", false, true, {"Factored End Bearing Resistance"}},
    {"Factored (LRFD) Total Pile Capacity", ", Fc ", false, true, {"Factored Total Pile Capacity"}},
    {"Factored (LRFD) Capacity",
     ", Fs, Fb and Fc ",
     false,
     true,
     {"Factored Total Pile Capacity", "Factored Shaft Resistance", "Factored End Bearing Resistance"}},
    {"Effective Vertical Stress", ", SigmaV ", true, false, {"Vertical Effective Stress"}},
    {"Pile Weight", ", Fw ", false, false, {"Pile Weight"}},
    {"Ultimate Tension Capacity", ", Ft ", false, true, {"Ultimate Tension Capacity"}},
    {"Factored Tension Capacity", ", Ft ", false, true, {"Factored Tension Capacity"}},
};

const QuantityTexts* texts_of(int quantity) {
  // Checked before indexing, so a quantity of 0 or 14 gives null instead of reading outside the 13
  // rows.
  if (quantity < model::CapacityQuantity::kFirst || quantity > model::CapacityQuantity::kLast) return nullptr;
  return &kTexts[quantity - 1];
}

}  // namespace

std::string capacity_unit_caption(int quantity, int units) {
  const QuantityTexts* t = texts_of(quantity);
  if (t == nullptr) return "";
  const bool si = model::UnitSystem::is_si(units);
  // The stress flag picks the pressure unit; every other quantity is a force.
  return t->stress ? (si ? " (kPa)" : " (lbs/ft^2)") : (si ? " (kN)" : " (tons)");
}

std::string capacity_chart_title(int quantity, const model::Project& project) {
  const QuantityTexts* t = texts_of(quantity);
  if (t == nullptr) return "";
  std::string title = t->head;
  const bool steel_driven = project.pile.installation_type == model::PileInstallationType::kDriven &&
                            model::SectionType::is_steel(project.pile.section_type);
  // The suffix is added only when the row allows it and the pile is both driven and steel. It goes
  // before the symbol, so it comes ahead of the comma.
  if (t->plug_variant && steel_driven)
    title += model::ToePlugCondition::is_plugged(project.options.toe_plugged) ? " - Plugged" : " - Unplugged";
  title += t->symbol;
  // The symbol already ends with a blank, so the caption's own leading blank is dropped: ", Fs "
  // plus " (kN)" gives ", Fs (kN)".
  title += capacity_unit_caption(quantity, project.options.units).substr(1);
  return title;
}

std::vector<std::string> capacity_legend_labels(int quantity) {
  std::vector<std::string> labels;
  if (const QuantityTexts* t = texts_of(quantity)) {
    for (const char* label : t->legend)
      if (label != nullptr) labels.emplace_back(label);
  }
  return labels;
}

std::string pile_length_caption(int units) {
  return model::UnitSystem::is_si(units) ? "Pile Length (m)" : "Pile Length (ft)";
}

}  // namespace borvane::results
