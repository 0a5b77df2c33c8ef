/*
 * Checks how a system error code becomes text: the message puts "Error code : " and the number on
 * one line, then the given text with trailing blanks cut on the next, even when that text is
 * empty.
 */
#include "axialfe/views/diagnostics.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace borvane::axialfe::views {
namespace {

TEST(SystemErrorText, TrimsAndFallsBack) {
  EXPECT_EQ(system_error_message(-12, "Bad thing   "), "Error code : -12\nBad thing");
  EXPECT_EQ(system_error_message(2147483647, ""), "Error code : 2147483647\n");
  const std::string unknown = system_error_text(999999);
  EXPECT_NE(unknown.find("Unknown error"), std::string::npos) << unknown;
  EXPECT_NE(unknown.find("999999"), std::string::npos) << unknown;
  EXPECT_LE(unknown.size(), 300u);
}

TEST(SystemErrorText, IsTheSystemsTextForAKnownCode) {
  EXPECT_EQ(system_error_text(ENOENT), "No such file or directory");
}

}  // namespace
}  // namespace borvane::axialfe::views
