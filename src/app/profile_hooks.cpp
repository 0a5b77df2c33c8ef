/*
 * Builds the profile hooks so each entry forwards to the results drawing routines or to kit
 * graphics calls. The drawing and picking entries pass their arguments straight through. The
 * bitmap entries share one handle convention: above 0 while a bitmap exists, -1 otherwise, and
 * every kit call checks it first. Print and copy select the picture, set an area inset by 0.01 on
 * each side, then act on it.
 */
#include "app/profile_hooks.h"

#include "gui/command_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "results/profile_bands.h"
#include "results/profile_picture.h"

namespace borvane::app {
namespace {

// Dialog 0 means the main window's profile pane and the field is ignored, so (0, 5) targets the
// pane; any other dialog names a field within it.
kit::Target picture_target(int dialog, int field) {
  return dialog == 0 ? kit::Target::window(gui::kProfilePane) : kit::Target::field(dialog, field);
}

}  // namespace

ProfileHooks default_profile_hooks() {
  ProfileHooks hooks;
  hooks.draw_profile = [](const model::Project& project, const model::DisplayFlags& flags, int layer) {
    results::draw_profile(project, flags, layer);
  };
  hooks.draw_profile_with_capacity = [](const model::Project& project, const model::Results& results,
                                        const model::DisplayFlags& flags, int layer) {
    results::draw_profile_with_capacity(project, results, flags, layer);
  };
  hooks.find_layer_at_point = [](const model::Project& project, float x, float y) {
    return results::find_layer_at_point(project, x, y);
  };
  // The old bitmap goes first and the handle drops to -1; if creation returns 0 or less it stays
  // -1, so select and show then do nothing.
  hooks.recreate_bitmap = [](int dialog, int field, std::int32_t& handle) {
    if (handle > 0) kit::destroy_bitmap(handle);
    handle = -1;
    const kit::Size size = kit::picture_size(dialog, field);
    const int made = kit::create_bitmap(size.width, size.height);
    if (made > 0) handle = made;
  };
  hooks.destroy_bitmap = [](std::int32_t& handle) {
    if (handle > 0) kit::destroy_bitmap(handle);
    handle = -1;
  };
  hooks.select_bitmap = [](std::int32_t handle) {
    if (handle > 0) kit::select_target(kit::Target::bitmap(handle));
  };
  hooks.show_bitmap = [](std::int32_t handle, int dialog, int field) {
    if (handle > 0) kit::put_bitmap(dialog, field, handle);
  };
  hooks.print_picture = [](int dialog, int field, const std::string& job_title) {
    kit::select_target(picture_target(dialog, field));
    kit::set_area(0.01f, 0.01f, 0.99f, 0.99f);
    kit::print_area(job_title);
  };
  hooks.copy_picture = [](int dialog, int field) {
    kit::select_target(picture_target(dialog, field));
    kit::set_area(0.01f, 0.01f, 0.99f, 0.99f);
    kit::save_area_image("");
  };
  return hooks;
}

}  // namespace borvane::app
