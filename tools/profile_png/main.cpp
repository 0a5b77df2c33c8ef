// Review tool (not installed): writes PNGs of the default project's profile picture, plain and with a
// fixture of resistance curves, at the size of the profile bitmap (800 x 481 dialog units), into the
// folder named by its argument.
//
//   profile_png OUTPUT_FOLDER

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/new_project.h"
#include "model/program_state.h"
#include "model/profile_normalisation.h"
#include "results/profile_picture.h"

namespace {

using namespace borvane;

// 800 x 481 dialog units at 1.5 and 1.625 pixels per unit.
constexpr int kWidth = 1200;
constexpr int kHeight = 782;

std::unique_ptr<model::Results> curve_fixture() {
  auto r = std::make_unique<model::Results>();
  r->capacity.analysed_pile_length = 10.0;
  for (int j = 1; j <= 101; ++j) {
    const double z = (j - 1) * 0.1;
    r->capacity.total_shaft_resistance[j - 1] = z < 5.0 ? 100.0 * z : 500.0 + 250.0 * (z - 5.0);
    r->capacity.end_bearing_resistance[j - 1] = z < 5.0 ? 160.0 * z : 1500.0 + 100.0 * (z - 5.0);
  }
  return r;
}

bool write(const kit::Target& target, const std::string& path) {
  if (!kit::graphics_testing::save_target_png(target, path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: profile_png OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!kit::init(kit::Mode::test, argc, argv)) {
    std::fprintf(stderr, "the kit cannot start\n");
    return 1;
  }
  model::Project project;
  std::int32_t results_state = 0;
  model::init_new_project_defaults(project, results_state, model::SystemClock());
  model::DisplayFlags flags;
  flags.set_all(1);
  model::normalise_for_profile(project, flags);

  const int handle = kit::create_bitmap(kWidth, kHeight);
  const kit::Target target = kit::Target::bitmap(handle);
  bool ok = true;

  results::draw_profile(project, flags, 0, target);
  ok = write(target, folder + "/profile_plain.png") && ok;

  results::draw_profile(project, flags, 2, target);
  ok = write(target, folder + "/profile_layer2_marked.png") && ok;

  const auto results = curve_fixture();
  results::draw_profile_with_capacity(project, *results, flags, 0, target);
  ok = write(target, folder + "/profile_curves.png") && ok;

  kit::destroy_bitmap(handle);
  return ok ? 0 : 1;
}
