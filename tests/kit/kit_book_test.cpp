#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "kit/kit_internal.h"
#include "kit_fixture.h"
#include "support/pdf_text.h"

namespace borvane::kit {
namespace {

using KitBookTest = KitTest;

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each chapter starts a page: title page + contents + two chapter pages = four pages.
TEST_F(KitBookTest, TitleContentsAndOnePagePerShortChapter) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage img(300, 200, QImage::Format_RGB32);
  img.fill(Qt::yellow);
  ASSERT_TRUE(img.save(dir.path() + "/sketch.png"));
  Book book;
  book.title = "User Manual for Borvane";
  book.subtitle = "Test";
  book.chapters = {"# One\n\nText.\n\n![Sketch](picture:sketch)\n", "# Two\n\n## Part\n\nMore text.\n"};
  book.picture_folder = dir.path().toStdString();
  const std::string path = dir.path().toStdString() + "/book.pdf";
  std::string why;
  ASSERT_TRUE(print_book_pdf(book, path, why)) << why;
  const std::string pdf = read(path);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 4"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// A paragraph, list item or table cell that a page break splits is painted on each page with only the
// lines that lie on it, so that text search and copy meet every line once: every word of a book of
// numbered words is found exactly once by pdftotext.
TEST_F(KitBookTest, EachLineIsPaintedOnlyOnItsOwnPage) {
  int count = 0;
  auto words = [&count](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "w%04d ", ++count);
      s += buf;
    }
    return s;
  };
  std::string chapter = "# Words\n\n";
  for (int p = 0; p < 40; ++p) chapter += words(70) + "\n\n";
  for (int p = 0; p < 20; ++p) chapter += "- " + words(40) + "\n";
  chapter += "\n| A | B |\n|---|---|\n";
  for (int r = 0; r < 40; ++r) chapter += "| " + words(14) + "| " + words(14) + "|\n";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Book book;
  book.title = "T";
  book.chapters = {chapter};
  book.picture_folder = dir.path().toStdString();
  const std::string path = dir.path().toStdString() + "/book.pdf";
  std::string why;
  ASSERT_TRUE(print_book_pdf(book, path, why)) << why;

  const auto pages = test_support::pdf_page_lines(path);
  ASSERT_TRUE(pages) << "pdfinfo and pdftotext (poppler-utils) are needed";
  ASSERT_GT(pages->size(), 6u);  // title, contents and several pages of words
  std::map<std::string, int> seen;
  static const std::regex word("w[0-9]{4}");
  for (std::size_t p = 0; p < pages->size(); ++p) {
    for (const std::string& line : (*pages)[p]) {
      for (auto it = std::sregex_iterator(line.begin(), line.end(), word); it != std::sregex_iterator(); ++it) {
        if (++seen[it->str()] > 1) ADD_FAILURE() << it->str() << " again on page " << p + 1 << ": " << line;
      }
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(count));
}

// The review tool writes the example run's pictures into a subfolder of the picture folder.
TEST_F(KitBookTest, APictureInASubfolderIsFoundAndAMissingOneNamedWithItsFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("run"));
  QImage img(120, 80, QImage::Format_RGB32);
  img.fill(Qt::cyan);
  ASSERT_TRUE(img.save(dir.path() + "/run/chart.png"));
  Book book;
  book.title = "T";
  book.chapters = {"# One\n\n![Chart](picture:run/chart)\n"};
  book.picture_folder = dir.path().toStdString();
  const std::string path = dir.path().toStdString() + "/book.pdf";
  std::string why;
  ASSERT_TRUE(print_book_pdf(book, path, why)) << why;
  book.chapters = {"# One\n\n![Gone](picture:run/gone)\n"};
  EXPECT_FALSE(print_book_pdf(book, path, why));
  EXPECT_NE(why.find("run/gone.png"), std::string::npos) << why;
}

TEST_F(KitBookTest, AMissingPictureWritesNothingAndSaysWhich) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.path().toStdString() + "/book.pdf";
  std::ofstream(path) << "old";
  Book book;
  book.title = "T";
  book.chapters = {"# One\n\n![Gone](picture:gone)\n"};
  book.picture_folder = dir.path().toStdString();
  std::string why;
  EXPECT_FALSE(print_book_pdf(book, path, why));
  EXPECT_NE(why.find("gone.png"), std::string::npos) << why;
  EXPECT_EQ(read(path), "old");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// A picture alone on its line gets its caption as a numbered figure line below it, the numbers running on
// over the chapters; a picture inside a sentence does not, and the caption's markup characters stay text.
TEST(BookFigures, APictureOnItsOwnLineGetsANumberedCaption) {
  const struct {
    const char* markdown;
    int figures_before;
    const char* expected;
    int figures_after;
  } cases[] = {
      {"Text.\n\n![Sketch](picture:sketch)\n\nMore.", 0,
       "Text.\n\n![Sketch](picture:sketch)\n\n*Figure 1. Sketch*\n\nMore.", 1},
      {"![A](picture:a)\n\n![B](picture:b)  \n", 3,
       "![A](picture:a)\n\n*Figure 4. A*\n\n![B](picture:b)  \n\n*Figure 5. B*\n", 5},
      {"See ![inline](picture:x) here.\n", 2, "See ![inline](picture:x) here.\n", 2},
      {"![fs_max * 2 [kPa]](picture:c)", 0, "![fs_max * 2 [kPa]](picture:c)", 0},  // "]" ends the caption
      {"![fs_max*2](picture:c)", 0, "![fs_max*2](picture:c)\n\n*Figure 1. fs\\_max\\*2*", 1},
      {"![Web](https://example.org/a.png)\n", 0, "![Web](https://example.org/a.png)\n", 0},
      {"![Run](picture:run/chart_qw)\n", 0, "![Run](picture:run/chart_qw)\n\n*Figure 1. Run*\n", 1},
      {"![Up](picture:../secret)\n", 0, "![Up](picture:../secret)\n", 0},  // no name climbs out of the folder
  };
  for (const auto& c : cases) {
    int figures = c.figures_before;
    EXPECT_EQ(internal::caption_pictures(QString::fromUtf8(c.markdown), figures).toStdString(), c.expected)
        << c.markdown;
    EXPECT_EQ(figures, c.figures_after) << c.markdown;
  }
}

}  // namespace
}  // namespace borvane::kit
