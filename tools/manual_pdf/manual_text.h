#pragma once

// The manual's program values. In the chapters' text:
//   {{value:KEY}}            the program's value of KEY (a number that tools/manual_values writes);
//   {{check:KEY=HAND}}       the program's value rounded to the decimals HAND shows, which must equal HAND
//                            (the hand calculation written in the text);
//   {{range:VIEW/FIELD}}     the range the program's field FIELD takes, as the dialog is in VIEW
//                            ("30 to 200", "at least 0.0001", "at most 60", "any");
//   {{default:VIEW/FIELD}}   what the field shows in VIEW (for a new project, or the tool at its opening);
//   {{caption:VIEW/FIELD}}   the field's caption;
//   {{message:VIEW/FIELD}}   the message that refuses a value the field does not take.
// The field texts come from the program's dialogs (tools/manual_pdf/manual_fields.h). Plain C++: tested
// without Qt.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace borvane::manual {

// "KEY VALUE" lines, as tools/manual_values writes them. Lines that are empty or start with '#' are
// skipped; any other malformed line is an error.
bool parse_values(const std::string& text, std::map<std::string, double>& values, std::string& why);

// value rounded to the number of decimals that `shown` has after its point (none: to an integer),
// printed in the same way ("-0" shown as "0").
std::string rounded_like(double value, const std::string& shown);

// The field placeholders of `text`, each as its body ("range:options.fleming/1326"), whatever their
// form's validity.
std::set<std::string> field_references(const std::string& text);

// A field reference's parts: kind ("range", "default", "caption" or "message"), view and field id.
struct FieldReference {
  std::string kind;
  std::string view;
  int field = 0;
};
// False when `body` is no field placeholder of a known kind with a view and a numeric field id.
bool parse_field_reference(const std::string& body, FieldReference& out);

// Replaces every placeholder of `text`: numbers from `values`, field texts from `fields` (by placeholder
// body). Each unknown key, malformed placeholder and check whose rounded program value differs from its
// hand value adds one line to `problems` (naming `source`); the placeholder is then left as it stands.
std::string expand_placeholders(const std::string& text, const std::map<std::string, double>& values,
                                const std::map<std::string, std::string>& fields, const std::string& source,
                                std::vector<std::string>& problems);

// What the program says typed by hand: in a Markdown table, a cell of a column headed "Field" without a
// {{caption:}}, or a digit outside placeholders in a column headed "Range", "Default" or "Limit"; and a
// refusal message ("needs a number", "needs a whole number") outside a {{message:}}. One line in
// `problems` (naming `source` and the line number) for each.
void find_hand_typed(const std::string& text, const std::string& source, std::vector<std::string>& problems);

}  // namespace borvane::manual
