#pragma once

// Kit-internal: the multi-line edit field, which takes at most a given number of characters.

#include <QPlainTextEdit>

namespace borvane::kit::detail {

// A multi-line edit field with an optional limit on its length, counted as get_string returns the text:
// each line break is the two characters CR LF. Typing or pasting beyond the limit inserts only what fits;
// a text put by the program is cut to the limit.
class KitTextEdit : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  int max_length = 0;  // 0: no limit

  // The text's length with line breaks counted twice.
  static qsizetype counted_length(const QString& text);
  // The longest start of text that fits in `room` counted characters.
  static QString fitting(const QString& text, qsizetype room);
  void put_text(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  qsizetype room() const;  // counted characters that may still be inserted in place of the selection
};

}  // namespace borvane::kit::detail
