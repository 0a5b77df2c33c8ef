// Keyboard use and accessibility of dialogs built from resources: keys go where a user expects them, and
// every field can be found by its numeric id and by its caption.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

// Builds dialog 310 from a resource, sends synthetic key presses straight to widgets found by
// their numeric object names, and reads what the kit queued through drain. The fixture's SetUp
// shows the dialog, turns on field-change events and empties the queue first, so each test counts
// only its own events. The tests cover where Return and Esc go, which list changes count as field
// changes, accessible names taken from preceding captions, a typed value round-tripping exactly,
// and status-bar parts following the window width.
const char* kDialog = R"J({"id":310,"caption":"Keys","layout":"rows","default_button":1,"rows":[
  [{"kind":"label","text":"&Load"},{"id":11,"kind":"double","format":"(F9.2)","value":2.5}],
  [{"kind":"label","text":"Layers"},{"id":12,"kind":"list","items":["Layer 1","Layer 2","Layer 3"],"selected":1}],
  [{"kind":"label","text":"Nodes"},{"id":13,"kind":"grid","rows":2,"columns":1,"row_template":[{"caption":"z","kind":"double"}]}],
  [{"kind":"label","text":"Fish && Chips"},{"id":14,"kind":"text"}],
  [{"id":1,"kind":"button","text":"OK"},{"id":2001,"kind":"button","text":"Delete"}]]})J";

// Top-level windows carry their id as object name; the main window is 0.
QWidget* window_named(int id) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QString::number(id)) return w;
  return nullptr;
}

QWidget* field_widget(int dialog, int field) {
  QWidget* d = window_named(dialog);
  // findChild searches recursively, so fields inside tab pages are found too.
  return d ? d->findChild<QWidget*>(QString::number(field)) : nullptr;
}

void key(QWidget* w, int k) {
  // Both press and release go through sendEvent, delivered synchronously to the widget regardless
  // of which one has focus.
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

class KitKeyboardTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    MainWindowSpec spec;
    spec.size = {700, 500};
    spec.title = "Main";
    ASSERT_TRUE(open_main_window(spec));
    ASSERT_TRUE(testing::define_dialog(310, kDialog));
    ASSERT_TRUE(dialog_show(310));
    // Field changes are enabled before the drain so the list test can see them; the drain discards
    // what showing the dialog queued.
    enable_event_types({kFieldChanged});
    drain();
  }
};

TEST_F(KitKeyboardTest, ReturnPressesTheFocusedButtonAndInAnEditTheDefaultOne) {
  QWidget* del = field_widget(310, 2001);
  ASSERT_NE(del, nullptr);
  // The dialog's default_button is 1, so this proves a focused button overrides the default.
  key(del, Qt::Key_Return);  // the user tabbed to Delete: Return is Delete, not the default OK
  auto ev = drain();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].type, kPushButton);
  EXPECT_EQ(ev[0].message.value1, 2001);

  QWidget* edit = field_widget(310, 11);
  ASSERT_NE(edit, nullptr);
  key(edit, Qt::Key_Return);
  ev = drain();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].message.value1, 1);
  EXPECT_TRUE(dialog_is_shown(310));  // the program decides what a button does
}

TEST_F(KitKeyboardTest, MovingAListSelectionByKeyboardIsAFieldChange) {
  auto* list = qobject_cast<QListWidget*>(field_widget(310, 12));
  ASSERT_NE(list, nullptr);
  key(list, Qt::Key_Down);
  auto ev = drain();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].type, kFieldChanged);
  EXPECT_EQ(ev[0].message.value2, 12);
  // The list started at item 1, so one Down moves it to 2; value2 carries the field id.
  EXPECT_EQ(get_list(310, 12), 2);
  // A scripted choice is one field change, as a click, and a put is none.
  ASSERT_TRUE(testing::choose(310, 12, 3));
  EXPECT_EQ(drain().size(), 1u);
  select_list(310, 12, 1);
  put_list(310, 12, {"a", "b"}, 2);
  // Neither select_list nor put_list queues anything, although both change the selection.
  EXPECT_TRUE(drain().empty());
}

