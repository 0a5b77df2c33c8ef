// Dialogs from JSON resources, their fields by id, choices, and the resource checks.

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>
#include <cfloat>
#include <charconv>
#include <set>
#include <tuple>
#include <cmath>

#include "kit/kit_format.h"
#include "kit/kit_state.h"
#include "kit/kit_text_edit.h"

namespace borvane::kit {
namespace detail {

namespace {

// Marks a field that gives its space up while it and the rest of its row are hidden.
constexpr const char* kCollapsesProperty = "kit_collapses_when_hidden";

// The kit changes a widget itself: no event may come of it.
struct Quiet {
  // Saves the flag it finds and puts it back on destruction, so a Quiet inside another Quiet
  // leaves events suppressed until the outer one ends.
  bool was;
  Quiet() : was(state().suppress_events) { state().suppress_events = true; }
  ~Quiet() { state().suppress_events = was; }
};

// Edit fields take only Latin-1 characters (the model's encoding).
class Latin1Validator : public QValidator {
 public:
  using QValidator::QValidator;
  // Rejects the whole input as soon as one character lies above code point 0xFF, so a paste that
  // holds any such character changes nothing; there is no Intermediate state, and no fixup.
  State validate(QString& input, int&) const override {
    for (QChar c : input)
      if (c.unicode() > 0xFF) return Invalid;
    return Acceptable;
  }
};

// A push button that Return or Enter presses while it has the keyboard focus, as Space does. Without this,
// the key would go on to the dialog and press its default button instead of the one the user tabbed to.
class KitButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // The keypad bit is masked off so that Enter on the numeric keypad counts as the plain key,
    // while Shift, Ctrl or Alt with it go on to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      // click() emits clicked, so the button's connected handler runs exactly as for a mouse
      // press.
      click();
      e->accept();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

// A tab page in a scroll area: the page as large as its contents ask for where its dialog has the room,
// scrolling where the dialog is held smaller (by the screen). Unlike a plain scroll area it asks for the
// page's whole size, and it can shrink to a few lines.
class PageScroll : public QScrollArea {
 public:
  // Resizable, so the page widget is stretched to the viewport when there is more room than it
  // asks for.
  explicit PageScroll(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The tab's own page colour shows through, as without the scroll area.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
  }
  // Without a page it falls back to the scroll area's own hint; with one the dialog's layout sees
  // the page's full preferred size and so opens large enough to show it unscrolled.
  QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
  QSize minimumSizeHint() const override {
    if (!widget()) return QScrollArea::minimumSizeHint();
    const QSize page = widget()->minimumSizeHint();
    // Width is the page's full minimum, so pages scroll only vertically; height is capped, e.g.
    // with a 16-pixel font line at most 6 × 16 = 96 pixels, while a shorter page keeps its own
    // smaller minimum.
    return {page.width(), std::min(page.height(), kFewLines * fontMetrics().height())};
  }

 private:
  static constexpr int kFewLines = 6;
};

}  // namespace

// Strips mnemonic markers: each '&' drops and the character after it is kept as plain text, so
// "&Save" gives "Save" and "A && B" gives "A & B"; a lone trailing '&' vanishes.
QString plain_caption(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skipping to the next character is what turns "&&" into one literal '&' instead of dropping
    // both.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    else if (text[i] == '&') continue;
    out += text[i];
  }
  return out;
}

namespace {

// A missing or non-array value becomes an empty array and so gives no colour; components are taken
// as they stand, with no clamping to 0–255.
std::optional<Rgb> json_rgb(const QJsonValue& v) {
  const QJsonArray a = v.toArray();
  if (a.size() != 3) return std::nullopt;
  return Rgb{a[0].toInt(), a[1].toInt(), a[2].toInt()};
}

QString line_breaks(QString s) {
  // CR LF is replaced first, so "a\r\nb" becomes one line break; doing lone CRs first would turn
  // it into two.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace('\r', '\n');
  return s;
}

// Unknown kind names fall back to label, and *known (when asked for) tells the caller whether the
// name was in the table; "separator" also maps to label, the kind its field is registered with.
FieldKind kind_of(const QString& k, bool* known = nullptr) {
  static const std::map<QString, FieldKind> kinds = {
      {"label", FieldKind::label},       {"button", FieldKind::button},   {"text", FieldKind::text},
      {"integer", FieldKind::integer},   {"real", FieldKind::real},       {"double", FieldKind::double_value},
      {"check", FieldKind::check},       {"radio_group", FieldKind::radio}, {"list", FieldKind::list},
      {"drop_list", FieldKind::drop_list}, {"tab", FieldKind::tab},     {"picture", FieldKind::picture},
      {"progress", FieldKind::progress}, {"grid", FieldKind::grid},     {"group", FieldKind::group},
      {"separator", FieldKind::label},   {"tree", FieldKind::tree}};
  auto it = kinds.find(k);
  if (known) *known = it != kinds.end();
  return it == kinds.end() ? FieldKind::label : it->second;
}

// Each role gets either the field's own colour or the application default for this widget's class,
// so clearing a colour (nullopt) restores the default rather than keeping the last custom one.
void apply_colours(QWidget* w, const Field& f) {
  QPalette pal = w->palette();
  const QPalette def = QApplication::palette(w);
  const QColor text = f.text_colour ? qcolor(*f.text_colour) : def.color(QPalette::WindowText);
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Text, f.text_colour ? qcolor(*f.text_colour) : def.color(QPalette::Text));
  pal.setColor(QPalette::ButtonText, f.text_colour ? qcolor(*f.text_colour) : def.color(QPalette::ButtonText));
  pal.setColor(QPalette::Window, f.background ? qcolor(*f.background) : def.color(QPalette::Window));
  pal.setColor(QPalette::Base, f.background ? qcolor(*f.background) : def.color(QPalette::Base));
  pal.setColor(QPalette::Button, f.background ? qcolor(*f.background) : def.color(QPalette::Button));
  w->setPalette(pal);
  // Only a custom background fills the widget; without one the parent shows through as usual.
  w->setAutoFillBackground(f.background.has_value());
}

// Descriptor precedence: the explicit one, then the field's resource format, then a default by
// kind ("(I11)" for integers, "(G15.5E2)" for the rest).
std::string numeric_text(const Field& f, double v, std::optional<std::string_view> descriptor) {
  std::string desc = descriptor ? std::string(*descriptor) : f.format;
  if (desc.empty()) desc = f.kind == FieldKind::integer ? "(I11)" : "(G15.5E2)";
  auto t = kit_convert(v, desc);
  // A descriptor kit_convert cannot use is reported and the value is shown with the general real
  // descriptor instead, also for an integer field.
  if (!t) {
    internal::fault("kit: bad descriptor " + desc);
    t = kit_convert(v, "(G15.5E2)");
  }
  // Fortran-style descriptors pad to a fixed width; the blanks are trimmed so the field shows just
  // the number.
  return trim_right(trim_left(*t));
}

// Dialogs whose widgets are being built (a tab page may not be one of them).
std::set<int>& building() {
  // Function-local static so the set exists before first use; build_dialog adds a dialog's id for
  // the length of its build and make_tab checks it to refuse cycles of pages.
  static std::set<int> ids;
  return ids;
}

struct Builder {
  // The dialog being filled; fields are added to its map as each control is made.
  Dialog& d;
  // The caption label met last; rows() clears it at the start of each row in the row layout.
  QLabel* last_label = nullptr;
  // Fixed layout: every at_du is in dialog units from the dialog's top-left corner, also inside a group;
  // this is the pixel origin of the container being filled, to make positions relative to it.
  int origin_x = 0;
  int origin_y = 0;

  // Ignored unless the place has exactly four numbers. Example: a group at (10, 20) du sets the
  // origin to du_x(10), du_y(20); a control inside at (15, 30) du lands at du_x(15) − du_x(10)
  // pixels across its group.
  void place(QWidget* w, const QJsonArray& at) {
    if (at.size() != 4) return;
    w->setGeometry(du_x(at[0].toDouble()) - origin_x, du_y(at[1].toDouble()) - origin_y, du_x(at[2].toDouble()),
                   du_y(at[3].toDouble()));
  }

  // Creates the entry on first use and overwrites kind and widget for a repeated id. The object
  // name is the id, and the widget keeps its place in a layout while hidden unless control() later
  // marks it as collapsing.
  void register_field(int id, FieldKind kind, QWidget* w) {
    Field& f = d.fields[id];
    f.id = id;
    f.kind = kind;
    f.widget = w;
    w->setObjectName(QString::number(id));
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
  }

  // A field without a caption of its own is named by the caption label before it in its row: the label's
  // mnemonic focuses the field, and screen readers announce the caption.
  void buddy(QWidget* w) {
    // In the fixed layout rows() never clears last_label, so there the buddy is whichever label
    // was made last before this field.
    if (last_label) {
      last_label->setBuddy(w);
      w->setAccessibleName(plain_caption(last_label->text()));
    }
  }

  // One control of a resource being built: its JSON, kind, id, caption, container, and the controls of a
  // group whose font and colours must stay their own.
  struct Control {
    // References only: a Control lives just for one call of a make_ function, inside control().
    const QJsonObject& c;
    QString kind;
    int id;
    QString text;
    QWidget* parent;
    // Filled only by make_group; control() re-applies these fonts and palettes after it has set
    // the group's own.
    std::vector<std::tuple<QWidget*, QFont, QPalette>>& pinned;
  };

