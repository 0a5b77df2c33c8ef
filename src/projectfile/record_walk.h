#pragma once

#include <cstdint>

// The field interface shared by the codecs of the project file and its text twin. Each record's
// field order is stated once per format, as a function template that hands every field to a
// walker: a field (an integer or a real), a checked count with its limits, or a fixed-width text,
// each with its label. The writer, the reader, the count check and the unsaved-changes comparison
// are walkers, so none of them lists the fields again. Internal to this folder.
namespace borvane::projectfile::walk {

// A field's label: how messages name it, and its item code in the unsaved-changes comparison
// (model::ProjectFileCheck; 0 for a field that is never compared).
struct Item {
  const char* what;
  std::int32_t check = 0;
  // A layer parameter: compared with an absolute tolerance near zero instead of the relative one.
  bool parameter = false;
};

// The inclusive range a count or a node number must lie in.
struct Limits {
  int low;
  int high;
  bool holds(std::int64_t v) const { return v >= low && v <= high; }
};

}  // namespace borvane::projectfile::walk
