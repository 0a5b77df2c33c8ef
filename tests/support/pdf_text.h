#pragma once

// The text of a PDF file's pages as a reader's text search and copy see it, through poppler's pdftotext
// and pdfinfo (poppler-utils, installed by scripts/install-deps.sh).

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace borvane::test_support {

// The standard output of a shell command; nullopt when it cannot be run or ends with a failure.
inline std::optional<std::string> command_output(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  if (::pclose(pipe) != 0) return std::nullopt;
  return out;
}

// The path in single quotes for the shell.
inline std::string shell_quoted(const std::string& path) {
  std::string q = "'";
  for (char c : path) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The non-blank lines of each page, blanks at both ends removed; nullopt when the tools are missing or
// the file is no PDF.
inline std::optional<std::vector<std::vector<std::string>>> pdf_page_lines(const std::string& path) {
  const auto info = command_output("pdfinfo " + shell_quoted(path) + " 2>/dev/null");
  if (!info) return std::nullopt;
  const auto at = info->find("Pages:");
  if (at == std::string::npos) return std::nullopt;
  const int pages = std::stoi(info->substr(at + 6));
  std::vector<std::vector<std::string>> out;
  for (int p = 1; p <= pages; ++p) {
    const auto text = command_output("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " " +
                                     shell_quoted(path) + " - 2>/dev/null");
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text->size()) {
      auto end = text->find('\n', start);
      if (end == std::string::npos) end = text->size();
      std::string line = text->substr(start, end - start);
      const auto first = line.find_first_not_of(" \t\f\r");
      if (first != std::string::npos) {
        const auto last = line.find_last_not_of(" \t\f\r");
        lines.push_back(line.substr(first, last - first + 1));
      }
      start = end + 1;
    }
    out.push_back(std::move(lines));
  }
  return out;
}

}  // namespace borvane::test_support
