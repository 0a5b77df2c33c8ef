// Program, event queue, questions, settings, documents and the debug log.

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <cstdio>
#include <memory>

#include "format/field_output.h"
#include "kit/kit_format.h"
#include "kit/kit_state.h"

// The category's threshold is QtWarningMsg, so its debug lines stay off unless logging rules
// switch borvane.debug on; log_enabled also accepts the test override.
Q_LOGGING_CATEGORY(borvaneDebug, "borvane.debug", QtWarningMsg)

namespace borvane::kit {
namespace detail {

// A function-local static, built on first call and shared by every kit function, so the queue,
// scripted answers and records all live in this one State.
State& state() {
  static State s;
  return s;
}

namespace {
// Created lazily by current_printer and dropped by init in test mode, so the next job builds a
// fresh printer with PDF output.
std::unique_ptr<QPrinter> g_printer;
std::unique_ptr<QTemporaryDir> g_temp;
// A fallback argument list with static lifetime: QApplication keeps the argc reference and argv
// pointers, so they must outlive it.
int g_argc = 1;
char g_arg0[] = "borvane";
char* g_argv[] = {g_arg0, nullptr};
}  // namespace

// Drops the event while waits suppress events or after end_program, and drops field, tab and
// double-click events unless enable_event_types switched them on. A resize for a window and value4
// already queued is dropped, so the earlier entry stays: two resizes of window 1, value4 0, before
// read_event give one event.
void push_event(int type, int window_id, int value1, int value2, int value4, float gx, float gy) {
  State& s = state();
  if (s.suppress_events || s.ended) return;
  if (type == kFieldChanged && !s.report_field_changes) return;
  if (type == kTabChanged && !s.report_tab_changes) return;
  if (type == kDoubleClick && !s.report_double_clicks) return;
  Event e;
  e.type = type;
  e.message.window_id = window_id;
  e.message.value1 = value1;
  e.message.value2 = value2;
  e.message.value4 = value4;
  e.message.graphics_x = gx;
  e.message.graphics_y = gy;
  if (type == kResize) {
    // Resizes coalesce: one pending resize per surface.
    for (const Event& q : s.queue)
      if (q.type == kResize && q.message.window_id == window_id && q.message.value4 == value4) return;
  }
  s.queue.push_back(e);
}

// Only spaces are trimmed, not tabs; a string of spaces alone gives "".
std::string trim_left(const std::string& s) {
  const size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(i);
}

std::string trim_right(const std::string& s) {
  const size_t i = s.find_last_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(0, i + 1);
}

void record_question(const testing::Question& q) { state().questions.push_back(q); }

// Counts the question and hands it to the test's handler, or else prints it to stderr; the callers
// then return their neutral answer.
void unscripted(const testing::Question& q) {
  State& s = state();
  ++s.unscripted;
  if (s.unscripted_handler) {
    s.unscripted_handler(q);
  } else {
    std::fprintf(stderr, "kit: unscripted question \"%s\" / \"%s\"\n", q.title.c_str(), q.text.c_str());
  }
}

}  // namespace detail

using namespace detail;

namespace internal {

bool in_test_mode() { return state().mode == Mode::test; }

// The prefix is added only when missing (rfind at 0 tests for a prefix): "kit: x" stays, "x"
// becomes "kit: x". In test mode the line is also kept for kit_faults.
void fault(const std::string& text) {
  const std::string line = text.rfind("kit:", 0) == 0 ? text : "kit: " + text;
  qCDebug(borvaneDebug).noquote() << QString::fromStdString(line);
  if (in_test_mode()) state().faults.push_back(line);
}

// Each byte becomes the code point of the same value; passing the size keeps embedded NUL bytes.
QString from_latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_latin1(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) out += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
  return out;
}

// One printer for the process, made on first use; in test mode its output is PDF so no real
// printer is needed.
QPrinter* current_printer() {
  if (!g_printer) {
    g_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (in_test_mode()) g_printer->setOutputFormat(QPrinter::PdfFormat);
  }
  return g_printer.get();
}

// In test mode every job gets its own file in the temporary root, print-1.pdf, print-2.pdf and so
// on, and is recorded for print_jobs.
QPrinter* printer_for_job(const std::string& title) {
  QPrinter* p = current_printer();
  if (!p) return nullptr;
  p->setDocName(QString::fromStdString(title));
  p->setCreator(QStringLiteral("Borvane"));
  if (in_test_mode()) {
    State& s = state();
    const QString path =
        QDir(QString::fromStdString(s.temp_root)).filePath(QStringLiteral("print-%1.pdf").arg(++s.pdf_counter));
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(path);
    s.print_jobs.push_back({title, path.toStdString()});
  }
  return p;
}

}  // namespace internal

