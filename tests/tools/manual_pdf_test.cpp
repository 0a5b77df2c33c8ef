// The user manual as the build makes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support/pdf_text.h"

namespace borvane {
namespace {

#ifdef BORVANE_MANUAL_PDF
// Text search and copy meet each line once: no line of the end of a page comes again at the start of
// the next one (as the line of a paragraph split by the page break would if it were painted on both).
TEST(ManualPdf, NoLineComesTwiceAcrossAPageBreak) {
  const auto pages = test_support::pdf_page_lines(BORVANE_MANUAL_PDF);
  ASSERT_TRUE(pages) << "cannot read " << BORVANE_MANUAL_PDF << " with pdfinfo and pdftotext (poppler-utils)";
  ASSERT_GT(pages->size(), 10u);
  auto body = [](std::vector<std::string> lines) {  // without the page number at its foot
    if (!lines.empty() && std::all_of(lines.back().begin(), lines.back().end(), ::isdigit)) lines.pop_back();
    return lines;
  };
  constexpr std::size_t kEdge = 3;  // lines at the end and at the start of a page compared
  for (std::size_t p = 0; p + 1 < pages->size(); ++p) {
    const auto end = body((*pages)[p]);
    const auto& next = (*pages)[p + 1];
    for (std::size_t i = end.size() > kEdge ? end.size() - kEdge : 0; i < end.size(); ++i) {
      for (std::size_t j = 0; j < std::min(kEdge, next.size()); ++j) {
        EXPECT_NE(end[i], next[j]) << "pages " << p + 1 << " and " << p + 2;
      }
    }
  }
}
#endif

}  // namespace
}  // namespace borvane
