#pragma once

#include <cstdint>

namespace borvane::model {

// The kit's event record, filled by the kit's event reader and handed whole to the handlers.
struct EventMessage {
  std::int32_t window_id = 0;  // 0 main window, 2 the profile pane, a dialog id for dialog events
  std::int32_t value1 = 0;     // command id of a menu/toolbar event; button id of a push button (2 = close box)
  std::int32_t value2 = 0;     // field id of a field change; newly selected tab of a tab change
  std::int32_t value3 = 0;     // spare, kept for the kit's own use
  std::int32_t value4 = 0;     // picture field of a repaint or resize event (0 for a window)
  float graphics_x = 0.0f;     // pointer position in the plot units of the last drawing of that window
  float graphics_y = 0.0f;
};

}  // namespace borvane::model
