#pragma once

// The manual's program numbers: "{{value:KEY}}" becomes the program's value of KEY, and
// "{{check:KEY=HAND}}" the program's value rounded to the decimals HAND shows, which must equal HAND
// (the hand calculation written in the text). Plain C++: tested without Qt.

#include <map>
#include <string>
#include <vector>

namespace borvane::manual {

// "KEY VALUE" lines, as tools/manual_values writes them. Lines that are empty or start with '#' are
// skipped; any other malformed line is an error.
bool parse_values(const std::string& text, std::map<std::string, double>& values, std::string& why);

// value rounded to the number of decimals that `shown` has after its point (none: to an integer),
// printed in the same way ("-0" shown as "0").
std::string rounded_like(double value, const std::string& shown);

// Replaces every placeholder of `text`. Each unknown key, malformed placeholder and check whose rounded
// program value differs from its hand value adds one line to `problems` (naming `source`); the
// placeholder is then left as it stands.
std::string expand_numbers(const std::string& text, const std::map<std::string, double>& values,
                           const std::string& source, std::vector<std::string>& problems);

}  // namespace borvane::manual