// ---------------------------------------------------------------------------------------------------------
// Program

bool init(Mode mode, int argc, char** argv) {
  // The QApplication is made once per process; the arguments are copied into static storage so the
  // pointers handed to it stay valid. A second init resets the windows and all recorded state;
  // test mode also sends settings to INI files in a new temporary folder.
  State& s = state();
  if (!QApplication::instance()) {
    static std::vector<std::string> args;
    static std::vector<char*> ptrs;
    if (argc > 0 && argv) {
      // A null argv entry becomes an empty argument.
      for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
      for (auto& a : args) ptrs.push_back(a.data());
      ptrs.push_back(nullptr);
      g_argc = argc;
      new QApplication(g_argc, ptrs.data());
    } else {
      new QApplication(g_argc, g_argv);
    }
  }
  if (!QApplication::instance()) return false;
  if (s.initialised) reset_windows();
  s.mode = mode;
  s.initialised = true;
  s.ended = false;
  s.exit_status = 0;
  s.queue.clear();
  s.report_field_changes = s.report_tab_changes = s.report_double_clicks = false;
  s.message_answers.clear();
  s.colour_answers.clear();
  s.open_answers.clear();
  s.save_answers.clear();
  s.print_answers.clear();
  s.questions.clear();
  s.unscripted = 0;
  s.unscripted_handler = nullptr;
  s.documents.clear();
  s.document_viewer = true;
  s.urls.clear();
  s.debug_lines.clear();
  s.faults.clear();
  s.debug_override = false;
  s.print_jobs.clear();
  s.screen_override.reset();
  s.test_dialogs.clear();
  if (mode == Mode::test) {
    g_temp = std::make_unique<QTemporaryDir>();
    s.temp_root = g_temp->path().toStdString();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, g_temp->path() + "/user");
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, g_temp->path() + "/system");
    g_printer.reset();
  }
  // Closing the last window does not quit; the program ends only through end_program.
  QApplication::setQuitOnLastWindowClosed(false);
  return true;
}

// The size of available_area, not of the whole screen.
Size screen_size() {
  const QRect r = available_area();
  return {r.width(), r.height()};
}

// Only the three optional kinds can be switched; any other type in the list is ignored and stays
// always reported.
void enable_event_types(const std::vector<int>& types, bool on) {
  State& s = state();
  for (int t : types) {
    if (t == kFieldChanged) s.report_field_changes = on;
    else if (t == kTabChanged) s.report_tab_changes = on;
    else if (t == kDoubleClick) s.report_double_clicks = on;
  }
}

// Blocks until an event is queued, and returns false only once end_program has set ended, even if
// events arrive later.
bool read_event(Event& event) {
  State& s = state();
  while (!s.ended) {
    if (!s.queue.empty()) {
      event = s.queue.front();
      s.queue.pop_front();
      return true;
    }
    // Sleeps in the window system until something happens (the timed overload of processEvents returns at
    // once when nothing is pending, which made an idle program spin at full CPU).
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Objects passed to deleteLater are destroyed here; outside a running event loop processEvents
    // alone leaves them pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return false;
}

// Clearing the queue and setting ended makes read_event return false and push_event drop anything
// further.
void end_program(int status) {
  State& s = state();
  s.exit_status = status;
  s.ended = true;
  s.queue.clear();
}

int exit_status() { return state().exit_status; }

// n is in hundredths of a second: n = 50 loops for 500 ms. Events raised meanwhile are not queued,
// and user input is not processed; the previous suppression is restored so nested waits keep it.
// With n <= 0 or in test mode there is one pass and no sleep.
void wait_hundredths(int n) {
  State& s = state();
  const bool was = s.suppress_events;
  s.suppress_events = true;  // the wait queues nothing
  if (n > 0 && s.mode == Mode::normal) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < n * 10LL) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
      QThread::msleep(5);
    }
  } else {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  s.suppress_events = was;
}

// ---------------------------------------------------------------------------------------------------------
// Questions

