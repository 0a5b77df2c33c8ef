/*
 * Carries out the reading rule for numeric dialog fields. FieldReader reads each field through the
 * kit and skips any field that shows the placeholder. It records only the first field refused,
 * whether for unreadable input or through refuse(). accept() then reports that one field in a
 * message box and decides, by StoreMode, whether the caller may store. The free functions build
 * the refusal text from a field's caption, its range and whether it takes whole numbers.
 */
#include "input/field_reading.h"

#include <charconv>
#include <cmath>

#include "kit/field_access.h"
#include "kit/kit.h"

namespace borvane::input {

std::string number_as_typed(double v) {
  char buf[400];
  // Below 1e15 the fixed format without a precision gives the shortest decimal that reads back
  // exactly, so 0.1 prints as "0.1". Larger magnitudes use the shortest form, which may carry an
  // exponent. A conversion error yields "?".
  const bool plain = std::fabs(v) < 1e15;
  const auto r = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                       : std::to_chars(buf, buf + sizeof buf, v);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("?");
}

std::string refusal_text(const std::string& caption, std::optional<double> min, std::optional<double> max,
                         bool whole) {
  std::string text = "\"" + caption + (whole ? "\" needs a whole number" : "\" needs a number");
  // For example, caption "Length" with min 0 and max 100 gives "\"Length\" needs a number from 0
  // to 100."
  if (min && max) text += " from " + number_as_typed(*min) + " to " + number_as_typed(*max);
  else if (min) text += " of at least " + number_as_typed(*min);
  else if (max) text += " of at most " + number_as_typed(*max);
  return text + ".";
}

std::string refusal_text_of(int dialog, int field) {
  const kit::FieldRange range = kit::field_range(dialog, field);
  return refusal_text(kit::field_caption(dialog, field), range.min, range.max,
                      kit::takes_whole_numbers(dialog, field));
}

FieldReader::FieldReader(int dialog, std::string caption, StoreMode mode)
    : dialog_(dialog), caption_(std::move(caption)), mode_(mode) {}

template <class T>
std::optional<T> FieldReader::take(int field, T value, bool ok) {
  if (ok) return value;
  // Zero means that no field has been refused yet. Only the first refused field is kept, so the
  // message and the focus go to the earliest bad field.
  if (first_refused_ == 0) first_refused_ = field;
  return std::nullopt;
}

std::optional<double> FieldReader::read_double(int field) {
  if (kit::shows_placeholder(dialog_, field)) return std::nullopt;
  const auto r = kit::get_double(dialog_, field);
  return take(field, r.value, r.ok());
}

std::optional<int> FieldReader::read_integer(int field) {
  if (kit::shows_placeholder(dialog_, field)) return std::nullopt;
  const auto r = kit::get_integer(dialog_, field);
  return take(field, r.value, r.ok());
}

void FieldReader::refuse(int field, std::string rule) {
  // A rule refusal is dropped when a range refusal already happened, so rule_ stays empty and the
  // range text is built instead.
  if (first_refused_ != 0) return;
  first_refused_ = field;
  rule_ = std::move(rule);
}

bool FieldReader::accept() {
  if (first_refused_ == 0) return true;
  // A rule's text is used as it stands. A range refusal's text is rebuilt from the field's caption
  // and the range the kit reports.
  std::string text = !rule_.empty() ? rule_ : refusal_text_of(dialog_, first_refused_);
  if (mode_ == StoreMode::keep) text += " The previous value is kept.";
  kit::focus_field(dialog_, first_refused_);
  kit::message_box(text, caption_, kit::Buttons::ok, kit::Icon::stop);
  kit::focus_field(dialog_, first_refused_);  // back from the message box
  // Under keep the result is true even after the message, so the caller still stores the fields
  // that read.
  return mode_ == StoreMode::keep;
}

}  // namespace borvane::input
