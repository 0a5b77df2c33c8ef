// Fields by caption, the range in force, the focus, and placeholders of numeric fields.

#include "kit/field_access.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "kit/kit_state.h"

namespace borvane::kit {

using namespace detail;

namespace {

bool is_numeric(const Field& f) {
  return f.kind == FieldKind::integer || f.kind == FieldKind::real || f.kind == FieldKind::double_value;
}

// Looks a field up without recording a fault (read-backs of the test seam).
Field* lookup(int dialog, int field) {
  auto& ds = state().dialogs;
  const auto it = ds.find(dialog);
  if (it == ds.end() || !it->second.widget) return nullptr;
  const auto ft = it->second.fields.find(field);
  return ft == it->second.fields.end() || !ft->second.widget ? nullptr : &ft->second;
}

std::string name_of(const Field& f) {
  QWidget* w = f.widget;
  QString name = w->accessibleName();
  if (name.isEmpty()) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) name = plain_caption(b->text());
    else if (auto* l = qobject_cast<QLabel*>(w)) name = plain_caption(l->text());
    else if (auto* g = qobject_cast<QGroupBox*>(w)) name = plain_caption(g->title());
  }
  return internal::to_latin1(name);
}

}  // namespace

void put_placeholder(int dialog, int field, const std::string& text) {
  Field* f = find_field(dialog, field, "put_placeholder");
  if (!f) return;
  if (!is_numeric(*f)) {
    internal::fault("kit: put_placeholder: field " + std::to_string(field) + " is not numeric");
    return;
  }
  auto* le = static_cast<QLineEdit*>(f->widget.data());
  le->setText(internal::from_latin1(text));
  le->setCursorPosition(0);
  f->shown = le->text();
  f->put_text = f->shown;
  f->edited = false;
  f->placeholder = true;
  if (le->isVisible()) le->repaint();
}

bool typed_since_put(int dialog, int field) {
  Field* f = find_field(dialog, field, "typed_since_put");
  if (!f || !is_numeric(*f)) return false;
  return f->edited && static_cast<QLineEdit*>(f->widget.data())->text() != f->put_text;
}

bool shows_placeholder(int dialog, int field) {
  Field* f = find_field(dialog, field, "shows_placeholder");
  if (!f || !f->placeholder) return false;
  // Typing over the placeholder ends it once the typed text differs.
  return !f->edited || static_cast<QLineEdit*>(f->widget.data())->text() == f->shown;
}

void focus_field(int dialog, int field) {
  Field* f = find_field(dialog, field, "focus_field");
  if (!f) return;
  QWidget* w = f->widget;
  if (QWidget* top = w->window(); top && top->isVisible()) {
    top->raise();
    top->activateWindow();
  }
  w->setFocus(Qt::OtherFocusReason);
  if (auto* le = qobject_cast<QLineEdit*>(w)) le->selectAll();
  state().focus_dialog = dialog;
  state().focus_field = field;
}

std::string field_caption(int dialog, int field) {
  Field* f = find_field(dialog, field, "field_caption");
  return f ? name_of(*f) : std::string();
}

bool has_field(int dialog, int field) { return lookup(dialog, field) != nullptr; }

bool takes_whole_numbers(int dialog, int field) {
  const Field* f = lookup(dialog, field);
  return f != nullptr && f->kind == FieldKind::integer;
}

FieldRange field_range(int dialog, int field) {
  Field* f = find_field(dialog, field, "field_range");
  if (!f || !f->range_set) return {};
  if (f->min && f->max && *f->min > *f->max) return {};
  return {f->min, f->max};
}

namespace testing {

FieldRef focused_field() {
  // The application's focus widget when a window is active; otherwise (a headless run without window
  // activation) the field last focused by the kit, while it is still its window's focus widget.
  if (QWidget* w = QApplication::focusWidget()) {
    for (auto& [did, d] : state().dialogs)
      for (auto& [fid, f] : d.fields)
        if (f.widget == w) return {did, fid};
  }
  const State& s = state();
  if (Field* f = lookup(s.focus_dialog, s.focus_field)) {
    QWidget* w = f->widget;
    if (w->window() && w->window()->focusWidget() == w) return {s.focus_dialog, s.focus_field};
  }
  return {};
}

std::string accessible_name(int dialog, int field) {
  Field* f = lookup(dialog, field);
  return f ? name_of(*f) : std::string();
}

int field_named(int dialog, const std::string& name) {
  auto& ds = state().dialogs;
  const auto it = ds.find(dialog);
  if (it == ds.end() || !it->second.widget) return 0;
  for (auto& [fid, f] : it->second.fields) {
    if (!f.widget || f.widget->isHidden()) continue;
    // A caption label or a group box names other fields; a static text named by its resource is a field.
    const bool caption = f.kind == FieldKind::group || (f.kind == FieldKind::label && f.widget->accessibleName().isEmpty());
    if (!caption && name_of(f) == name) return fid;
  }
  return 0;
}

}  // namespace testing
}  // namespace borvane::kit
