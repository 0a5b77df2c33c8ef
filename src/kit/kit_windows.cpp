// Main window, panes, menus, toolbars, status bar and window placement.

#include <QApplication>
#include <QCloseEvent>
#include <QJsonArray>
#include <QMenuBar>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "kit/kit_state.h"

namespace borvane::kit {
namespace detail {

// ---------------------------------------------------------------------------------------------------------
// Windows

MainWindow::MainWindow() { setAttribute(Qt::WA_DeleteOnClose, false); }

void MainWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  push_event(kCloseRequest, 0);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  layout_status_parts();
}

namespace {
// A status-bar part: as wide as its share of the window asks, narrower when the window is too narrow
// (its width never holds the window's own minimum up).
class StatusPart : public QLabel {
 public:
  using QLabel::QLabel;
  int target = 0;
  QSize sizeHint() const override { return {target, QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
};
}  // namespace

void layout_status_parts() {
  State& s = state();
  if (!s.main) return;
  const long long width = s.main->width();
  for (size_t i = 0; i < s.status_labels.size() && i < s.status_widths.size(); ++i) {
    auto* part = dynamic_cast<StatusPart*>(s.status_labels[i].data());
    if (!part) continue;
    const long long share = std::clamp(s.status_widths[i], 0, 10000);
    part->target = static_cast<int>(width * share / 10000);
    part->setMaximumWidth(std::max(part->target, 0));
    part->updateGeometry();
  }
}

ChildWindow::ChildWindow(int id, QWidget* parent) : QWidget(parent, Qt::Window), window_id(id) {}

void ChildWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  push_event(kCloseRequest, window_id);
}

void reset_windows() {
  State& s = state();
  for (auto& [id, w] : s.grid_windows) delete w.window.data();
  for (auto& [id, w] : s.editor_windows) delete w.window.data();
  s.grid_windows.clear();
  s.editor_windows.clear();
  for (auto& [id, d] : s.dialogs)
    if (d.widget && !d.embedded) delete d.widget.data();
  s.dialogs.clear();
  delete s.main.data();
  s.main = nullptr;
  s.commands.clear();
  s.toolbar_ids.clear();
  s.main_toolbars.clear();
  s.status_widths.clear();
  s.status_labels.clear();
  s.split_ratio = 0;
  s.selected_window = 0;
  s.next_window_id = 1000;
  s.menu_id = 0;
}

}  // namespace detail

using namespace detail;

namespace {

void add_menu_items(QMenu* menu, const QJsonArray& items) {
  State& s = state();
  for (const auto& v : items) {
    const QJsonObject o = v.toObject();
    if (o["separator"].toBool()) {
      menu->addSeparator();
      continue;
    }
    const int id = o["id"].toInt();
    if (o.contains("items")) {
      QMenu* sub = menu->addMenu(o["text"].toString());
      sub->menuAction()->setObjectName(QString::number(id));
      s.commands[id] = Command{sub->menuAction(), sub, 0, {}};
      add_menu_items(sub, o["items"].toArray());
      continue;
    }
    QAction* a = menu->addAction(o["text"].toString());
    a->setObjectName(QString::number(id));
    QObject::connect(a, &QAction::triggered, a, [id] { push_event(kCommand, 0, id); });
    s.commands[id] = Command{a, nullptr, 0, {}};
  }
}

QToolBar* build_toolbar(int toolbar, int window_id, QWidget* parent) {
  State& s = state();
  auto res = load_resource(QStringLiteral(":/resources/toolbars/%1.json").arg(toolbar));
  if (!res) {
    internal::fault("kit: unknown toolbar " + std::to_string(toolbar));
    return nullptr;
  }
  auto* tb = new QToolBar(parent);
  tb->setObjectName(QString::number(toolbar));
  tb->setIconSize(QSize(16, 16));
  tb->setMovable(false);
  std::vector<int> ids;
  for (const auto& v : (*res)["buttons"].toArray()) {
    const QJsonObject o = v.toObject();
    if (o["separator"].toBool()) {
      tb->addSeparator();
      ids.push_back(0);
      continue;
    }
    const int id = o["id"].toInt();
    const ToolbarIcon icon = toolbar_icon(o);
    QAction* a = tb->addAction(icon.icon, command_menu_text(id));
    a->setObjectName(QString::number(id));
    // The string-table text stays the button's tooltip and its accessible name, so a screen reader and a
    // test find the button by the words a user sees in the tooltip.
    a->setToolTip(string_table_text(id));
    if (QWidget* w = tb->widgetForAction(a)) {
      w->setObjectName(QString::number(id));
      w->setAccessibleName(string_table_text(id));
    }
    QObject::connect(a, &QAction::triggered, a, [id, window_id] { push_event(kCommand, window_id, id); });
    s.commands[id] = Command{a, nullptr, window_id, icon.source};
    ids.push_back(id);
  }
  s.toolbar_ids[toolbar] = ids;
  return tb;
}

void set_background(QWidget* w, Rgb c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, qcolor(c));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Placement on the screen: a window opens with its whole frame, title bar included, on the available
// area, so that the user can always reach its title bar to move or close it.

QRect detail::available_area() {
  const State& s = state();
  if (s.screen_override) {
    const Geometry& g = *s.screen_override;
    return {g.x, g.y, g.width, g.height};
  }
  if (QScreen* sc = QGuiApplication::primaryScreen()) return sc->availableGeometry();
  return {};
}

namespace {

// Room for a window manager's title bar and borders while none of the program's windows has been
// framed yet: at least what the usual desktops draw, so that a window placed with it fits.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);

// The frame round w as the window system reports it (null before the window manager has framed it).
QMargins own_frame(const QWidget* w) {
  const QRect f = w->frameGeometry();
  const QRect g = w->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

bool framed(const QWidget* w) { return !own_frame(w).isNull(); }

bool is_frame_window(const QWidget* w) {
  return w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

// Sizes and moves w by the placement rule for frame margins m.
void apply_placement(QWidget* w, const QMargins& m, QPoint at, QSize client, bool keep_size) {
  const QRect area = available_area();
  QSize size = client;
  if (area.isValid() && !keep_size) size = size.boundedTo(area.size().shrunkBy(m));
  w->resize(size.expandedTo(QSize(1, 1)));
  // The size the window took (its own least and largest sizes hold), with its frame.
  const QSize frame = w->size().grownBy(m);
  if (area.isValid()) {
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.left() + area.width() - frame.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.top() + area.height() - frame.height())));
  }
  // A window not yet made, or already framed, is moved by its frame's corner. One that shows but has
  // no frame yet would be moved by its client area's corner (the frame then added above it): its client
  // area goes where the frame allowed for leaves it.
  if (!w->testAttribute(Qt::WA_WState_Created) || framed(w)) w->move(at);
  else w->setGeometry(QRect(at + QPoint(m.left(), m.top()), w->size()));
}

// Places a window again, once, when the window manager frames it otherwise than was allowed for: the
// frame's size is known only after the window shows (and, under a window manager, a little later).
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget* w, QMargins allowed, QPoint at, QSize client, bool keep_size)
      : QObject(w), window_(w), allowed_(allowed), at_(at), client_(client), keep_size_(keep_size) {
    setObjectName(QStringLiteral("frame_watch"));
    w->installEventFilter(this);
    if (w->isVisible()) check();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == window_ && (e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize))
      check();
    return false;
  }

 private:
  void check() {
    if (done_ || !window_->isVisible()) return;
    const QMargins real = own_frame(window_);
    if (real.isNull()) return;  // not framed yet (or never: no window manager)
    done_ = true;
    window_->removeEventFilter(this);
    if (real != allowed_) apply_placement(window_, real, at_, client_, keep_size_);
    deleteLater();
  }

  QWidget* window_;
  QMargins allowed_;
  QPoint at_;
  QSize client_;
  bool keep_size_;
  bool done_ = false;
};

}  // namespace