namespace {

// Out-of-range values fall back to Ok.
QMessageBox::StandardButton to_qt(Answer a) {
  switch (a) {
    case Answer::ok: return QMessageBox::Ok;
    case Answer::cancel: return QMessageBox::Cancel;
    case Answer::yes: return QMessageBox::Yes;
    case Answer::no: return QMessageBox::No;
    case Answer::retry: return QMessageBox::Retry;
  }
  return QMessageBox::Ok;
}

// The order matters: message_box's default_button is a 1-based index into this list.
std::vector<Answer> answers_of(Buttons b) {
  switch (b) {
    case Buttons::ok: return {Answer::ok};
    case Buttons::ok_cancel: return {Answer::ok, Answer::cancel};
    case Buttons::yes_no: return {Answer::yes, Answer::no};
    case Buttons::yes_no_cancel: return {Answer::yes, Answer::no, Answer::cancel};
    case Buttons::retry_cancel: return {Answer::retry, Answer::cancel};
  }
  return {Answer::ok};
}

// The answer a closed box gives: Cancel where there is one, else the last button (No / OK).
Answer cancelling(Buttons b) {
  const auto a = answers_of(b);
  for (Answer x : a)
    if (x == Answer::cancel) return x;
  return a.back();
}

// "Name|*.EXT|Name2|*.EX2|" -> a Qt filter list.
struct Filter {
  QStringList qt;
};

// Parts are read in name/pattern pairs; an unpaired last part, such as the empty one after a
// trailing "|", is ignored. "Models|*.bvn|" gives "Models (*.BVN *.bvn)", and "*.*" is listed once
// since its upper and lower forms are equal. Patterns inside a part are split on ';'.
Filter parse_filter(const std::string& filter) {
  Filter f;
  const QStringList parts = QString::fromStdString(filter).split('|');
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString name = parts[i].trimmed();
    QStringList pats = parts[i + 1].split(';', Qt::SkipEmptyParts);
    QStringList both;
    for (QString p : pats) {
      p = p.trimmed();
      both << p.toUpper();
      if (p.toLower() != p.toUpper()) both << p.toLower();
    }
    if (!name.isEmpty() || !both.isEmpty()) f.qt << QStringLiteral("%1 (%2)").arg(name, both.join(' '));
  }
  return f;
}

// The process's current folder becomes the chosen file's folder; the file dialogs open at
// QDir::currentPath(), so the next one starts there.
void confirm_folder(const QString& path) { QDir::setCurrent(QFileInfo(path).absolutePath()); }

// A question belongs to the window the user is working in (a dialog or a grid window), so that it opens
// over that window and does not bring the main window up over it.
QWidget* question_parent() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  return state().main;
}

}  // namespace

// The question is recorded in both modes. In test mode the next scripted answer is consumed even
// when it is not among the buttons, which records a fault and gives the cancelling answer; with no
// script left the question counts as unscripted.
Answer message_box(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
                   int default_button) {
  State& s = state();
  testing::Question q;
  q.kind = testing::QuestionKind::message_box;
  q.title = caption;
  q.text = text;
  q.buttons = buttons;
  q.icon = icon;
  q.default_button = default_button;
  record_question(q);
  const auto allowed = answers_of(buttons);
  if (s.mode == Mode::test) {
    if (s.message_answers.empty()) {
      unscripted(q);
      return cancelling(buttons);
    }
    const Answer a = s.message_answers.front();
    s.message_answers.pop_front();
    for (Answer x : allowed)
      if (x == a) return a;
    internal::fault("kit: scripted answer not among the message box's buttons");
    return cancelling(buttons);
  }
  QMessageBox box(question_parent());
  box.setWindowTitle(QString::fromStdString(caption));
  // CR LF and lone CR become LF so a line break shows once.
  box.setText(QString::fromStdString(text).replace("\r\n", "\n").replace('\r', '\n'));
  box.setIcon(icon == Icon::information ? QMessageBox::Information
              : icon == Icon::question  ? QMessageBox::Question
              : icon == Icon::stop      ? QMessageBox::Critical
                                        : QMessageBox::NoIcon);
  QMessageBox::StandardButtons sb;
  for (Answer a : allowed) sb |= to_qt(a);
  box.setStandardButtons(sb);
  // default_button picks from answers_of's order: for yes_no_cancel, 2 means No. Out of range
  // leaves Qt's default.
  if (default_button >= 1 && default_button <= static_cast<int>(allowed.size()))
    box.setDefaultButton(to_qt(allowed[static_cast<size_t>(default_button) - 1]));
  // A box closed without a listed button matches none of them and gives the cancelling answer.
  const int r = box.exec();
  for (Answer a : allowed)
    if (r == to_qt(a)) return a;
  return cancelling(buttons);
}

