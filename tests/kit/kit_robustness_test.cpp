// Bad resources, unknown ids and wild numbers: each is a recorded no-op or a refusal, never a crash.

#include <climits>
#include <functional>
#include <cmath>
#include <limits>

#include <QFile>
#include <QTemporaryDir>

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

// Each test starts from a 1000 by 700 screen and an open 800 by 600 main window, so child windows
// always have a screen edge to be held inside.
class KitRobustnessTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The screen size is set before the main window opens, and the placement checks below compare
    // against exactly these 1000 and 700.
    testing::set_screen_size(Size{1000, 700});
    MainWindowSpec spec;
    spec.size = {800, 600};
    ASSERT_TRUE(open_main_window(spec));
  }
};

// Each resource is defined under id 401 and reloaded. A dialog that loads is shown, given one
// event pass and hidden. Every one is unloaded before the next, so nothing carries over. The test
// passes if nothing crashes, whatever each resource manages to build.
TEST_F(KitRobustnessTest, BrokenDialogResourcesLoadWhatTheyCanOrRefuse) {
  const char* resources[] = {
      R"J({"id":401})J",                                                      // no rows at all
      R"J({"id":401,"rows":5,"layout":7,"caption":[1]})J",                     // wrong types everywhere
      R"J({"id":401,"rows":[3,"x",[4,null,{"kind":"nonsense","id":9}]]})J",    // rows and controls of no use
      R"J({"id":401,"rows":[[{"kind":"radio_group","buttons":"x"},{"kind":"radio_group","buttons":[{}]}]]})J",
      R"J({"id":401,"rows":[[{"kind":"grid","id":5,"rows":-7,"columns":1000000,"row_template":[]}]]})J",
      R"J({"id":401,"rows":[[{"kind":"double","id":5,"format":"(Q9)","range":["a",{}],"value":"x"}]]})J",
      R"J({"id":401,"layout":"fixed","size_du":[1e300,-1e300],"rows":[[{"kind":"picture","id":5,"at_du":[1e9,1e9,1e9,1e9],"size_du":[1e12,1e12]}]]})J",
      R"J({"id":401,"rows":[[{"kind":"progress","id":5,"range":[100,0]},{"kind":"tab","id":6,"pages":[401,999999,"x"]}]]})J",
      R"J({"id":401,"rows":[[{"kind":"group","rows":[[{"kind":"group","rows":[[{"kind":"check","id":7}]]}]]}]]})J",
  };
  for (const char* r : resources) {
    SCOPED_TRACE(r);
    // Defining needs only a parseable JSON object; rows and controls are judged at reload, so
    // every entry here must be accepted.
    ASSERT_TRUE(testing::define_dialog(401, r));
    dialog_reload(401);
    // Refusing to load is an allowed outcome, so only a dialog that did load is shown.
    if (dialog_is_loaded(401)) {
      dialog_show(401);
      testing::process_events();
      dialog_hide(401);
    }
    dialog_unload(401);
  }
  // Definition itself refuses text that is not an object, or is not parseable at all.
  EXPECT_FALSE(testing::define_dialog(401, "[1, 2]"));  // not an object
  EXPECT_FALSE(testing::define_dialog(401, "{"));
}

// Dialogs 411 and 412 name each other as tab pages, and 413 names 412 as well. Loading 411 takes
// 412 as its page. 412's tab may not take 411 back, and 413 may not take 412, which already
// belongs to 411. Both refusals leave the tab at 0, and faults are listed once 411 has been shown.
TEST_F(KitRobustnessTest, TabPagesThatFormACycleOrBelongElsewhereAreRefused) {
  ASSERT_TRUE(testing::define_dialog(411, R"J({"id":411,"rows":[[{"kind":"tab","id":1,"pages":[412]}]]})J"));
  ASSERT_TRUE(testing::define_dialog(412, R"J({"id":412,"rows":[[{"kind":"tab","id":2,"pages":[411]}]]})J"));
  ASSERT_TRUE(testing::define_dialog(413, R"J({"id":413,"rows":[[{"kind":"tab","id":3,"pages":[412]}]]})J"));
  ASSERT_TRUE(dialog_load(411));
  EXPECT_EQ(get_tab(411, 1), 412);  // 412 is 411's page; its own tab may not take 411 back
  EXPECT_EQ(get_tab(412, 2), 0);
  ASSERT_TRUE(dialog_load(413));    // 412 already lives in 411
  EXPECT_EQ(get_tab(413, 3), 0);
  ASSERT_TRUE(dialog_show(411));
  testing::process_events();
  EXPECT_FALSE(testing::kit_faults().empty());
}

