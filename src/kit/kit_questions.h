#pragma once

// Questions of the kit: message boxes, the colour chooser, file dialogs and the print options. Part of the kit (kit/kit.h);
// the conventions there apply: ids, texts, unknown ids.

#include <optional>
#include <string>

#include "kit/kit_program.h"

namespace borvane::kit {

// ---------------------------------------------------------------------------------------------------------
// Questions

enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel, retry_cancel };
enum class Icon { none, information, question, stop };
enum class Answer { ok, cancel, yes, no, retry };

// default_button: 1-based position among the buttons.
Answer message_box(const std::string& text, const std::string& caption, Buttons buttons = Buttons::ok,
                   Icon icon = Icon::none, int default_button = 1);
std::optional<Rgb> choose_colour(const std::string& title, Rgb initial);
// Filter "Name|*.EXT|" (several pairs allowed); extensions match either letter case. Only existing files.
// A confirmed choice makes the chosen file's folder the current directory.
std::optional<std::string> open_file_dialog(const std::string& title, const std::string& filter);
// Adds the default suffix (e.g. "BVN") when the name has none; asks before overwriting.
std::optional<std::string> save_file_dialog(const std::string& title, const std::string& filter,
                                            const std::string& suffix);
// The print-options dialog; true when the user confirms (the run's printer is then set up).
bool ask_print_options();

}  // namespace borvane::kit
