/*
 * Handles the manual's Markdown text without the GUI. parse_values reads the KEY VALUE file, and
 * field_references collects field placeholder bodies for manual_fields to answer. find_hand_typed
 * flags table cells and lines that state captions, numbers or refusal messages without
 * placeholders. expand_placeholders replaces each {{...}} with a program value, a checked rounded
 * value or a field text. Every pass finds placeholders through replace_placeholders, so all of
 * them agree on what a placeholder is, and errors go to the caller's problems vector while faulty
 * placeholders stay in place.
 */
#include "manual_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

namespace borvane::manual {

namespace {

// Only lower-case letters, digits, '_' and '.' are allowed: "options.fleming" passes, while
// "Options" and "a/b" fail. Used for both value keys and view names.
bool valid_key(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.')) return false;
  return true;
}

// Counts the characters after the first point: "12.340" gives 3 and "12" gives 0.
int decimals_of(const std::string& shown) {
  const auto point = shown.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
}

// An optional leading minus, digits and at most one point, with at least one digit: "-.5" and "3."
// pass; "-", ".", "+1" and "1e3" fail. This guards the std::stod in the check placeholder.
bool is_number_text(const std::string& s) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  bool digit = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      digit = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// The kinds that field_references collects and parse_field_reference accepts; value: and check:
// are not among them.
constexpr const char* kFieldKinds[] = {"range", "default", "caption", "message"};

bool is_field_kind(const std::string& kind) {
  return std::find(std::begin(kFieldKinds), std::end(kFieldKinds), kind) != std::end(kFieldKinds);
}

// The text with each placeholder "{{BODY}}" replaced by with(BODY, "{{BODY}}"); an unclosed "{{" and what
// follows it stay as they are.
std::string replace_placeholders(
    const std::string& text, const std::function<std::string(const std::string&, const std::string&)>& with) {
  // Each "}}" is the first one after its "{{", so "{{a{{b}}" yields the body "a{{b". Text after
  // the last complete placeholder, including any unclosed "{{", is appended unchanged.
  std::string out;
  std::size_t at = 0;
  while (true) {
    const auto open = text.find("{{", at);
    const auto close = open == std::string::npos ? std::string::npos : text.find("}}", open);
    if (close == std::string::npos) break;
    out += text.substr(at, open - at);
    out += with(text.substr(open + 2, close - open - 2), text.substr(open, close + 2 - open));
    at = close + 2;
  }
  return out + text.substr(at);
}

// The text with every placeholder taken out.
std::string without_placeholders(const std::string& text) {
  return replace_placeholders(text, [](const std::string&, const std::string&) { return std::string(); });
}

// Strips both spaces and tabs; an all-blank line gives an empty string.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A table row's cells: the text between its bars, the outer bars dropped.
std::vector<std::string> table_cells(const std::string& line) {
  // "| a | b |" gives {"a", "b"}; "a||b" keeps an empty middle cell, and a row with no inner bar
  // gives a single cell.
  std::string row = trimmed(line);
  if (!row.empty() && row.front() == '|') row.erase(0, 1);
  if (!row.empty() && row.back() == '|') row.pop_back();
  std::vector<std::string> cells;
  std::size_t at = 0;
  while (true) {
    const auto bar = row.find('|', at);
    cells.push_back(trimmed(row.substr(at, bar == std::string::npos ? std::string::npos : bar - at)));
    if (bar == std::string::npos) break;
    at = bar + 1;
  }
  return cells;
}

bool is_table_line(const std::string& line) {
  const std::string t = trimmed(line);
  return !t.empty() && t.front() == '|';
}

// "|---|:--:|" and the like.
bool is_separator_line(const std::string& line) {
  // Needs a leading bar, at least one dash, and nothing but bars, dashes, colons and blanks, so
  // "|:--:|" qualifies and a header row of words does not.
  const std::string t = trimmed(line);
  return is_table_line(t) && t.find('-') != std::string::npos &&
         t.find_first_not_of("|-: \t") == std::string::npos;
}

}  // namespace

bool parse_values(const std::string& text, std::map<std::string, double>& values, std::string& why) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counts every line, skipped ones included, so the line number in an error matches the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    double v = 0.0;
    char extra = 0;
    // The value must be the only token after the first space: in "x 1 2" sscanf also reads the '2'
    // and returns 2, so the line fails. Trailing blanks still return 1. Parsed nan and inf are
    // refused by isfinite.
    if (blank == std::string::npos || !valid_key(key) ||
        std::sscanf(line.c_str() + blank + 1, "%lf %c", &v, &extra) != 1 || !std::isfinite(v)) {
      why = "line " + std::to_string(number) + " is not \"KEY VALUE\" with a finite value: " + line;
      return false;
    }
    // A repeated key keeps its last value.
    values[key] = v;
  }
  return true;
}