  QWidget* make_label(const Control& ctl) {
    const int id = ctl.id;
    QWidget* parent = ctl.parent;
    const QString& text = ctl.text;
    auto* l = new QLabel(text, parent);
    // "wrap": a long caption breaks at blanks onto the lines its place gives it.
    l->setWordWrap(ctl.c["wrap"].toBool());
    // Recorded even without an id, since an unnamed caption can still name the next field.
    last_label = l;
    // Labels without an id are plain captions and get no field entry.
    if (id) register_field(id, FieldKind::label, l);
    return l;
  }

  QWidget* make_button(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    const int did = d.id;
    QWidget* parent = ctl.parent;
    const QString& text = ctl.text;
    auto* b = new KitButton(text, parent);
    // Not auto-default, so focusing a button does not make it the dialog's default; only the
    // resource's choice does.
    b->setAutoDefault(false);
    // A button is the default either when its own entry has "default_button" or when the dialog's
    // "default_button" names its id; id 0 is never made default.
    if (c.contains("default_button") || d.resource["default_button"].toInt() == id) b->setDefault(id != 0);
    // The lambda captures the ids, not pointers, and looks nothing up, so the event stays correct
    // for as long as the button exists.
    QObject::connect(b, &QPushButton::clicked, b, [did, id] { push_event(kPushButton, did, id); });
    register_field(id, FieldKind::button, b);
    return b;
  }

  QWidget* make_text(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    QWidget* parent = ctl.parent;
    const QString& text = ctl.text;
    QWidget* e = nullptr;
    if (c["multiline"].toBool()) {
      auto* pe = new KitTextEdit(parent);
      // Negative lengths are clamped to 0; a missing key gives 0 as well.
      pe->max_length = std::max(0, c["max_length"].toInt());
      pe->put_text(text);
      pe->setReadOnly(c["read_only"].toBool());
      e = pe;
    } else {
      auto* le = new QLineEdit(text, parent);
      le->setValidator(new Latin1Validator(le));
      // Without the key the line edit keeps Qt's default maximum length.
      if (c.contains("max_length")) le->setMaxLength(c["max_length"].toInt());
      le->setReadOnly(c["read_only"].toBool());
      e = le;
    }
    register_field(id, FieldKind::text, e);
    buddy(e);
    return e;
  }

  QWidget* make_number(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    const int did = d.id;
    QWidget* parent = ctl.parent;
    auto* le = new QLineEdit(parent);
    le->setValidator(new Latin1Validator(le));
    // The same maker serves "integer", "real" and "double"; the kind string picks the field kind.
    const FieldKind fk = kind_of(ctl.kind);
    register_field(id, fk, le);
    Field& f = d.fields[id];
    f.format = c["format"].toString().toStdString();
    const QJsonArray r = c["range"].toArray();
    // Only a two-element array sets a range; a null end leaves that side open, e.g. [0, null]
    // accepts any value from 0 up.
    if (r.size() == 2) {
      f.range_set = true;
      if (!r[0].isNull()) f.min = r[0].toDouble();
      if (!r[1].isNull()) f.max = r[1].toDouble();
    }
    // The start value is kept in all three forms so each getter can return it exactly; the int is
    // truncated toward zero, e.g. 2.7 gives 2.
    const double v = c["value"].toDouble();
    f.int_value = static_cast<int>(v);
    f.real_value = static_cast<float>(v);
    f.double_value = v;
    // Without a "value" key the field stays empty rather than showing a formatted 0.
    if (c.contains("value")) le->setText(QString::fromStdString(numeric_text(f, v, std::nullopt)));
    // shown and put_text hold the text as the kit set it, so read_number can tell an untouched
    // field from a user edit.
    f.shown = le->text();
    f.put_text = f.shown;
    // textEdited fires only for user edits, not for setText, so put_ calls never mark the field as
    // edited.
    QObject::connect(le, &QLineEdit::textEdited, le, [did, id] {
      if (Field* ff = find_field(did, id, "edit")) ff->edited = true;
    });
    buddy(le);
    return le;
  }

  QWidget* make_check(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    const int did = d.id;
    QWidget* parent = ctl.parent;
    const QString& text = ctl.text;
    auto* cb = new QCheckBox(text, parent);
    cb->setChecked(c["checked"].toBool());
    QObject::connect(cb, &QCheckBox::clicked, cb, [did, id] { push_event(kFieldChanged, did, 0, id); });
    register_field(id, FieldKind::check, cb);
    return cb;
  }

  QWidget* make_radio_group(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int did = d.id;
    QWidget* parent = ctl.parent;
    auto* box = new QWidget(parent);
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(box);
    group->setExclusive(true);
    std::vector<int> members;
    // Member ids in resource order; get_radio reports positions in this order.
    for (const auto& bv : c["buttons"].toArray()) members.push_back(bv.toObject()["id"].toInt());
    const int selected = c["selected"].toInt();
    // In a fixed layout each button may have a place of its own (groups whose buttons interleave);
    // the buttons then sit in the container and the group's own box stays empty and hidden.
    bool own_places = d.fixed_layout;
    for (const auto& bv : c["buttons"].toArray()) own_places = own_places && bv.toObject()["at_du"].toArray().size() == 4;
    // own_places holds only in a fixed layout where every button has a four-number place and there
    // is at least one button; if one button lacks a place, all of them go into the group's box.
    own_places = own_places && !c["buttons"].toArray().isEmpty();
    int pos = 0;
    for (const auto& bv : c["buttons"].toArray()) {
      const QJsonObject bo = bv.toObject();
      const int bid = bo["id"].toInt();
      ++pos;
      // Radio captions go through line_breaks like other captions.
      auto* rb = new QRadioButton(line_breaks(bo["text"].toString()), own_places ? parent : box);
      // Buttons in places of their own are not inside the group's box: they take its font themselves.
      if (own_places && c.contains("font")) {
        QFont f = rb->font();
        // A "font" without "points" keeps the button's current size.
        f.setPointSizeF(c["font"].toObject()["points"].toDouble(f.pointSizeF()));
        rb->setFont(f);
      }
      group->addButton(rb);
      if (own_places) place(rb, bo["at_du"].toArray());
      else lay->addWidget(rb);
      // "selected" matches either a button id or a 1-based position; the group is exclusive, so if
      // both match different buttons the later one stays checked.
      if (selected == bid || selected == pos) rb->setChecked(true);
      QObject::connect(rb, &QRadioButton::clicked, rb, [did, bid] { push_event(kFieldChanged, did, 0, bid); });
      register_field(bid, FieldKind::radio, rb);
      Field& f = d.fields[bid];
      // Every member stores the first member and the whole list, so get_radio works from any
      // member's id.
      f.radio_first = members.empty() ? bid : members.front();
      f.radio_members = members;
      // A button may start in a state of its own (a disabled choice that stays selected).
      if (bo.contains("state")) set_field_state(d.id, bid, bo["state"].toInt(kEnabled));
    }
    if (own_places) box->hide();
    return box;
  }

  QWidget* make_list(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    const int did = d.id;
    QWidget* parent = ctl.parent;
    auto* lw = new QListWidget(parent);
    for (const auto& iv : c["items"].toArray()) lw->addItem(iv.toString());
    const int sel = c["selected"].toInt();
    // "selected" is 1-based; 0 or an out-of-range value leaves no current row. This runs before
    // the signals are connected, so it reports nothing.
    if (sel >= 1 && sel <= lw->count()) lw->setCurrentRow(sel - 1);
    // A click reports the field (also on the entry already selected); a selection moved by the keyboard
    // (arrows, Home/End, typing) reports it as well. Changes while a mouse button is down are the click's.
    QObject::connect(lw, &QListWidget::clicked, lw, [did, id] { push_event(kFieldChanged, did, 0, id); });
    // The mouse test keeps a click from reporting twice (once here, once by clicked); row −1 comes
    // from clearing the list.
    QObject::connect(lw, &QListWidget::currentRowChanged, lw, [did, id](int row) {
      if (row >= 0 && QApplication::mouseButtons() == Qt::NoButton) push_event(kFieldChanged, did, 0, id);
    });
    register_field(id, FieldKind::list, lw);
    buddy(lw);
    return lw;
  }

  QWidget* make_drop_list(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    const int did = d.id;
    QWidget* parent = ctl.parent;
    auto* cb = new QComboBox(parent);
    for (const auto& iv : c["items"].toArray()) cb->addItem(iv.toString());
    const int sel = c["selected"].toInt();
    // Index −1 leaves the drop list with no entry chosen.
    cb->setCurrentIndex(sel >= 1 && sel <= cb->count() ? sel - 1 : -1);
    // activated fires only on a user choice, not on setCurrentIndex, so put_ and select_ calls
    // raise no event.
    QObject::connect(cb, &QComboBox::activated, cb, [did, id] { push_event(kFieldChanged, did, 0, id); });
    register_field(id, FieldKind::drop_list, cb);
    buddy(cb);
    return cb;
  }

