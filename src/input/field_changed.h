#pragma once

// The field-changed dispatcher: a radio button, check box, list or drop list the user changed.

#include "model/event_message.h"
#include "model/program_state.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::input {

void handle_field_change(const model::EventMessage& message, model::Project& project,
                         model::ProgramState& state, const model::Results& results);

}  // namespace borvane::input
