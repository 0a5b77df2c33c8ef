// The distributed-load and p-multiplier grids and their editors, driven through the kit's seam.

#include "input/lateral_tables.h"

#include "input/tree_pages.h"
#include "input_shell_fixture.h"
#include "model/grid_palette.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
namespace gt = kit::graphics_testing;
namespace fld = app::fld;

const kit::GridRef kLoads = kit::GridRef::field(131, 1116);
const kit::GridRef kMultipliers = kit::GridRef::field(127, 1117);

class LateralTables : public InputShellTest {
 protected:
  void SetUp() override {
    InputShellTest::SetUp();
    auto& p = shell_->project;
    p.pile.length = 15.0;
    p.options.element_count = 10;
    model::store_distributed_rows(p.lateral, {{1, 10.0, 1.0, 0.5}, {4, 20.0, 2.0, 1.5}, {7, -30.0, 3.0, 2.5}});
  }
  model::Project& project() { return shell_->project; }
};

TEST_F(LateralTables, TheTableShowsEachRowsNodeDepthAndLoads) {
  fill_distributed_load_table(project());
  ASSERT_EQ(kit::grid_rows(kLoads), 3);
  EXPECT_EQ(kt::grid_caption(kLoads, 1), "Node");
  EXPECT_EQ(kt::grid_row_label(kLoads, 2), "2  ");
  EXPECT_EQ(kit::grid_get_list(kLoads, 1, 2), 4);
  EXPECT_EQ(kit::grid_cell_text(kLoads, 1, 2), "  4");
  EXPECT_EQ(kit::grid_cell_text(kLoads, 2, 2), "4.50");  // (4 - 1) 15 / 10
  EXPECT_EQ(kit::grid_cell_text(kLoads, 3, 3), "-30.00");
  EXPECT_EQ(kit::grid_cell_text(kLoads, 5, 1), "0.50");
  EXPECT_TRUE(kt::field_enabled(131, fld::kDistributedLoadDelete));
  // No usable element count: no node to choose, no rows.
  project().options.element_count = 0;
  fill_distributed_load_table(project());
  EXPECT_EQ(kit::grid_rows(kLoads), 0);
}

TEST_F(LateralTables, ARowWhoseNodeChangesStoresItsValuesAtTheNewNode) {
  fill_distributed_load_table(project());
  ASSERT_TRUE(kt::choose_cell(kLoads, 1, 2, 9));
  ASSERT_TRUE(kt::edit_cell(kLoads, 4, 2, "12.5"));
  ASSERT_TRUE(read_distributed_load_table(project(), StoreMode::refuse));
  const auto& l = project().lateral;
  EXPECT_EQ(l.no_distributed_loads, 0);
  ASSERT_EQ(l.distributed_load_rows, 3);
  EXPECT_EQ(l.distributed_load_node[1], 7);  // sorted by node
  EXPECT_EQ(l.distributed_load_node[2], 9);
  EXPECT_EQ(l.distributed_shear[8], 20.0);
  EXPECT_EQ(l.distributed_moment[8], 12.5);
  EXPECT_EQ(kit::grid_get_list(kLoads, 1, 3), 9);  // the grid sorted too
}

TEST_F(LateralTables, TypingThatIsNoNumberIsRefusedOrKept) {
  fill_distributed_load_table(project());
  ASSERT_TRUE(kt::edit_cell(kLoads, 3, 1, "abc"));
  ASSERT_TRUE(kt::edit_cell(kLoads, 4, 1, "7"));
  kt::answer_message_box(kit::Answer::ok);
  EXPECT_FALSE(read_distributed_load_table(project(), StoreMode::refuse));
  EXPECT_EQ(only_message().text, "\"Shear (kN)\" needs a number.");
  EXPECT_EQ(project().lateral.distributed_moment[0], 1.0);  // nothing stored
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::ok);
  EXPECT_TRUE(read_distributed_load_table(project(), StoreMode::keep));
  EXPECT_EQ(only_message().text, "\"Shear (kN)\" needs a number. The previous value is kept.");
  EXPECT_EQ(project().lateral.distributed_shear[0], 10.0);
  EXPECT_EQ(project().lateral.distributed_moment[0], 7.0);
}