  QWidget* make_tab(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    const int did = d.id;
    QWidget* parent = ctl.parent;
    auto* tw = new QTabWidget(parent);
    // Registered before the pages load so the tab field exists while each page's own build runs.
    register_field(id, FieldKind::tab, tw);
    std::vector<int> pages;
    for (const auto& pv : c["pages"].toArray()) {
      const int page = pv.toInt();
      // A page is a dialog of its own that lives inside this tab field only: not this dialog, not one
      // being built around it (a cycle of pages), not a page or pane of another dialog.
      const auto existing = state().dialogs.find(page);
      const bool taken = existing != state().dialogs.end() && existing->second.widget &&
                         (existing->second.embedded || building().count(page));
      // dialog_load builds the page here, nested inside this build; a page that fails or is
      // refused is skipped, so tab indexes and the pages list stay in step.
      if (page == d.id || building().count(page) || taken || !dialog_load(page)) {
        internal::fault("kit: tab " + std::to_string(id) + ": page " + std::to_string(page) + " unusable");
        continue;
      }
      Dialog& pd = state().dialogs[page];
      // parent_dialog ties Esc and Return handling of the page to this dialog (see
      // DialogWidget::keyPressEvent).
      pd.parent_dialog = d.id;
      pd.embedded = true;
      // Resetting the flags to Qt::Widget turns the page from a top-level window into a child that
      // can sit in the tab.
      pd.widget->setWindowFlags(Qt::Widget);
      auto* scroll = new PageScroll(tw);
      scroll->setWidget(pd.widget);
      pd.widget->setAutoFillBackground(false);  // setWidget turns it on
      // The tab's caption is the page dialog's own caption.
      tw->addTab(scroll, pd.widget->windowTitle());
      pages.push_back(page);
    }
    // Index i of the tab widget is page pages[i]; select_tab, get_tab and this signal handler rely
    // on that order.
    d.fields[id].pages = pages;
    // Connected after all tabs are added, so adding the first tab raises no event; the handler
    // reports the page's dialog id, not the tab index.
    QObject::connect(tw, &QTabWidget::currentChanged, tw, [did, id](int index) {
      Field* f = find_field(did, id, "tab");
      if (f && index >= 0 && index < static_cast<int>(f->pages.size()))
        push_event(kTabChanged, did, 0, f->pages[static_cast<size_t>(index)]);
    });
    return tw;
  }