std::string rounded_like(double value, const std::string& shown) {
  char buf[64];
  // The value is rounded by printf: 3.14159 shown as "3.14" gives "3.14", and -0.004 shown as
  // "0.00" prints "-0.00", which the next step turns into "0.00".
  std::snprintf(buf, sizeof buf, "%.*f", decimals_of(shown), value);
  std::string s = buf;
  // A value that rounds to zero is shown without its sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

bool parse_field_reference(const std::string& body, FieldReference& out) {
  const auto colon = body.find(':');
  // The last '/' splits the view from the field, so "range:pile" fails for lack of a slash.
  const auto slash = body.rfind('/');
  if (colon == std::string::npos || slash == std::string::npos || slash < colon) return false;
  const std::string kind = body.substr(0, colon);
  if (!is_field_kind(kind)) return false;
  const std::string view = body.substr(colon + 1, slash - colon - 1);
  const std::string field = body.substr(slash + 1);
  // One to six digits keep std::stoi within int range; "range:pile/1084" gives {range, pile,
  // 1084}.
  if (!valid_key(view) || field.empty() || field.size() > 6 ||
      field.find_first_not_of("0123456789") != std::string::npos)
    return false;
  out = {kind, view, std::stoi(field)};
  return true;
}

std::set<std::string> field_references(const std::string& text) {
  std::set<std::string> out;
  (void)replace_placeholders(text, [&out](const std::string& body, const std::string& whole) {
    const auto colon = body.find(':');
    if (colon != std::string::npos && is_field_kind(body.substr(0, colon))) out.insert(body);
    return whole;
  });
  return out;
}

void find_hand_typed(const std::string& text, const std::string& source, std::vector<std::string>& problems) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  std::vector<std::string> header;  // the columns of the table being read, lower case
  bool in_table = false;
  std::string previous;
  auto problem = [&](const std::string& what) {
    problems.push_back(source + ": line " + std::to_string(number) + ": " + what);
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A separator line starts a table and takes its header from the previous line; later table
    // lines are body rows until the first non-table line. Cells beyond the header's count are not
    // checked.
    if (!is_table_line(line)) {
      in_table = false;
    } else if (is_separator_line(line)) {
      in_table = true;
      header = table_cells(previous);
      for (auto& h : header) h = lower(h);
    } else if (in_table) {
      const auto cells = table_cells(line);
      for (std::size_t c = 0; c < cells.size() && c < header.size(); ++c) {
        const std::string plain = without_placeholders(cells[c]);
        // A Field cell passes when it contains "{{caption:" anywhere. A Range, Default or Limit
        // cell fails on any digit outside placeholders: "{{range:pile/1084}} m" passes, while "30
        // to 200" fails.
        if (header[c] == "field" && cells[c].find("{{caption:") == std::string::npos) {
          problem("the field \"" + cells[c] + "\" is named by hand (use {{caption:VIEW/FIELD}})");
        } else if ((header[c] == "range" || header[c] == "default" || header[c] == "limit") &&
                   std::any_of(plain.begin(), plain.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
          problem("a number typed by hand in the " + header[c] + " column: \"" + cells[c] +
                  "\" (use {{range:}}, {{default:}} or {{value:}})");
        }
      }
    }
    // Refusal phrases are searched on every line, tables included, with placeholders removed
    // first; at most one problem is reported per line.
    const std::string plain = without_placeholders(line);
    for (const char* phrase : {"needs a number", "needs a whole number"}) {
      if (plain.find(phrase) != std::string::npos) {
        problem("a refusal message typed by hand (use {{message:VIEW/FIELD}})");
        break;
      }
    }
    // Kept so that a following separator line can take it as the header row.
    previous = line;
  }
}

std::string expand_placeholders(const std::string& text, const std::map<std::string, double>& values,
                                const std::map<std::string, std::string>& fields, const std::string& source,
                                std::vector<std::string>& problems) {
  return replace_placeholders(text, [&](const std::string& body, const std::string& whole) {
    auto problem = [&](const std::string& what) {
      problems.push_back(source + ": " + whole + ": " + what);
      return whole;
    };
    if (body.rfind("value:", 0) == 0) {
      const auto it = values.find(body.substr(6));
      if (it == values.end()) return problem("no program value of this name");
      char buf[64];
      // Printed with %.6g: 2500 stays "2500", while 1234567 becomes "1.23457e+06".
      std::snprintf(buf, sizeof buf, "%.6g", it->second);
      return std::string(buf);
    }
    if (body.rfind("check:", 0) == 0) {
      const auto eq = body.find('=');
      // The key runs from "check:" to the first '='. A check without '=' has an empty hand text
      // and fails as not a number.
      const std::string key = body.substr(6, eq == std::string::npos ? std::string::npos : eq - 6);
      const std::string hand = eq == std::string::npos ? std::string() : body.substr(eq + 1);
      if (!is_number_text(hand)) return problem("the hand value is not a number");
      const auto it = values.find(key);
      if (it == values.end()) return problem("no program value of this name");
      const std::string program = rounded_like(it->second, hand);
      // Both values are rounded to the hand text's decimals: a program value of 12.3456 against a
      // hand value of "12.35" gives "12.35" on both sides, and the program's string replaces the
      // placeholder.
      if (program != rounded_like(std::stod(hand), hand))
        return problem("the program gives " + program + ", the hand calculation " + hand);
      return program;
    }
    // Tested after value: and check:, and answered only from fields by the whole body; a
    // well-formed reference that manual_fields could not answer stays as written and is reported.
    if (FieldReference ref; parse_field_reference(body, ref)) {
      const auto it = fields.find(body);
      return it == fields.end() ? problem("no such field in the program's view") : it->second;
    }
    return problem("unknown placeholder (use {{value:KEY}}, {{check:KEY=HAND}}, or {{range:VIEW/FIELD}}, "
                   "{{default:VIEW/FIELD}}, {{caption:VIEW/FIELD}}, {{message:VIEW/FIELD}})");
  });
}

}  // namespace borvane::manual
