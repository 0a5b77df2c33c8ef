#include "app/main_program.h"

#include "app/command_states.h"
#include "app/dispatch_tables.h"
#include "app/workspace.h"
#include "model/program_state.h"

namespace borvane::app {

void start_up(Shell& shell) {
  model::init_program_state(shell.state);
  shell.state.result_commands_enabled = 0;

  const kit::Size screen = kit::screen_size();
  kit::MainWindowSpec spec;
  spec.size = {screen.width * 8 / 10, screen.height * 8 / 10};
  spec.menu = 30001;
  spec.toolbar = 30101;
  spec.background = kit::Rgb{239, 239, 239};
  spec.title = "Analysis for Rock Socket under Axial Loading";
  kit::open_main_window(spec);

  kit::dialog_load(dlg::kStart);
  kit::wait_hundredths(shell.services.start_dialog_delay);
  kit::dialog_show(dlg::kStart, kit::ShowMode::semi_modeless);

  // Run Analysis and Save wait for a project: the all-zero model cannot be analysed or saved. No
  // results exist before a project: their views would show an empty model's zeros.
  refresh_command_states(shell);

  kit::enable_event_types({kit::kFieldChanged, kit::kTabChanged, kit::kDoubleClick}, true);
}

int run_event_loop(Shell& shell) {
  kit::Event event;
  while (kit::read_event(event)) dispatch_event(shell, event);
  return kit::exit_status();
}

int run_main_program() { return run_main_program(MainProgramOptions{}); }

int run_main_program(const MainProgramOptions& options) {
  if (!kit::init(options.kit_mode)) return 1;
  // The one instance of the project, its results and the program state.
  auto shell = std::make_unique<Shell>();
  if (options.configure_services) options.configure_services(shell->services);
  start_up(*shell);
  if (options.before_event_loop) options.before_event_loop(*shell);
  return run_event_loop(*shell);
}

}  // namespace borvane::app
