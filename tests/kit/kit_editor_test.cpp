/*
 * Tests the editor text model and the editor windows built on it. EditorDocument works in 1-based
 * character positions, where CR LF counts as two characters and a trailing line break opens an
 * empty last line. Format ranges include both ends. A format whose range starts at or past the end
 * of the text waits for the next insertion. The window tests drive the same operations through
 * window ids. They then compare what the Qt text view shows, block by block and fragment by
 * fragment, with the model's text and per-character formats through shown_by and
 * expect_view_matches_model.
 */
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include "kit/editor_document.h"
#include "kit_fixture.h"

namespace borvane::kit {
namespace {

TEST(EditorDocument, PositionsAndLinesCountCrLf) {
  EditorDocument d;
  d.set_text("ab\r\ncde\r\n");  // lines: "ab" at 1, "cde" at 5, the empty last line at 10
  EXPECT_EQ(d.line_count(), 3);
  struct Row {
    int line, pos;
  } lines[] = {{1, 1}, {2, 5}, {3, 10}, {99, 10}};
  // A line past the last, such as 99, gives the start of the last line, 10.
  for (auto r : lines) EXPECT_EQ(d.line_position(r.line), r.pos) << r.line;
  struct PosRow {
    int pos, line;
  } positions[] = {{1, 1}, {3, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {500, 3}};
  for (auto r : positions) EXPECT_EQ(d.position_line(r.pos), r.line) << r.pos;
}

TEST(EditorDocument, InsertionAtALineStartAndFormatRanges) {
  EditorDocument d;
  d.set_text("one\r\nthree\r\n");
  d.insert(d.line_position(2), "two\r\n");
  EXPECT_EQ(d.text(), "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(d.line_position(3), 11);
  FormatChange bold;
  bold.bold = true;
  bold.colour = 0xFF0000;
  d.format(6, 8, bold);  // "two"
  EXPECT_TRUE(d.format_at(6).bold);
  EXPECT_TRUE(d.format_at(8).bold);
  // Both ends count: 6 to 8 covers t, w and o, while 9 is the CR after them and 5 the LF before.
  EXPECT_FALSE(d.format_at(9).bold);
  EXPECT_FALSE(d.format_at(5).bold);
  // Unset attributes stay.
  FormatChange underline;
  underline.underline = true;
  // A change sets only the attributes it holds, so underline joins the bold and colour already at
  // position 6.
  d.format(6, 6, underline);
  EXPECT_TRUE(d.format_at(6).bold);
  EXPECT_TRUE(d.format_at(6).underline);
  EXPECT_EQ(d.format_at(6).colour, 0xFF0000);
}

TEST(EditorDocument, FormatOnAnEmptyRangeAppliesToTheNextInsertion) {
  EditorDocument d;
  d.set_text("=====\r\n");
  const int p = d.line_position(2);  // 8: the empty last line
  FormatChange heading;
  heading.bold = true;
  heading.colour = 0xFF0000;
  // The text has 7 characters, so a range starting at 8 only records a pending format; 5000 is
  // just an end beyond any text.
  d.format(p, p + 5000, heading);
  d.insert(p, "Title\r\n");
  EXPECT_TRUE(d.format_at(p).bold);
  // p + 4 is 12, the "e" of "Title".
  EXPECT_EQ(d.format_at(p + 4).colour, 0xFF0000);
  // Inserted text follows the character before it unless reset.
  const int q = d.line_position(3);
  FormatChange reset;
  reset.bold = false;
  reset.colour = 0;
  // Without this pending reset, "value" would take the bold red of the CR LF before it.
  d.format(q, q + 5000, reset);
  d.insert(q, "value\r\n");
  EXPECT_FALSE(d.format_at(q).bold);
  EXPECT_EQ(d.format_at(q).colour, 0);
  // This insertion follows the plain "value" line before it, so it stays plain too.
  d.insert(d.line_position(4), "next\r\n");
  EXPECT_FALSE(d.format_at(d.line_position(4)).bold);
}

using KitEditorTest = KitTest;

TEST_F(KitEditorTest, EditorWindowShowsTextReadOnlyAndLoadsAFile) {
  const int w = open_editor_window("Tyvok Input File Viewer", {600, 600}, Rgb{245, 245, 245}, {});
  // The test requires editor window ids of at least 1000.
  ASSERT_GE(w, 1000);
  EXPECT_TRUE(testing::editor_read_only(w));
  EXPECT_EQ(testing::editor_font_family(w), "Arial");
  editor_put_text(w, "abc\r\n");
  editor_insert_text(w, editor_line_position(w, 2), "Title\r\n");
  editor_format(w, 6, 10, TextFormat{true, std::nullopt, Rgb{0, 0, 255}, std::nullopt});
  EXPECT_EQ(editor_text(w), "abc\r\nTitle\r\n");
  EXPECT_EQ(editor_position_line(w, 6), 2);
  EXPECT_EQ(testing::editor_format_at(w, 6).bold, std::optional<bool>(true));
  EXPECT_EQ(testing::editor_format_at(w, 6).colour, (std::optional<Rgb>(Rgb{0, 0, 255})));

  QTemporaryDir dir;
  const QString path = dir.path() + "/New.DAT";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("  line 1\r\n  line 2\r\n");
  f.close();
  EditorOptions fixed;
  // font_code 4 gives Courier New, as asserted below, where default options give Arial.
  fixed.font_code = 4;
  const int v = open_editor_window("Borvane Input File Viewer", {980, 700}, Rgb{255, 255, 255}, fixed);
  ASSERT_TRUE(editor_load_file(v, path.toStdString()));
  EXPECT_EQ(editor_text(v), "  line 1\r\n  line 2\r\n");
  EXPECT_EQ(testing::editor_font_family(v), "Courier New");
  EXPECT_FALSE(editor_load_file(v, (dir.path() + "/missing.DAT").toStdString()));
  EXPECT_EQ(editor_text(v), "  line 1\r\n  line 2\r\n");  // a failed load keeps the text
  // Empties the queue so that the close request is the only event read afterwards.
  drain();
  // The request only reports: exactly one kCloseRequest naming window v must be queued.
  ASSERT_TRUE(testing::request_close(v));
  const auto ev = drain();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].type, kCloseRequest);
  EXPECT_EQ(ev[0].message.window_id, v);
}

// What the editor window shows, character by character: line breaks as "\n", each character with its
// weight, underline and colour, for comparison with the text model.
struct Shown {
  std::string text;
  std::vector<TextFormat> formats;  // one per character that is not a line break
};

// Finds the top-level widget whose object name is the window id and reads its QTextEdit; with no
// match it returns an empty Shown.
Shown shown_by(int window) {
  Shown out;
  QTextEdit* view = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QString::number(window)) view = w->findChild<QTextEdit*>();
  if (!view) return out;
  for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
    // A newline goes between blocks, not after the last, so "abc\r\n" shows as "abc" plus "\n"
    // plus the empty last block, that is "abc\n".
    if (b != view->document()->begin()) out.text += '\n';
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat cf = f.charFormat();
      TextFormat t;
      // Any weight at or above QFont::Bold counts as bold; the colour stays unset when the
      // fragment has no foreground brush of its own.
      t.bold = cf.fontWeight() >= QFont::Bold;
      t.underline = cf.fontUnderline();
      if (cf.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor c = cf.foreground().color();
        t.colour = Rgb{c.red(), c.green(), c.blue()};
      }
      for (QChar ch : f.text()) {
        out.text += static_cast<char>(ch.unicode());
        out.formats.push_back(t);
      }
    }
  }
  return out;
}