  // A horizontal line that is a field of its own, so a state can hide it with the controls it divides.
  QWidget* make_separator(const Control& ctl) {
    auto* line = new QFrame(ctl.parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // An unnamed separator is a plain line with no field entry.
    if (ctl.id) register_field(ctl.id, FieldKind::label, line);
    return line;
  }

  QWidget* make_picture(const Control& ctl) {
    const int id = ctl.id;
    QWidget* parent = ctl.parent;
    // The picture's field keeps the surface too, so picture_size can read its image.
    auto* s = new Surface(0, d.id, id, parent);
    register_field(id, FieldKind::picture, s);
    buddy(s);
    d.fields[id].surface = s;
    return s;
  }

  QWidget* make_progress(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    QWidget* parent = ctl.parent;
    auto* pb = new QProgressBar(parent);
    const QJsonArray r = c["range"].toArray();
    // Without a two-element range the bar runs from 0 to 100.
    pb->setRange(r.size() == 2 ? r[0].toInt() : 0, r.size() == 2 ? r[1].toInt() : 100);
    // Starts empty, at its minimum, whatever the range.
    pb->setValue(pb->minimum());
    register_field(id, FieldKind::progress, pb);
    buddy(pb);
    return pb;
  }

  QWidget* make_grid_field(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    QWidget* parent = ctl.parent;
    auto g = make_grid(c, parent);
    // The field's widget is the grid's table; the grid object itself is kept in the field.
    register_field(id, FieldKind::grid, g->table);
    buddy(g->table);
    d.fields[id].grid = g;
    return g->table;
  }

  QWidget* make_tree_field(const Control& ctl) {
    QWidget* t = make_tree(ctl.c, d.id, ctl.id, ctl.parent);
    register_field(ctl.id, FieldKind::tree, t);
    buddy(t);
    return t;
  }

  QWidget* make_group(const Control& ctl) {
    const QJsonObject& c = ctl.c;
    const int id = ctl.id;
    QWidget* parent = ctl.parent;
    const QString& text = ctl.text;
    auto* gb = new QGroupBox(text, parent);
    if (id) register_field(id, FieldKind::group, gb);
    // Origins nest: controls inside a group are placed relative to it, and the outer origin is
    // restored for the controls after the group.
    const int keep_x = origin_x;
    const int keep_y = origin_y;
    const QJsonArray at = c["at_du"].toArray();
    // In a row layout the origin is not moved, since place() is never called there.
    if (d.fixed_layout && at.size() == 4) {
      origin_x = du_x(at[0].toDouble());
      origin_y = du_y(at[1].toDouble());
    }
    // Builds the group's contents with its own rows; top is false, so the inner layout always ends
    // in a stretch.
    rows(c["rows"].toArray(), gb, false);
    origin_x = keep_x;
    origin_y = keep_y;
    // A group's font and colours are its caption's: the controls inside keep theirs.
    for (QWidget* child : gb->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      ctl.pinned.push_back({child, child->font(), child->palette()});
    return gb;
  }

  // The builder of each control kind of the resources.
  using Make = QWidget* (Builder::*)(const Control&);
  // Returns null for a kind with no maker, which control() reports as an unknown kind.
  static Make maker(const QString& kind) {
    static const std::map<QString, Make> makers = {
        {"label", &Builder::make_label},
        {"button", &Builder::make_button},
        {"text", &Builder::make_text},
        {"integer", &Builder::make_number},
        {"real", &Builder::make_number},
        {"double", &Builder::make_number},
        {"check", &Builder::make_check},
        {"radio_group", &Builder::make_radio_group},
        {"list", &Builder::make_list},
        {"drop_list", &Builder::make_drop_list},
        {"tab", &Builder::make_tab},
        {"picture", &Builder::make_picture},
        {"progress", &Builder::make_progress},
        {"grid", &Builder::make_grid_field},
        {"group", &Builder::make_group},
        {"separator", &Builder::make_separator},
        {"tree", &Builder::make_tree_field},
    };
    const auto it = makers.find(kind);
    return it == makers.end() ? nullptr : it->second;
  }

  // Order of steps: make the widget, then name, collapse flag, font, colours, re-pin a group's
  // children, size or place, picture image, and the start state last, once the field exists.
  QWidget* control(const QJsonObject& c, QWidget* parent) {
    const QString kind = c["kind"].toString();
    const int id = c["id"].toInt();
    const QString text = line_breaks(c["text"].toString());
    // Left empty for every kind but a group.
    std::vector<std::tuple<QWidget*, QFont, QPalette>> pinned;  // a group's controls
    const Make make = maker(kind);
    if (make == nullptr) {
      internal::fault("kit: dialog " + std::to_string(d.id) + ": unknown kind " + kind.toStdString());
      return nullptr;
    }
    // Calls the member function chosen for the kind on this builder.
    QWidget* w = (this->*make)(Control{c, kind, id, text, parent, pinned});
    // A field without a caption label of its own (a picture, a static text) is named by its resource.
    if (c.contains("accessible_name")) w->setAccessibleName(c["accessible_name"].toString());
    // A field that is hidden in most layouts of its page may give its space up while hidden (while the
    // rest of its row is hidden too: relayout_around).
    if (c["collapse_when_hidden"].toBool()) {
      QSizePolicy sp = w->sizePolicy();
      sp.setRetainSizeWhenHidden(false);
      w->setSizePolicy(sp);
      // The property is read by collapse_row_of each time a state changes.
      w->setProperty(kCollapsesProperty, true);
    }
    if (c.contains("font")) {
      QFont f = w->font();
      const QJsonObject fo = c["font"].toObject();
      if (fo.contains("points")) f.setPointSizeF(fo["points"].toDouble());
      if (fo.contains("bold")) f.setBold(fo["bold"].toBool());
      // Fixed pitch: the system's fixed-pitch family at the size asked, so that columns of text line up.
      if (fo["fixed_pitch"].toBool()) {
        const double points = f.pointSizeF();
        const bool bold = f.bold();
        // Replacing the font drops size and bold, so both were saved just above and are put back
        // below.
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
        // Platforms without a configured fixed font: the first installed family of fixed pitch.
        if (!QFontInfo(f).fixedPitch()) {
          for (const QString& family : QFontDatabase::families())
            if (QFontDatabase::isFixedPitch(family)) {
              f.setFamily(family);
              break;
            }
        }
        // A font with only a pixel size reports a negative point size, so the system font's own
        // size is then kept.
        if (points > 0) f.setPointSizeF(points);
        f.setBold(bold);
      }
      w->setFont(f);
    }
    // Colours need a registered field, since they are stored there; a missing key yields nullopt
    // and so the default for that role.
    if (id && d.fields.count(id) && (c.contains("text_colour") || c.contains("background"))) {
      Field& f = d.fields[id];
      f.text_colour = json_rgb(c["text_colour"]);
      f.background = json_rgb(c["background"]);
      apply_colours(w, f);
    }
    for (auto& [child, font, palette] : pinned) {
      // Every property set explicitly, so nothing of the group's comes through.
      font.setResolveMask(QFont::AllPropertiesResolved);
      palette.setResolveMask(~QPalette::ResolveMask(0));
      child->setFont(font);
      child->setPalette(palette);
    }
    const QJsonArray sz = c["size_du"].toArray();
    // In a row layout size_du fixes the widget's size; in the fixed layout size comes from at_du
    // instead.
    if (sz.size() == 2 && !d.fixed_layout) w->setFixedSize(du_x(sz[0].toDouble()), du_y(sz[1].toDouble()));
    if (d.fixed_layout) place(w, c["at_du"].toArray());
    if (kind == "picture") {
      auto* s = static_cast<Surface*>(w);
      // The surface gets an image of its widget size, and of size_du when that is given.
      s->ensure_image(s->size());
      if (sz.size() == 2) s->ensure_image(QSize(du_x(sz[0].toDouble()), du_y(sz[1].toDouble())));
    }
    if (id && d.fields.count(id)) {
      // A missing "state" reads as kEnabled, and a widget starts enabled anyway, so only other
      // states are applied.
      const int st = c["state"].toInt(kEnabled);
      if (st != kEnabled) set_field_state(d.id, id, st);
    }
    return w;
  }

  void rows(const QJsonArray& rs, QWidget* parent, bool top) {
    // Fixed layout: no layouts at all, only widgets with absolute geometry on the parent.
    if (d.fixed_layout) {
      for (const auto& rv : rs)
        for (const auto& cv : rv.toArray()) control(cv.toObject(), parent);
      return;
    }
    auto* v = new QVBoxLayout(parent);
    // SetNoConstraint keeps the top layout from forcing the dialog's minimum and maximum size, so
    // the dialog can be resized and scrolled pages can shrink.
    if (top) v->setSizeConstraint(QLayout::SetNoConstraint);
    // Room the rows do not need goes below them; in a dialog with a tab field it goes to the tab's pages,
    // so that no empty band opens under the dialog's buttons.
    bool tabs = false;
    for (const auto& rv : rs) {
      // Each row is a horizontal layout in the vertical one, which is what row_of and
      // collapse_row_of walk.
      auto* h = new QHBoxLayout;
      last_label = nullptr;
      for (const auto& cv : rv.toArray()) {
        if (QWidget* w = control(cv.toObject(), parent)) {
          h->addWidget(w);
          tabs = tabs || qobject_cast<QTabWidget*>(w) != nullptr;
        }
      }
      v->addLayout(h);
    }
    if (!(top && tabs)) v->addStretch(1);
  }
};

}  // namespace

bool build_dialog(Dialog& d) {
  // Quiet covers the whole build, including nested page builds, so setting start values raises no
  // events.
  Quiet quiet;
  struct Building {
    int id;
    // The id stays in building() until return, and also during the nested builds of its tab pages.
    explicit Building(int i) : id(i) { building().insert(i); }
    ~Building() { building().erase(id); }
  } mark(d.id);
  // Created without a parent; dialog_show later parents it to the main window.
  d.widget = new DialogWidget(d.id, nullptr);
  d.widget->setWindowTitle(d.resource["caption"].toString());
  // Any other value, or none, means the row layout.
  d.fixed_layout = d.resource["layout"].toString() == "fixed";
  // A dialog-level font (family, points) that every control takes unless it sets its own.
  if (d.resource.contains("font")) {
    const QJsonObject fo = d.resource["font"].toObject();
    QFont f = d.widget->font();
    if (fo.contains("family")) f.setFamily(fo["family"].toString());
    if (fo.contains("points")) f.setPointSizeF(fo["points"].toDouble());
    d.widget->setFont(f);
  }
  Builder b{d};
  // top is true: the dialog's outer layout may skip its trailing stretch and is not
  // size-constrained.
  b.rows(d.resource["rows"].toArray(), d.widget, true);
  const QJsonArray sz = d.resource["size_du"].toArray();
  if (sz.size() == 2) {
    d.widget->resize(du_x(sz[0].toDouble()), du_y(sz[1].toDouble()));
  } else {
    // Without a resource size the dialog starts at the size its layout asks for; dialog_show
    // refits it.
    d.widget->resize(d.widget->sizeHint());
  }
  // The build itself never fails; problems with single controls are reported as faults and the
  // control is skipped.
  return true;
}

DialogWidget::DialogWidget(int id, QWidget* parent) : QDialog(parent), dialog_id(id) {
  setObjectName(QString::number(id));
}

// Overrides QDialog's reject, which Esc calls, so the dialog does not hide itself; a top-level
// dialog reports button 2 instead.
void DialogWidget::reject() {
  // Esc: the close box of the dialog; the program decides whether it hides.
  Dialog* d = find_dialog(dialog_id, "escape");
  // Embedded pages report nothing, since their Esc goes to the dialog that holds them.
  if (d && !d->embedded) push_event(kPushButton, dialog_id, 2);
}

void DialogWidget::keyPressEvent(QKeyEvent* e) {
  // A tab page leaves Esc and Return to the dialog that holds it (its close box, its default button);
  // as a dialog of its own it would swallow both.
  auto& ds = state().dialogs;
  const auto it = ds.find(dialog_id);
  // QWidget's handler ignores the key, so the event goes on to the parent widget and finally to
  // the holding dialog's own QDialog handling.
  if (it != ds.end() && it->second.embedded && it->second.parent_dialog != 0) {
    QWidget::keyPressEvent(e);
    return;
  }
  QDialog::keyPressEvent(e);
}

void DialogWidget::closeEvent(QCloseEvent* e) {
  // The close is always refused; a top-level dialog reports button 2, the same event as Esc, and
  // the program hides it.
  e->ignore();
  Dialog* d = find_dialog(dialog_id, "close");
  if (d && !d->embedded) push_event(kPushButton, dialog_id, 2);
}

// An entry without a widget counts as not loaded; failures are reported with the operation's name
// and give null.
Dialog* find_dialog(int dialog, const char* op) {
  State& s = state();
  auto it = s.dialogs.find(dialog);
  if (it == s.dialogs.end() || !it->second.widget) {
    internal::fault(std::string("kit: ") + op + ": dialog " + std::to_string(dialog) + " not loaded");
    return nullptr;
  }
  return &it->second;
}

Field* find_field(int dialog, int field, const char* op) {
  Dialog* d = find_dialog(dialog, op);
  if (!d) return nullptr;
  auto it = d->fields.find(field);
  if (it == d->fields.end() || !it->second.widget) {
    internal::fault(std::string("kit: ") + op + ": no field " + std::to_string(field) + " in dialog " +
                    std::to_string(dialog));
    return nullptr;
  }
  return &it->second;
}

// Returns the field only if its kind is one of the given ones; a missing field is reported by
// find_field, a wrong kind here.
Field* find_field_of(int dialog, int field, std::initializer_list<FieldKind> kinds, const char* op) {
  Field* f = find_field(dialog, field, op);
  if (!f) return nullptr;
  for (FieldKind k : kinds)
    if (f->kind == k) return f;
  internal::fault(std::string("kit: ") + op + ": field " + std::to_string(field) + " of dialog " +
                  std::to_string(dialog) + " is of another kind");
  return nullptr;
}

QWidget* field_focus_widget(Field& f) { return f.widget; }

}  // namespace detail

using namespace detail;

// ---------------------------------------------------------------------------------------------------------
// Dialogs

bool dialog_load(int dialog) {
  State& s = state();
  // Loading is idempotent: a dialog with a widget already is reused as it is.
  if (auto it = s.dialogs.find(dialog); it != s.dialogs.end() && it->second.widget) return true;
  auto res = dialog_resource(dialog);
  if (!res) {
    internal::fault("kit: dialog_load: no resource for dialog " + std::to_string(dialog));
    return false;
  }
  Dialog d;
  d.id = dialog;
  d.resource = *res;
  // Stored in the state before building, so that the builder's lambdas and make_tab's lookups find
  // it by id.
  s.dialogs[dialog] = std::move(d);
  return build_dialog(s.dialogs[dialog]);
}

void dialog_unload(int dialog) {
  State& s = state();
  auto it = s.dialogs.find(dialog);
  if (it == s.dialogs.end()) {
    internal::fault("kit: dialog_unload: dialog " + std::to_string(dialog) + " not loaded");
    return;
  }
  // Tab pages go with their dialog.
  std::vector<int> pages;
  // Page ids are gathered before the entry is erased, since erasing destroys the fields that hold
  // them.
  for (auto& [fid, f] : it->second.fields) pages.insert(pages.end(), f.pages.begin(), f.pages.end());
  // The widget is deleted unless it is an embedded dialog with no parent dialog that sits inside
  // pane1.
  if (it->second.widget && !(it->second.embedded && it->second.parent_dialog == 0 && s.pane1 &&
                             s.pane1->isAncestorOf(it->second.widget))) {
    adopt_child_windows(it->second.widget);
    // Tab pages are children of this widget, so their widgets go with it; only their map entries
    // remain for the loop below.
    delete it->second.widget.data();
  }
  s.dialogs.erase(it);
  for (int p : pages) s.dialogs.erase(p);
}

bool dialog_reload(int dialog) {
  // Unloading first makes dialog_load build from the resource again rather than return the loaded
  // dialog.
  if (dialog_is_loaded(dialog)) dialog_unload(dialog);
  return dialog_load(dialog);
}

bool dialog_is_loaded(int dialog) {
  auto& d = state().dialogs;
  auto it = d.find(dialog);
  return it != d.end() && it->second.widget;
}

namespace {

// A dialog laid out in rows at the size its contents ask for now, up to the available area less its
// frame, kept on the screen where it is.
void fit_to_contents(Dialog& d) {
  QWidget* w = d.widget;
  // Activating the layout first brings its size hints up to date with fields shown or hidden
  // since.
  if (QLayout* l = w->layout()) l->activate();
  // The larger of preferred and minimum size in each direction; place_window keeps it within the
  // screen.
  place_window(w, std::nullopt, w->sizeHint().expandedTo(w->minimumSizeHint()));
}

}  // namespace

bool dialog_show(int dialog, ShowMode mode) {
  // Loads on demand, so showing a dialog that was never loaded builds it first.
  if (!dialog_load(dialog)) return false;
  State& s = state();
  Dialog& d = s.dialogs[dialog];
  // An embedded page is just made visible inside its holder; placement and modality are the
  // holder's.
  if (d.embedded) {
    d.widget->show();
    return true;
  }
  QWidget* w = d.widget;
  if (s.main && w->parentWidget() != s.main) {
    const QPoint keep = w->pos();
    // setParent with Qt::Dialog keeps it a separate window above the main one; the old position is
    // put back since reparenting may move it.
    w->setParent(s.main, Qt::Dialog);
    w->move(keep);
  }
  // Only semi_modeless blocks the rest of the application; every other mode shows the dialog
  // without modality.
  const Qt::WindowModality want = mode == ShowMode::semi_modeless ? Qt::ApplicationModal : Qt::NonModal;
  if (w->windowModality() != want) {
    // The dialog is hidden before the change, because Qt applies a new modality only when the
    // window is shown again.
    if (w->isVisible()) w->hide();
    w->setWindowModality(want);
  }
  // A dialog laid out in rows opens at the size its contents ask for (up to the available screen; its tab
  // pages scroll where that holds it smaller): now, and again once the handler that shows it has filled it
  // (back in the event loop), so that fields it hides give their room up. A dialog with a resource size
  // keeps it; one already showing keeps the size it has.
  const bool fits_contents = !d.fixed_layout && d.resource["size_du"].toArray().size() != 2;
  if (!w->isVisible() && fits_contents) {
    fit_to_contents(d);
    // The timer runs after the current handler returns to the event loop; it looks the dialog up
    // again, as it may have been unloaded or hidden since.
    QTimer::singleShot(0, w, [dialog] {
      auto& ds = state().dialogs;
      const auto it = ds.find(dialog);
      if (it != ds.end() && it->second.widget && it->second.widget->isVisible()) fit_to_contents(it->second);
    });
  }
  // The kit's default position: the frame centred over the main window's. A dialog shown before keeps
  // its place. Either way its whole frame stays on the screen, at the size settled above.
  std::optional<QPoint> at;
  // Only the first showing is centred. Example: a 300×200 frame over a main frame of 800×600 at
  // (100, 100) gets its top-left at (350, 300).
  if (!d.placed && s.main) {
    QRect r(QPoint(0, 0), w->size().grownBy(frame_margins(w)));
    r.moveCenter(QRect(frame_position(s.main), s.main->size().grownBy(frame_margins(s.main))).center());
    at = r.topLeft();
  }
  // Also a dialog with a remembered place is passed through place_window, which keeps its frame on
  // the screen.
  place_window(w, at, w->size(), true);
  d.placed = true;
  w->show();
  w->raise();
  w->activateWindow();
  return true;
}

void dialog_hide(int dialog) {
  if (Dialog* d = find_dialog(dialog, "dialog_hide")) d->widget->hide();
}

bool dialog_is_shown(int dialog) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  return it != ds.end() && it->second.widget && it->second.widget->isVisible();
}

