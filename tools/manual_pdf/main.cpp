// Build-time tool: makes the user manual PDF from the chapters in docs/manual, the program's pictures
// (written by review_png), the program's numbers (written by manual_values) and the texts of the
// program's fields (read from its dialogs, manual_fields.h). Fails, and writes no PDF, when a verification
// number in the text disagrees with the program, a placeholder names nothing the program has, or a field's
// caption, range or message is typed by hand.
//
//   manual_pdf CHAPTER_FOLDER PICTURE_FOLDER VALUES_FILE OUTPUT_PDF
//   manual_pdf --check CHAPTER_FOLDER VALUES_FILE          (text only, no PDF)
//   manual_pdf --fields VIEW                               (lists the fields of a view, for writers)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "manual_fields.h"
#include "manual_text.h"

namespace fs = std::filesystem;

namespace {

bool read_file(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

// The chapters in reading order: the .md files of the folder by name.
std::vector<fs::path> chapter_files(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".md") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc == 3 && std::string(argv[1]) == "--fields") {
    std::string list;
    if (!borvane::manual::list_view_fields(argv[2], argc, argv, list)) {
      std::fprintf(stderr, "manual_pdf: no view %s (views: %s)\n", argv[2],
                   borvane::manual::field_view_names().c_str());
      return 1;
    }
    std::fputs(list.c_str(), stdout);
    return 0;
  }
  const bool check_only = argc == 4 && std::string(argv[1]) == "--check";
  if (!check_only && argc != 5) {
    std::fprintf(stderr,
                 "usage: manual_pdf CHAPTER_FOLDER PICTURE_FOLDER VALUES_FILE OUTPUT_PDF\n"
                 "       manual_pdf --check CHAPTER_FOLDER VALUES_FILE\n"
                 "       manual_pdf --fields VIEW\n");
    return 2;
  }
  const fs::path chapters_dir = argv[check_only ? 2 : 1];
  const fs::path values_file = argv[3];
  std::string values_text, why;
  std::map<std::string, double> values;
  if (!read_file(values_file, values_text) || !borvane::manual::parse_values(values_text, values, why)) {
    std::fprintf(stderr, "manual_pdf: %s: %s\n", values_file.c_str(), why.empty() ? "cannot read" : why.c_str());
    return 1;
  }
  const auto files = chapter_files(chapters_dir);
  if (files.empty()) {
    std::fprintf(stderr, "manual_pdf: no chapters (*.md) in %s\n", chapters_dir.c_str());
    return 1;
  }
  std::vector<std::string> texts;
  std::set<std::string> references;
  for (const auto& f : files) {
    std::string text;
    if (!read_file(f, text)) {
      std::fprintf(stderr, "manual_pdf: cannot read %s\n", f.c_str());
      return 1;
    }
    const auto refs = borvane::manual::field_references(text);
    references.insert(refs.begin(), refs.end());
    texts.push_back(std::move(text));
  }
  std::vector<std::string> problems;
  const auto fields = borvane::manual::program_field_texts(references, argc, argv, problems);
  borvane::kit::Book book;
  book.title = "User Manual for Borvane";
  book.subtitle = "Axial analysis of a bored pile socketed into rock";
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string source = files[i].filename().string();
    borvane::manual::find_hand_typed(texts[i], source, problems);
    book.chapters.push_back(borvane::manual::expand_placeholders(texts[i], values, fields, source, problems));
  }
  for (const auto& p : problems) std::fprintf(stderr, "manual_pdf: %s\n", p.c_str());
  if (!problems.empty()) return 1;
  if (check_only) return 0;

  if (!borvane::kit::init(borvane::kit::Mode::test, argc, argv)) {
    std::fprintf(stderr, "manual_pdf: the kit did not start\n");
    return 1;
  }
  book.picture_folder = argv[2];
  if (!borvane::kit::print_book_pdf(book, argv[4], why)) {
    std::fprintf(stderr, "manual_pdf: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
