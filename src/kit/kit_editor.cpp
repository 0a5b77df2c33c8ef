// Editor windows: the Qt-free document model shown read-only in a QTextEdit.

#include <QFile>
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

// Rebuilds the view from the model: one paragraph per text line.
void render(EditorWindow& e) {
  QTextEdit* v = e.view;
  const QFont base = v->font();
  v->clear();
  QTextCursor cur(v->document());
  const std::string& t = e.doc.text();
  const auto& fm = e.doc.formats();
  std::string run;
  CharFormat run_fmt;
  auto flush = [&] {
    if (!run.empty()) cur.insertText(internal::from_latin1(run), qt_format(run_fmt, base));
    run.clear();
  };
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\r' || c == '\n') {
      flush();
      if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
      cur.insertBlock();
      continue;
    }
    if (!run.empty() && !(fm[i] == run_fmt)) flush();
    if (run.empty()) run_fmt = fm[i];
    run += c;
  }
  flush();
  v->moveCursor(QTextCursor::Start);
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
  e->doc.insert(pos, text);
  render(*e);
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
  render(*e);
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