void set_dialog_title(int dialog, const std::string& title) {
  if (Dialog* d = find_dialog(dialog, "set_dialog_title")) d->widget->setWindowTitle(QString::fromStdString(title));
}

void set_dialog_width_du(int dialog, int width_du) {
  Dialog* d = find_dialog(dialog, "set_dialog_width_du");
  // Widths of 0 or less are ignored.
  if (!d || width_du <= 0) return;
  const int px = du_x(width_du);
  // The minimum is cleared before the fixed width is set, so a narrower width than the old minimum
  // takes effect; the width is then both minimum and maximum.
  d->widget->setMinimumWidth(0);
  d->widget->setFixedWidth(px);
  d->widget->resize(px, d->widget->height());
  // A dialog that shows and widens keeps its whole frame on the screen (moved left as far as needed).
  if (d->widget->isWindow() && d->widget->isVisible()) place_window(d->widget, std::nullopt, d->widget->size(), true);
}

Geometry dialog_geometry(int dialog) {
  Dialog* d = find_dialog(dialog, "dialog_geometry");
  if (!d) return {};
  QWidget* w = d->widget;
  // A window reports its frame position; an embedded page reports the screen position of its
  // top-left corner.
  const QPoint p = w->isWindow() ? frame_position(w) : w->mapToGlobal(QPoint(0, 0));
  return {p.x(), p.y(), w->width(), w->height()};
}

// ---------------------------------------------------------------------------------------------------------
// Fields

namespace {
void repaint_now(QWidget* w) {
  // Paints at once instead of waiting for the event loop, so a change shows while the caller is
  // still busy; hidden widgets are left alone.
  if (w && w->isVisible()) w->repaint();
}
}  // namespace

void put_string(int dialog, int field, const std::string& text) {
  Field* f = find_field(dialog, field, "put_string");
  if (!f) return;
  // The text arrives as Latin-1 and its line breaks are normalized to LF before the widget sees
  // them.
  const QString t = line_breaks(internal::from_latin1(text));
  QWidget* w = f->widget;
  if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(t);
    // The field named by this caption is announced and found by the new caption.
    if (l->buddy()) l->buddy()->setAccessibleName(plain_caption(t));
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
  else if (auto* ke = dynamic_cast<KitTextEdit*>(w)) ke->put_text(t);
  else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) pe->setPlainText(t);
  else if (f->kind == FieldKind::text) static_cast<QLineEdit*>(w)->setText(t);
  else {
    internal::fault("kit: put_string: field " + std::to_string(field) + " takes no text");
    return;
  }
  repaint_now(w);
}

std::string get_string(int dialog, int field) {
  Field* f = find_field(dialog, field, "get_string");
  if (!f) return {};
  QWidget* w = f->widget;
  if (auto* l = qobject_cast<QLabel*>(w)) return internal::to_latin1(l->text());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return internal::to_latin1(b->text());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return internal::to_latin1(g->title());
  if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
    QString t = pe->toPlainText();
    // LF is turned back into CR LF, the reverse of line_breaks.
    t.replace('\n', QStringLiteral("\r\n"));
    return internal::to_latin1(t);
  }
  if (auto* le = qobject_cast<QLineEdit*>(w); le && f->kind == FieldKind::text) return internal::to_latin1(le->text());
  // A numeric field is read by its own kind (its text may be an unread edit).
  internal::fault("kit: get_string: field " + std::to_string(field) + " has no text");
  return {};
}

namespace {

void show_number(Field& f, double v, std::optional<std::string_view> descriptor) {
  auto* le = static_cast<QLineEdit*>(f.widget.data());
  le->setText(QString::fromStdString(numeric_text(f, v, descriptor)));
  // The cursor goes to the start so a number wider than the field shows its leading digits.
  le->setCursorPosition(0);
  f.shown = le->text();
  f.put_text = f.shown;
  // A put value counts as unedited and no longer as a placeholder, so the next read returns it
  // exactly.
  f.edited = false;
  f.placeholder = false;
  repaint_now(le);
}

std::string edited_text(Field& f) {
  std::string t = internal::to_latin1(static_cast<QLineEdit*>(f.widget.data())->text());
  t = trim_right(trim_left(t));
  // from_chars accepts no leading '+', so it is dropped: "+12" reads as 12.
  if (!t.empty() && t[0] == '+') t = t.substr(1);
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'e';  // Fortran's double-precision exponent letter
  return t;
}

bool in_range(const Field& f, double v) {
  if (!f.range_set) return true;
  // Example: min 10 and max 5 accept every value.
  if (f.min && f.max && *f.min > *f.max) return true;  // min > max: no check
  if (f.min && v < *f.min) return false;
  if (f.max && v > *f.max) return false;
  return true;
}

template <class T>
Read<T> read_number(Field& f, T& last_good) {
  // A placeholder stands for no number until the user types one.
  if (f.placeholder && (!f.edited || static_cast<QLineEdit*>(f.widget.data())->text() == f.shown))
    return {last_good, ReadStatus::unreadable};
  // Text the user typed back to what the kit showed is no edit: the exact value stays.
  if (!f.edited || static_cast<QLineEdit*>(f.widget.data())->text() == f.shown) return {last_good, ReadStatus::ok};
  const std::string t = edited_text(f);
  T v{};
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must parse: "2.5" read as an integer stops at '.', and empty text fails too;
  // only a range overflow reads as out_of_range.
  if (t.empty() || ec != std::errc() || p != t.data() + t.size()) {
    return {last_good, ec == std::errc::result_out_of_range ? ReadStatus::out_of_range : ReadStatus::unreadable};
  }
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars parses "inf" and "nan", which are refused here.
    if (!std::isfinite(v)) return {last_good, ReadStatus::unreadable};
  }
  // Every failure returns the last good value, so the caller keeps a usable number beside the
  // status.
  if (!in_range(f, static_cast<double>(v))) return {last_good, ReadStatus::out_of_range};
  // The typed value is now the field's value, and its text what the field stands for.
  last_good = v;
  // The accepted text becomes the new shown text, so further reads without edits return this value
  // exactly.
  f.shown = static_cast<QLineEdit*>(f.widget.data())->text();
  f.placeholder = false;
  return {v, ReadStatus::ok};
}

}  // namespace

