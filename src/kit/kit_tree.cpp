// Tree fields: a menu resource shown as a tree of headings and items.

#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QTreeWidget>

#include "kit/kit_state.h"

namespace borvane::kit {
namespace detail {

namespace {

// The entry's "id" kept on column 0; lookups by number and get_tree_selection read it.
constexpr int kIdRole = Qt::UserRole;

void add_items(const QJsonArray& items, QTreeWidget* tree, QTreeWidgetItem* parent) {
  for (const auto& v : items) {
    const QJsonObject o = v.toObject();
    // Separators get no item. Entries without "id" (headings) carry 0, and nested "items" become
    // children. Called with the "menus" array, each menu becomes a top-level heading.
    if (o["separator"].toBool()) continue;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, plain_caption(o["text"].toString()));
    item->setData(0, kIdRole, o["id"].toInt());
    if (o.contains("items")) add_items(o["items"].toArray(), tree, item);
  }
}

// Pre-order walk, parents before children: with duplicate texts the earliest entry in the tree
// wins.
QTreeWidgetItem* find_item(QTreeWidget* tree, const std::function<bool(QTreeWidgetItem*)>& match) {
  QTreeWidgetItemIterator it(tree);
  for (; *it; ++it)
    if (match(*it)) return *it;
  return nullptr;
}

QTreeWidget* tree_of(int dialog, int field, const char* op) {
  // find_field_of reports a missing or non-tree field. The cast gives null when the widget is
  // gone.
  Field* f = find_field_of(dialog, field, {FieldKind::tree}, op);
  return f ? qobject_cast<QTreeWidget*>(f->widget.data()) : nullptr;
}

}  // namespace

QWidget* make_tree(const QJsonObject& control, int dialog, int field, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setColumnCount(1);
  tree->header()->hide();
  // A control without "menu" asks for menu 0. A menu that fails to load is reported, and an empty
  // tree is still returned.
  const int menu = control["menu"].toInt();
  if (auto m = load_resource(QStringLiteral(":/resources/menus/%1.json").arg(menu))) {
    add_items((*m)["menus"].toArray(), tree, nullptr);
  } else {
    internal::fault("kit: tree " + std::to_string(field) + ": no menu " + std::to_string(menu));
  }
  tree->expandAll();
  // A click reports the tree (also on the entry already chosen); a choice moved by the keyboard reports it
  // as well. Changes while a mouse button is down are the click's.
  QObject::connect(tree, &QTreeWidget::itemClicked, tree, [dialog, field] { push_event(kPushButton, dialog, field); });
  // Skipped while a button is down because itemClicked follows and reports it; a cleared choice
  // (null) is not reported.
  QObject::connect(tree, &QTreeWidget::currentItemChanged, tree, [dialog, field](QTreeWidgetItem* now) {
    if (now && QApplication::mouseButtons() == Qt::NoButton) push_event(kPushButton, dialog, field);
  });
  return tree;
}

}  // namespace detail

using namespace detail;

int get_tree_selection(int dialog, int field) {
  QTreeWidget* tree = tree_of(dialog, field, "get_tree_selection");
  // Headings also return 0, so "nothing chosen" and "heading chosen" look alike.
  if (!tree || !tree->currentItem()) return 0;
  return tree->currentItem()->data(0, kIdRole).toInt();
}

namespace testing {

namespace {
bool click_item(int dialog, int field, const std::function<bool(QTreeWidgetItem*)>& match) {
  // Looked up directly so that a failed test step logs no fault. isHidden checks only the tree's
  // own hidden flag.
  auto& ds = state().dialogs;
  auto d = ds.find(dialog);
  if (d == ds.end() || !d->second.widget) return false;
  auto f = d->second.fields.find(field);
  if (f == d->second.fields.end() || f->second.kind != FieldKind::tree || !f->second.widget) return false;
  auto* tree = qobject_cast<QTreeWidget*>(f->second.widget.data());
  if (!tree || tree->isHidden() || !tree->isEnabled()) return false;
  QTreeWidgetItem* item = find_item(tree, match);
  if (!item) return false;
  // As a mouse click: the choice moves under the pressed button, the click reports it.
  const bool was = state().suppress_events;
  // The move happens under suppress_events so currentItemChanged queues nothing. The previous flag
  // is restored, and the itemClicked signal below then pushes exactly one kPushButton event.
  state().suppress_events = true;
  tree->setCurrentItem(item);
  state().suppress_events = was;
  emit tree->itemClicked(item, 0);
  return true;
}
}  // namespace

bool choose_tree_item(int dialog, int field, int item) {
  // 0 is refused because every heading carries 0, and the first heading would match.
  if (item == 0) return false;
  return click_item(dialog, field, [item](QTreeWidgetItem* i) { return i->data(0, kIdRole).toInt() == item; });
}

bool choose_tree_item(int dialog, int field, const std::string& text) {
  // Compared with the caption as shown, markers already removed by plain_caption.
  const QString t = internal::from_latin1(text);
  return click_item(dialog, field, [&t](QTreeWidgetItem* i) { return i->text(0) == t; });
}

std::vector<std::string> tree_texts(int dialog, int field) {
  std::vector<std::string> out;
  QTreeWidget* tree = tree_of(dialog, field, "tree_texts");
  if (!tree) return out;
  QTreeWidgetItemIterator it(tree);
  for (; *it; ++it) {
    int depth = 0;
    // Indent is two blanks per ancestor, e.g. an item under one heading starts with two blanks; a
    // missing field gives an empty list.
    for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
    out.push_back(std::string(static_cast<std::size_t>(2 * depth), ' ') + internal::to_latin1((*it)->text(0)));
  }
  return out;
}

}  // namespace testing
}  // namespace borvane::kit