// A scripted std::nullopt stands for a cancelled chooser; the real chooser gives an invalid colour
// on cancel, mapped to std::nullopt too.
std::optional<Rgb> choose_colour(const std::string& title, Rgb initial) {
  State& s = state();
  testing::Question q;
  q.kind = testing::QuestionKind::colour;
  q.title = title;
  q.colour = initial;
  record_question(q);
  if (s.mode == Mode::test) {
    if (s.colour_answers.empty()) {
      unscripted(q);
      return std::nullopt;
    }
    auto a = s.colour_answers.front();
    s.colour_answers.pop_front();
    return a;
  }
  const QColor c = QColorDialog::getColor(QColor(initial.r, initial.g, initial.b), question_parent(),
                                          QString::fromStdString(title));
  if (!c.isValid()) return std::nullopt;
  return Rgb{c.red(), c.green(), c.blue()};
}

internal::OpenFileDialog::OpenFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                                         const std::string& filter)
    : QFileDialog(parent, caption, folder) {
  setAcceptMode(QFileDialog::AcceptOpen);
  // The filter chooses what the list shows. In the mode for existing files Qt's own dialog keeps its Open
  // button grey for a typed name the filter hides (notes.txt beside the BVN files), so any name is let
  // through here and accept() keeps out names of no existing file.
  setFileMode(QFileDialog::AnyFile);
  setNameFilters(parse_filter(filter).qt);
}

void internal::OpenFileDialog::accept() {
  const QStringList files = selectedFiles();
  // Only a single selection of a name that does not exist is held back; an existing folder passes
  // on to QFileDialog::accept.
  if (files.size() == 1 && !QFileInfo::exists(files.front())) {
    // A mistyped name stays in the field to be corrected; the warning does not block the dialog.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                QStringLiteral("%1\nFile not found.\nPlease verify the correct file name was given.")
                                    .arg(QFileInfo(files.front()).fileName()),
                                QMessageBox::Ok, this);
    // The box deletes itself when closed; open() does not wait, so returning leaves the file
    // dialog open with the typed name.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return;
  }
  QFileDialog::accept();  // an existing file is taken; a folder is entered
}

// A scripted std::nullopt means the user cancelled; a scripted path still passes the existing-file
// check below.
std::optional<std::string> open_file_dialog(const std::string& title, const std::string& filter) {
  State& s = state();
  testing::Question q;
  q.kind = testing::QuestionKind::open_file;
  q.title = title;
  q.text = filter;
  record_question(q);
  QString path;
  if (s.mode == Mode::test) {
    if (s.open_answers.empty()) {
      unscripted(q);
      return std::nullopt;
    }
    auto a = s.open_answers.front();
    s.open_answers.pop_front();
    if (!a) return std::nullopt;
    path = QString::fromStdString(*a);
  } else {
    internal::OpenFileDialog dlg(question_parent(), QString::fromStdString(title), QDir::currentPath(), filter);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    path = dlg.selectedFiles().front();
  }
  // The caller takes an existing file only, whatever its name; any other name changes nothing.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return std::nullopt;
  // Relative scripted paths are resolved against the current folder before it is moved to the
  // file's folder.
  path = QFileInfo(path).absoluteFilePath();
  confirm_folder(path);
  return path.toStdString();
}

