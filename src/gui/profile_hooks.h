#pragma once

// The drawing operations the handlers need from the profile picture and the kit graphics, as replaceable
// functions. The application wires them to the real routines (app/profile_hooks.h); tests may record
// calls instead.

#include <cstdint>
#include <functional>
#include <string>

#include "model/program_state.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::gui {

struct ProfileHooks {
  // The profile in the profile pane without resistance curves, `layer` marked (0 none). The caller has
  // run model::normalise_for_profile.
  std::function<void(const model::Project&, const model::DisplayFlags&, int layer)> draw_profile;
  // The same with the resistance curves of the results.
  std::function<void(const model::Project&, const model::Results&, const model::DisplayFlags&, int layer)>
      draw_profile_with_capacity;
  // The layer (1-based) whose band holds the point in the profile's plot units, 0 when none.
  std::function<int(const model::Project&, float x, float y)> find_layer_at_point;
  // Re-creates the bitmap of a dialog's picture field at the field's size (destroying a positive
  // handle first) and stores the new handle (-1 when none could be made).
  std::function<void(int dialog, int field, std::int32_t& handle)> recreate_bitmap;
  // Destroys a positive handle and sets it to -1.
  std::function<void(std::int32_t& handle)> destroy_bitmap;
  // Makes the bitmap the graphics target.
  std::function<void(std::int32_t handle)> select_bitmap;
  // Copies a bitmap into a picture field.
  std::function<void(std::int32_t handle, int dialog, int field)> show_bitmap;
  // Prints the area (0.01..0.99 of the target) of the profile pane (dialog 0, field 0) or of a dialog's
  // picture field, after the user confirmed the print options.
  std::function<void(int dialog, int field, const std::string& job_title)> print_picture;
  // Puts the same area on the clipboard as a bitmap.
  std::function<void(int dialog, int field)> copy_picture;
};

}  // namespace borvane::gui
