// Editor windows: the Qt-free document model shown read-only in a QTextEdit.

#include <QFile>
#include <algorithm>
#include <QTextCursor>
#include <QVBoxLayout>

#include "kit/kit_state.h"

namespace borvane::kit {

using namespace detail;

namespace {

EditorWindow* find_editor(int window, const char* op) {
  auto& e = state().editor_windows;
  auto it = e.find(window);
  if (it == e.end() || !it->second.view) {
    internal::fault(std::string("kit: ") + op + ": no editor window " + std::to_string(window));
    return nullptr;
  }
  return &it->second;
}

QTextCharFormat qt_format(const CharFormat& f, const QFont& base) {
  QTextCharFormat q;
  q.setFont(base);
  q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  q.setFontUnderline(f.underline);
  if (f.colour) {
    const Rgb c = Rgb::from_packed(*f.colour);
    q.setForeground(QColor(c.r, c.g, c.b));
  }
  if (f.background) {
    const Rgb c = Rgb::from_packed(*f.background);
    q.setBackground(QColor(c.r, c.g, c.b));
  }
  return q;
}

// Writes text at the cursor, one paragraph per line (CR LF, lone CR or lone LF), character k in the
// model format formats[first_format + k]; runs of one format go in as one insertion.
void insert_runs(QTextCursor& cur, const std::string& text, const std::vector<CharFormat>& formats,
                 size_t first_format, const QFont& base) {
  std::string run;
  CharFormat run_fmt;
  auto flush = [&] {
    if (!run.empty()) cur.insertText(internal::from_latin1(run), qt_format(run_fmt, base));
    run.clear();
  };
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '\r' || c == '\n') {
      flush();
      if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
      cur.insertBlock();
      continue;
    }
    const CharFormat& f = formats[first_format + k];
    if (!run.empty() && !(f == run_fmt)) flush();
    if (run.empty()) run_fmt = f;
    run += c;
  }
  flush();
}

// Rebuilds the view from the model: one paragraph per text line.
void render(EditorWindow& e) {
  QTextEdit* v = e.view;
  v->clear();
  QTextCursor cur(v->document());
  insert_runs(cur, e.doc.text(), e.doc.formats(), 0, v->font());
  v->moveCursor(QTextCursor::Start);
}

// The view's document holds one block separator where the model has a line break (CR LF, lone CR or lone
// LF), so a model index maps to the view by subtracting the CR LF pairs that end before it.
int view_index(const std::string& t, size_t i) {
  long long pairs = 0;
  for (size_t k = 0; k + 1 < i && k + 1 < t.size(); ++k)
    if (t[k] == '\r' && t[k + 1] == '\n') ++pairs;
  return static_cast<int>(static_cast<long long>(i) - pairs);
}

// Inserts model text at a 0-based model index into the view, in place: the same lines and formats a full
// rebuild would give, without laying the whole document out again (reports are built line by line).
// Returns false when the insertion joins or splits a CR LF pair; the caller then rebuilds the view.
bool insert_in_view(EditorWindow& e, size_t at, const std::string& before, const std::string& text) {
  const bool splits = at > 0 && at < before.size() && before[at - 1] == '\r' && before[at] == '\n';
  const bool joins_front = at > 0 && before[at - 1] == '\r' && !text.empty() && text.front() == '\n';
  const bool joins_back = at < before.size() && before[at] == '\n' && !text.empty() && text.back() == '\r';
  if (splits || joins_front || joins_back) return false;
  QTextCursor cur(e.view->document());
  cur.setPosition(view_index(before, at));
  insert_runs(cur, text, e.doc.formats(), at, e.view->font());
  return true;
}

// Gives model positions a..b (0-based, inclusive, within the text) their model formats in the view.
void format_in_view(EditorWindow& e, size_t a, size_t b) {
  const std::string& t = e.doc.text();
  const auto& fm = e.doc.formats();
  const QFont base = e.view->font();
  QTextCursor cur(e.view->document());
  int q = view_index(t, a);
  int run_start = q;
  bool in_run = false;
  CharFormat run_fmt;
  auto flush = [&] {
    if (in_run && q > run_start) {
      cur.setPosition(run_start);
      cur.setPosition(q, QTextCursor::KeepAnchor);
      cur.setCharFormat(qt_format(run_fmt, base));
    }
    in_run = false;
  };
  for (size_t i = a; i <= b && i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\r' || c == '\n') {
      flush();
      const bool second_of_pair = c == '\n' && i > 0 && t[i - 1] == '\r';
      if (!second_of_pair) ++q;  // the block separator
      continue;
    }
    if (in_run && !(fm[i] == run_fmt)) flush();
    if (!in_run) {
      in_run = true;
      run_start = q;
      run_fmt = fm[i];
    }
    ++q;
  }
  flush();
}

}  // namespace