// The view must show exactly the model: the same lines, and each character in the model's format.
void expect_view_matches_model(int window) {
  const std::string model = editor_text(window);
  std::string lines;
  std::vector<TextFormat> formats;
  // Turns the model into the view's form: CR LF, a lone CR and a lone LF each become one "\n", and
  // every other character records the model's format at its 1-based position i + 1.
  for (size_t i = 0; i < model.size(); ++i) {
    if (model[i] == '\r' || model[i] == '\n') {
      if (model[i] == '\r' && i + 1 < model.size() && model[i + 1] == '\n') ++i;
      lines += '\n';
      continue;
    }
    lines += model[i];
    formats.push_back(testing::editor_format_at(window, static_cast<int>(i) + 1));
  }
  const Shown view = shown_by(window);
  ASSERT_EQ(view.text, lines);
  ASSERT_EQ(view.formats.size(), formats.size());
  for (size_t k = 0; k < formats.size(); ++k) {
    // Bold and underline treat unset as false on both sides, while colour compares exactly, so an
    // unset model colour must be unset in the view too.
    EXPECT_EQ(view.formats[k].bold.value_or(false), formats[k].bold.value_or(false)) << "character " << k;
    EXPECT_EQ(view.formats[k].underline.value_or(false), formats[k].underline.value_or(false)) << k;
    EXPECT_EQ(view.formats[k].colour, formats[k].colour) << "character " << k;
  }
}

TEST_F(KitEditorTest, AReportWrittenLineByLineShowsWhatItsModelHolds) {
  const int w = open_editor_window("Tyvok Input File Viewer", {600, 400}, Rgb{255, 255, 255}, {});
  editor_put_text(w, std::string(55, '=') + "\r\n    Tyvok\r\n" + std::string(55, '=') + "\r\n");
  TextFormat heading{true, std::nullopt, Rgb{0, 0, 255}, std::nullopt};
  TextFormat plain{false, std::nullopt, Rgb{0, 0, 0}, std::nullopt};
  for (int n = 4; n < 40; ++n) {
    const int p = editor_line_position(w, n);
    // Every fifth line is a heading; the others are plain value lines.
    const std::string line = (n % 5 == 0 ? "Section " : "  value ") + std::to_string(n) + "   12.500\r\n";
    if (n % 5 == 0) editor_format(w, p, p + 5000, heading);  // pending: the next insertion takes it
    editor_insert_text(w, p, line);
    // A pending plain format right after the heading line, so the next insertion does not follow
    // its bold blue.
    if (n % 5 == 0) editor_format(w, p + static_cast<int>(line.size()), p + 5000, plain);
    if (n % 7 == 0) editor_format(w, p + 2, p + 6, TextFormat{std::nullopt, true, std::nullopt, std::nullopt});
  }
  // Insertions inside a line, before a line break, and ones that join or split a CR LF pair.
  editor_insert_text(w, editor_line_position(w, 10) + 3, "mid");
  editor_insert_text(w, 1, "\r\n");
  // The CR LF just inserted at the start is found first, so cr is 1.
  const int cr = static_cast<int>(editor_text(w).find("\r\n")) + 1;
  // Inserting at 2, between CR and LF, splits the pair: the text now begins "\rsplit\n".
  editor_insert_text(w, cr + 1, "split");
  // Putting "x\r" before gives "x\r\rsplit\n": two lone CRs and a lone LF, each a line break in
  // both model and view.
  editor_insert_text(w, cr, "x\r");
  // One bold red range across the odd breaks, headings and underlines, checked character by
  // character next.
  editor_format(w, 3, 200, TextFormat{true, std::nullopt, Rgb{200, 0, 0}, std::nullopt});
  expect_view_matches_model(w);
  EXPECT_EQ(editor_position_line(w, editor_line_position(w, 20)), 20);
}

}  // namespace
}  // namespace borvane::kit
