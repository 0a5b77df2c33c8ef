#pragma once

// The reading rule of the input dialogs: a reader reads every numeric field it stores before it changes
// the model, and typing that is not a number in range is never stored.
//
//   FieldReader r(124, "Analysis Input", mode);
//   const auto length = r.read_double(1084);
//   ...
//   if (!r.accept()) return false;  // StoreMode::refuse with a refused field: nothing may be stored
//   store(length, project.pile.length);
//
// A field that reads unreadable or out_of_range is refused: one message names the first such field by its
// caption and the range in force, and the focus goes to it. Under StoreMode::refuse nothing is stored;
// under StoreMode::keep the readable fields are stored and each refused one keeps the model's value. A
// field that shows the kit's placeholder ("-") is skipped: nothing is read from it and nothing refused.

#include <optional>
#include <string>

namespace borvane::input {

enum class StoreMode {
  refuse,  // Apply and OK: a refused field stops the store, the dialog stays
  keep,    // close boxes and pages left: store what reads, keep the model's value of the rest
};

class FieldReader {
 public:
  // caption: the message box caption (the dialog's caption).
  FieldReader(int dialog, std::string caption, StoreMode mode);

  std::optional<double> read_double(int field);
  std::optional<int> read_integer(int field);
  // Refuses a field that read as a number but breaks a rule between fields; `rule` is the message
  // (the caller keeps the model's values the rule concerns). Only the reader's first refusal is shown.
  void refuse(int field, std::string rule);

  // Called once after every field has been read. Shows the message when a field was refused. Returns
  // whether the reader may store: false only under StoreMode::refuse with a refused field.
  [[nodiscard]] bool accept();

  bool refused() const { return first_refused_ != 0; }

 private:
  template <class T>
  std::optional<T> take(int field, T value, bool ok);

  int dialog_;
  std::string caption_;
  StoreMode mode_;
  int first_refused_ = 0;
  std::string rule_;  // the message of a refusal by rule, empty for one by range
};

// Stores a value that was read; leaves the target as it is for a field refused or skipped.
template <class T, class U>
void store(const std::optional<T>& value, U& target) {
  if (value) target = static_cast<U>(*value);
}

// The refusal text for a field: "\"<caption>\" needs a number from <min> to <max>." (or "of at least
// <min>.", "of at most <max>.", or just "a number."), by the range given; "a whole number" for a field
// that takes whole numbers only.
std::string refusal_text(const std::string& caption, std::optional<double> min, std::optional<double> max,
                         bool whole = false);
// The refusal text of a field of a loaded dialog, by its caption, the range in force and its kind.
std::string refusal_text_of(int dialog, int field);

// A number as the user would type it and the messages state it: plain decimals, no exponent below 10^15,
// no trailing zeros (0.00000001, 0.1, 10000).
std::string number_as_typed(double v);

}  // namespace borvane::input