TEST_F(KitKeyboardTest, EscAndReturnOnATabPageActForTheDialogHoldingIt) {
  ASSERT_TRUE(testing::define_dialog(321, R"J({"id":321,"caption":"Basic","rows":[[{"kind":"label","text":"Name"},{"id":51,"kind":"text"}]]})J"));
  ASSERT_TRUE(testing::define_dialog(322, R"J({"id":322,"caption":"Advanced","rows":[[{"id":52,"kind":"check","text":"x"}]]})J"));
  ASSERT_TRUE(testing::define_dialog(320, R"J({"id":320,"caption":"Soil Layer","default_button":1097,"rows":[
      [{"id":1001,"kind":"tab","pages":[321,322]}],[{"id":1097,"kind":"button","text":"OK"}]]})J"));
  ASSERT_TRUE(dialog_show(320));
  drain();
  QWidget* name = field_widget(320, 51);  // inside page 321
  ASSERT_NE(name, nullptr);
  // Escape is sent to a field on page 321, yet the push reported is button 2 of dialog 320, which
  // holds the tab.
  key(name, Qt::Key_Escape);
  auto ev = drain();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].type, kPushButton);
  EXPECT_EQ(ev[0].message.window_id, 320);
  EXPECT_EQ(ev[0].message.value1, 2);
  key(name, Qt::Key_Return);
  ev = drain();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].message.value1, 1097);
}

TEST_F(KitKeyboardTest, FieldsCarryTheirIdAndTheCaptionBeforeThemAsName) {
  struct Row {
    int field;
    const char* name;
  } rows[] = {{11, "Load"}, {12, "Layers"}, {13, "Nodes"}, {14, "Fish & Chips"}, {1, "OK"}, {2001, "Delete"}};
  for (const auto& r : rows) {
    QWidget* w = field_widget(310, r.field);
    ASSERT_NE(w, nullptr) << r.field;
    // Buttons may have no accessible name; then their text is the name a user hears.
    const QString name = w->accessibleName().isEmpty() && qobject_cast<QAbstractButton*>(w)
                             ? qobject_cast<QAbstractButton*>(w)->text()
                             : w->accessibleName();
    EXPECT_EQ(name.toStdString(), r.name) << r.field;
  }
  // The caption's mnemonic focuses its field.
  QLabel* load = nullptr;
  for (QLabel* l : window_named(310)->findChildren<QLabel*>())
    if (l->text() == "&Load") load = l;
  ASSERT_NE(load, nullptr);
  // The label keeps "&Load" as text; the ampersand marks its mnemonic, and "&&" in "Fish && Chips"
  // is a literal ampersand.
  EXPECT_EQ(load->buddy(), field_widget(310, 11));
}

TEST_F(KitKeyboardTest, ValueTypedBackToWhatWasShownStaysExact) {
  const double exact = 0.949999988079071;
  put_double(310, 11, exact);  // shown "0.95"
  ASSERT_TRUE(testing::type_into(310, 11, "3"));
  // Typing text back to exactly what was shown, with no read in between, restores the stored value
  // rather than parsing the text.
  ASSERT_TRUE(testing::type_into(310, 11, "0.95"));  // typed and taken back before any read
  EXPECT_EQ(get_double(310, 11).value, exact);
  ASSERT_TRUE(testing::type_into(310, 11, "3"));
  // This read takes 3 as the field's value, so the next "0.95" is a genuine edit and parses to
  // 0.95.
  EXPECT_EQ(get_double(310, 11).value, 3.0);         // read: 3 is now the field's value
  ASSERT_TRUE(testing::type_into(310, 11, "0.95"));
  EXPECT_EQ(get_double(310, 11).value, 0.95);        // a real edit after that read
}

TEST_F(KitKeyboardTest, StatusPartsFollowTheWindowWidth) {
  auto* main = qobject_cast<QMainWindow*>(window_named(0));
  ASSERT_NE(main, nullptr);
  define_status_bar({1650, 2500, 5000});
  struct Case {
    int width;
  } cases[] = {{1000}, {600}, {1400}};
  for (const auto& c : cases) {
    main->resize(c.width, 500);
    testing::process_events();
    // Read back after events are processed, since the window may not take the exact width asked
    // for.
    const int w = main->width();
    // Each part is its share in ten-thousandths of the width: at 1000 px, 165, 250 and 500 px.
    const int expect[] = {w * 1650 / 10000, w * 2500 / 10000, w * 5000 / 10000};
    for (int i = 0; i < 3; ++i) {
      auto* part = main->statusBar()->findChild<QLabel*>(QStringLiteral("status%1").arg(i + 1));
      ASSERT_NE(part, nullptr);
      EXPECT_NEAR(part->width(), expect[i], 2) << "window " << w << " part " << i + 1;
    }
  }
  // The parts never hold the window wider than the user makes it.
  EXPECT_LT(main->minimumSizeHint().width(), 300);
}

}  // namespace
}  // namespace borvane::kit