QMargins detail::frame_margins(const QWidget* w) {
  const QMargins own = own_frame(w);
  if (!own.isNull()) return own;
  // The main window first: it shows from the start, so the window manager has framed it by now.
  std::vector<const QWidget*> others;
  if (state().main) others.push_back(state().main);
  for (const QWidget* o : QApplication::topLevelWidgets()) others.push_back(o);
  bool any_shown = false;
  for (const QWidget* o : others) {
    if (o == w || !is_frame_window(o)) continue;
    any_shown = true;
    if (framed(o)) return own_frame(o);
  }
  return any_shown ? QMargins() : kFrameAllowance;
}

QPoint detail::frame_position(const QWidget* w) {
  if (!w->testAttribute(Qt::WA_WState_Created) || framed(w)) return w->pos();
  const QMargins m = frame_margins(w);
  return w->geometry().topLeft() - QPoint(m.left(), m.top());
}

void detail::place_window(QWidget* w, std::optional<QPoint> at, QSize client, bool keep_size) {
  if (!w || !w->isWindow()) return;
  const QPoint corner = at ? *at : frame_position(w);
  const QMargins m = frame_margins(w);
  delete w->findChild<FrameWatch*>(QStringLiteral("frame_watch"), Qt::FindDirectChildrenOnly);
  apply_placement(w, m, corner, client, keep_size);
  new FrameWatch(w, m, corner, client, keep_size);
}

