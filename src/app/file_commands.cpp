#include "app/file_commands.h"

#include <filesystem>
#include <system_error>

#include "app/project_paths.h"
#include "app/project_store.h"
#include "app/recent_files_menu.h"
#include "app/result_invalidation.h"
#include "app/workspace.h"
#include "input/input_commands.h"
#include "input/pile_page.h"
#include "kit/kit.h"
#include "projectfile/project_paths.h"

namespace borvane::app {
namespace {

bool file_exists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// After a project was read from path: the workspace, Save and Save As, the title.
void set_up_opened_project(Shell& shell, const std::string& path) {
  shell.state.file_names.file_path = path;
  std::string workspace_path = path;
  init_project_workspace(shell, kOpenMode, workspace_path);
  kit::select_window(kMainWindow);
  kit::set_window_title(kMainWindow, project_window_title(path));
}

}  // namespace

bool confirm_leaving_project(Shell& shell) {
  if (!project_is_current(shell)) return true;
  // An input typed or chosen in the input panel and not yet applied is an unsaved edit too.
  const bool typed = input::pile_page_has_unapplied_edits(shell.project);
  int code = compare_with_stored_project(shell);
  if (code <= 0 && !typed) return true;
  const kit::Answer answer = kit::message_box("Do you want to save the changes to the input file?",
                                              "Saving File Confirm", kit::Buttons::yes_no_cancel,
                                              kit::Icon::question, 1);
  if (answer == kit::Answer::no) return true;
  if (answer != kit::Answer::yes) return false;
  if (typed) {
    // Saved as Apply would store them; a refused number has shown its message and keeps the focus,
    // and the project stays.
    if (!input::apply_pile_panel(shell)) return false;
    code = compare_with_stored_project(shell);
    if (code <= 0) return true;  // typed back to what the file holds: nothing to save
  }
  // The results no longer belong to the model: they are not stored, and their commands go grey.
  shell.state.results_state = 0;
  invalidate_results(shell, code);
  // Written as Save writes it, the text twin with the project file, so that the twin beside it never
  // describes another project.
  if (!save_current_pair_reporting(shell)) return false;
  record_most_recent(shell, shell.state.file_names.file_path);
  return true;
}

void start_new_project(Shell& shell) {
  std::string path = shell.state.file_names.file_path;
  if (!init_project_workspace(shell, kNewProjectMode, path)) return;
  kit::dialog_hide(dlg::kStart);
}

void start_open_project(Shell& shell) {
  const auto chosen = kit::open_file_dialog("Load Input File for Analysis", kProjectFilter);
  if (!chosen || !file_exists(*chosen)) return;
  if (!read_project_reporting(shell, *chosen)) return;
  set_up_opened_project(shell, *chosen);
  kit::dialog_hide(dlg::kStart);
  show_status_path(shell, *chosen);
}

void new_command(Shell& shell) {
  if (!confirm_leaving_project(shell)) return;
  kit::select_window(kMainWindow);
  shell.state.dialog_state = model::DialogState::kStart;
  kit::dialog_load(dlg::kStart);
  kit::wait_hundredths(5);
  kit::dialog_show(dlg::kStart, kit::ShowMode::semi_modeless);
}

void open_command(Shell& shell) {
  if (!confirm_leaving_project(shell)) return;
  const auto chosen = kit::open_file_dialog("Input File for Axial Load Analysis", kProjectFilter);
  if (!chosen || !file_exists(*chosen)) return;
  kit::select_window(kMainWindow);
  // Read first: a file that does not read leaves the current project and its workspace as they are.
  if (!read_project_reporting(shell, *chosen)) return;
  set_up_opened_project(shell, *chosen);
  show_status_path(shell, *chosen);
}

void recent_file_command(Shell& shell, int k) {
  if (k < 1 || k > model::kRecentFiles) return;
  const std::string path = shell.state.recent_files.paths[static_cast<std::size_t>(k - 1)];
  if (!file_exists(path)) return;
  if (!confirm_leaving_project(shell)) return;
  kit::select_window(kMainWindow);
  if (!read_project_reporting(shell, path)) return;
  set_up_opened_project(shell, path);
  record_most_recent(shell, path);
}

void save_command(Shell& shell) {
  if (!project_is_current(shell)) return;
  const std::string path = shell.state.file_names.file_path;
  const int code = run_change_test(shell);
  // Results computed for the stored input are not written with a changed model.
  if (code > 0) shell.state.results_state = 0;
  // Both files or neither: a failure has been reported and leaves title, status and list alone.
  if (!save_current_pair_reporting(shell)) return;
  kit::select_window(kMainWindow);
  kit::set_window_title(kMainWindow, project_window_title(path));
  show_status_path(shell, path);
  record_most_recent(shell, path);
}

void save_as_command(Shell& shell) {
  if (!project_is_current(shell)) return;
  const auto chosen = kit::save_file_dialog("Save Input File for Analysis", kProjectFilter, "BVN");
  if (chosen) {
    // The results go with the file only while the model still equals the file they were stored with.
    const int code = run_change_test(shell);
    if (code > 0) shell.state.results_state = 0;
    const std::string path = save_as_path(*chosen);
    const std::string twin = projectfile::twin_path(path);
    // A failed save has been reported; names, title and the recent list stay as they were.
    if (!save_pair_reporting(shell, path, twin)) return;
    auto& names = shell.state.file_names;
    const projectfile::PathParts parts = projectfile::split_project_path(path);
    names.file_path = path;
    names.directory = parts.directory;
    names.file_name = parts.file_name;
    names.data_file_path = twin;
    kit::select_window(kMainWindow);
    kit::set_window_title(kMainWindow, project_window_title(path));
  }
  // Confirmed and written, or cancelled: the current path becomes the most recent.
  record_most_recent(shell, shell.state.file_names.file_path);
}

void print_command(Shell& shell) {
  if (!project_is_current(shell)) return;
  if (!kit::ask_print_options()) return;
  kit::select_window(kProfilePane);
  shell.services.profile.print_picture(0, 0, "Borvane Ground Profile");
}

void copy_graph_command(Shell& shell) {
  if (!project_is_current(shell)) return;
  kit::dialog_load(dlg::kCopying);
  kit::dialog_show(dlg::kCopying, kit::ShowMode::semi_modeless);
  kit::wait_hundredths(30);
  kit::dialog_hide(dlg::kCopying);
  kit::select_window(kProfilePane);
  shell.services.profile.copy_picture(0, 0);
}

void user_manual_command(Shell&) {
  // The manual ships beside the executable; a stored installation folder takes precedence. Looking in
  // the current folder (wherever the user last opened a file) would find it only by chance.
  const auto install_dir = kit::settings_get(kit::SettingsScope::system, "InstallDir");
  const std::string path = user_manual_path(install_dir, kit::program_folder());
  // A missing manual and one that no viewer takes ask different things of the user: say which, with the path.
  if (!file_exists(path)) {
    kit::message_box("The user manual was not found.\n\nIt was looked for at:\n" + path, "User Manual",
                     kit::Buttons::ok, kit::Icon::information, 1);
    return;
  }
  if (kit::open_document(path)) return;
  kit::message_box("The user manual is there, but no program to show PDF files is set up on this computer.\n\n"
                   "Open it with a PDF viewer:\n" + path,
                   "User Manual", kit::Buttons::ok, kit::Icon::information, 1);
}

void online_resources_command(Shell&) {
  // No web address of the maker is known to the program, so there is no page to open.
  kit::message_box("The maker's web address is not known here, so Borvane has no web page to open.\n\n"
                   "Help > User Manual describes the program, its methods and their sources.",
                   "Online Resources", kit::Buttons::ok, kit::Icon::information, 1);
}

void exit_command(Shell& shell) {
  if (!confirm_leaving_project(shell)) return;
  auto& b = shell.state.plot_bitmaps;
  shell.services.profile.destroy_bitmap(b.profile_bitmap);
  shell.services.profile.destroy_bitmap(b.tz_plot_bitmap);
  shell.services.profile.destroy_bitmap(b.pile_length_sketch_bitmap);
  kit::close_all_windows();
  kit::end_program(0);
}

}  // namespace borvane::app
