/*
 * Keeps a plain-text edit within max_length counted characters, where each line break counts as
 * two. counted_length and fitting do the measuring, and room works out how much may replace the
 * current selection. The key and paste overrides and put_text cut input to that amount, and a
 * max_length of 0 or less leaves every path unlimited.
 */
#include "kit/kit_text_edit.h"

#include <QKeyEvent>

#include <algorithm>
#include <limits>
#include <QMimeData>
#include <QTextCursor>

namespace borvane::kit::detail {

// Example: "a\nb" has 3 QChars and one break, so it counts as 4.
qsizetype KitTextEdit::counted_length(const QString& text) { return text.size() + text.count('\n'); }

// Stops at the first character that would pass room, even if shorter ones follow. Example: "ab\nc"
// with room 3 keeps "ab", since the break would make 4. A room of 0 or less gives "".
QString KitTextEdit::fitting(const QString& text, qsizetype room) {
  qsizetype used = 0;
  qsizetype n = 0;
  for (; n < text.size(); ++n) {
    const qsizetype w = text[n] == '\n' ? 2 : 1;
    if (used + w > room) break;
    used += w;
  }
  return text.left(n);
}

void KitTextEdit::put_text(const QString& text) {
  setPlainText(max_length > 0 ? fitting(text, max_length) : text);
}

qsizetype KitTextEdit::room() const {
  if (max_length <= 0) return std::numeric_limits<qsizetype>::max();
  // selectedText marks line breaks as U+2029, so they are turned back into '\n' to be counted
  // twice. The selection is subtracted because an insert replaces it. Example: limit 10, text
  // "abc\nd" (6) with "c" selected leaves 5.
  QString selected = textCursor().selectedText();
  selected.replace(QChar::ParagraphSeparator, '\n');
  return max_length - (counted_length(toPlainText()) - counted_length(selected));
}

void KitTextEdit::keyPressEvent(QKeyEvent* e) {
  if (max_length > 0 && !isReadOnly()) {
    // Only Return/Enter (a break, counting 2) or printable text is checked; arrows, Backspace and
    // shortcuts always reach the base class.
    const bool line_break = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    QString typed = line_break ? QStringLiteral("\n") : e->text();
    const bool inserts = line_break || (!typed.isEmpty() && typed[0].isPrint());
    if (inserts && counted_length(typed) > room()) {
      e->accept();  // nothing fits: the key is swallowed, as a one-line field does at its limit
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(e);
}

void KitTextEdit::insertFromMimeData(const QMimeData* source) {
  if (max_length <= 0 || !source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QString text = source->text();
  // CR LF and lone CR both become one '\n', so each pasted break counts as two exactly once. Room
  // is clamped at 0 so that a negative room inserts nothing.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace('\r', '\n');
  textCursor().insertText(fitting(text, std::max<qsizetype>(room(), 0)));
}

}  // namespace borvane::kit::detail