TEST_F(LateralTables, AddAndDeleteRows) {
  fill_distributed_load_table(project());
  ASSERT_TRUE(kt::edit_cell(kLoads, 3, 1, "11"));  // typed, not yet read: stays in the grid
  add_distributed_load_row(project());
  ASSERT_EQ(kit::grid_rows(kLoads), 4);
  EXPECT_EQ(kit::grid_get_list(kLoads, 1, 4), 8);
  EXPECT_EQ(kit::grid_cell_text(kLoads, 3, 4), "-30.00");
  EXPECT_EQ(kit::grid_cell_text(kLoads, 3, 1), "11");
  EXPECT_EQ(kt::grid_row_label(kLoads, 4), "4  ");
  // The cursor's row goes; its node's loads with it.
  ASSERT_TRUE(kt::set_grid_cursor(kLoads, 2));
  delete_distributed_load_row(project());
  ASSERT_EQ(kit::grid_rows(kLoads), 3);
  EXPECT_EQ(kit::grid_get_list(kLoads, 1, 2), 7);
  EXPECT_EQ(kt::grid_row_label(kLoads, 2), "2  ");
  EXPECT_EQ(project().lateral.distributed_shear[3], 0.0);
  EXPECT_TRUE(kt::field_enabled(131, fld::kDistributedLoadAdd));
  // Down to one row: Delete greys.
  kt::set_grid_cursor(kLoads, 1);
  delete_distributed_load_row(project());
  kt::set_grid_cursor(kLoads, 1);
  delete_distributed_load_row(project());
  EXPECT_EQ(kit::grid_rows(kLoads), 1);
  EXPECT_FALSE(kt::field_enabled(131, fld::kDistributedLoadDelete));
}

// The buttons of dialog 131 as a user presses them: each stores what is typed first.
TEST_F(LateralTables, ApplyStoresTheTypedTableAndShowsItSortedByNode) {
  fill_distributed_load_table(project());
  kit::dialog_show(131);
  ASSERT_TRUE(kt::choose_cell(kLoads, 1, 1, 5));  // node 1 becomes node 5
  ASSERT_TRUE(kt::edit_cell(kLoads, 4, 3, "4.25"));
  const kit::Target diagram = kit::Target::field(131, fld::kDistributedLoadDiagram);
  kit::select_target(diagram);
  kit::clear_area();
  click(131, fld::kDistributedLoadApply);
  const auto& l = project().lateral;
  ASSERT_EQ(l.distributed_load_rows, 3);
  EXPECT_EQ(l.distributed_load_node[0], 4);
  EXPECT_EQ(l.distributed_load_node[1], 5);
  EXPECT_EQ(l.distributed_shear[4], 10.0);
  EXPECT_EQ(l.distributed_moment[6], 4.25);
  // Shown again from the model: node 5 in row 2 with its depth (5 - 1) 15 / 10.
  EXPECT_EQ(kit::grid_get_list(kLoads, 1, 2), 5);
  EXPECT_EQ(kit::grid_cell_text(kLoads, 2, 2), "6.00");
  EXPECT_EQ(kit::grid_cell_text(kLoads, 4, 3), "4.25");
  EXPECT_FALSE(gt::recorded(diagram).empty());
  // A cell that is no number: the message, nothing stored.
  const model::LateralInput before = l;
  ASSERT_TRUE(kt::edit_cell(kLoads, 3, 1, "abc"));
  kt::answer_message_box(kit::Answer::ok);
  click(131, fld::kDistributedLoadApply);
  EXPECT_EQ(only_message().text, "\"Shear (kN)\" needs a number.");
  EXPECT_EQ(l, before);
  // A table without rows (no usable element count) stores nothing.
  project().options.element_count = 0;
  fill_distributed_load_table(project());
  click(131, fld::kDistributedLoadApply);
  EXPECT_EQ(l, before);
}

