// Test seam: pictures of windows and dialogs for the review tools, and clicks on a window's buttons
// through the window system's input path.

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QWindow>

#include "kit/kit_state.h"

// Qt's own entry for a synthetic mouse event from the window system (as its test library uses it): the
// event goes through the application's input handling, modal blocking included.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace borvane::kit::testing {

using namespace detail;

namespace {

QWidget* grid_or_editor_window(int window) {
  State& s = state();
  if (auto it = s.grid_windows.find(window); it != s.grid_windows.end()) return it->second.window;
  if (auto it = s.editor_windows.find(window); it != s.editor_windows.end()) return it->second.window;
  return nullptr;
}

bool save_grab(QWidget* w, const std::string& path) {
  if (!w) return false;
  QApplication::processEvents();
  return w->grab().save(QString::fromStdString(path), "PNG");
}

// A left click (press and release) at the global point, delivered through the window's platform
// handle as the windowing system would deliver it; false without a handle.
bool click_at(QWindow* handle, const QPoint& global) {
  if (!handle) return false;
  static int timestamp = 0;
  const QPointF local = handle->mapFromGlobal(global);
  qt_handleMouseEvent(handle, local, QPointF(global), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                      Qt::NoModifier, timestamp += 10);
  qt_handleMouseEvent(handle, local, QPointF(global), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                      Qt::NoModifier, timestamp += 10);
  QApplication::processEvents();
  return true;
}

}  // namespace

bool save_window_png(int window, const std::string& path) { return save_grab(grid_or_editor_window(window), path); }

bool save_dialog_png(int dialog, const std::string& path) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  return it != ds.end() && save_grab(it->second.widget, path);
}

bool click_window_button(int window, const std::string& text) {
  QWidget* w = grid_or_editor_window(window);
  if (!w || !w->isVisible()) return false;
  QAbstractButton* target = nullptr;
  for (auto* b : w->findChildren<QAbstractButton*>()) {
    QString t = b->text();
    t.remove('&');
    if (t.toStdString() == text) target = b;
  }
  if (!target || !target->isVisible()) return false;
  return click_at(w->windowHandle(), target->mapToGlobal(target->rect().center()));
}

bool click_grid_check(GridRef grid, int column, int row) {
  if (grid.is_window()) return false;
  auto& ds = state().dialogs;
  auto d = ds.find(grid.dialog());
  if (d == ds.end() || !d->second.widget) return false;
  auto f = d->second.fields.find(grid.field_id());
  if (f == d->second.fields.end() || !f->second.grid || !f->second.grid->table) return false;
  QTableView* table = f->second.grid->table;
  if (!table->isVisible() || !table->isEnabled()) return false;
  const QModelIndex cell = table->model()->index(row - 1, column - 1);
  if (!cell.isValid() || !(cell.flags() & Qt::ItemIsUserCheckable) || !(cell.flags() & Qt::ItemIsEnabled)) {
    return false;
  }
  table->scrollTo(cell);
  QApplication::processEvents();
  // The centre of the cell's check indicator as the view's style places it.
  QStyleOptionViewItem option;
  option.initFrom(table->viewport());
  option.rect = table->visualRect(cell);
  option.features = QStyleOptionViewItem::HasCheckIndicator;
  option.checkState = static_cast<Qt::CheckState>(cell.data(Qt::CheckStateRole).toInt());
  const QRect box = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
  return click_at(table->window()->windowHandle(), table->viewport()->mapToGlobal(box.center()));
}

}  // namespace borvane::kit::testing
