#pragma once

// Status of the engine's routines that can refuse their input (section, weight and capacity
// routines). Everything else in the engine returns its result with a run status code of the model.
namespace borvane::engine {

enum class Status {
  kOk = 0,
  kUnknownSectionType = 1,  // section type outside 1..6
  kBadElementCount = 2,     // N outside 1..300, or an output shorter than N + 1
  kNoLayers = 3,            // a layer table without layers
};

}  // namespace borvane::engine
