// The Run Analysis command as the user runs it, at 50 layers and 300 elements for each settlement
// method: the run core, the progress dialog's load steps, the end message, the command states, the
// save of the project with its results and the profile redraw. The counters split each run into the
// time of the core's arithmetic (core_us) and the time of everything around it (outside_core_us),
// both wall-clock per run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdlib.h>

#include "app/dispatch_tables.h"
#include "app/main_program.h"
#include "app/run_analysis_command.h"
#include "app/shell.h"
#include "engine/axial_run.h"
#include "engine/engine_fixture.h"
#include "gui/command_ids.h"
#include "kit/kit.h"
#include "kit/testing.h"

namespace {

using namespace borvane;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A program with a new project started in a temporary folder, then given the benchmark's project.
struct Program {
  fs::path dir;
  std::unique_ptr<app::Shell> shell;
  double core_seconds = 0.0;  // the core's own arithmetic, summed over the runs

  explicit Program(std::int32_t method) {
    std::string pattern = (fs::temp_directory_path() / "borvane_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    dir = pattern;
    fs::current_path(dir);
    kit::init(kit::Mode::test);
    kit::testing::set_screen_size(kit::Size{1920, 1080});
    kit::testing::set_unscripted_handler([](const kit::testing::Question&) {});
    shell = std::make_unique<app::Shell>();
    shell->services.clock = std::make_shared<model::FixedClock>(model::LocalDate{2026, 3, 5});
    shell->services.start_dialog_delay = 0;
    shell->services.run_core = [this](const model::Project& p, model::Results& r,
                                      const engine::LoadStepProgress& progress) {
      // The progress dialog's load steps run inside the core; their time is not the core's.
      double progress_seconds = 0.0;
      const engine::LoadStepProgress timed_progress = [&](int step) {
        const auto start = Clock::now();
        progress(step);
        progress_seconds += std::chrono::duration<double>(Clock::now() - start).count();
      };
      const auto start = Clock::now();
      const engine::RunOutcome outcome = engine::compute_axial_analysis(p, r, timed_progress);
      core_seconds += std::chrono::duration<double>(Clock::now() - start).count() - progress_seconds;
      return outcome;
    };
    app::start_up(*shell);
    pump();
    kit::testing::click(gui::dlg::kStart, gui::fld::kStartNew);
    pump();
    shell->project = engine::testing::fifty_layer_bored_project(300, method);
  }

  ~Program() {
    shell.reset();
    kit::init(kit::Mode::test);
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    if (!dir.empty()) fs::remove_all(dir, ec);
  }

  void pump() {
    kit::Event e;
    while (kit::testing::try_read_event(e)) app::dispatch_event(*shell, e);
  }

  bool ready() const { return shell != nullptr && shell->project_is_current(); }
};

void BM_RunAnalysisCommand(benchmark::State& state) {
  Program program(static_cast<std::int32_t>(state.range(0)));
  if (!program.ready()) {
    state.SkipWithError("no project to run");
    return;
  }
  app::run_axial_analysis(*program.shell);
  if (program.shell->state.result_commands_enabled != 1) {
    state.SkipWithError("the benchmark project does not pass the input check");
    return;
  }
  program.core_seconds = 0.0;
  double command_seconds = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    app::run_axial_analysis(*program.shell);
    program.pump();
    command_seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["core_us"] = 1e6 * program.core_seconds / runs;
  state.counters["outside_core_us"] = 1e6 * (command_seconds - program.core_seconds) / runs;
}
BENCHMARK(BM_RunAnalysisCommand)
    ->ArgName("method")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
