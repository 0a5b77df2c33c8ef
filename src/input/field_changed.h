#pragma once

// The field-changed dispatcher: a radio button, check box, list or drop list the user changed.
//
// One table of rows {field, dialog, action}: an event is dispatched by its dialog and field together
// (field ids repeat across dialogs). A field not in the table, or outside 1005..1368, does nothing.

#include <span>

#include "gui/services.h"
#include "model/event_message.h"

namespace borvane::input {

struct FieldChangeRow {
  int field;
  int dialog;
  gui::Action action;
  const char* name;  // what the row runs, for tests and traces
};

std::span<const FieldChangeRow> field_change_table();
const FieldChangeRow* find_field_change(int dialog, int field);

// message.window_id is the dialog, message.value2 the field.
void handle_field_change(const model::EventMessage& message, gui::Services& services);

}  // namespace borvane::input
