// Grid columns of a resource take their row-template control's width; a grid window opened beside a
// semi-modeless dialog takes the user's clicks; the review grabs write what the user sees.

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

const char* kWidthsDialog = R"J({"id":301,"caption":"widths","layout":"rows","rows":[
  [{"id":11,"kind":"grid","rows":2,"columns":3,"row_template":[
     {"caption":"Length","kind":"double","format":"(F13.3)","width_du":60},
     {"caption":"Value","kind":"double","format":"(F13.2)","width_du":80},
     {"caption":"Plain","kind":"double"}]}]]})J";

const char* kBadWidthDialog = R"J({"id":302,"caption":"bad","layout":"rows","rows":[
  [{"id":12,"kind":"grid","rows":1,"columns":1,"row_template":[{"caption":"x","kind":"double","width_du":-4}]}]]})J";

const char* kTemplateDialog = R"J({"id":303,"caption":"template","layout":"rows","rows":[
  [{"id":13,"kind":"grid","rows":2,"columns":1,"row_template":[{"caption":"x","kind":"double"}]}]]})J";

const char* kModalDialog = R"J({"id":304,"caption":"view","layout":"rows","rows":[
  [{"id":14,"kind":"button","text":"Table"}]]})J";

class GridWindowInput : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    MainWindowSpec spec;
    spec.size = {800, 600};
    ASSERT_TRUE(open_main_window(spec));
    ASSERT_TRUE(testing::define_dialog(303, kTemplateDialog));
    ASSERT_TRUE(testing::define_dialog(304, kModalDialog));
    ASSERT_TRUE(dir_.isValid());
  }
  int open_table() {
    EXPECT_TRUE(dialog_load(303));
    const int w = open_grid_window(303, 13, "Table", {300, 200});
    dialog_unload(303);
    grid_put_double(GridRef::window(w), 1, 1, 2.5);
    return w;
  }
  // Clicks Save with a scripted name; true when the save question reached the program and wrote the file.
  bool saves(int window, const char* name) {
    const QString path = dir_.filePath(name);
    testing::answer_save_file(path.toStdString());
    testing::clear_questions();
    testing::click_window_button(window, "Save...");
    drain();
    return !testing::questions().empty() && QFile::exists(path);
  }
  QTemporaryDir dir_;
};

TEST_F(GridWindowInput, ResourceColumnsTakeTheirTemplateWidths) {
  ASSERT_TRUE(testing::define_dialog(301, kWidthsDialog));
  ASSERT_TRUE(dialog_load(301));
  const GridRef g = GridRef::field(301, 11);
  EXPECT_EQ(testing::grid_column_width_px(g, 1), 90);   // 60 dialog units of 1.5 px
  EXPECT_EQ(testing::grid_column_width_px(g, 2), 120);  // 80
  EXPECT_EQ(testing::grid_column_width_px(g, 3), 90);   // the default 60
  EXPECT_TRUE(testing::kit_faults().empty());
  // A width the kit cannot take is a fault and the default.
  ASSERT_TRUE(testing::define_dialog(302, kBadWidthDialog));
  ASSERT_TRUE(dialog_load(302));
  EXPECT_EQ(testing::grid_column_width_px(GridRef::field(302, 12), 1), 90);
  EXPECT_EQ(testing::kit_faults().size(), 1u);
}

TEST_F(GridWindowInput, TableOpenedBesideASemiModelessDialogTakesClicks) {
  const int before = open_table();  // opened while nothing is modal: a child of the main window
  ASSERT_TRUE(dialog_show(304, ShowMode::semi_modeless));
  const int beside = open_table();
  // The modal dialog blocks the main window's table (the click path honours modality): its Print button
  // asks nothing (an unscripted question would fail the test) ...
  testing::clear_questions();
  testing::click_window_button(before, "Print...");
  drain();
  EXPECT_TRUE(testing::questions().empty());
  // ... but not the table opened beside it.
  EXPECT_TRUE(saves(beside, "beside.txt"));
  testing::answer_print_options(true);
  ASSERT_TRUE(testing::click_window_button(beside, "Print..."));
  EXPECT_EQ(testing::print_jobs().size(), 1u);
  // The close box reaches the program.
  ASSERT_TRUE(testing::request_close(beside));
  bool asked = false;
  for (const Event& e : drain()) asked = asked || (e.type == kCloseRequest && e.message.window_id == beside);
  EXPECT_TRUE(asked);

  // It stays when the dialog hides, and when the dialog is unloaded it moves to the main window.
  dialog_hide(304);
  EXPECT_TRUE(testing::window_exists(beside));
  dialog_show(304, ShowMode::semi_modeless);
  dialog_unload(304);
  ASSERT_TRUE(testing::window_exists(beside));
  EXPECT_EQ(grid_cell_text(GridRef::window(beside), 1, 1), "2.5000");
  EXPECT_TRUE(saves(beside, "after.txt"));
  EXPECT_TRUE(saves(before, "unblocked.txt"));
}

TEST_F(GridWindowInput, ReviewGrabsWriteWhatTheUserSees) {
  const int w = open_table();
  const QString window_png = dir_.filePath("w.png");
  ASSERT_TRUE(testing::save_window_png(w, window_png.toStdString()));
  EXPECT_EQ(QImage(window_png).size(), QSize(300, 200));
  ASSERT_TRUE(dialog_load(304));
  const QString dialog_png = dir_.filePath("d.png");
  ASSERT_TRUE(testing::save_dialog_png(304, dialog_png.toStdString()));
  EXPECT_FALSE(QImage(dialog_png).isNull());
  EXPECT_FALSE(testing::save_window_png(99999, dir_.filePath("x.png").toStdString()));
  EXPECT_FALSE(testing::save_dialog_png(999, dir_.filePath("y.png").toStdString()));
  EXPECT_FALSE(testing::save_window_png(w, "/nonexistent-folder/z.png"));
}

}  // namespace
}  // namespace borvane::kit