namespace {

QWidget* window_widget(int window) {
  State& s = state();
  if (window == 0) return s.main;
  if (window == 1) return s.pane1;
  if (window == 2) return s.pane2;
  if (auto it = s.grid_windows.find(window); it != s.grid_windows.end()) return it->second.window;
  if (auto it = s.editor_windows.find(window); it != s.editor_windows.end()) return it->second.window;
  return nullptr;
}

}  // namespace

bool open_main_window(const MainWindowSpec& spec) {
  State& s = state();
  if (!QApplication::instance()) return false;
  if (s.main) {
    internal::fault("kit: main window already open");
    return false;
  }
  s.main = new MainWindow();
  s.main->setObjectName("0");
  s.main->setWindowTitle(QString::fromStdString(spec.title));
  s.main_background = spec.background;
  if (spec.menu) {
    auto res = load_resource(QStringLiteral(":/resources/menus/%1.json").arg(spec.menu));
    if (!res) {
      internal::fault("kit: unknown menu " + std::to_string(spec.menu));
    } else {
      s.menu_id = spec.menu;
      for (const auto& v : (*res)["menus"].toArray()) {
        const QJsonObject m = v.toObject();
        QMenu* menu = s.main->menuBar()->addMenu(m["text"].toString());
        add_menu_items(menu, m["items"].toArray());
      }
    }
  }
  if (spec.toolbar) {
    if (QToolBar* tb = build_toolbar(spec.toolbar, 0, s.main)) {
      s.main->addToolBar(tb);
      s.main_toolbars.push_back(tb);
    }
  }
  s.main_surface = new Surface(0, 0, 0, nullptr);
  s.main_surface->drawn = true;  // the plain background needs no drawing
  set_background(s.main_surface, spec.background);
  // The size asked for (at least 1 x 1), no larger than the available area less the window's frame;
  // the frame centred on the area.
  const QRect area = available_area();
  const QMargins frame = frame_margins(s.main);
  QSize size(std::clamp(spec.size.width, 1, static_cast<int>(kMaxPixels)),
             std::clamp(spec.size.height, 1, static_cast<int>(kMaxPixels)));
  if (area.isValid()) size = size.boundedTo(area.size().shrunkBy(frame)).expandedTo(QSize(1, 1));
  s.main_surface->ensure_image(size);
  s.main_surface->image.fill(qcolor(spec.background));
  s.main->setCentralWidget(s.main_surface);
  s.main->statusBar();
  const QSize outer = size.grownBy(frame);
  place_window(s.main, area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2),
               size);
  s.main->show();
  return true;
}