// In test mode this copies what the real dialog does: the default suffix and the question before
// replacing a file.
std::optional<std::string> save_file_dialog(const std::string& title, const std::string& filter,
                                            const std::string& suffix) {
  State& s = state();
  testing::Question q;
  q.kind = testing::QuestionKind::save_file;
  q.title = title;
  q.text = filter;
  q.suffix = suffix;
  record_question(q);
  const Filter f = parse_filter(filter);
  QString path;
  if (s.mode == Mode::test) {
    if (s.save_answers.empty()) {
      unscripted(q);
      return std::nullopt;
    }
    auto a = s.save_answers.front();
    s.save_answers.pop_front();
    if (!a) return std::nullopt;
    path = QString::fromStdString(*a);
    if (path.isEmpty()) return std::nullopt;
    // The suffix is added only to a name without one: "out" with "bvn" gives "out.bvn", "out.txt"
    // stays.
    if (QFileInfo(path).suffix().isEmpty() && !suffix.empty()) path += "." + QString::fromStdString(suffix);
    if (QFileInfo(path).exists()) {
      // This question goes through message_box, so it consumes a scripted message answer; its
      // default is button 2, No, and anything but Yes cancels the save.
      const Answer r = message_box(QFileInfo(path).fileName().toStdString() +
                                       " already exists.\nDo you want to replace it?",
                                   title, Buttons::yes_no, Icon::question, 2);
      if (r != Answer::yes) return std::nullopt;
    }
  } else {
    QFileDialog dlg(question_parent(), QString::fromStdString(title), QDir::currentPath());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setNameFilters(f.qt);
    dlg.setDefaultSuffix(QString::fromStdString(suffix));
    // The real dialog itself asks before replacing an existing file.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    path = dlg.selectedFiles().front();
  }
  path = QFileInfo(path).absoluteFilePath();
  confirm_folder(path);
  return path.toStdString();
}

// The print dialog edits the shared printer that later jobs from printer_for_job use; in test mode
// a confirmed answer makes sure that printer exists.
bool ask_print_options() {
  State& s = state();
  testing::Question q;
  q.kind = testing::QuestionKind::print_options;
  q.title = "Print";
  record_question(q);
  if (s.mode == Mode::test) {
    if (s.print_answers.empty()) {
      unscripted(q);
      return false;
    }
    const bool a = s.print_answers.front();
    s.print_answers.pop_front();
    if (a) internal::current_printer();
    return a;
  }
  QPrinter* p = internal::current_printer();
  if (!p) return false;
  QPrintDialog dlg(p, question_parent());
  return dlg.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------------------------------------------------
// Services

namespace {
// User and system scope use different organisation names; in test mode both are INI files under
// the folders init set.
std::unique_ptr<QSettings> settings_for(SettingsScope scope) {
  const bool ini = state().mode == Mode::test;
  if (scope == SettingsScope::user) {
    return ini ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "QRL", "Borvane")
               : std::make_unique<QSettings>(QSettings::UserScope, "QRL", "Borvane");
  }
  return ini ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope, "Brindmoor", "Borvane")
             : std::make_unique<QSettings>(QSettings::SystemScope, "Brindmoor", "Borvane");
}
}  // namespace

std::optional<std::string> settings_get(SettingsScope scope, const std::string& name) {
  auto st = settings_for(scope);
  const QString key = QString::fromStdString(name);
  // A missing key gives std::nullopt, unlike a key stored with an empty value, which gives "".
  if (!st->contains(key)) return std::nullopt;
  return st->value(key).toString().toStdString();
}

// Writes only user scope. sync flushes at once so a write failure shows in status(); an empty name
// is refused.
bool settings_put(const std::string& name, const std::string& value) {
  if (name.empty()) return false;
  auto st = settings_for(SettingsScope::user);
  st->setValue(QString::fromStdString(name), QString::fromStdString(value));
  st->sync();
  return st->status() == QSettings::NoError;
}

std::string generated_files_folder() {
  const QString folder = internal::in_test_mode()
                             ? QDir(QString::fromStdString(state().temp_root)).filePath(QStringLiteral("generated"))
                             : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // The folder is created when missing; "" when there is no location or it cannot be made.
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  return folder.toStdString();
}