int open_editor_window(const std::string& title, Size size, Rgb background, const EditorOptions& options) {
  State& s = state();
  const int id = s.next_window_id++;
  auto* w = new ChildWindow(id, s.main);
  w->setObjectName(QString::number(id));
  w->setWindowTitle(QString::fromStdString(title));
  auto* lay = new QVBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* view = new QTextEdit(w);
  view->setReadOnly(true);
  view->setAcceptRichText(true);
  view->setLineWrapMode(options.wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  QFont f(options.font_code == 4 ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
  if (options.font_code == 4) f.setStyleHint(QFont::Monospace);
  f.setPointSize(options.font_points > 0 ? options.font_points : 8);
  view->setFont(f);
  view->document()->setDefaultFont(f);
  QPalette pal = view->palette();
  pal.setColor(QPalette::Base, QColor(background.r, background.g, background.b));
  view->setPalette(pal);
  lay->addWidget(view);
  s.editor_windows[id] = EditorWindow{w, view, EditorDocument{}, options, background};
  if (options.semi_modeless) w->setWindowModality(Qt::ApplicationModal);
  set_window_geometry(id, {40, 40, std::max(1, size.width), std::max(1, size.height)});
  w->show();
  return id;
}

bool editor_load_file(int window, const std::string& path) {
  EditorWindow* e = find_editor(window, "editor_load_file");
  if (!e) return false;
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) {
    internal::fault("kit: editor_load_file: cannot read " + path);
    return false;
  }
  // A text viewer for reports: a file far beyond any report is refused rather than read into memory.
  constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;
  if (f.size() > kMaxBytes) {
    internal::fault("kit: editor_load_file: " + path + " is too large to show");
    return false;
  }
  const QByteArray bytes = f.readAll();
  e->doc.set_text(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
  render(*e);
  return true;
}

void editor_put_text(int window, const std::string& text) {
  EditorWindow* e = find_editor(window, "editor_put_text");
  if (!e) return;
  e->doc.set_text(text);
  render(*e);
}

std::string editor_text(int window) {
  EditorWindow* e = find_editor(window, "editor_text");
  return e ? e->doc.text() : std::string();
}

int editor_line_position(int window, int line) {
  EditorWindow* e = find_editor(window, "editor_line_position");
  return e ? e->doc.line_position(line) : 0;
}

int editor_position_line(int window, int pos) {
  EditorWindow* e = find_editor(window, "editor_position_line");
  return e ? e->doc.position_line(pos) : 0;
}

void editor_insert_text(int window, int pos, const std::string& text) {
  EditorWindow* e = find_editor(window, "editor_insert_text");
  if (!e) return;
  const std::string before = e->doc.text();
  const size_t at = static_cast<size_t>(std::clamp(pos, 1, e->doc.length() + 1)) - 1;  // as the model clamps
  e->doc.insert(pos, text);
  if (!insert_in_view(*e, at, before, text)) render(*e);
}

void editor_format(int window, int first, int last, const TextFormat& format) {
  EditorWindow* e = find_editor(window, "editor_format");
  if (!e) return;
  FormatChange c;
  c.bold = format.bold;
  c.underline = format.underline;
  if (format.colour) c.colour = format.colour->packed();
  if (format.background) c.background = format.background->packed();
  e->doc.format(first, last, c);
  const int a = std::max(first, 1);
  const int b = std::min(last, e->doc.length());
  if (a <= b) format_in_view(*e, static_cast<size_t>(a) - 1, static_cast<size_t>(b) - 1);
}

namespace testing {

TextFormat editor_format_at(int window, int pos) {
  TextFormat t;
  EditorWindow* e = find_editor(window, "editor_format_at");
  if (!e) return t;
  const CharFormat f = e->doc.format_at(pos);
  t.bold = f.bold;
  t.underline = f.underline;
  if (f.colour) t.colour = Rgb::from_packed(*f.colour);
  if (f.background) t.background = Rgb::from_packed(*f.background);
  return t;
}

std::string editor_font_family(int window) {
  EditorWindow* e = find_editor(window, "editor_font_family");
  return e ? e->view->font().family().toStdString() : std::string();
}

bool editor_read_only(int window) {
  EditorWindow* e = find_editor(window, "editor_read_only");
  return e && e->view->isReadOnly();
}

}  // namespace testing
}  // namespace borvane::kit
