#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Where plain routines write their debug lines. Each member is optional: an empty one writes
// nothing, so a routine logs unconditionally and the caller chooses what is kept. GUI code passes a
// sink that forwards to the kit's debug log (log_integer, log_double, log_text); tests record lines.
namespace borvane::model {

struct DebugSink {
  // A caption and an integer ("(I11)" in the kit's log).
  std::function<void(const std::string& caption, std::int32_t value)> log_integer;
  // A caption, a real and its edit descriptor (empty: the log's default "(G15.5E2)").
  std::function<void(const std::string& caption, double value, const std::string& descriptor)>
      log_double;
  // A text line, written unchanged.
  std::function<void(const std::string& text)> log_text;

  void integer(const std::string& caption, std::int32_t value) const {
    if (log_integer) log_integer(caption, value);
  }
  void real(const std::string& caption, double value, const std::string& descriptor = {}) const {
    if (log_double) log_double(caption, value, descriptor);
  }
  void text(const std::string& line) const {
    if (log_text) log_text(line);
  }
};

}  // namespace borvane::model
