#pragma once

// The "Analyze" dialog (105): load-step progress during a run and the end-of-analysis message.
//
// The texts and colours are pure functions of their codes, so they can be checked without a window;
// the show_ routines put them into the dialog.

#include <optional>
#include <string>

#include "engine/axial_run.h"
#include "kit/kit.h"
#include "model/program_state.h"

namespace borvane::results {

// Dialog 105 and its fields.
inline constexpr int kAnalyzeDialog = 105;
inline constexpr int kAnalyzeOk = 1032;
inline constexpr int kAnalyzeProgress = 1223;
inline constexpr int kAnalyzeText = 1225;
inline constexpr int kProgressBarMax = 50;

// Packed 16711680 (blue 255) and 255 (red 255).
inline constexpr kit::Rgb kMessageBlue{0, 0, 255};
inline constexpr kit::Rgb kMessageRed{255, 0, 0};
// The progress line's own colour, as the dialog first shows it.
inline constexpr kit::Rgb kProgressBlue{0, 0, 230};

// A two-line message: each line is a label, a TAB and a sentence (the lateral message has no labels).
struct RunMessage {
  std::string line1;
  std::string line2;
  std::optional<kit::Rgb> colour;  // nullopt: the colour is left as it was
};

// "Calculating.....Load Step " followed by the step in one, two or three digits.
std::string load_step_progress_text(int step);

// The message for a layer-profile check code (ProfileCheckCode 21 to 25) and a run status (RunStatus).
RunMessage axial_result_message(int check_code, int run_status);
// The message of a run of a project with these layers by its outcome: as above, except that a run
// refused for a layer below the water table no heavier than water (code 26) names the layer and the
// rule, and a run that computed the capacities but no settlement for want of a design load above 0
// says so.
RunMessage axial_result_message(const engine::RunOutcome& outcome, const model::LayerTable& layers);

// The same message for a lateral analysis' code and status.
RunMessage lateral_result_message(int code, int status);

// The text put into field 1225: the message lines kept in RunMessageLines (count of them), then
// line 1 and line 2, each without trailing blanks, joined by CR LF.
std::string message_field_text(const RunMessage& message, const model::RunMessageLines& earlier);

// Shows dialog 105 with the step on the progress bar (clamped to 0..50) and in the text line;
// DialogState := 50.
void show_load_step_progress(model::ProgramState& state, int step);

// Shows dialog 105 with the end-of-analysis message; DialogState := 50.
void show_axial_result_message(model::ProgramState& state, int check_code, int run_status);
void show_axial_result_message(model::ProgramState& state, const engine::RunOutcome& outcome,
                               const model::LayerTable& layers);

// The message of a lateral analysis in dialog 105; DialogState is left as it was. No command of the
// program calls it.
void show_lateral_result_message(const model::ProgramState& state, int code, int status);

// Puts value into progress field 1071 of dialog 105. Dialog 105's progress bar is field 1223 and 1071
// is none of its fields, so nothing on the screen changes (the kit records the fault). No command calls it.
void set_run_dialog_progress(int value);

}  // namespace borvane::results
