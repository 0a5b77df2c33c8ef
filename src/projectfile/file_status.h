#pragma once

#include <cstdint>
#include <string>

namespace borvane::projectfile {

// Outcome of a file operation. Nothing in this folder throws: every failure comes back here, with a
// message fit to show the user (for open and write failures the operating system's reason).
struct [[nodiscard]] FileStatus {
  enum class Code {
    kOk,
    kOpen,       // the file could not be opened (missing, no permission, a folder, ...)
    kWrite,      // the file could not be written or put in place; the old file is untouched
    kEndOfFile,  // the file ends before the layout does
    kFormat,     // a field that does not convert (text twin)
    kLimit,      // a count or node number outside its limit
  };

  Code code = Code::kOk;
  std::string message;
  std::int64_t offset = -1;  // byte offset of the failing item in a binary file, else -1
  std::int32_t line = 0;     // 1-based line of the failing item in a text file, else 0

  // Success is the code kOk and nothing else, so a status cannot say both.
  bool ok() const { return code == Code::kOk; }

  static FileStatus success() { return {}; }
  // code must be a failure code (not kOk).
  static FileStatus failure(Code code, std::string message, std::int64_t offset = -1,
                            std::int32_t line = 0) {
    return FileStatus{code, std::move(message), offset, line};
  }
};

}  // namespace borvane::projectfile
