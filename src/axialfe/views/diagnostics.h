#pragma once

// Texts of the two developer diagnostics (the bitmap usage dump and the last system error box).

#include <string>
#include <string_view>

namespace borvane::axialfe::views {

// The system's text for an errno value (strerror_r), at most 300 characters, trailing blanks removed;
// "Unknown error <code>" when the system has none.
std::string system_error_text(int code);

// The message of the system error box: "Error code : <code>", a line break, the text without its
// trailing blanks.
std::string system_error_message(int code, std::string_view text);

}  // namespace borvane::axialfe::views