TEST_F(LateralTables, AddAndDeleteButtonsKeepWhatIsTypedInTheOtherRows) {
  fill_distributed_load_table(project());
  kit::dialog_show(131);
  const auto& l = project().lateral;
  // Add: the new row takes the last row's values as typed, at the next node.
  ASSERT_TRUE(kt::edit_cell(kLoads, 3, 3, "-35"));
  click(131, fld::kDistributedLoadAdd);
  ASSERT_EQ(l.distributed_load_rows, 4);
  EXPECT_EQ(l.distributed_load_node[3], 8);
  EXPECT_EQ(l.distributed_shear[6], -35.0);
  EXPECT_EQ(l.distributed_shear[7], -35.0);
  ASSERT_EQ(kit::grid_rows(kLoads), 4);
  EXPECT_EQ(kit::grid_get_list(kLoads, 1, 4), 8);
  // Delete: the cursor's row (node 8) goes although sorting the typed table moves it to row 3; what is
  // typed in the others is stored.
  ASSERT_TRUE(kt::choose_cell(kLoads, 1, 1, 9));
  ASSERT_TRUE(kt::edit_cell(kLoads, 4, 2, "6"));
  ASSERT_TRUE(kt::set_grid_cursor(kLoads, 4));
  click(131, fld::kDistributedLoadDelete);
  ASSERT_EQ(l.distributed_load_rows, 3);
  const int nodes[] = {4, 7, 9};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(l.distributed_load_node[static_cast<std::size_t>(i - 1)], nodes[i - 1]) << i;
    EXPECT_EQ(kit::grid_get_list(kLoads, 1, i), nodes[i - 1]) << i;
  }
  EXPECT_EQ(l.distributed_shear[7], 0.0);  // node 8, named by no row
  EXPECT_EQ(l.distributed_moment[3], 6.0);
  EXPECT_EQ(l.distributed_shear[8], 10.0);
}

TEST_F(LateralTables, PMultipliersOnTheLayersColoursAndTheGroupPageReadsThem) {
  auto& layers = project().layers;
  ASSERT_GE(layers.layer_count, 2);
  layers.p_multiplier[0] = 1.0;
  layers.p_multiplier[1] = 0.7;
  fill_p_multiplier_table(project());
  ASSERT_EQ(kit::grid_rows(kMultipliers), layers.layer_count);
  EXPECT_EQ(kt::grid_cell_background(kMultipliers, 1, 2), kit::Rgb::from_packed(layers.colour[1] & 0xFFFFFF));
  EXPECT_EQ(kt::grid_cell_background(kMultipliers, 2, 2), std::nullopt);
  EXPECT_EQ(kit::grid_cell_text(kMultipliers, 1, 2), "2");
  const auto lines = kt::debug_lines();
  ASSERT_GE(lines.size(), static_cast<std::size_t>(layers.layer_count) + 1);
  EXPECT_NE(lines[lines.size() - layers.layer_count - 1].find("Color = "), std::string::npos);
  EXPECT_NE(lines.back().find(std::to_string(layers.colour[layers.layer_count - 1])), std::string::npos);
  // The manual group page reads column 2 of the layers' rows.
  ASSERT_TRUE(kt::edit_cell(kMultipliers, 2, 1, "0.85"));
  kit::select_radio(123, fld::kManualGroupEffects);
  ASSERT_TRUE(read_group_effect_page(project(), StoreMode::refuse));
  EXPECT_EQ(project().lateral.no_group_effects, 0);
  EXPECT_EQ(layers.p_multiplier[0], 0.85);
  EXPECT_EQ(layers.p_multiplier[1], 0.7);
  // A grid of fewer rows than layers: the layers beyond keep theirs.
  kit::grid_set_rows(kMultipliers, 1);
  layers.p_multiplier[1] = 0.6;
  ASSERT_TRUE(read_group_effect_page(project(), StoreMode::refuse));
  EXPECT_EQ(layers.p_multiplier[1], 0.6);
}

TEST_F(LateralTables, TheLoadPagesBuildTheNodalLoadVector) {
  fill_distributed_load_table(project());
  kit::put_double(126, fld::kHeadLoad, 900.0);
  kit::select_radio(125, fld::kStaticLoad);
  kit::select_radio(112, fld::kManualDistributedLoads);
  kit::select_radio(123, fld::kNoGroupEffects);
  ASSERT_TRUE(kt::edit_cell(kLoads, 5, 2, "99"));  // displacements are not read here
  ASSERT_TRUE(read_lateral_load_pages(project(), StoreMode::refuse));
  const auto& l = project().lateral;
  EXPECT_EQ(project().pile.head_load, 900.0);
  EXPECT_EQ(l.static_load, 1);
  EXPECT_EQ(l.no_group_effects, 1);
  EXPECT_EQ(l.distributed_displacement[3], 1.5);
  EXPECT_EQ(l.nodal_lateral_load[0], (std::array<double, 2>{10.0, 1.0}));
  EXPECT_EQ(l.nodal_lateral_load[3], (std::array<double, 2>{20.0, 2.0}));
  EXPECT_EQ(l.nodal_lateral_load[6], (std::array<double, 2>{-30.0, 3.0}));
  EXPECT_EQ(l.nodal_lateral_load[5], (std::array<double, 2>{0.0, 0.0}));
}

}  // namespace
}  // namespace borvane::input