bool open_document(const std::string& path) {
  State& s = state();
  if (s.mode == Mode::test) {
    s.documents.push_back(path);
    // In test mode the call is recorded, and it succeeds only if a viewer is set available and the
    // file exists.
    return s.document_viewer && QFileInfo(QString::fromStdString(path)).exists();
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool open_url(const std::string& url) {
  State& s = state();
  const QUrl u(QString::fromStdString(url));
  // A URL that does not parse is refused in both modes and is not recorded.
  if (!u.isValid()) return false;
  if (s.mode == Mode::test) {
    s.urls.push_back(url);
    return true;
  }
  return QDesktopServices::openUrl(u);
}

bool log_enabled() { return state().debug_override || borvaneDebug().isDebugEnabled(); }

// The text is model text, so it is read as Latin-1; test mode also keeps the raw line for
// debug_lines.
void log_text(const std::string& text) {
  if (!log_enabled()) return;
  qCDebug(borvaneDebug).noquote() << internal::from_latin1(text);
  if (state().mode == Mode::test) state().debug_lines.push_back(text);
}

namespace {
// The caption loses trailing spaces and the value leading ones: "Count  " and "     12" give
// "Count=12".
void log_pair(const std::string& caption, const std::string& value) {
  log_text(trim_right(caption) + "=" + trim_left(value));
}
}  // namespace

// Formatted with an 11-wide integer descriptor, whose padding log_pair trims; a value that does
// not fit falls back to plain decimal.
void log_integer(const std::string& caption, std::int64_t value) {
  if (!log_enabled()) return;
  constexpr format::EditDescriptor kI11{format::DescriptorKind::integer, 11, 0, 0};
  log_pair(caption, format::integer_fits(value, kI11) ? format::format_integer(value, kI11) : std::to_string(value));
}

void log_real(const std::string& caption, float value, std::optional<std::string_view> descriptor) {
  log_double(caption, static_cast<double>(value), descriptor);
}

// Without a descriptor "(G15.5E2)" is used; a descriptor kit_convert rejects records a fault and
// falls back to that default.
void log_double(const std::string& caption, double value, std::optional<std::string_view> descriptor) {
  if (!log_enabled()) return;
  auto text = kit_convert(value, descriptor.value_or("(G15.5E2)"));
  if (!text) {
    internal::fault("kit: log: bad descriptor");
    text = kit_convert(value, "(G15.5E2)");
  }
  log_pair(caption, trim_right(*text));
}

// ---------------------------------------------------------------------------------------------------------
// Test seam: questions and records

namespace testing {

// Each kind of scripted answer is a FIFO queue, consumed one per question of that kind in the
// order asked.
void answer_message_box(Answer answer) { state().message_answers.push_back(answer); }
void answer_colour(std::optional<Rgb> colour) { state().colour_answers.push_back(colour); }
void answer_open_file(std::optional<std::string> path) { state().open_answers.push_back(std::move(path)); }
void answer_save_file(std::optional<std::string> path) { state().save_answers.push_back(std::move(path)); }
void answer_print_options(bool confirm) { state().print_answers.push_back(confirm); }
std::vector<Question> questions() { return state().questions; }
void clear_questions() { state().questions.clear(); }
void set_unscripted_handler(std::function<void(const Question&)> handler) {
  state().unscripted_handler = std::move(handler);
}
int unscripted_count() { return state().unscripted; }

// Goes straight into the queue, past suppression, the event-type switches and resize coalescing.
void inject_event(const Event& event) { state().queue.push_back(event); }

void process_events() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Unlike read_event this never waits and does not look at ended.
bool try_read_event(Event& event) {
  process_events();
  State& s = state();
  if (s.queue.empty()) return false;
  event = s.queue.front();
  s.queue.pop_front();
  return true;
}

int queued_event_count() { return static_cast<int>(state().queue.size()); }

std::vector<std::string> opened_documents() { return state().documents; }
std::vector<std::string> opened_urls() { return state().urls; }
std::vector<std::string> debug_lines() { return state().debug_lines; }
std::vector<std::string> kit_faults() { return state().faults; }
// Questions, print jobs and the unscripted count are kept; clear_questions and init clear those.
void clear_records() {
  State& s = state();
  s.documents.clear();
  s.urls.clear();
  s.debug_lines.clear();
  s.faults.clear();
}
void set_document_viewer(bool available) { state().document_viewer = available; }
void set_debug_output(bool on) { state().debug_override = on; }
void set_screen_size(std::optional<Size> size) {
  // A plain size becomes an area with its origin at 0, 0.
  state().screen_override = size ? std::optional<Geometry>(Geometry{0, 0, size->width, size->height}) : std::nullopt;
}
void set_available_geometry(std::optional<Geometry> area) { state().screen_override = area; }
std::string settings_folder() { return state().temp_root; }
void put_system_setting(const std::string& name, const std::string& value) {
  // Uses the same organisation and INI format as settings_for's system scope, so settings_get in
  // test mode reads what this writes.
  QSettings st(QSettings::IniFormat, QSettings::SystemScope, "Brindmoor", "Borvane");
  st.setValue(QString::fromStdString(name), QString::fromStdString(value));
  st.sync();
}
std::vector<PrintJob> print_jobs() { return state().print_jobs; }

}  // namespace testing
}  // namespace borvane::kit
