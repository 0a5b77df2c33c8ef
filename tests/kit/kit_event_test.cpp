/*
 * Checks which events the kit queues for user actions on real widgets, and which actions queue
 * nothing. The fixture defines dialog 120 with its two tab pages and opens the main window. It
 * shows the dialog semi-modeless, switches on field, tab and double-click events, and drains what
 * setup queued, so each test starts from an empty queue. Tests read events either with drain,
 * which hands back the queued events, or with read_event, which blocks until something arrives or
 * the program ends. one() asserts that an action produced exactly one event.
 */
#include <QTimer>

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

// A dialog with one control of each interactive kind, and a tab field with two pages.
const char* kDialog = R"J({"id":120,"caption":"Soil Layer","layout":"rows","default_button":1097,"rows":[
  [{"id":1097,"kind":"button","text":"OK"},{"id":1094,"kind":"button","text":"Apply"}],
  [{"kind":"radio_group","buttons":[{"id":1175,"text":"a"},{"id":1177,"text":"b"},{"id":1176,"text":"c"}],"selected":1}],
  [{"id":1010,"kind":"check","text":"Default","checked":false}],
  [{"id":1005,"kind":"list","items":["Layer 1","Layer 2"],"selected":1}],
  [{"id":1006,"kind":"drop_list","items":["Clay","Sand","Rock"],"selected":1}],
  [{"kind":"label","text":"Thickness"},{"id":1011,"kind":"double","format":"(F9.2)","value":3.5}],
  [{"id":1001,"kind":"tab","pages":[121,122]}]]})J";
const char* kPage121 = R"J({"id":121,"caption":"Basic","layout":"rows","rows":[[{"id":1012,"kind":"check","text":"x"}]]})J";
const char* kPage122 = R"J({"id":122,"caption":"Advanced","layout":"rows","rows":[[{"id":1013,"kind":"check","text":"y"}]]})J";

class KitEventTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(testing::define_dialog(120, kDialog));
    ASSERT_TRUE(testing::define_dialog(121, kPage121));
    ASSERT_TRUE(testing::define_dialog(122, kPage122));
    MainWindowSpec spec;
    spec.size = {900, 700};
    spec.title = "Main";
    ASSERT_TRUE(open_main_window(spec));
    ASSERT_TRUE(dialog_show(120, ShowMode::semi_modeless));
    enable_event_types({kFieldChanged, kTabChanged, kDoubleClick});
    drain();
  }
  // On an empty queue it returns a default Event, so the field checks fail instead of reading past
  // an empty vector.
  static Event one() {
    auto ev = drain();
    EXPECT_EQ(ev.size(), 1u);
    return ev.empty() ? Event{} : ev.front();
  }
};

struct UserAction {
  const char* name;
  std::function<bool()> act;
  // Expected message fields; the main window reports as window 0.
  int type, window_id, value1, value2;
};

TEST_F(KitEventTest, UserActionsThroughTheRealWidgetsGiveTheirEvents) {
  // Rows run in order against one dialog, so their effects add up: the selections checked after
  // the loop come from here, and escape and the close box must leave the dialog up for the rows
  // after them.
  const std::vector<UserAction> table = {
      {"menu item", [] { return testing::trigger(40026); }, kCommand, 0, 40026, 0},
      {"toolbar twin", [] { return testing::trigger(40108); }, kCommand, 0, 40108, 0},
      {"push button", [] { return testing::click(120, 1094); }, kPushButton, 120, 1094, 0},
      {"escape", [] { return testing::press_escape(120); }, kPushButton, 120, 2, 0},
      {"title-bar close", [] { return testing::close_box(120); }, kPushButton, 120, 2, 0},
      {"radio", [] { return testing::click(120, 1177); }, kFieldChanged, 120, 0, 1177},
      {"selected radio again", [] { return testing::click(120, 1177); }, kFieldChanged, 120, 0, 1177},
      {"check", [] { return testing::click(120, 1010); }, kFieldChanged, 120, 0, 1010},
      {"list", [] { return testing::choose(120, 1005, 2); }, kFieldChanged, 120, 0, 1005},
      {"drop list", [] { return testing::choose(120, 1006, 3); }, kFieldChanged, 120, 0, 1006},
      {"tab", [] { return testing::choose_tab(120, 1001, 122); }, kTabChanged, 120, 0, 122},
      {"main close", [] { return testing::request_close(0); }, kCloseRequest, 0, 0, 0},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.act());
    const Event e = one();
    // Escape and the close box both report push button 2; a field change puts the control id in
    // value2 with value1 0, and a tab change gives the page's dialog id.
    EXPECT_EQ(e.type, row.type);
    EXPECT_EQ(e.message.window_id, row.window_id);
    EXPECT_EQ(e.message.value1, row.value1);
    EXPECT_EQ(e.message.value2, row.value2);
  }
  // Esc and the close box leave the dialog showing: the program decides.
  EXPECT_TRUE(dialog_is_shown(120));
  // 1177 is the group's second button, and the group is read through its first button 1175, so it
  // reads as 2.
  EXPECT_EQ(get_radio(120, 1175), 2);
  EXPECT_EQ(get_list(120, 1005), 2);
  EXPECT_EQ(get_drop_list(120, 1006), 3);
  EXPECT_EQ(get_tab(120, 1001), 122);
}