void set_window_title(int window, const std::string& title) {
  QWidget* w = window_widget(window);
  if (!w) {
    internal::fault("kit: set_window_title: unknown window " + std::to_string(window));
    return;
  }
  w->setWindowTitle(QString::fromStdString(title));
  if (window == 1 || window == 2) {
    w->setAccessibleName(QString::fromStdString(title));
    if (auto* caption = w->findChild<QLabel*>("pane_title", Qt::FindDirectChildrenOnly))
      caption->setText(QString::fromStdString(title));
    if (window == 2 && state().pane_surface) state().pane_surface->setAccessibleName(QString::fromStdString(title));
  }
}

namespace {
// Pane 1's scroll area: never narrower than its dialog's least width with room for a vertical scroll bar,
// so that the dialog's groups show whole across at every size of the window (the pane scrolls only up
// and down where it is lower than the dialog). The least width follows the fields the dialog shows (a
// change of the dialog's layout asks its parents for a new layout).
class PaneScroll : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize minimumSizeHint() const override {
    QSize least = QScrollArea::minimumSizeHint();
    if (const QWidget* w = widget()) {
      const int across = std::max(w->minimumSizeHint().width(), w->minimumWidth()) +
                         verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
      least.setWidth(std::max(least.width(), across));
    }
    return least;
  }
};

// A pane of the split main window shows its title in a caption strip, as a child window's title bar.
void add_pane_caption(QWidget* pane, QVBoxLayout* layout, const std::string& title) {
  auto* caption = new QLabel(QString::fromStdString(title), pane);
  caption->setObjectName("pane_title");
  caption->setAccessibleName(QString::fromStdString(title));
  caption->setContentsMargins(6, 2, 6, 2);
  caption->setFrameShape(QFrame::StyledPanel);
  caption->setBackgroundRole(QPalette::Mid);
  caption->setAutoFillBackground(true);
  layout->addWidget(caption);
}
}  // namespace