void put_integer(int dialog, int field, int value) {
  Field* f = find_field_of(dialog, field, {FieldKind::integer}, "put_integer");
  if (!f) return;
  // The exact value is stored before it is shown, so an unedited read returns it and not its
  // formatted text.
  f->int_value = value;
  show_number(*f, value, std::nullopt);
}

Read<int> get_integer(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::integer}, "get_integer");
  if (!f) return {0, ReadStatus::unreadable};
  return read_number<int>(*f, f->int_value);
}

void put_real(int dialog, int field, float value, std::optional<std::string_view> descriptor) {
  Field* f = find_field_of(dialog, field, {FieldKind::real}, "put_real");
  if (!f) return;
  f->real_value = value;
  show_number(*f, static_cast<double>(value), descriptor);
}

Read<float> get_real(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::real}, "get_real");
  if (!f) return {0.0f, ReadStatus::unreadable};
  return read_number<float>(*f, f->real_value);
}

void put_double(int dialog, int field, double value, std::optional<std::string_view> descriptor) {
  Field* f = find_field_of(dialog, field, {FieldKind::double_value}, "put_double");
  if (!f) return;
  f->double_value = value;
  show_number(*f, value, descriptor);
}

Read<double> get_double(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::double_value}, "get_double");
  if (!f) return {0.0, ReadStatus::unreadable};
  return read_number<double>(*f, f->double_value);
}

void put_check(int dialog, int field, bool on) {
  Field* f = find_field_of(dialog, field, {FieldKind::check}, "put_check");
  if (!f) return;
  // Quiet marks the change as the kit's own; setChecked raises no clicked, so no event comes of
  // it.
  Quiet q;
  static_cast<QCheckBox*>(f->widget.data())->setChecked(on);
}

bool get_check(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::check}, "get_check");
  return f && static_cast<QCheckBox*>(f->widget.data())->isChecked();
}

void set_range_integer(int dialog, int field, int min, int max) {
  Field* f = find_field_of(dialog, field, {FieldKind::integer}, "set_range_integer");
  if (!f) return;
  f->range_set = true;
  // Both ends are set; a min above the max turns the check off (see in_range).
  f->min = min;
  f->max = max;
}

void set_range_real(int dialog, int field, float min, std::optional<float> max) {
  Field* f = find_field_of(dialog, field, {FieldKind::real}, "set_range_real");
  if (!f) return;
  f->range_set = true;
  f->min = min;
  // Without a max the range is open above.
  f->max = max ? std::optional<double>(*max) : std::nullopt;
}

void set_range_double(int dialog, int field, double min, std::optional<double> max) {
  Field* f = find_field_of(dialog, field, {FieldKind::double_value}, "set_range_double");
  if (!f) return;
  f->range_set = true;
  f->min = min;
  f->max = max;
}

namespace {

// The row (box layout) of a layout tree that holds the widget itself; null when none does.
QBoxLayout* row_of(QLayout* layout, QWidget* w) {
  // Depth first through nested layouts; returns the box layout that holds the widget directly.
  if (layout == nullptr) return nullptr;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == w) return qobject_cast<QBoxLayout*>(layout);
    if (QBoxLayout* row = row_of(item->layout(), w)) return row;
  }
  return nullptr;
}

// A field that gives its space up while hidden does so only while every field of its row is hidden: a row
// with one of its fields showing keeps the places of the others, so that it lines up with its neighbours.
void collapse_row_of(QWidget* w) {
  QWidget* parent = w->parentWidget();
  QBoxLayout* row = parent != nullptr ? row_of(parent->layout(), w) : nullptr;
  if (row == nullptr) return;
  bool all_hidden = true;
  for (int i = 0; i < row->count(); ++i)
    if (QWidget* f = row->itemAt(i)->widget()) all_hidden = all_hidden && f->isHidden();
  for (int i = 0; i < row->count(); ++i) {
    QWidget* f = row->itemAt(i)->widget();
    if (f == nullptr || !f->property(kCollapsesProperty).toBool()) continue;
    QSizePolicy sp = f->sizePolicy();
    // Example: a row of a label and a collapsing field; with both hidden the field gives up its
    // room, with the label shown it keeps its place.
    sp.setRetainSizeWhenHidden(!all_hidden);
    f->setSizePolicy(sp);
  }
}

// The layouts of the window that holds a field that was shown or hidden take it in at once, also where they
// are not showing (a tab page behind another): their size hints count it, or no longer count it. (Qt
// leaves the cached hints of a hidden page as they were.)
void relayout_around(QWidget* w) {
  collapse_row_of(w);
  w->updateGeometry();
  QWidget* top = w;
  // Every ancestor up to the window is told its size hint may have changed.
  for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    p->updateGeometry();
    top = p;
    if (p->isWindow()) break;
  }
  // All layouts of the window are invalidated, also on hidden tab pages whose cached hints Qt
  // would otherwise keep.
  for (QLayout* l : top->findChildren<QLayout*>()) l->invalidate();
}

}  // namespace

void set_field_state(int dialog, int field, int st) {
  Field* f = find_field(dialog, field, "set_field_state");
  if (!f) return;
  // States outside kDisabled..kHidden are refused and leave the field unchanged.
  if (st < kDisabled || st > kHidden) {
    internal::fault("kit: set_field_state: unknown state " + std::to_string(st));
    return;
  }
  QWidget* w = f->widget;
  f->state = st;
  const bool editable = f->kind == FieldKind::text || f->kind == FieldKind::integer || f->kind == FieldKind::real ||
                        f->kind == FieldKind::double_value;
  // Hiding leaves the enabled and read-only settings as they were; they are set again when another
  // state shows the field.
  if (st == kHidden) {
    w->setVisible(false);
    relayout_around(w);
    return;
  }
  // Only a hidden field is shown and relaid out, so other state changes do not disturb the layout.
  if (w->isHidden()) {
    w->setVisible(true);
    relayout_around(w);
  }
  if (editable) {
    if (auto* le = qobject_cast<QLineEdit*>(w)) le->setReadOnly(st == kReadOnly);
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) pe->setReadOnly(st == kReadOnly);
    // Editable fields stay enabled when read-only, so their text can still be selected and copied.
    w->setEnabled(st != kDisabled);
  } else {
    // Other kinds have no read-only form: kReadOnly disables them like kDisabled.
    w->setEnabled(st == kEnabled);
  }
}

int field_state(int dialog, int field) {
  Field* f = find_field(dialog, field, "field_state");
  // 0 stands for a missing field.
  return f ? f->state : 0;
}

void set_text_colour(int dialog, int field, std::optional<Rgb> colour) {
  Field* f = find_field(dialog, field, "set_text_colour");
  if (!f) return;
  f->text_colour = colour;
  apply_colours(f->widget, *f);
  repaint_now(f->widget);
}

void set_background(int dialog, int field, std::optional<Rgb> colour) {
  Field* f = find_field(dialog, field, "set_background");
  if (!f) return;
  f->background = colour;
  apply_colours(f->widget, *f);
  repaint_now(f->widget);
}

void put_progress(int dialog, int field, int value) {
  Field* f = find_field_of(dialog, field, {FieldKind::progress}, "put_progress");
  if (!f) return;
  auto* pb = static_cast<QProgressBar*>(f->widget.data());
  // Example: with range 0–100, 150 shows 100 and −5 shows 0.
  pb->setValue(std::clamp(value, pb->minimum(), pb->maximum()));
  repaint_now(pb);
}

Size picture_size(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::picture}, "picture_size");
  if (!f || !f->surface) return {};
  // The size of the surface's image, which may differ from the widget's size.
  return {f->surface->image.width(), f->surface->image.height()};
}

// ---------------------------------------------------------------------------------------------------------
// Choices

void select_radio(int dialog, int member) {
  Field* f = find_field_of(dialog, member, {FieldKind::radio}, "select_radio");
  if (!f) return;
  Quiet q;
  // The group is exclusive, so checking this member unchecks the others.
  static_cast<QRadioButton*>(f->widget.data())->setChecked(true);
}

// Returns the 1-based position of the checked member in the member list, or 0 when none is
// checked; any member's id may be passed as first.
int get_radio(int dialog, int first) {
  Field* f = find_field_of(dialog, first, {FieldKind::radio}, "get_radio");
  if (!f) return 0;
  Dialog* d = find_dialog(dialog, "get_radio");
  int pos = 0;
  for (int id : f->radio_members) {
    ++pos;
    // find_field_of has already found the dialog, so d is not null here.
    auto it = d->fields.find(id);
    if (it != d->fields.end() && it->second.widget && static_cast<QRadioButton*>(it->second.widget.data())->isChecked())
      return pos;
  }
  return 0;
}

void put_list(int dialog, int field, const std::vector<std::string>& items, int selected) {
  Field* f = find_field_of(dialog, field, {FieldKind::list}, "put_list");
  if (!f) return;
  // Quiet keeps clearing and refilling from reporting selection changes.
  Quiet q;
  auto* lw = static_cast<QListWidget*>(f->widget.data());
  lw->clear();
  for (const auto& i : items) lw->addItem(internal::from_latin1(i));
  // A selection outside 1..count leaves the list with nothing chosen.
  if (selected >= 1 && selected <= lw->count()) lw->setCurrentRow(selected - 1);
  else lw->setCurrentRow(-1);
}

