/*
 * The change test and the profile redraws. run_change_test compares the model with its stored file
 * and hands the code to invalidate_results, which greys the result commands, clears
 * result_commands_enabled and draws the plain profile. The redraws choose curves or a plain
 * drawing by that flag at draw time.
 */
#include "app/result_invalidation.h"

#include "app/command_states.h"
#include "app/project_store.h"
#include "kit/kit.h"
#include "model/profile_normalisation.h"

namespace borvane::app {

int run_change_test(Shell& shell) {
  // With no project there is no file to compare, so 0 is returned and nothing is greyed.
  if (!project_is_current(shell)) return 0;
  const int code = compare_with_stored_project(shell);
  invalidate_results(shell, code);
  return code;
}

void invalidate_results(Shell& shell, int code) {
  if (code <= 0) return;
  kit::select_window(kMainWindow);
  shell.result_commands.apply(all_result_commands_grey());
  refresh_command_states(shell);
  shell.state.result_commands_enabled = 0;
  draw_profile_plain(shell);
}

void redraw_profile_marking(Shell& shell, int layer) {
  // The picture's write-backs into the model come first, as a step of their own.
  model::normalise_for_profile(shell.project, shell.state.display_flags);
  kit::select_window(kProfilePane);
  // A non-zero flag means results belong to this model, so the capacity curves are drawn with the
  // marked layer.
  if (shell.state.result_commands_enabled != 0) {
    shell.services.profile.draw_profile_with_capacity(shell.project, *shell.results,
                                                      shell.state.display_flags, layer);
  } else {
    shell.services.profile.draw_profile(shell.project, shell.state.display_flags, layer);
  }
}

void redraw_profile(Shell& shell) { redraw_profile_marking(shell, 0); }

void draw_profile_plain(Shell& shell) {
  model::normalise_for_profile(shell.project, shell.state.display_flags);
  kit::select_window(kProfilePane);
  shell.services.profile.draw_profile(shell.project, shell.state.display_flags, 0);
}

}  // namespace borvane::app