bool split_main_window(const SplitSpec& spec) {
  State& s = state();
  if (!s.main) {
    internal::fault("kit: split_main_window: no main window");
    return false;
  }
  if (spec.pane1_dialog && !dialog_load(spec.pane1_dialog)) return false;
  if (s.splitter) close_window(2);
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setChildrenCollapsible(false);
  auto* pane1 = new QWidget;
  pane1->setObjectName("1");
  pane1->setWindowTitle(QString::fromStdString(spec.pane1_title));
  auto* l1 = new QVBoxLayout(pane1);
  l1->setContentsMargins(0, 0, 0, 0);
  l1->setSpacing(0);
  add_pane_caption(pane1, l1, spec.pane1_title);
  if (spec.pane1_dialog) {
    Dialog& d = state().dialogs[spec.pane1_dialog];
    d.embedded = true;
    d.widget->setWindowFlags(Qt::Widget);
    d.widget->setWindowModality(Qt::NonModal);
    // A pane lower than its dialog scrolls, so that every field stays reachable; it is never narrower
    // than the dialog. A fixed layout keeps its resource size as its least size for that.
    if (d.fixed_layout) d.widget->setMinimumSize(d.widget->size());
    auto* scroll = new PaneScroll(pane1);
    scroll->setObjectName("pane1_scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(d.widget);
    l1->addWidget(scroll, 1);
    s.pane1_scroll = scroll;
    d.widget->show();
  } else {
    l1->addStretch(1);
  }
  auto* pane2 = new QWidget;
  pane2->setObjectName("2");
  pane2->setWindowTitle(QString::fromStdString(spec.pane2_title));
  auto* l2 = new QVBoxLayout(pane2);
  l2->setContentsMargins(0, 0, 0, 0);
  l2->setSpacing(0);
  add_pane_caption(pane2, l2, spec.pane2_title);
  auto* bars = new QHBoxLayout;
  bars->setContentsMargins(0, 0, 0, 0);
  for (int tb : spec.pane2_toolbars)
    if (QToolBar* t = build_toolbar(tb, 2, pane2)) bars->addWidget(t);
  bars->addStretch(1);
  l2->addLayout(bars);
  s.pane_surface = new Surface(2, 0, 0, pane2);
  s.pane_surface->setAccessibleName(QString::fromStdString(spec.pane2_title));
  s.pane_surface->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  l2->addWidget(s.pane_surface, 1);
  splitter->addWidget(pane1);
  splitter->addWidget(pane2);
  // Pane 1 takes its share of the window's width, or the width its dialog needs where that is more; a
  // change of the window's size goes to pane 2.
  const int width = std::max(1, s.main->width());
  const int ratio = std::clamp(spec.ratio, 0, 10000);
  const int share = static_cast<int>(static_cast<long long>(width) * ratio / 10000);
  const int w1 = std::max(share, pane1->minimumSizeHint().width());
  splitter->setSizes({w1, std::max(0, width - w1)});
  splitter->setStretchFactor(1, 1);
  // Take the old central surface out before installing the splitter.
  if (s.main_surface) {
    s.main->takeCentralWidget();
    delete s.main_surface.data();
  }
  s.main->setCentralWidget(splitter);
  s.splitter = splitter;
  s.pane1 = pane1;
  s.pane2 = pane2;
  s.split_ratio = ratio;
  QCoreApplication::sendPostedEvents();
  return true;
}

bool is_split() { return !state().splitter.isNull(); }

void close_window(int window) {
  State& s = state();
  if (window == 0) {
    delete s.main.data();
    s.main = nullptr;
    return;
  }
  if (window == 1 || window == 2) {
    if (!s.splitter) {
      internal::fault("kit: close_window: the main window is not split");
      return;
    }
    // Dialogs embedded in pane 1 go back to being loaded dialogs of their own.
    for (auto& [id, d] : s.dialogs) {
      if (d.embedded && d.parent_dialog == 0 && d.widget && s.pane1 && s.pane1->isAncestorOf(d.widget)) {
        if (s.pane1_scroll && s.pane1_scroll->widget() == d.widget) s.pane1_scroll->takeWidget();
        d.widget->hide();
        d.widget->setParent(nullptr);
        d.widget->setWindowFlags(Qt::Dialog);
        d.embedded = false;
      }
    }
    for (auto it = s.commands.begin(); it != s.commands.end();)
      it = it->second.window_id == 2 ? s.commands.erase(it) : std::next(it);
    s.main->takeCentralWidget();
    delete s.splitter.data();
    s.main_surface = new Surface(0, 0, 0, nullptr);
    s.main_surface->drawn = true;
    s.main_surface->ensure_image(s.main->size());
    s.main_surface->image.fill(qcolor(s.main_background));
    s.main->setCentralWidget(s.main_surface);
    s.split_ratio = 0;
    return;
  }
  if (auto it = s.grid_windows.find(window); it != s.grid_windows.end()) {
    delete it->second.window.data();
    s.grid_windows.erase(it);
    return;
  }
  if (auto it = s.editor_windows.find(window); it != s.editor_windows.end()) {
    delete it->second.window.data();
    s.editor_windows.erase(it);
    return;
  }
  internal::fault("kit: close_window: unknown window " + std::to_string(window));
}

void close_all_windows() {
  State& s = state();
  std::vector<int> ids;
  for (auto& [id, w] : s.grid_windows) ids.push_back(id);
  for (auto& [id, w] : s.editor_windows) ids.push_back(id);
  for (int id : ids) close_window(id);
}

void select_window(int window) {
  if (!window_widget(window)) {
    internal::fault("kit: select_window: unknown window " + std::to_string(window));
    return;
  }
  state().selected_window = window;
}

int selected_window() { return state().selected_window; }

void raise_window(int window) {
  QWidget* w = window_widget(window);
  if (!w) {
    internal::fault("kit: raise_window: unknown window " + std::to_string(window));
    return;
  }
  w->window()->raise();
  w->window()->activateWindow();
}

Geometry window_geometry(int window) {
  QWidget* w = window_widget(window);
  if (!w) {
    internal::fault("kit: window_geometry: unknown window " + std::to_string(window));
    return {};
  }
  const QPoint p = w->isWindow() ? frame_position(w) : w->mapToGlobal(QPoint(0, 0));
  return {p.x(), p.y(), w->width(), w->height()};
}

void set_window_geometry(int window, const Geometry& g) {
  QWidget* w = window_widget(window);
  if (!w || window == 1 || window == 2) {
    internal::fault("kit: set_window_geometry: unknown window " + std::to_string(window));
    return;
  }
  // Wild numbers are cut to what a window can take first, so the sums of the placement cannot overflow.
  const int kMax = static_cast<int>(kMaxPixels);
  const QPoint at(std::clamp(g.x, -kMax, kMax), std::clamp(g.y, -kMax, kMax));
  place_window(w, at, QSize(std::clamp(g.width, 1, kMax), std::clamp(g.height, 1, kMax)));
}

// ---------------------------------------------------------------------------------------------------------
// Commands and status bar

namespace {
Command* find_command(int id, const char* op) {
  State& s = state();
  auto it = s.commands.find(id);
  if (it == s.commands.end() || !it->second.action) {
    internal::fault(std::string("kit: ") + op + ": unknown command " + std::to_string(id));
    return nullptr;
  }
  return &it->second;
}
}  // namespace

void enable_command(int id, bool on) {
  if (Command* c = find_command(id, "enable_command")) c->action->setEnabled(on);
}

void check_command(int id, bool on) {
  if (Command* c = find_command(id, "check_command")) {
    c->action->setCheckable(on || c->action->isCheckable());
    c->action->setChecked(on);
  }
}

void set_command_text(int id, const std::string& text) {
  if (Command* c = find_command(id, "set_command_text")) c->action->setText(QString::fromStdString(text));
}

void define_status_bar(const std::vector<int>& widths) {
  State& s = state();
  if (!s.main) {
    internal::fault("kit: define_status_bar: no main window");
    return;
  }
  for (auto& l : s.status_labels) delete l.data();
  s.status_labels.clear();
  s.status_widths = widths;
  QStatusBar* bar = s.main->statusBar();
  // Parts are ten-thousandths of the window's width, left to right; what they leave stays empty.
  if (widths.size() > 64) {
    internal::fault("kit: define_status_bar: too many parts");
    s.status_widths.resize(64);
  }
  for (size_t i = 0; i < s.status_widths.size(); ++i) {
    auto* l = new StatusPart(bar);
    l->setObjectName(QStringLiteral("status%1").arg(i + 1));
    l->setAccessibleName(QStringLiteral("Status part %1").arg(i + 1));
    bar->addWidget(l, 0);
    s.status_labels.push_back(l);
  }
  layout_status_parts();
}

void set_status_text(int part, const std::string& text) {
  State& s = state();
  if (part < 1 || part > static_cast<int>(s.status_labels.size()) || !s.status_labels[static_cast<size_t>(part) - 1]) {
    internal::fault("kit: set_status_text: unknown part " + std::to_string(part));
    return;
  }
  s.status_labels[static_cast<size_t>(part) - 1]->setText(QString::fromStdString(text));
}

// ---------------------------------------------------------------------------------------------------------
// Internal interface for the graphics

namespace internal {

namespace {
Surface* window_surface(int window_id) {
  State& s = state();
  if (window_id == 2) return s.pane_surface;
  if (window_id == 0 && !s.splitter) return s.main_surface;
  return nullptr;
}
}  // namespace

QImage* surface_image(int window_id) {
  Surface* s = window_surface(window_id);
  if (!s) return nullptr;
  s->ensure_image(s->size());
  return &s->image;
}

QImage* field_image(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::picture}, "field_image");
  if (!f || !f->surface) return nullptr;
  return &f->surface->image;
}

