#pragma once

// Fields by their captions: the name a field is announced and found by, the range in force, the focus,
// and numeric fields that show a placeholder text in place of a number.
//
// A field's caption is its accessible name: for an edit field, list or picture the caption label before it
// in its row (a put_string on that label renames the field too) or the resource's "accessible_name"; for a
// button, check box, radio button or group its own text, without mnemonic markers.

#include <optional>
#include <string>

#include "kit/kit.h"

namespace borvane::kit {

// A numeric field shows `text` (e.g. "-") in place of a number: its get answers ReadStatus::unreadable until
// a number is put, or the user types one.
void put_placeholder(int dialog, int field, const std::string& text);
// True when the user typed into the numeric field since the program last put its value or placeholder,
// and the text now differs from what was put: an edit the program has not taken yet. A read of the
// typed value does not end it; the next put does. False for fields of other kinds.
bool typed_since_put(int dialog, int field);
// True while the field shows its placeholder (no number put or typed since).
bool shows_placeholder(int dialog, int field);

// Gives the field the keyboard focus (its window is raised) and selects an edit field's text.
void focus_field(int dialog, int field);

// The field's caption (accessible name); "" for an unknown field.
std::string field_caption(int dialog, int field);

// Whether the loaded dialog has the field (no fault is recorded when it has not).
bool has_field(int dialog, int field);
// Whether the field takes whole numbers only (an integer field).
bool takes_whole_numbers(int dialog, int field);

// The range that checks typed input, each end optional; both absent when the field has none (or a
// min > max that switches the check off).
struct FieldRange {
  std::optional<double> min;
  std::optional<double> max;
  friend bool operator==(const FieldRange&, const FieldRange&) = default;
};
FieldRange field_range(int dialog, int field);

namespace testing {

struct FieldRef {
  int dialog = 0;
  int field = 0;
  friend bool operator==(const FieldRef&, const FieldRef&) = default;
};
// The field that has the keyboard focus; {0, 0} when no field of a loaded dialog has it.
FieldRef focused_field();
// Same as field_caption, for any kind of field.
std::string accessible_name(int dialog, int field);
// The field of the dialog with the lowest id whose accessible name is `name` and that is not hidden,
// caption labels and group boxes aside; 0 when none.
int field_named(int dialog, const std::string& name);

}  // namespace testing
}  // namespace borvane::kit