TEST_F(KitRobustnessTest, WildSizesAndPositionsAreCutToWhatTheScreenTakes) {
  ASSERT_TRUE(testing::define_dialog(420, R"J({"id":420,"caption":"g","rows":[
      [{"id":1,"kind":"grid","rows":2,"columns":1,"row_template":[{"caption":"a","kind":"double"}]}]]})J"));
  ASSERT_TRUE(dialog_load(420));
  // A grid window asked for at INT_MAX by INT_MAX must still open, with an id of at least 1000.
  const int w = open_grid_window(420, 1, "T", {INT_MAX, INT_MAX});
  ASSERT_GE(w, 1000);
  // There are three geometries. All INT_MAX would overflow x plus width, and all INT_MIN is
  // negative everywhere. {-50, 690, 300, 200} starts left of the screen and reaches 890, past the
  // 700 bottom. Each must come back wholly inside 0..1000 by 0..700.
  for (const Geometry g : {Geometry{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, Geometry{INT_MIN, INT_MIN, INT_MIN, INT_MIN},
                           Geometry{-50, 690, 300, 200}}) {
    set_window_geometry(w, g);
    const Geometry got = window_geometry(w);
    EXPECT_GE(got.x, 0);
    EXPECT_GE(got.y, 0);
    EXPECT_LE(got.x + got.width, 1000);
    EXPECT_LE(got.y + got.height, 700);
  }
  // Out-of-range dialog widths only have to be taken without a crash; nothing is checked after
  // them.
  set_dialog_width_du(420, INT_MAX);
  set_dialog_width_du(420, -5);
  // Oversized counts leave the grid as its resource made it: 2 rows and 1 column.
  grid_set_rows(GridRef::window(w), INT_MAX);  // refused
  EXPECT_EQ(grid_rows(GridRef::window(w)), 2);
  grid_set_columns(GridRef::window(w), std::vector<GridColumn>(200000));  // refused
  EXPECT_EQ(grid_columns(GridRef::window(w)), 1);
  // NaN is written as ten asterisks rather than as "nan".
  grid_put_double(GridRef::window(w), 1, 1, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(grid_cell_text(GridRef::window(w), 1, 1), "**********");  // never "nan"
  const int e = open_editor_window("E", {400, INT_MAX}, Rgb{}, {});
  ASSERT_GE(e, 1000);
  editor_put_text(e, std::string(20000, 'x') + "\r\n");
  EXPECT_EQ(editor_line_position(e, INT_MAX), 20003);
  EXPECT_EQ(editor_position_line(e, INT_MIN), 1);
  // The range from INT_MIN to INT_MAX spans the whole text. Inserting at INT_MAX appends, so "end"
  // lands straight after the CR LF, at 0-based offset 20002.
  editor_format(e, INT_MIN, INT_MAX, TextFormat{true, std::nullopt, std::nullopt, std::nullopt});
  editor_insert_text(e, INT_MAX, "end");
  EXPECT_EQ(editor_text(e).substr(20002), "end");
  // A negative wait must return rather than block.
  wait_hundredths(INT_MIN);
  // A file far beyond any report (sparse here) is refused, and the text shown stays.
  QTemporaryDir dir;
  // resize sets a 65 MiB length without writing any bytes. Loading it is refused, and the editor
  // keeps the text it already had.
  QFile huge(dir.path() + "/huge.DAT");
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  ASSERT_TRUE(huge.resize(65LL * 1024 * 1024));
  huge.close();
  EXPECT_FALSE(editor_load_file(e, huge.fileName().toStdString()));
  EXPECT_EQ(editor_text(e).substr(20002), "end");
}

// Each call names a window, dialog, command, status part or field that does not exist. Faults are
// cleared before each call, and each call must leave exactly one fault, starting with "kit:".
// Calls that return something must give the neutral value: 0, false, an empty Geometry or Size, or
// nullopt.
TEST_F(KitRobustnessTest, UnknownTargetsGiveNeutralValuesAndOneFaultEach) {
  struct Call {
    const char* name;
    std::function<void()> call;
  };
  // Both refs are captured by value in the lambdas below.
  const GridRef no_window = GridRef::window(4242);
  const GridRef no_field = GridRef::field(4242, 1);
  const std::vector<Call> calls = {
      {"title", [] { set_window_title(77, "x"); }},
      {"close", [] { close_window(4242); }},
      {"select", [] { select_window(4242); }},
      {"raise", [] { raise_window(4242); }},
      {"geometry", [] { EXPECT_EQ(window_geometry(4242), Geometry{}); }},
      {"command", [] { check_command(1, true); }},
      {"command text", [] { set_command_text(-5, "x"); }},
      {"status", [] { set_status_text(0, "x"); }},
      {"dialog title", [] { set_dialog_title(4242, "x"); }},
      {"dialog hide", [] { dialog_hide(4242); }},
      {"radio", [] { EXPECT_EQ(get_radio(4242, 1), 0); }},
      {"list", [] { EXPECT_EQ(get_list(4242, 1), 0); }},
      {"drop list", [] { EXPECT_EQ(get_drop_list(4242, 1), 0); }},
      {"tab", [] { select_tab(4242, 1, 2); }},
      {"check", [] { EXPECT_FALSE(get_check(4242, 1)); }},
      {"picture", [] { EXPECT_EQ(picture_size(4242, 1), Size{}); }},
      {"grid window rows", [=] { EXPECT_EQ(grid_rows(no_window), 0); }},
      {"grid field put", [=] { grid_put_string(no_field, 1, 1, "x"); }},
      {"grid window open", [] { EXPECT_EQ(open_grid_window(4242, 1, "x", {10, 10}), 0); }},
      {"editor", [] { EXPECT_EQ(editor_line_position(4242, 1), 0); }},
      {"editor load", [] { EXPECT_FALSE(editor_load_file(4242, "/nonexistent")); }},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    testing::clear_records();
    c.call();
    ASSERT_EQ(testing::kit_faults().size(), 1u);
    // rfind with start 0 only tests for a match at position 0, which makes it a starts-with check.
    EXPECT_EQ(testing::kit_faults()[0].rfind("kit:", 0), 0u);
  }
}

}  // namespace
}  // namespace borvane::kit