void surface_changed(int window_id) {
  if (Surface* s = window_surface(window_id)) {
    s->drawn = true;
    s->repaint();
  }
}

void field_image_changed(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::picture}, "field_image_changed");
  if (f && f->surface) {
    f->surface->drawn = true;
    f->surface->update();
    if (f->surface->isVisible()) f->surface->repaint();
  }
}

void set_surface_mapping(int window_id, const PlotMapping& mapping) {
  if (Surface* s = window_surface(window_id)) s->mapping = mapping;
}

void set_field_mapping(int dialog, int field, const PlotMapping& mapping) {
  Field* f = find_field_of(dialog, field, {FieldKind::picture}, "set_field_mapping");
  if (f && f->surface) f->surface->mapping = mapping;
}

void map_to_plot(const PlotMapping& m, int width, int height, double px, double py, float& x, float& y) {
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  if (width <= 0 || height <= 0) return;
  const double aw = m.area_x1 - m.area_x0;
  const double ah = m.area_y1 - m.area_y0;
  if (aw == 0.0 || ah == 0.0) return;
  const double fx = (px + 0.5) / width;
  const double fy = 1.0 - (py + 0.5) / height;
  x = static_cast<float>(m.x_left + (fx - m.area_x0) / aw * (m.x_right - m.x_left));
  y = static_cast<float>(m.y_bottom + (fy - m.area_y0) / ah * (m.y_top - m.y_bottom));
}

}  // namespace internal

