/*
 * Forwards each gui::Services hook the shell overrides to the free function of the same job in the
 * app namespace, handing it the shell itself, so that handlers outside app/ reach application code
 * only through the Services interface.
 */
#include "app/shell.h"

#include "app/command_states.h"
#include "app/project_store.h"
#include "app/result_invalidation.h"

namespace borvane::app {

void Shell::redraw_profile_marking(int layer) { app::redraw_profile_marking(*this, layer); }
void Shell::draw_profile_plain() { app::draw_profile_plain(*this); }
int Shell::run_change_test() { return app::run_change_test(*this); }
bool Shell::save_project_reporting(const std::string& path) { return write_project_reporting(*this, path); }
void Shell::show_write_failure(const std::string& path, const projectfile::FileStatus& status) {
  app::show_write_failure(path, status);
}
void Shell::refresh_command_states() { app::refresh_command_states(*this); }

}  // namespace borvane::app
