// The table behind grid fields and grid windows: what the view is handed for each cell (texts, ticks,
// colours, captions, row labels, what the user may do), and cells and colours as rows and columns
// come and go.

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

constexpr int kDialog = 142;
const GridRef kField = GridRef::field(kDialog, 1201);

class KitGridModelTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(testing::define_dialog(kDialog, R"J({"id":142,"caption":"grid","layout":"rows","rows":[
      [{"id":1201,"kind":"grid","rows":3,"columns":3,"row_template":[
         {"caption":"","kind":"check","width_du":11},
         {"caption":"Depth (m)","kind":"real","format":"(F6.2)"},
         {"caption":"Node","kind":"integer"}]}]]})J"));
    MainWindowSpec spec;
    spec.size = {800, 600};
    ASSERT_TRUE(open_main_window(spec));
    ASSERT_TRUE(dialog_load(kDialog));
  }

  // The view of grid window `window` (the window's widget is named by its id).
  static QAbstractItemView* window_view(int window) {
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == QString::number(window)) return w->findChild<QAbstractItemView*>();
    return nullptr;
  }
};

TEST_F(KitGridModelTest, TheViewOfAWindowIsHandedTheCellsAsTheyWerePut) {
  grid_put_check(kField, 1, 2, true);
  grid_put_double(kField, 2, 1, 1.5);
  grid_put_integer(kField, 3, 3, 7);
  grid_colour_column(kField, 2, Rgb{0, 0, 128}, Rgb{236, 232, 156});
  grid_colour_row(kField, 3, std::nullopt, Rgb{97, 245, 139});
  grid_set_caption(kField, 3, "Node No");
  const int w = open_grid_window(kDialog, 1201, "Nodes", {400, 300});
  ASSERT_GE(w, 1000);
  dialog_unload(kDialog);
  const GridRef t = GridRef::window(w);
  grid_put_string(t, 2, 2, "x");  // written after the window opened
  QApplication::processEvents();

  QAbstractItemView* view = window_view(w);
  ASSERT_NE(view, nullptr);
  const QAbstractItemModel* m = view->model();
  ASSERT_EQ(m->rowCount(), 3);
  ASSERT_EQ(m->columnCount(), 3);
  EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Node No");
  EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Depth (m)");
  EXPECT_EQ(m->headerData(2, Qt::Vertical).toInt(), 3);  // rows without a label show their number
  EXPECT_EQ(m->index(0, 1).data().toString(), "1.50");
  EXPECT_EQ(m->index(1, 1).data().toString(), "x");
  EXPECT_EQ(m->index(2, 2).data().toString(), "7");
  EXPECT_EQ(m->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_FALSE(m->index(0, 0).data(Qt::CheckStateRole).isValid());  // no check box where none was put
  // Colours: the row's over the column's; a cell of neither has none.
  EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(236, 232, 156));
  EXPECT_EQ(m->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 128));
  EXPECT_EQ(m->index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(97, 245, 139));
  EXPECT_EQ(m->index(2, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 128));
  EXPECT_FALSE(m->index(0, 2).data(Qt::BackgroundRole).isValid());
  // A window's cells can be neither ticked nor typed into.
  EXPECT_EQ(m->flags(m->index(1, 0)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  EXPECT_EQ(m->flags(m->index(0, 1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);

  // And the view paints them: the corner of a cell away from its text shows its background.
  const QImage shot = view->viewport()->grab().toImage();
  const QPoint corner = view->visualRect(m->index(0, 1)).topLeft() + QPoint(2, 2);
  EXPECT_EQ(QColor(shot.pixel(corner * shot.devicePixelRatio())), QColor(236, 232, 156));
  const QPoint row3 = view->visualRect(m->index(2, 2)).topLeft() + QPoint(2, 2);
  EXPECT_EQ(QColor(shot.pixel(row3 * shot.devicePixelRatio())), QColor(97, 245, 139));
}

TEST_F(KitGridModelTest, CellsStayInTheRowsAndColumnsKeptAndNoneComeBackWithNewOnes) {
  for (int r = 1; r <= 3; ++r) grid_put_integer(kField, 3, r, 10 * r);
  grid_put_string(kField, 2, 3, "deep");
  grid_colour_row(kField, 3, std::nullopt, Rgb{1, 2, 3});
  grid_colour_column(kField, 3, std::nullopt, Rgb{4, 5, 6});
  // Fewer rows, then more: the rows kept keep their cells; the rows added are empty and take only the
  // column's colour (the dropped row's colour went with it).
  grid_set_rows(kField, 2);
  grid_set_rows(kField, 4);
  EXPECT_EQ(grid_cell_text(kField, 3, 2), "20");
  EXPECT_EQ(grid_cell_text(kField, 3, 3), "");
  EXPECT_EQ(grid_cell_text(kField, 2, 3), "");
  EXPECT_EQ(testing::grid_cell_background(kField, 2, 3), std::nullopt);
  EXPECT_EQ(testing::grid_cell_background(kField, 3, 4), (Rgb{4, 5, 6}));
  // Fewer columns, then more: the columns kept keep their cells; a new column is empty and uncoloured.
  grid_set_columns(kField, {{1, 11, ""}, {3, 35, "Node"}});
  EXPECT_EQ(grid_cell_text(kField, 2, 1), "");  // column 2 was the depth column: its cells stay, empty
  grid_put_integer(kField, 2, 1, 5);
  grid_set_columns(kField, {{1, 11, ""}, {3, 35, "Node"}, {2, 40, "Depth"}});
  EXPECT_EQ(grid_cell_text(kField, 2, 1), "5");
  EXPECT_EQ(grid_cell_text(kField, 3, 1), "");
  EXPECT_EQ(testing::grid_cell_background(kField, 3, 1), std::nullopt);
  EXPECT_TRUE(testing::kit_faults().empty());
}

TEST_F(KitGridModelTest, AWindowKeepsTheCellsOwnColoursAndLeavesTheFieldAlone) {
  ASSERT_TRUE(testing::define_dialog(902, R"json({"id": 902, "caption": "Grid", "layout": "rows", "rows": [[
      {"id": 50, "kind": "grid", "rows": 2, "columns": 2, "row_template": [
        {"caption": "Depth (m)", "kind": "double", "format": "(F7.2)", "editable": true},
        {"caption": "No", "kind": "integer"}]}]]})json"));
  ASSERT_TRUE(dialog_show(902));
  const GridRef g = GridRef::field(902, 50);
  grid_put_double(g, 1, 2, 2.25);
  grid_colour_cell(g, 1, 2, Rgb{9, 9, 9}, Rgb{255, 0, 0});
  grid_set_row_label(g, 2, "B");
  const int w = open_grid_window(902, 50, "Copy", {300, 200});
  ASSERT_GE(w, 1000);
  const GridRef t = GridRef::window(w);
  EXPECT_EQ(grid_cell_text(t, 1, 2), "2.25");
  EXPECT_EQ(testing::grid_cell_background(t, 1, 2), (Rgb{255, 0, 0}));
  EXPECT_EQ(testing::grid_cell_text_colour(t, 1, 2), (Rgb{9, 9, 9}));
  EXPECT_EQ(testing::grid_row_label(t, 2), "2");  // row labels stay with the field
  // The field's editable number cells are the user's to type into; the window's copy is not, and writing to
  // the window leaves the field as it was.
  QAbstractItemView* view = window_view(w);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->model()->flags(view->model()->index(1, 0)) & Qt::ItemIsEditable);
  grid_put_string(t, 1, 2, "changed");
  EXPECT_EQ(grid_cell_text(g, 1, 2), "2.25");
  EXPECT_EQ(grid_get_double(g, 1, 2).value, 2.25);
  ASSERT_TRUE(testing::edit_cell(g, 1, 1, "4"));
  EXPECT_EQ(grid_cell_text(t, 1, 1), "");
}

}  // namespace
}  // namespace borvane::kit