TEST_F(KitEventTest, PutsAndTypingRaiseNoEvent) {
  // 1176 is the group's third button, read back as 3.
  select_radio(120, 1176);
  put_check(120, 1010, true);
  // Three new items with the third selected, after which select_list moves to the first.
  put_list(120, 1005, {"A", "B", "C"}, 3);
  select_list(120, 1005, 1);
  put_drop_list(120, 1006, {"x", "y"}, 2);
  select_tab(120, 1001, 122);
  put_double(120, 1011, 7.25);
  // Typing into the double field raises no event either.
  ASSERT_TRUE(testing::type_into(120, 1011, "8.5"));
  EXPECT_TRUE(drain().empty());
  EXPECT_EQ(get_radio(120, 1175), 3);
  EXPECT_TRUE(get_check(120, 1010));
  EXPECT_EQ(get_list(120, 1005), 1);
  EXPECT_EQ(get_drop_list(120, 1006), 2);
  EXPECT_EQ(get_tab(120, 1001), 122);
}

TEST_F(KitEventTest, SwitchableTypesAreSilentUntilEnabled) {
  // false switches off again the three types the fixture enabled.
  enable_event_types({kFieldChanged, kTabChanged, kDoubleClick}, false);
  ASSERT_TRUE(testing::click(120, 1010));
  ASSERT_TRUE(testing::choose_tab(120, 1001, 122));
  EXPECT_TRUE(drain().empty());
  ASSERT_TRUE(testing::click(120, 1094));  // push buttons are always reported
  EXPECT_EQ(one().type, kPushButton);
}

TEST_F(KitEventTest, PaneSurfaceGivesPressDoubleClickExposeAndResize) {
  dialog_hide(120);
  ASSERT_TRUE(testing::define_dialog(124, R"J({"id":124,"caption":"Pile","layout":"rows","rows":[[{"id":1246,"kind":"button","text":"Apply"}]]})J"));
  SplitSpec split;
  split.pane1_dialog = 124;
  split.pane2_toolbars = {30102, 30103};
  // After the split the pane surface reports as window 2.
  ASSERT_TRUE(split_main_window(split));
  auto ev = drain();
  // The pane surface is shown undrawn once: one expose for window 2.
  int exposes = 0;
  for (const Event& e : ev) exposes += e.type == kExpose && e.message.window_id == 2 && e.message.value4 == 0;
  EXPECT_EQ(exposes, 1);

  ASSERT_TRUE(testing::press_surface(2, 10, 20));
  Event e = one();
  EXPECT_EQ(e.type, kMouseButton);
  EXPECT_EQ(e.message.window_id, 2);
  // Pixel coordinates go through unchanged as graphics_x and graphics_y.
  EXPECT_FLOAT_EQ(e.message.graphics_x, 10.0f);  // pixels until a plot mapping is set
  EXPECT_FLOAT_EQ(e.message.graphics_y, 20.0f);

  ASSERT_TRUE(testing::double_click_surface(2, 5, 5));
  ev = drain();
  ASSERT_FALSE(ev.empty());
  // Other events from the same clicks may come first, so only the last one is checked.
  EXPECT_EQ(ev.back().type, kDoubleClick);

  // A toolbar button of the pane reports window 2.
  ASSERT_TRUE(testing::trigger(40112));
  e = one();
  EXPECT_EQ(e.type, kCommand);
  EXPECT_EQ(e.message.window_id, 2);
  EXPECT_EQ(e.message.value1, 40112);

  // Two size changes before the program reads: one coalesced resize.
  ASSERT_TRUE(testing::resize_surface(2, {400, 300}));
  ASSERT_TRUE(testing::resize_surface(2, {420, 310}));
  ev = drain();
  int resizes = 0;
  for (const Event& x : ev) resizes += x.type == kResize && x.message.window_id == 2;
  EXPECT_EQ(resizes, 1);
}

TEST_F(KitEventTest, WaitQueuesNothingAndInjectedEventsComeBackInOrder) {
  // A wait of 5 hundredths must add nothing to the queue.
  wait_hundredths(5);
  EXPECT_TRUE(drain().empty());
  Event a;
  a.type = kCommand;
  a.message.value1 = 40041;
  Event b;
  b.type = kPushButton;
  b.message.value1 = 1148;
  // read_event hands injected events back in the order they went in, a before b.
  testing::inject_event(a);
  testing::inject_event(b);
  Event got;
  ASSERT_TRUE(read_event(got));
  EXPECT_EQ(got.message.value1, 40041);
  ASSERT_TRUE(read_event(got));
  EXPECT_EQ(got.message.value1, 1148);
  // Once the program has ended, read_event returns false even with nothing queued.
  end_program(0);
  EXPECT_FALSE(read_event(got));
}

TEST_F(KitEventTest, ReadEventWaitsForWhatTheUserDoesNext) {
  // Nothing is queued: read_event sleeps in the window system and returns the action that wakes it.
  QTimer::singleShot(20, [] { testing::click(120, 1094); });
  Event got;
  ASSERT_TRUE(read_event(got));
  EXPECT_EQ(got.type, kPushButton);
  EXPECT_EQ(got.message.value1, 1094);
  // A handler that ends the program while the loop waits ends the loop.
  QTimer::singleShot(20, [] { end_program(3); });
  EXPECT_FALSE(read_event(got));
  // exit_status gives the code passed to end_program.
  EXPECT_EQ(exit_status(), 3);
}

TEST_F(KitEventTest, HiddenOrDisabledControlsTakeNoUserAction) {
  set_field_state(120, 1094, kDisabled);
  // click returns false for a control that takes no action, and no event is queued.
  EXPECT_FALSE(testing::click(120, 1094));
  set_field_state(120, 1010, kHidden);
  EXPECT_FALSE(testing::click(120, 1010));
  enable_command(40026, false);
  // A command switched off by enable_command is refused the same way.
  EXPECT_FALSE(testing::trigger(40026));
  EXPECT_TRUE(drain().empty());
}

}  // namespace
}  // namespace borvane::kit