// ---------------------------------------------------------------------------------------------------------
// Test seam: windows and commands

namespace testing {

bool trigger(int command) {
  State& s = state();
  auto it = s.commands.find(command);
  if (it == s.commands.end() || !it->second.action || it->second.submenu) return false;
  if (!it->second.action->isEnabled()) return false;
  it->second.action->trigger();
  return true;
}

bool request_close(int window) {
  QWidget* w = window_widget(window);
  if (!w || window == 1 || window == 2) return false;  // panes have no close box
  w->close();
  return true;
}

namespace {
Surface* surface_of(int window) {
  State& s = state();
  if (window == 2) return s.pane_surface;
  if (window == 0 && !s.splitter) return s.main_surface;
  return nullptr;
}
bool send_mouse(int window, int x, int y, bool dbl) {
  Surface* sf = surface_of(window);
  if (!sf || !sf->isVisible()) return false;
  const QPointF local(x, y);
  const QPointF global = sf->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(sf, &press);
  QApplication::sendEvent(sf, &release);
  if (dbl) {
    QMouseEvent d(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sf, &d);
    QApplication::sendEvent(sf, &release);
  }
  return true;
}
}  // namespace

bool press_surface(int window, int x, int y) { return send_mouse(window, x, y, false); }
bool double_click_surface(int window, int x, int y) { return send_mouse(window, x, y, true); }

bool resize_surface(int window, Size size) {
  State& s = state();
  if (window == 2 && s.pane_surface) {
    // Resize the whole main window by the difference so that the layout gives the pane the new size.
    const QSize now = s.pane_surface->size();
    s.main->resize(s.main->size() + QSize(size.width - now.width(), size.height - now.height()));
    QCoreApplication::sendPostedEvents();
    if (s.pane_surface->size() != QSize(size.width, size.height)) s.pane_surface->resize(size.width, size.height);
    return true;
  }
  if (window == 0 && s.main) {
    s.main->resize(size.width, size.height);
    QCoreApplication::sendPostedEvents();
    return true;
  }
  if (QWidget* w = window_widget(window)) {
    w->resize(size.width, size.height);
    return true;
  }
  return false;
}

bool maximise_window(int window) {
  QWidget* w = window_widget(window);
  if (!w || !w->isWindow()) return false;
  w->showMaximized();
  QCoreApplication::sendPostedEvents();
  return true;
}

Geometry window_frame(int window) {
  QWidget* w = window_widget(window);
  if (!w || !w->isWindow()) return {};
  const QRect f = w->frameGeometry();
  return {f.x(), f.y(), f.width(), f.height()};
}

Geometry available_geometry() {
  const QRect r = available_area();
  return {r.x(), r.y(), r.width(), r.height()};
}

int pane_hidden_width_px() {
  State& s = state();
  if (!s.pane1_scroll || !s.pane1_scroll->widget()) return 0;
  QCoreApplication::sendPostedEvents();
  return std::max(0, s.pane1_scroll->widget()->width() - s.pane1_scroll->viewport()->width());
}

std::string window_title(int window) {
  QWidget* w = window_widget(window);
  return w ? w->windowTitle().toStdString() : std::string();
}

Size window_client_size(int window) {
  QWidget* w = window_widget(window);
  return w ? Size{w->width(), w->height()} : Size{};
}

bool window_exists(int window) { return window_widget(window) != nullptr; }

std::vector<int> open_windows() {
  std::vector<int> ids;
  for (auto& [id, w] : state().grid_windows) ids.push_back(id);
  for (auto& [id, w] : state().editor_windows) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

bool command_exists(int id) {
  auto& c = state().commands;
  auto it = c.find(id);
  return it != c.end() && it->second.action;
}
bool command_enabled(int id) { return command_exists(id) && state().commands[id].action->isEnabled(); }
bool command_checked(int id) { return command_exists(id) && state().commands[id].action->isChecked(); }
std::string command_text(int id) {
  return command_exists(id) ? state().commands[id].action->text().toStdString() : std::string();
}
int main_menu_id() { return state().menu_id; }
std::vector<int> toolbar_commands(int toolbar) {
  auto& t = state().toolbar_ids;
  auto it = t.find(toolbar);
  return it == t.end() ? std::vector<int>{} : it->second;
}
ToolbarButtonLook toolbar_button_look(int toolbar, int id) {
  ToolbarButtonLook look;
  State& s = state();
  auto it = s.commands.find(id);
  if (it == s.commands.end() || !it->second.action) return look;
  QAction* a = it->second.action;
  if (s.main)
    for (QToolBar* tb : s.main->findChildren<QToolBar*>(QString::number(toolbar)))
      if (QWidget* w = tb->widgetForAction(a)) look.accessible_name = w->accessibleName().toStdString();
  look.has_icon = !a->icon().isNull() && !a->icon().pixmap(16, 16).isNull();
  look.icon_source = it->second.icon_source;
  look.tooltip = a->toolTip().toStdString();
  return look;
}
void set_icon_theme(const std::string& search_path, const std::string& theme) {
  QStringList paths = QIcon::themeSearchPaths();
  if (!search_path.empty()) paths.prepend(QString::fromStdString(search_path));
  QIcon::setThemeSearchPaths(paths);
  QIcon::setThemeName(QString::fromStdString(theme));
}
std::vector<int> status_widths() { return state().status_widths; }
std::string status_text(int part) {
  auto& l = state().status_labels;
  if (part < 1 || part > static_cast<int>(l.size()) || !l[static_cast<size_t>(part) - 1]) return {};
  return l[static_cast<size_t>(part) - 1]->text().toStdString();
}
Rgb main_background() { return state().main_background; }
double split_ratio() {
  State& s = state();
  if (!s.splitter) return 0.0;
  const auto sizes = s.splitter->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  return total > 0 ? static_cast<double>(sizes.value(0)) / total : s.split_ratio / 10000.0;
}

}  // namespace testing
}  // namespace borvane::kit
