#pragma once

#include <cstdint>
#include <vector>

#include "kit/kit_services.h"

#include "model/project.h"

// The p-y parameter panels of the lateral analysis: each fills the page "P-Y Curve Parameters"
// (dialog 102, which must be loaded) for one p-y model: the model list of the soil group with the
// model selected, up to three parameter rows (caption, value, unit) with their ranges, the default
// check box, the stiffness-increment row of the elastic models and a notes text. A panel reads
// nothing of the model or the page and keeps nothing; a control it does not touch keeps what it
// had. Values are shown as given (asterisks when too wide); ranges check only what the user types.
//
// Default switch: 1 shows the default values in read-only edits with the check box checked; any
// other value the stored values in enabled edits. List selector (elastic-plastic and elastic
// panels): 2 clay, 3 sand, 4 rock list; any other value leaves the list as it is.
namespace borvane::lateralfe::ui {

void fill_py_panel_soft_clay_api(std::int32_t default_switch, double default_eps50, double default_j,
                                 double stored_eps50, double stored_j);
void fill_py_panel_soft_clay_matlock(std::int32_t default_switch, double default_eps50,
                                     double default_j, double stored_eps50, double stored_j);
// Also writes the debug line "A=" with the default switch.
void fill_py_panel_stiff_clay_no_water(std::int32_t default_switch, double default_eps50,
                                       double default_j, double stored_eps50, double stored_j);
void fill_py_panel_modified_stiff_clay(std::int32_t default_switch, double default_eps50,
                                       double default_j, double default_kic, double stored_eps50,
                                       double stored_j, double stored_kic);
void fill_py_panel_stiff_clay_with_water(std::int32_t default_switch, double default_eps50,
                                         double default_kic, double stored_eps50, double stored_kic);
void fill_py_panel_sand_api(std::int32_t default_switch, double default_kis, double stored_kis);
void fill_py_panel_sand_reese(std::int32_t default_switch, double default_kis, double stored_kis);
void fill_py_panel_liquefied_sand();
// Also writes the debug line "RQD" with the RQD shown.
void fill_py_panel_weak_rock_reese(std::int32_t default_switch, double default_eps_rm,
                                   double default_eir, double default_rqd, double stored_eps_rm,
                                   double stored_eir, double stored_rqd);
void fill_py_panel_strong_rock();
void fill_py_panel_massive_rock(std::int32_t default_switch, double default_em, double default_mi,
                                double default_gsi, double stored_em, double stored_mi,
                                double stored_gsi);
void fill_py_panel_weak_rock_fragio(std::int32_t default_switch, double default_em, double stored_em);
// The stiffness default switch 1 checks 1009 and shows 0.0 read-only as the increment.
void fill_py_panel_elastic_plastic(std::int32_t stiffness_default, std::int32_t list_selector,
                                   double es, double mu, double e_inc);
void fill_py_panel_elastic(std::int32_t stiffness_default, std::int32_t list_selector, double kh,
                           double kh_inc);

// Shows the panel of the layer selected in the soil-layer dialog (120: soil type drop list 1006,
// layer list 1005) when it is a rock layer (soil type 2) whose p-y code (slot 6, truncated) is 41 to
// 44, 51 or 52, with the rock list; anything else shows nothing. A selection outside the layers
// ends the routine at once; otherwise it writes the debug lines "LN" (layer), "LM" (soil type),
// "DPY" (DefaultPYPara) and "MT" (model code). The rock defaults rest on qu (MPa) from the basic
// page's strength edit (121, 1288), or the layer's stored slot 2 when that field does not read; a
// negative qu counts as 0: E0 = sqrt(qu) 215 000 kPa, Eps-rm 0.00005, RQD 50, Mi 20, GSI 60.
void fill_py_panel_for_layer(const model::Project& project);

// The pile dialog's section calculator (dialog 119): reads the section type (group 1013) and the
// dimensions it needs, and shows the perimeter, area and second moment of area in 1083 to 1085.
// A type outside 1..5 changes nothing.
void compute_section_dialog_properties();

// The fields of dialogs 102 and 119 that the routines above use, for the resource check.
const std::vector<kit::FieldUse>& lateral_field_uses();

}  // namespace borvane::lateralfe::ui
