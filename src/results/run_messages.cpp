/*
 * Builds and shows the analysis dialog's texts: load-step progress during a run and the end
 * message of an axial or lateral run. Message builders return a RunMessage with two lines and a
 * colour. message_field_text puts the earlier run lines above those two lines, separated by CRLF.
 * The show functions load the dialog, show it semi-modeless, colour the text and put it. Only the
 * axial and progress paths also set the dialog state to kAnalyze.
 */
#include "results/run_messages.h"

#include <algorithm>

#include "model/codes.h"
#include "model/layer_weight.h"
#include "model/limits.h"
#include "model/settlement_methods.h"

namespace borvane::results {
namespace {

constexpr char kTab = '\t';

std::string trim_trailing_blanks(const std::string& text) {
  const auto end = text.find_last_not_of(' ');
  // Text that is empty or only spaces gives an empty string; only spaces are stripped, not tabs.
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string labelled(const char* label, const char* sentence) {
  // Label and sentence joined by one tab, e.g. "Results:" then a tab then the sentence.
  return std::string(label) + kTab + sentence;
}

// The step as an integer field of 1, 2 or 3 columns (I1 below 10, I2 up to 99, I3 above), asterisks
// when it does not fit.
std::string step_digits(int step) {
  // Width follows the value: 7 gives "7", 42 gives "42", 150 gives "150". 1000 has four digits for
  // three columns and gives "***", and a negative step gets width 1, so -5 gives "*".
  const int width = step < 10 ? 1 : (step <= 99 ? 2 : 3);
  std::string digits = std::to_string(step);
  if (static_cast<int>(digits.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

// "Layer 3 (Loose Sand)": the layer's number and its name without trailing blanks; the number alone
// for a layer without a name or outside the table.
std::string layer_title(const model::LayerTable& layers, int layer) {
  std::string title = "Layer " + std::to_string(layer);
  // Bounded by both the stored count and kMaxLayers, so the name array is never indexed past its
  // room; layer 0 or a negative number gives the bare "Layer n".
  if (layer >= 1 && layer <= std::min(layers.layer_count, model::kMaxLayers)) {
    const std::string name = trim_trailing_blanks(layers.name[static_cast<std::size_t>(layer - 1)]);
    if (!name.empty()) title += " (" + name + ")";
  }
  return title;
}

void show_analyze_dialog(model::ProgramState& state) {
  // Load and show come first, so the put calls that follow have a dialog to write into.
  kit::dialog_load(kAnalyzeDialog);
  kit::dialog_show(kAnalyzeDialog, kit::ShowMode::semi_modeless);
  state.dialog_state = model::DialogState::kAnalyze;
}

void put_message(const RunMessage& message, const model::RunMessageLines& earlier) {
  // A colour that tests false keeps whatever text colour is already set; the lateral default case
  // returns such a message.
  if (message.colour) kit::set_text_colour(kAnalyzeDialog, kAnalyzeText, message.colour);
  kit::put_string(kAnalyzeDialog, kAnalyzeText, message_field_text(message, earlier));
}

}  // namespace

std::string load_step_progress_text(int step) {
  // Step 12 gives "Calculating.....Load Step 12"; an oversized step shows its asterisks.
  return "Calculating.....Load Step " + trim_trailing_blanks(step_digits(step));
}

RunMessage axial_result_message(int check_code, int run_status) {
  RunMessage m;
  // This base message depends on the run status alone; a recognised check code below replaces both
  // lines and turns them red, even after a successful run.
  if (model::RunStatus::is_success(run_status)) {
    m.line1 = labelled("Analysis:",
                       "Axial force analysis is successfully completed within the specified tolerance.");
    m.line2 = labelled("Results:", "Click OK Button to View Analysis Results");
    m.colour = kMessageBlue;
  } else {
    m.line1 = labelled("Warning:",
                       "Axial force analysis cannot be completed within the specified tolerance.");
    m.line2 = labelled("Reason:",
                       "This may be caused by the excessive axial force at the pile head or other errors "
                       "in the input file.");
    m.colour = kMessageRed;
  }

  const char* warning = nullptr;
  const char* solution = nullptr;
  // Any code not listed, kLighterThanWater among them, keeps the status message.
  switch (check_code) {
    case model::ProfileCheckCode::kAllNull:
      warning = "Only null-material layers are present. Calculation cannot proceed.";
      solution = "Review the soil layer input file data.";
      break;
    case model::ProfileCheckCode::kNullThicknessTooLarge:
      warning = "The whole pile length is within null-material layers.";
      solution = "Review the pile length and soil layer input file data.";
      break;
    case model::ProfileCheckCode::kNullBelowMaterial:
      warning = "Null-material layers cannot be below the soil/rock layers with strength.";
      solution = "Review the soil layer input file data.";
      break;
    case model::ProfileCheckCode::kPileLongerThanProfile:
      warning = "Pile length is greater than the total thickness of the input soil layers.";
      solution = "Review the pile length and soil layer input file data.";
      break;
    case model::ProfileCheckCode::kDryBelowSubmerged:
      warning = "Soil layer above the water table (Dry) cannot be below the soil layer below the water "
                "table (Wet).";
      solution = "Review the watertable input file data.";
      break;
    default:
      break;
  }
  if (warning != nullptr) {
    m.line1 = labelled("Warning:", warning);
    m.line2 = labelled("Solution:", solution);
    m.colour = kMessageRed;
  }
  return m;
}

RunMessage axial_result_message(const engine::RunOutcome& outcome, const model::LayerTable& layers) {
  // Starts from the status and check-code message; the lighter-than-water case then replaces it
  // completely and returns early.
  RunMessage m = axial_result_message(outcome.check_code, outcome.run_status);
  if (outcome.check_code == model::ProfileCheckCode::kLighterThanWater) {
    // Names the layer from check_layer, e.g. "Layer 3 (Loose Sand)", or "Layer 3" alone when the
    // name is blank or the number is out of range.
    m.line1 = "Warning:" + std::string(1, kTab) + layer_title(layers, outcome.check_layer) +
              " lies below the water table and is not heavier than water.";
    m.line2 = "Solution:" + std::string(1, kTab) + model::unit_weight_below_water_rule() +
              " Review the soil layer input file data.";
    m.colour = kMessageRed;
    return m;
  }
  // All three conditions must hold, and then both lines are replaced, including any check-code
  // message set earlier.
  if (outcome.capacity_computed && outcome.without_design_load &&
      !model::RunStatus::is_success(outcome.run_status)) {
    // Not a load the pile could not carry: no settlement was asked for.
    m.line1 = labelled("Warning:",
                       "The settlement analysis needs a design load above zero; only the capacities are "
                       "computed.");
    m.line2 = labelled("Solution:",
                       "Enter the design load at the pile head (Axial Force) above zero; its direction is "
                       "chosen by Loading Type.");
    m.colour = kMessageRed;
  }
  return m;
}

RunMessage lateral_result_message(int code, int status) {
  RunMessage m;
  // Code 107 is always blue; status 204 alone gives the view-results line, any other status the
  // vertical force line. Unlike the axial lines, these carry no tab label.
  switch (code) {
    case 107:
      m.line1 = "Lateral force analysis is successfully completed within the specified tolerance.";
      m.line2 = status == 204 ? "Click OK Button to View Analysis Results" : "Applied vertical force is too high.";
      m.colour = kMessageBlue;
      break;
    case 105:
      m.line1 = "Lateral force analysis cannot be completed within the specified tolerance.";
      m.line2 = "This may be caused by the insufficient load steps or errors in the input file.";
      m.colour = kMessageRed;
      break;
    case 106:
      m.line1 = "Pile head deflection is larger than the specified allowable deflection.";
      m.line2 = "This may be caused by pile overloading or errors in the input file.";
      m.colour = kMessageRed;
      break;
    default:
      break;  // both lines blank, colour as it was
  }
  return m;
}

std::string message_field_text(const RunMessage& message, const model::RunMessageLines& earlier) {
  std::string text;
  // The count is clamped to the lines array, so a negative or oversized count never reads past it.
  const int count = std::clamp(earlier.count, 0, static_cast<int>(earlier.lines.size()));
  for (int i = 0; i < count; ++i) {
    text += trim_trailing_blanks(earlier.lines[static_cast<std::size_t>(i)]);
    text += "\r\n";
  }
  // No line break follows line2, so the field does not end in a blank line.
  text += trim_trailing_blanks(message.line1);
  text += "\r\n";
  text += trim_trailing_blanks(message.line2);
  return text;
}

void show_load_step_progress(model::ProgramState& state, int step) {
  show_analyze_dialog(state);
  // Only the bar value is clamped to 0..kProgressBarMax; the text shows the raw step.
  kit::put_progress(kAnalyzeDialog, kAnalyzeProgress, std::clamp(step, 0, kProgressBarMax));
  // The dialog stays loaded between runs: a red end message of an earlier run must not colour this
  // run's progress.
  kit::set_text_colour(kAnalyzeDialog, kAnalyzeText, kProgressBlue);
  kit::put_string(kAnalyzeDialog, kAnalyzeText, load_step_progress_text(step));
  // The run holds the only thread: let the window system map and paint the dialog now (no program
  // event is read), or the user would see an empty frame until the run ends.
  kit::wait_hundredths(0);
}

void show_axial_result_message(model::ProgramState& state, int check_code, int run_status) {
  show_analyze_dialog(state);
  // The earlier lines in state stay above the new message.
  put_message(axial_result_message(check_code, run_status), state.run_message_lines);
}

void show_axial_result_message(model::ProgramState& state, const engine::RunOutcome& outcome,
                               const model::LayerTable& layers) {
  show_analyze_dialog(state);
  put_message(axial_result_message(outcome, layers), state.run_message_lines);
}

void show_lateral_result_message(const model::ProgramState& state, int code, int status) {
  // Unlike the axial show functions, this does not set dialog_state, which is const here.
  kit::dialog_load(kAnalyzeDialog);
  kit::dialog_show(kAnalyzeDialog, kit::ShowMode::semi_modeless);
  put_message(lateral_result_message(code, status), state.run_message_lines);
}

// Puts the value straight into field 1071 without loading or showing the dialog and without
// clamping it, unlike show_load_step_progress.
void set_run_dialog_progress(int value) { kit::put_progress(kAnalyzeDialog, 1071, value); }

}  // namespace borvane::results
