/*
 * Routes selections in the input tree (menu 30002) to the workspace pages, and moves pile and
 * lateral-load values between those pages and the project. Each opener sets state.dialog_state,
 * shows its dialog and fills it. The four load pages are tabs of the tree frame and are reached
 * through show_load_page. Readers share one pattern: read fields through a FieldReader, return
 * false if accept() refuses, and store only after that, so a refused Apply leaves the model as it
 * was. read_lateral_load_pages reads all four load pages before storing any of them, then rebuilds
 * the lateral load vector.
 */
#include "input/tree_pages.h"

#include <string>

#include "gui/command_ids.h"
#include "input/input_commands.h"
#include "input/input_sketches.h"
#include "input/lateral_tables.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/lateral_input_edit.h"
#include "results/input_summaries.h"

namespace borvane::input {

namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;
namespace DS = model::DialogState;

// Items of the tree (menu 30002); its group headings have no id.
constexpr int kItemProjectTitle = 40022;
constexpr int kItemAnalysisSettings = 40023;
constexpr int kItemPileSection = 1122;
constexpr int kItemPileLength = 1048;
constexpr int kItemTopConnections = 40027;
constexpr int kItemSoilLayerInput = 40019;
constexpr int kItemInputSummary = 40021;
constexpr int kItemGeneralLoads = 40032;
constexpr int kItemCyclicLoads = 40033;
constexpr int kItemDistributedLoads = 40034;
constexpr int kItemGroupEffects = 40035;

// Shows a load page: dialog 110 with its tab field on the page.
void show_load_page(int page) {
  // The frame is shown first and the tab chosen after; the page is named by its own dialog id,
  // e.g. dlg::kCyclicLoad.
  gui::show_dialog(dlg::kTreeFrame);
  kit::select_tab(dlg::kTreeFrame, fld::kLoadTabs, page);
}

// Records the current page in dialog_state before the dialog is shown and before the caller fills
// it.
void show_page(model::ProgramState& state, int dialog_state, int dialog) {
  state.dialog_state = dialog_state;
  gui::show_dialog(dialog);
}

void set_state(int dialog, int field, int state) { kit::set_field_state(dialog, field, state); }

void open_title(gui::Services& s) {
  show_page(s.state, DS::kTitle, dlg::kTitle);
  fill_title_page(s.project, s.state);
}

void open_analysis_settings(gui::Services& s) {
  show_page(s.state, DS::kAnalysisOptions, dlg::kAnalysisOptions);
  fill_analysis_options_page(s.project);
}

void open_pile_section(gui::Services& s) {
  show_page(s.state, DS::kTreePileLoad, dlg::kPilePanel);
  fill_pile_page(s.project);
}

void open_pile_length(gui::Services& s) {
  show_page(s.state, DS::kPileLength, dlg::kPileLength);
  fill_pile_length_page(s.project, s.state.plot_bitmaps);
}

void open_top_connections(gui::Services& s) {
  show_page(s.state, DS::kPileTopConnection, dlg::kPileTopConnection);
  lay_out_top_connection_page(s.project.lateral);
}

// The soil-layer item hands over to the rock-layer input command with argument 0.
void open_soil_layers(gui::Services& s) { on_rock_layer_input(s, 0); }

// The summary changes no dialog_state; it only shows the layer input summary.
void open_input_summary(gui::Services& s) { results::show_layer_input_summary(s.project); }

void open_general_loads(gui::Services& s) {
  // Load pages set dialog_state themselves, because show_load_page shows the frame dialog rather
  // than the page's own dialog.
  s.state.dialog_state = DS::kPileHeadLoad;
  show_load_page(dlg::kPileHeadLoad);
  fill_pile_head_load_page(s.project);
}

void open_cyclic_loads(gui::Services& s) {
  s.state.dialog_state = DS::kCyclicLoad;
  show_load_page(dlg::kCyclicLoad);
  lay_out_cyclic_load_page(s.project.lateral);
}

void open_distributed_loads(gui::Services& s) {
  s.state.dialog_state = DS::kDistributedLoadOption;
  show_load_page(dlg::kDistributedLoadOption);
  // The option radios are laid out first, then the distributed-load table is filled from the
  // project.
  lay_out_distributed_load_page(s.project.lateral);
  fill_distributed_load_table(s.project);
}

void open_group_effects(gui::Services& s) {
  s.state.dialog_state = DS::kGroupEffectOption;
  show_load_page(dlg::kGroupEffectOption);
  lay_out_group_effect_page(s.project.lateral);
}

// One row of the tree dispatch: the item id and the opener that runs for it.
struct TreeItem {
  int item;
  gui::Action open;
};

// A selected id missing from this table (such as a group heading, which has no id) opens nothing.
constexpr TreeItem kTreeItems[] = {
    {kItemProjectTitle, open_title},
    {kItemAnalysisSettings, open_analysis_settings},
    {kItemPileSection, open_pile_section},
    {kItemPileLength, open_pile_length},
    {kItemTopConnections, open_top_connections},
    {kItemSoilLayerInput, open_soil_layers},
    {kItemInputSummary, open_input_summary},
    {kItemGeneralLoads, open_general_loads},
    {kItemCyclicLoads, open_cyclic_loads},
    {kItemDistributedLoads, open_distributed_loads},
    {kItemGroupEffects, open_group_effects},
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Tree

void handle_tree_selection(gui::Services& services, const model::EventMessage& message) {
  // Only events from the tree view of the input-tree window are handled; every other message is
  // ignored.
  if (message.window_id != dlg::kInputTree || message.value1 != fld::kInputTreeView) return;
  const int item = kit::get_tree_selection(dlg::kInputTree, fld::kInputTreeView);
  // Linear search, first match wins; each id appears once, so one opener runs at most.
  for (const TreeItem& row : kTreeItems) {
    if (row.item == item) {
      row.open(services);
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// Layouts

void fill_pile_length_page(const model::Project& project, model::PlotBitmaps& bitmaps) {
  // The sketch is drawn first, then the length and top level are written into their fields.
  draw_pile_length_sketch(project, bitmaps);
  kit::put_double(dlg::kPileLength, fld::kPileLengthValue, project.pile.length);
  kit::put_double(dlg::kPileLength, fld::kPileTopLevel, project.pile.top_level);
}

void fill_pile_head_load_page(const model::Project& project) {
  // The radios show the direction the sketch is drawn with (any value but 1 is tension).
  const bool compression = model::LoadDirection::is_compression(project.pile.load_direction);
  kit::select_radio(dlg::kPileHeadLoad, compression ? fld::kCompressionLoad : fld::kTensionLoad);
  draw_pile_head_load_sketch(project);
  kit::put_double(dlg::kPileHeadLoad, fld::kHeadLoad, project.pile.head_load);
}

void lay_out_top_connection_page(const model::LateralInput& lateral) {
  constexpr int d = dlg::kPileTopConnection;
  // An unknown connection code maps to 0, and the page is then left exactly as it was.
  const int radio = lateral.head_connection == model::PileHeadConnection::kFree    ? fld::kFreeHead
                    : lateral.head_connection == model::PileHeadConnection::kRigid ? fld::kRigidHead
                    : lateral.head_connection == model::PileHeadConnection::kPartiallyRestrained
                        ? fld::kPartiallyRestrainedHead
                        : 0;
  if (radio == 0) return;
  kit::select_radio(d, radio);
  // The spring label and field are shown, and the spring value written, only for a partially
  // restrained head.
  const bool spring = radio == fld::kPartiallyRestrainedHead;
  set_state(d, fld::kRotationalSpringLabel, spring ? kit::kEnabled : kit::kHidden);
  set_state(d, fld::kRotationalSpring, spring ? kit::kEnabled : kit::kHidden);
  if (spring) kit::put_double(d, fld::kRotationalSpring, lateral.rotational_spring);
}

void lay_out_cyclic_load_page(const model::LateralInput& lateral) {
  constexpr int d = dlg::kCyclicLoad;
  // Only 1 (static) and 0 (cyclic) are laid out; other values leave the page unchanged. Under
  // static loading the cycle count is hidden while the cyclic radio stays enabled.
  if (lateral.static_load == 1) {
    kit::select_radio(d, fld::kStaticLoad);
    set_state(d, fld::kCyclicLoadRadio, kit::kEnabled);
    set_state(d, fld::kCycleNumbersLabel, kit::kHidden);
    set_state(d, fld::kCycleNumbers, kit::kHidden);
  } else if (lateral.static_load == 0) {
    kit::select_radio(d, fld::kCyclicLoadRadio);
    for (int f : {fld::kStaticLoad, fld::kCyclicLoadRadio, fld::kCycleNumbersLabel, fld::kCycleNumbers})
      set_state(d, f, kit::kEnabled);
    kit::put_integer(d, fld::kCycleNumbers, lateral.cycle_count);
  }
}

void lay_out_distributed_load_page(const model::LateralInput& lateral) {
  constexpr int d = dlg::kDistributedLoadOption;
  // 1 means no distributed loads and hides the define button; 0 enables it; other values change
  // nothing.
  if (lateral.no_distributed_loads == 1) {
    set_state(d, fld::kNoDistributedLoads, kit::kEnabled);
    kit::select_radio(d, fld::kNoDistributedLoads);
    set_state(d, fld::kDefineDistributedLoads, kit::kHidden);
  } else if (lateral.no_distributed_loads == 0) {
    set_state(d, fld::kManualDistributedLoads, kit::kEnabled);
    kit::select_radio(d, fld::kManualDistributedLoads);
    set_state(d, fld::kDefineDistributedLoads, kit::kEnabled);
  }
}

void lay_out_group_effect_page(const model::LateralInput& lateral, bool any_flag_manual) {
  constexpr int d = dlg::kGroupEffectOption;
  if (lateral.no_group_effects == 1) {
    set_state(d, fld::kNoGroupEffects, kit::kEnabled);
    kit::select_radio(d, fld::kNoGroupEffects);
    set_state(d, fld::kDefineGroupEffects, kit::kHidden);
  } else if (lateral.no_group_effects == 0 || any_flag_manual) {
    set_state(d, fld::kManualGroupEffects, kit::kEnabled);
    kit::select_radio(d, fld::kManualGroupEffects);
    set_state(d, fld::kDefineGroupEffects, kit::kEnabled);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Stand-alone openers

void show_cyclic_load_page(model::Project& project, model::ProgramState& state) {
  // Same steps as the tree's cyclic-load opener, callable without the tree.
  state.dialog_state = DS::kCyclicLoad;
  show_load_page(dlg::kCyclicLoad);
  lay_out_cyclic_load_page(project.lateral);
}

void show_distributed_load_page(model::Project& project, model::ProgramState& state) {
  state.dialog_state = DS::kDistributedLoadOption;
  show_load_page(dlg::kDistributedLoadOption);
  lay_out_distributed_load_page(project.lateral);
  // After the layout, a stored "no distributed loads" choice also clears any distributed loads
  // left in the model.
  if (project.lateral.no_distributed_loads == 1) model::clear_distributed_loads(project.lateral);
}

void show_group_effect_page(model::Project& project, model::ProgramState& state) {
  state.dialog_state = DS::kGroupEffectOption;
  show_load_page(dlg::kGroupEffectOption);
  // Passes true, so any stored value but 1 shows the manual group-effect layout.
  lay_out_group_effect_page(project.lateral, true);
}

// ---------------------------------------------------------------------------------------------------------
// Readers

bool read_pile_head_load_page(model::Project& project, StoreMode mode, bool with_direction) {
  FieldReader r(dlg::kPileHeadLoad, "Pile Head Load Input", mode);
  const auto load = r.read_double(fld::kHeadLoad);
  // Refusal returns before anything is stored, the load included.
  if (!r.accept()) return false;
  store(load, project.pile.head_load);
  if (with_direction) {
    // Read only when the caller asks; a radio value of 0 (none selected) leaves the stored
    // direction as it was.
    const int direction = kit::get_radio(dlg::kPileHeadLoad, fld::kLoadDirection);
    if (direction > 0) project.pile.load_direction = direction;
  }
  return true;
}

bool read_pile_length_page(model::Project& project, StoreMode mode) {
  FieldReader r(dlg::kPileLength, "Pile Length", mode);
  const auto length = r.read_double(fld::kPileLengthValue);
  const auto top = r.read_double(fld::kPileTopLevel);
  if (!r.accept()) return false;
  store(length, project.pile.length);
  store(top, project.pile.top_level);
  return true;
}

bool read_top_connection_page(model::Project& project, StoreMode mode) {
  constexpr int d = dlg::kPileTopConnection;
  // The dialog is loaded before its radio is read, as reading may happen while the page is not
  // showing.
  kit::dialog_load(d);
  const int radio = kit::get_radio(d, fld::kFreeHead);
  FieldReader r(d, "Pile Top Connection", mode);
  std::optional<double> spring;
  // Radio value 3 is the partially restrained head; only then is the spring read, otherwise spring
  // stays empty.
  if (radio == 3) spring = r.read_double(fld::kRotationalSpring);
  if (!r.accept()) return false;
  (void)model::store_top_connection(project.lateral, radio, spring);
  return true;
}

bool read_cyclic_load_page(model::Project& project, StoreMode mode) {
  constexpr int d = dlg::kCyclicLoad;
  // A radio value of 1 means static; every other value counts as cyclic and reads the cycle count.
  const bool static_load = kit::get_radio(d, fld::kStaticLoad) == 1;
  FieldReader r(d, "Cyclic Load Option", mode);
  std::optional<int> cycles;
  if (!static_load) cycles = r.read_integer(fld::kCycleNumbers);
  if (!r.accept()) return false;
  model::store_cyclic_load(project.lateral, static_load, cycles);
  return true;
}

bool read_distributed_load_page(model::Project& project, StoreMode mode) {
  // With "no distributed loads" chosen, the grid is never read and the model's loads are cleared.
  if (kit::get_radio(dlg::kDistributedLoadOption, fld::kNoDistributedLoads) == 1) {
    model::clear_distributed_loads(project.lateral);
    return true;
  }
  // The grid reader returns no value when it refuses, and nothing is stored.
  const auto rows = read_distributed_load_grid(project, mode);
  if (!rows) return false;
  model::store_distributed_rows(project.lateral, *rows);
  return true;
}

bool read_group_effect_page(model::Project& project, StoreMode mode) {
  if (kit::get_radio(dlg::kGroupEffectOption, fld::kNoGroupEffects) == 1) {
    // Choosing no group effects leaves the stored p-multipliers in the layers untouched.
    project.lateral.no_group_effects = 1;
    return true;
  }
  const auto values = read_p_multiplier_grid(project, mode);
  if (!values) return false;
  // The flag turns to 0 only after the multiplier grid was read successfully.
  project.lateral.no_group_effects = 0;
  model::store_p_multipliers(project.layers, *values);
  return true;
}

bool read_stiffness_segments_page(model::Project& project, StoreMode mode) {
  constexpr int d = dlg::kBendingStiffnessInput;
  auto& lateral = project.lateral;
  // The list selection is taken as a 1-based segment number; 0 means no row is selected.
  const int n = kit::get_list(d, fld::kSegmentList);
  if (n < 1 || n > model::stiffness_segment_count(lateral)) return true;  // no segment: nothing read
  FieldReader r(d, "Bending Stiffness Input", mode);
  const auto length = r.read_double(fld::kSegmentLength);
  // Which field is read depends on the stored stiffness mode: 0 reads the elastic stiffness, any
  // other value the plastic moment.
  const auto ei = r.read_double(lateral.stiffness_nonlinear == 0 ? fld::kElasticStiffness : fld::kPlasticMoment);
  if (!r.accept()) return false;
  const auto index = static_cast<std::size_t>(n - 1);
  (void)model::store_segment(lateral, n, length.value_or(lateral.segment_length[index]),
                             ei.value_or(lateral.segment_ei[index]));
  (void)model::set_length_from_segments(lateral, project.pile);
  return true;
}

bool read_lateral_load_pages(model::Project& project, StoreMode mode) {
  // Every field of every page first, so that a refusal stores nothing.
  FieldReader head(dlg::kPileHeadLoad, "Pile Head Load Input", mode);
  const auto load = head.read_double(fld::kHeadLoad);
  if (!head.accept()) return false;
  // The same radio tests as the single-page readers, so both paths treat the pages alike.
  const bool static_load = kit::get_radio(dlg::kCyclicLoad, fld::kStaticLoad) == 1;
  FieldReader cyclic(dlg::kCyclicLoad, "Cyclic Load Option", mode);
  std::optional<int> cycles;
  if (!static_load) cycles = cyclic.read_integer(fld::kCycleNumbers);
  if (!cyclic.accept()) return false;
  const bool no_loads = kit::get_radio(dlg::kDistributedLoadOption, fld::kNoDistributedLoads) == 1;
  std::optional<std::vector<model::DistributedRow>> rows;
  if (!no_loads) {
    rows = read_distributed_load_grid(project, mode);
    if (!rows) return false;
  }
  const bool no_groups = kit::get_radio(dlg::kGroupEffectOption, fld::kNoGroupEffects) == 1;
  std::optional<std::vector<std::optional<double>>> multipliers;
  if (!no_groups) {
    multipliers = read_p_multiplier_grid(project, mode);
    if (!multipliers) return false;
  }

  // Storing starts only here, after all four pages passed, in the same order as the reads.
  store(load, project.pile.head_load);
  model::store_cyclic_load(project.lateral, static_load, cycles);
  if (no_loads) model::clear_distributed_loads(project.lateral);
  else model::store_distributed_rows(project.lateral, *rows, false);
  if (no_groups) {
    project.lateral.no_group_effects = 1;
  } else {
    project.lateral.no_group_effects = 0;
    model::store_p_multipliers(project.layers, *multipliers);
  }
  // Rebuilt last, from the stored element count, so it sees every load just stored.
  model::build_lateral_load_vector(project.lateral, project.options.element_count);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Field changes

void change_head_load_direction(model::Project& project, int radio) {
  // Only the two direction radios change the model; any other radio returns before the sketch is
  // redrawn.
  if (radio == fld::kCompressionLoad) project.pile.load_direction = model::LoadDirection::kCompression;
  else if (radio == fld::kTensionLoad) project.pile.load_direction = 0;
  else return;
  draw_pile_head_load_sketch(project);
}

// Linear delegates to model::set_linear_stiffness; nonlinear only sets the flag to 1. Each shows
// its own edit button and hides the other.
void change_bending_stiffness(model::Project& project, int radio) {
  constexpr int d = dlg::kAdvancedBendingStiffness;
  if (radio == fld::kStiffnessLinear) {
    set_state(d, fld::kLinearSectionEdit, kit::kEnabled);
    set_state(d, fld::kNonlinearSectionEdit, kit::kHidden);
    model::set_linear_stiffness(project);
  } else if (radio == fld::kStiffnessNonlinear) {
    project.lateral.stiffness_nonlinear = 1;
    set_state(d, fld::kNonlinearSectionEdit, kit::kEnabled);
    set_state(d, fld::kLinearSectionEdit, kit::kHidden);
  }
}

const std::vector<kit::FieldUse>& tree_pages_field_uses() {
  using K = kit::FieldKind;
  // Built once on first use and returned by reference afterwards.
  static const std::vector<kit::FieldUse> uses = {
      {dlg::kInputTree, fld::kInputTreeView, K::tree},
      {dlg::kTreeFrame, fld::kLoadTabs, K::tab},
      {dlg::kPileHeadLoad, fld::kHeadLoad, K::double_value},
      {dlg::kPileHeadLoad, fld::kCompressionLoad, K::radio},
      {dlg::kPileHeadLoad, fld::kTensionLoad, K::radio},
      {dlg::kPileHeadLoad, fld::kHeadLoadSketch, K::picture},
      {dlg::kPileHeadLoad, fld::kHeadLoadApply, K::button},
      {dlg::kPileHeadLoad, fld::kHeadLoadOk, K::button},
      {dlg::kCyclicLoad, fld::kStaticLoad, K::radio},
      {dlg::kCyclicLoad, fld::kCyclicLoadRadio, K::radio},
      {dlg::kCyclicLoad, fld::kCycleNumbersLabel, K::label},
      {dlg::kCyclicLoad, fld::kCycleNumbers, K::integer},
      {dlg::kDistributedLoadOption, fld::kNoDistributedLoads, K::radio},
      {dlg::kDistributedLoadOption, fld::kManualDistributedLoads, K::radio},
      {dlg::kDistributedLoadOption, fld::kDefineDistributedLoads, K::button},
      {dlg::kGroupEffectOption, fld::kNoGroupEffects, K::radio},
      {dlg::kGroupEffectOption, fld::kManualGroupEffects, K::radio},
      {dlg::kGroupEffectOption, fld::kDefineGroupEffects, K::button},
      {dlg::kDistributedLoadTable, fld::kDistributedLoadGrid, K::grid},
      {dlg::kDistributedLoadTable, fld::kDistributedLoadDiagram, K::picture},
      {dlg::kDistributedLoadTable, fld::kDistributedLoadAdd, K::button},
      {dlg::kDistributedLoadTable, fld::kDistributedLoadDelete, K::button},
      {dlg::kDistributedLoadTable, fld::kDistributedLoadApply, K::button},
      {dlg::kPMultiplierTable, fld::kPMultiplierGrid, K::grid},
      {dlg::kPileLength, fld::kPileLengthValue, K::double_value},
      {dlg::kPileLength, fld::kPileTopLevel, K::double_value},
      {dlg::kPileLength, fld::kPileLengthSketch, K::picture},
      {dlg::kPileLength, fld::kPileLengthApply, K::button},
      {dlg::kPileLength, fld::kPileLengthOk, K::button},
      {dlg::kPileTopConnection, fld::kFreeHead, K::radio},
      {dlg::kPileTopConnection, fld::kRigidHead, K::radio},
      {dlg::kPileTopConnection, fld::kPartiallyRestrainedHead, K::radio},
      {dlg::kPileTopConnection, fld::kRotationalSpringLabel, K::label},
      {dlg::kPileTopConnection, fld::kRotationalSpring, K::double_value},
      {dlg::kAdvancedBendingStiffness, fld::kStiffnessLinear, K::radio},
      {dlg::kAdvancedBendingStiffness, fld::kStiffnessNonlinear, K::radio},
      {dlg::kAdvancedBendingStiffness, fld::kLinearSectionEdit, K::button},
      {dlg::kAdvancedBendingStiffness, fld::kNonlinearSectionEdit, K::button},
      {dlg::kBendingStiffnessInput, fld::kSegmentList, K::list},
      {dlg::kBendingStiffnessInput, fld::kSegmentPicture, K::picture},
      {dlg::kBendingStiffnessInput, fld::kSegmentLength, K::double_value},
      {dlg::kBendingStiffnessInput, fld::kStiffnessCaption, K::label},
      {dlg::kBendingStiffnessInput, fld::kElasticStiffness, K::double_value},
      {dlg::kBendingStiffnessInput, fld::kElasticStiffnessUnit, K::label},
      {dlg::kBendingStiffnessInput, fld::kElasticDefault, K::button},
      {dlg::kBendingStiffnessInput, fld::kPlasticMomentRadio, K::radio},
      {dlg::kBendingStiffnessInput, fld::kStructureSectionsRadio, K::radio},
      {dlg::kBendingStiffnessInput, fld::kDefineSections, K::button},
      {dlg::kBendingStiffnessInput, fld::kPlasticMoment, K::double_value},
      {dlg::kBendingStiffnessInput, fld::kPlasticMomentUnit, K::label},
      {dlg::kBendingStiffnessInput, fld::kSegmentAdd, K::button},
      {dlg::kBendingStiffnessInput, fld::kSegmentDelete, K::button},
  };
  return uses;
}

void change_stiffness_segment(const model::Project& project) {
  // Shows the fields of the segment selected in the list, identified by its 1-based row.
  show_stiffness_segment_fields(project, kit::get_list(dlg::kBendingStiffnessInput, fld::kSegmentList));
}

}  // namespace borvane::input