void select_list(int dialog, int field, int position) {
  Field* f = find_field_of(dialog, field, {FieldKind::list}, "select_list");
  if (!f) return;
  auto* lw = static_cast<QListWidget*>(f->widget.data());
  // Position 0 clears the selection; negative or too large positions are ignored.
  if (position < 0 || position > lw->count()) return;
  Quiet q;
  lw->setCurrentRow(position - 1);
}

int get_list(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::list}, "get_list");
  if (!f) return 0;
  auto* lw = static_cast<QListWidget*>(f->widget.data());
  const auto sel = lw->selectedItems();
  // 1-based row of the first selected entry, or 0 when nothing is selected.
  return sel.isEmpty() ? 0 : lw->row(sel.front()) + 1;
}

void put_drop_list(int dialog, int field, const std::vector<std::string>& items, int selected) {
  Field* f = find_field_of(dialog, field, {FieldKind::drop_list}, "put_drop_list");
  if (!f) return;
  Quiet q;
  auto* cb = static_cast<QComboBox*>(f->widget.data());
  cb->clear();
  for (const auto& i : items) cb->addItem(internal::from_latin1(i));
  // Out-of-range positions leave no entry chosen.
  cb->setCurrentIndex(selected >= 1 && selected <= cb->count() ? selected - 1 : -1);
}

void select_drop_list(int dialog, int field, int position) {
  Field* f = find_field_of(dialog, field, {FieldKind::drop_list}, "select_drop_list");
  if (!f) return;
  auto* cb = static_cast<QComboBox*>(f->widget.data());
  // Position 0 clears the choice; negative or too large positions are ignored.
  if (position < 0 || position > cb->count()) return;
  Quiet q;
  cb->setCurrentIndex(position - 1);
}

int get_drop_list(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::drop_list}, "get_drop_list");
  // currentIndex is −1 with no choice, so this returns 0 then, as well as for a missing field.
  return f ? static_cast<QComboBox*>(f->widget.data())->currentIndex() + 1 : 0;
}

void select_tab(int dialog, int tab, int page) {
  Field* f = find_field_of(dialog, tab, {FieldKind::tab}, "select_tab");
  if (!f) return;
  // The page is given by its dialog id and mapped to its tab index through the pages list.
  auto it = std::find(f->pages.begin(), f->pages.end(), page);
  if (it == f->pages.end()) {
    internal::fault("kit: select_tab: no page " + std::to_string(page));
    return;
  }
  // Quiet suppresses the tab-change event this would otherwise push.
  Quiet q;
  static_cast<QTabWidget*>(f->widget.data())->setCurrentIndex(static_cast<int>(it - f->pages.begin()));
}

int get_tab(int dialog, int tab) {
  Field* f = find_field_of(dialog, tab, {FieldKind::tab}, "get_tab");
  if (!f) return 0;
  const int i = static_cast<QTabWidget*>(f->widget.data())->currentIndex();
  // Returns the page's dialog id, not the tab index; 0 when no tab is current.
  return i >= 0 && i < static_cast<int>(f->pages.size()) ? f->pages[static_cast<size_t>(i)] : 0;
}

void enable_tab(int dialog, int tab, int page, bool on) {
  Field* f = find_field_of(dialog, tab, {FieldKind::tab}, "enable_tab");
  if (!f) return;
  auto it = std::find(f->pages.begin(), f->pages.end(), page);
  if (it == f->pages.end()) {
    internal::fault("kit: enable_tab: no page " + std::to_string(page));
    return;
  }
  Quiet q;
  static_cast<QTabWidget*>(f->widget.data())->setTabEnabled(static_cast<int>(it - f->pages.begin()), on);
}

// ---------------------------------------------------------------------------------------------------------
// Resource checks

namespace {

// Mirrors the builder: each radio button is indexed by its own id as radio, the group itself not;
// other controls count only with an explicit "id"; groups are entered recursively.
void index_controls(const QJsonArray& rows, std::map<int, FieldKind>& out) {
  for (const auto& rv : rows) {
    for (const auto& cv : rv.toArray()) {
      const QJsonObject c = cv.toObject();
      const QString k = c["kind"].toString();
      if (k == "radio_group") {
        for (const auto& b : c["buttons"].toArray()) out[b.toObject()["id"].toInt()] = FieldKind::radio;
      } else if (c.contains("id")) {
        out[c["id"].toInt()] = kind_of(k);
      }
      if (k == "group") index_controls(c["rows"].toArray(), out);
    }
  }
}

// Walks nested "items" arrays so commands in submenus are found too.
void collect_command_ids(const QJsonArray& items, std::set<int>& ids) {
  for (const auto& v : items) {
    const QJsonObject o = v.toObject();
    if (o.contains("id")) ids.insert(o["id"].toInt());
    if (o.contains("items")) collect_command_ids(o["items"].toArray(), ids);
  }
}

}  // namespace

const std::vector<FieldUse>& kit_field_uses() {
  // Built once on the first call; command uses carry dialog 0 and the command kind.
  static const std::vector<FieldUse> uses = [] {
    std::vector<FieldUse> u = {{139, 1148, FieldKind::button}, {139, 1149, FieldKind::button},
                               {146, 1242, FieldKind::button}};
    const int commands[] = {40041, 40039, 40040, 40045, 40020, 40010, 40011, 40012, 40013, 40042, 40044, 40001,
                            40043, 40005, 40006, 40037, 40038, 40026, 40030, 40036, 40052, 40053, 40014, 40054,
                            40015, 40055, 40048, 40057, 40049, 40047, 40050, 40062, 40046, 40056, 40009, 40018,
                            40063, 40126, 40118, 40117, 40116, 40119, 40106, 40113, 40111, 40108, 40107, 40101,
                            40104, 40103, 40102, 40114, 40110, 40109, 40112, 40105};
    for (int c : commands) u.push_back({0, c, FieldKind::command});
    return u;
  }();
  return uses;
}

std::vector<std::string> check_field_uses(const std::vector<FieldUse>& uses) {
  std::vector<std::string> problems;
  std::map<int, std::map<int, FieldKind>> index;
  std::set<int> commands;
  // Command ids are gathered from the menu resource and the three toolbar resources; a resource
  // that fails to load adds nothing.
  if (auto m = load_resource(":/resources/menus/30001.json"))
    for (const auto& v : (*m)["menus"].toArray()) collect_command_ids(v.toObject()["items"].toArray(), commands);
  for (int tb : {30101, 30102, 30103})
    if (auto t = load_resource(QStringLiteral(":/resources/toolbars/%1.json").arg(tb)))
      collect_command_ids((*t)["buttons"].toArray(), commands);
  for (const FieldUse& u : uses) {
    if (u.kind == FieldKind::command) {
      if (!commands.count(u.field)) problems.push_back("command " + std::to_string(u.field) + " missing");
      continue;
    }
    // Each dialog's resource is indexed once and reused for later uses of it.
    if (!index.count(u.dialog)) {
      auto r = dialog_resource(u.dialog);
      if (!r) {
        problems.push_back("dialog " + std::to_string(u.dialog) + " missing");
        // An empty index is stored so the dialog is reported missing once; its later uses then
        // report their fields as missing.
        index[u.dialog];
        continue;
      }
      index_controls((*r)["rows"].toArray(), index[u.dialog]);
    }
    auto& fields = index[u.dialog];
    auto it = fields.find(u.field);
    if (it == fields.end()) problems.push_back("field " + std::to_string(u.field) + " of dialog " +
                                               std::to_string(u.dialog) + " missing");
    else if (it->second != u.kind)
      problems.push_back("field " + std::to_string(u.field) + " of dialog " + std::to_string(u.dialog) +
                         " has another kind");
  }
  return problems;
}

// ---------------------------------------------------------------------------------------------------------
// Test seam: fields

namespace testing {

// Only a parseable JSON object is stored; the bytes are kept under the dialog's id in
// test_dialogs.
bool define_dialog(int dialog, const std::string& json) {
  const QByteArray bytes = QByteArray::fromStdString(json);
  QJsonParseError err;
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
  if (err.error != QJsonParseError::NoError || !doc.isObject()) return false;
  state().test_dialogs[dialog] = bytes;
  return true;
}

namespace {
// Unlike find_field this reports no fault, and it also refuses hidden or disabled fields, as a
// user could not reach them.
Field* usable(int dialog, int field) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  if (it == ds.end() || !it->second.widget) return nullptr;
  auto ft = it->second.fields.find(field);
  if (ft == it->second.fields.end() || !ft->second.widget) return nullptr;
  QWidget* w = ft->second.widget;
  if (w->isHidden() || !w->isEnabled()) return nullptr;
  return &ft->second;
}
}  // namespace

