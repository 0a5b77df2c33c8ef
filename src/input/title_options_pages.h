#pragma once

// The title, analysis-options and display-options dialogs (101, 104, 161): fillers (model to dialog)
// and readers (dialog to model).

#include <vector>

#include "input/field_reading.h"
#include "kit/kit.h"
#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

// Dialog 101: the six title texts, the project file name as last set and the current directory.
void fill_title_page(const model::Project& project, const model::ProgramState& state);
// The six texts (the read-only date too), each cut to 64 characters.
void read_title_page(model::Project& project);

// Dialog 104: element count, resistance factors and the settlement method's layout with its parameters.
// The default interface strengths come from the layers along the pile; without a rock layer above the
// pile tip they are shown as "-" and never stored.
void fill_analysis_options_page(const model::Project& project);
// Reads and stores what the chosen method uses; returns whether it stored (see field_reading.h).
[[nodiscard]] bool read_analysis_options_page(model::Project& project, StoreMode mode);
// Method radios 1315, 1323, 1325: the layout of the chosen method (under Kulhawy and Carter the stored
// rock-mass switch decides between the defaults and the stored values).
void change_settlement_method(const model::Project& project);
// Box 1310: checked shows the defaults read-only; unchecked makes the fields editable with what they show
// (the stored values when they showed "-").
void change_rock_mass_default(const model::Project& project);

// Loads and shows dialog 161 filled from the display flags.
void show_display_options(const model::DisplayFlags& flags);
void read_display_options(model::DisplayFlags& flags);

// The fields and labels of dialogs 101, 104 and 161 this module uses, for the resource check.
const std::vector<kit::FieldUse>& title_options_field_uses();

}  // namespace borvane::input
