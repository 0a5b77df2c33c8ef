#include "manual_text.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace borvane::manual {

namespace {

bool valid_key(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.')) return false;
  return true;
}

int decimals_of(const std::string& shown) {
  const auto point = shown.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
}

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

}  // namespace

bool parse_values(const std::string& text, std::map<std::string, double>& values, std::string& why) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    double v = 0.0;
    char extra = 0;
    if (blank == std::string::npos || !valid_key(key) ||
        std::sscanf(line.c_str() + blank + 1, "%lf %c", &v, &extra) != 1 || !std::isfinite(v)) {
      why = "line " + std::to_string(number) + " is not \"KEY VALUE\" with a finite value: " + line;
      return false;
    }
    values[key] = v;
  }
  return true;
}

std::string rounded_like(double value, const std::string& shown) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals_of(shown), value);
  std::string s = buf;
  // A value that rounds to zero is shown without its sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string expand_numbers(const std::string& text, const std::map<std::string, double>& values,
                           const std::string& source, std::vector<std::string>& problems) {
  std::string out;
  std::size_t at = 0;
  while (true) {
    const auto open = text.find("{{", at);
    if (open == std::string::npos) break;
    const auto close = text.find("}}", open);
    if (close == std::string::npos) break;
    out += text.substr(at, open - at);
    const std::string body = text.substr(open + 2, close - open - 2);
    const std::string whole = text.substr(open, close + 2 - open);
    at = close + 2;
    auto problem = [&](const std::string& what) {
      problems.push_back(source + ": " + whole + ": " + what);
      out += whole;
    };
    if (body.rfind("value:", 0) == 0) {
      const std::string key = body.substr(6);
      const auto it = values.find(key);
      if (it == values.end()) {
        problem("no program value of this name");
        continue;
      }
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.6g", it->second);
      out += buf;
    } else if (body.rfind("check:", 0) == 0) {
      const auto eq = body.find('=');
      const std::string key = body.substr(6, eq == std::string::npos ? std::string::npos : eq - 6);
      const std::string hand = eq == std::string::npos ? std::string() : body.substr(eq + 1);
      if (!is_number_text(hand)) {
        problem("the hand value is not a number");
        continue;
      }
      const auto it = values.find(key);
      if (it == values.end()) {
        problem("no program value of this name");
        continue;
      }
      const std::string program = rounded_like(it->second, hand);
      if (program != rounded_like(std::stod(hand), hand)) {
        problem("the program gives " + program + ", the hand calculation " + hand);
        continue;
      }
      out += program;
    } else {
      problem("unknown placeholder (use {{value:KEY}} or {{check:KEY=HAND}})");
    }
  }
  out += text.substr(at);
  return out;
}

}  // namespace borvane::manual
