#include "axialfe/views/diagnostics.h"

#include <array>
#include <cstring>
#include <type_traits>

#include "format/field_output.h"
#include "format/text_util.h"

namespace borvane::axialfe::views {

namespace {

constexpr std::size_t kMaxErrorText = 300;

// strerror_r comes in two forms: the XSI one returns a status and fills the buffer, the GNU one
// returns the text (which may not be the buffer).
[[maybe_unused]] const char* error_text_of(int status, const char* buffer) { return status == 0 ? buffer : nullptr; }
[[maybe_unused]] const char* error_text_of(const char* text, const char*) { return text; }

}  // namespace

std::string system_error_text(int code) {
  std::array<char, 512> buffer{};
  const char* text = error_text_of(strerror_r(code, buffer.data(), buffer.size()), buffer.data());
  std::string out = text != nullptr && *text != '\0' ? std::string(text) : "Unknown error " + std::to_string(code);
  if (out.size() > kMaxErrorText) out.resize(kMaxErrorText);
  return format::trim_trailing_blanks(out);
}

std::string system_error_message(int code, std::string_view text) {
  using namespace format::literals;
  // The code as "(I11)", left-justified, without its trailing blanks.
  const std::string code_text = format::trim_trailing_blanks(format::left_adjust(format::format_integer(code, "(I11)"_ed)));
  return "Error code : " + code_text + "\n" + format::trim_trailing_blanks(text);
}

}  // namespace borvane::axialfe::views