bool type_into(int dialog, int field, const std::string& text) {
  Field* f = usable(dialog, field);
  if (!f) return false;
  if (auto* pe = qobject_cast<QPlainTextEdit*>(f->widget.data())) {
    // Multi-line: CR LF, or a lone CR or LF, is the Return key.
    if (pe->isReadOnly()) return false;
    // Select all and Delete empty the field as a user would, so the typed text replaces it.
    pe->setFocus();
    pe->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(pe, &del);
    for (size_t i = 0; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      // CR LF counts as one Return: the CR is skipped and the LF gives the key.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      const bool line_break = c == '\r' || c == '\n';
      // Each byte is taken as a Latin-1 code point.
      const QString s = line_break ? QStringLiteral("\r") : QString(QChar(static_cast<char16_t>(c)));
      QKeyEvent press(QEvent::KeyPress, line_break ? Qt::Key_Return : 0, Qt::NoModifier, s);
      QApplication::sendEvent(pe, &press);
    }
    return true;
  }
  auto* le = qobject_cast<QLineEdit*>(f->widget.data());
  // Numeric fields are line edits too, so this types into them as well; the key events go through
  // the validator and mark the field as edited.
  if (!le || le->isReadOnly()) return false;
  le->setFocus();
  le->selectAll();
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(le, &del);
  for (unsigned char c : text) {
    const QString s(QChar(static_cast<char16_t>(c)));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, s);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, s);
    QApplication::sendEvent(le, &press);
    QApplication::sendEvent(le, &release);
  }
  return true;
}

bool click(int dialog, int field) {
  Field* f = usable(dialog, field);
  if (!f) return false;
  auto* b = qobject_cast<QAbstractButton*>(f->widget.data());
  if (!b) return false;
  // click() emits clicked, so the field's usual event is pushed.
  b->click();
  return true;
}

bool choose(int dialog, int field, int position) {
  Field* f = usable(dialog, field);
  if (!f) return false;
  if (auto* lw = qobject_cast<QListWidget*>(f->widget.data())) {
    // Positions are 1-based and must name an entry.
    if (position < 1 || position > lw->count()) return false;
    {
      Quiet q;  // as a mouse click: the selection moves under the pressed button, the click reports it
      lw->setCurrentRow(position - 1);
    }
    // One report, from the click, just as after a mouse click on the entry.
    emit lw->clicked(lw->model()->index(position - 1, 0));
    return true;
  }
  if (auto* cb = qobject_cast<QComboBox*>(f->widget.data())) {
    if (position < 1 || position > cb->count()) return false;
    cb->setCurrentIndex(position - 1);
    // setCurrentIndex raises no activated, so the signal is emitted here to report the choice like
    // a user's.
    emit cb->activated(position - 1);
    return true;
  }
  return false;
}

bool choose_tab(int dialog, int tab, int page) {
  Field* f = usable(dialog, tab);
  if (!f || f->kind != FieldKind::tab) return false;
  auto it = std::find(f->pages.begin(), f->pages.end(), page);
  if (it == f->pages.end()) return false;
  auto* tw = static_cast<QTabWidget*>(f->widget.data());
  const int i = static_cast<int>(it - f->pages.begin());
  // A disabled tab cannot be chosen; without Quiet the change pushes a tab-change event, as a
  // user's click would.
  if (!tw->isTabEnabled(i)) return false;
  tw->setCurrentIndex(i);
  return true;
}

bool press_escape(int dialog) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  if (it == ds.end() || !it->second.widget || !it->second.widget->isVisible()) return false;
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Esc goes through the dialog's own key handling: a top-level dialog's reject, or a page's
  // pass-on to its holder.
  QApplication::sendEvent(it->second.widget, &esc);
  return true;
}

bool close_box(int dialog) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  // Embedded pages have no close box.
  if (it == ds.end() || !it->second.widget || !it->second.widget->isVisible() || it->second.embedded) return false;
  // close() runs closeEvent, which refuses the close and pushes the close event.
  it->second.widget->close();
  return true;
}

std::string dialog_title(int dialog) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  return it == ds.end() || !it->second.widget ? std::string() : it->second.widget->windowTitle().toStdString();
}

Size dialog_size(int dialog) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  if (it == ds.end() || !it->second.widget) return {};
  return {it->second.widget->width(), it->second.widget->height()};
}

Geometry dialog_frame(int dialog) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  // Only a top-level window has a frame; an embedded page gives an empty geometry.
  if (it == ds.end() || !it->second.widget || !it->second.widget->isWindow()) return {};
  const QRect f = it->second.widget->frameGeometry();
  return {f.x(), f.y(), f.width(), f.height()};
}

Size dialog_minimum_size(int dialog) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  if (it == ds.end() || !it->second.widget) return {};
  QWidget* w = it->second.widget;
  if (!it->second.fixed_layout) {
    const QSize m = w->minimumSizeHint();
    return {m.width(), m.height()};
  }
  // Fixed layout: the smallest size from the dialog's corner that holds every visible direct
  // child. Example: children at (10, 10, 50×20) and (100, 40, 30×20) give 130×60; with none, the
  // empty rect gives 0×0.
  QRect box;
  for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(w)) box = box.united(c->geometry());
  return {box.right() + 1, box.bottom() + 1};
}

Geometry field_geometry(int dialog, int field) {
  Field* f = find_field(dialog, field, "field_geometry");
  Dialog* d = find_dialog(dialog, "field_geometry");
  if (!f || !d) return {};
  // Position relative to the dialog's top-left corner, through any groups or pages in between.
  const QPoint p = f->widget->mapTo(d->widget, QPoint(0, 0));
  return {p.x(), p.y(), f->widget->width(), f->widget->height()};
}

std::vector<int> dialog_ids() {
  std::vector<int> ids;
  QDirIterator it(QStringLiteral(":/resources/dialogs"));
  while (it.hasNext()) {
    bool number = false;
    // Resource files are named by dialog id; names that are not numbers are skipped.
    const int id = QFileInfo(it.next()).completeBaseName().toInt(&number);
    if (number) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<int> field_ids(int dialog, FieldKind kind) {
  std::vector<int> ids;
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  if (it == ds.end()) return ids;
  for (const auto& [id, f] : it->second.fields)
    if (f.kind == kind) ids.push_back(id);
  return ids;
}

std::string field_text(int dialog, int field) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  if (it == ds.end()) return {};
  auto ft = it->second.fields.find(field);
  if (ft == it->second.fields.end() || !ft->second.widget) return {};
  QWidget* w = ft->second.widget;
  // Line edits give their raw text, so numeric fields are read as shown, without parsing.
  if (auto* le = qobject_cast<QLineEdit*>(w)) return internal::to_latin1(le->text());
  if (auto* cb = qobject_cast<QComboBox*>(w)) return internal::to_latin1(cb->currentText());
  if (auto* lw = qobject_cast<QListWidget*>(w))
    return lw->currentItem() ? internal::to_latin1(lw->currentItem()->text()) : std::string();
  // Other kinds go through get_string, which reports a fault for fields without text.
  return get_string(dialog, field);
}

FieldFont field_font(int dialog, int field) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  if (it == ds.end()) return {};
  auto ft = it->second.fields.find(field);
  if (ft == it->second.fields.end() || !ft->second.widget) return {};
  const QFont f = ft->second.widget->font();
  FieldFont out{internal::to_latin1(f.family()), f.pointSizeF(), f.bold(), false};
  // Only labels wrap; every other kind reports false.
  if (auto* l = qobject_cast<QLabel*>(ft->second.widget)) out.wraps = l->wordWrap();
  return out;
}

bool field_visible(int dialog, int field) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  if (it == ds.end()) return false;
  auto ft = it->second.fields.find(field);
  // isHidden checks only the field's own flag, so a field on a tab page behind another still
  // counts as visible.
  return ft != it->second.fields.end() && ft->second.widget && !ft->second.widget->isHidden();
}

bool field_enabled(int dialog, int field) {
  auto& ds = state().dialogs;
  auto it = ds.find(dialog);
  if (it == ds.end()) return false;
  auto ft = it->second.fields.find(field);
  return ft != it->second.fields.end() && ft->second.widget && ft->second.widget->isEnabled();
}

std::optional<Rgb> field_background(int dialog, int field) {
  Field* f = find_field(dialog, field, "field_background");
  // The colours set by the resource or by set_ calls; nullopt means the default.
  return f ? f->background : std::nullopt;
}

std::optional<Rgb> field_text_colour(int dialog, int field) {
  Field* f = find_field(dialog, field, "field_text_colour");
  return f ? f->text_colour : std::nullopt;
}

int progress_value(int dialog, int field) {
  Field* f = find_field_of(dialog, field, {FieldKind::progress}, "progress_value");
  return f ? static_cast<QProgressBar*>(f->widget.data())->value() : 0;
}

std::vector<std::string> list_items(int dialog, int field) {
  std::vector<std::string> out;
  Field* f = find_field_of(dialog, field, {FieldKind::list, FieldKind::drop_list}, "list_items");
  if (!f) return out;
  // Works for both list kinds; the kind check above lets only these two through.
  if (auto* lw = qobject_cast<QListWidget*>(f->widget.data()))
    for (int i = 0; i < lw->count(); ++i) out.push_back(internal::to_latin1(lw->item(i)->text()));
  if (auto* cb = qobject_cast<QComboBox*>(f->widget.data()))
    for (int i = 0; i < cb->count(); ++i) out.push_back(internal::to_latin1(cb->itemText(i)));
  return out;
}

bool tab_enabled(int dialog, int tab, int page) {
  Field* f = find_field_of(dialog, tab, {FieldKind::tab}, "tab_enabled");
  if (!f) return false;
  auto it = std::find(f->pages.begin(), f->pages.end(), page);
  // A page that is not in the tab field counts as not enabled.
  return it != f->pages.end() &&
         static_cast<QTabWidget*>(f->widget.data())->isTabEnabled(static_cast<int>(it - f->pages.begin()));
}

}  // namespace testing
}  // namespace borvane::kit
