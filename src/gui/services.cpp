/*
 * Loads then shows a dialog semi-modeless, or hides one; the hide handler ignores its Services
 * argument.
 */
#include "gui/services.h"

#include "kit/kit.h"

namespace borvane::gui {

void show_dialog(int dialog) {
  kit::dialog_load(dialog);
  kit::dialog_show(dialog, kit::ShowMode::semi_modeless);
}

void hide_dialog_handler(Services&, int dialog) { kit::dialog_hide(dialog); }

}  // namespace borvane::gui
