#pragma once

// The title, analysis-options and display-options dialogs (101, 104, 161): fillers (model to dialog)
// and readers (dialog to model).

#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

void fill_title_page(const model::Project& project);
void read_title_page(model::Project& project);
void fill_analysis_options_page(const model::Project& project);
void read_analysis_options_page(model::Project& project);
// Loads and shows dialog 161 filled from the display flags.
void show_display_options(const model::DisplayFlags& flags);
void read_display_options(model::DisplayFlags& flags);

}  // namespace borvane::input
