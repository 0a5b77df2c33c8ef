/*
 * Fills, answers and reads the pile panel: the installation type, the section radios with their
 * dimension fields, and the modulus, length, top level, load direction and head load.
 * fill_pile_page sets the pile to a rock socket, disables the installation list and shows the
 * section that shown_section_type picks. change_section_type and change_pile_type answer changes
 * to the radios and the list, and a real change of installation type ends by resetting every
 * layer's method. read_pile_page and read_pile_section_dimensions copy fields back through
 * FieldReader and store nothing unless every read is accepted. pile_page_has_unapplied_edits
 * compares the page against the project without writing anything.
 */
#include "input/pile_page.h"

#include <array>

#include "gui/command_ids.h"
#include "input/input_sketches.h"
#include "input/method_defaults.h"
#include "kit/field_access.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/pile_section_input.h"
#include "model/section_geometry.h"

namespace borvane::input {

namespace {

constexpr int kDialog = gui::dlg::kPilePanel;
constexpr int kInstallationList = 1124;
constexpr int kFirstSectionRadio = gui::fld::kSectionShape;
// Section radios by SectionType 1..6.
constexpr std::array<int, 6> kSectionRadios = {1076, 1127, 1128, 1129, 1130, 1131};
// The four section fields and their caption labels, in page order.
constexpr std::array<int, model::kSectionFields> kSectionFields = {1061, 1063, 1064, 1067};
constexpr std::array<int, model::kSectionFields> kSectionLabels = {1355, 1363, 1383, 1386};
constexpr int kLength = 1084;
constexpr int kTopLevel = 1085;
constexpr int kModulus = 1086;
constexpr int kLoadType = 1069;
constexpr int kHeadLoad = 1083;
constexpr int kLengthLabel = 1380;
constexpr int kTopLevelLabel = 1381;
constexpr int kModulusLabel = 1382;
constexpr int kHeadLoadLabel = 1366;
// Message caption of the panel (the pane's title).
constexpr const char* kPanelCaption = "Analysis Input";

// Shows the section fields of a type with their captions, hides the others.
void lay_out_section_fields(std::int32_t section_type, std::int32_t units) {
  // The layout is indexed like kSectionFields. A hidden field keeps its old caption, because
  // captions are only written for shown fields.
  const auto layout = model::section_field_layout(section_type, units);
  for (std::size_t i = 0; i < kSectionFields.size(); ++i) {
    const int state = layout[i].shown ? kit::kEnabled : kit::kHidden;
    if (layout[i].shown) kit::put_string(kDialog, kSectionLabels[i], layout[i].caption);
    kit::set_field_state(kDialog, kSectionLabels[i], state);
    kit::set_field_state(kDialog, kSectionFields[i], state);
  }
}

void put_pile_captions(std::int32_t units) {
  const auto c = model::pile_field_captions(units);
  kit::put_string(kDialog, kLengthLabel, c.length);
  kit::put_string(kDialog, kTopLevelLabel, c.top_level);
  kit::put_string(kDialog, kModulusLabel, c.youngs_modulus);
}

void put_section_dims(const model::PileData& pile) {
  for (std::size_t i = 0; i < kSectionFields.size(); ++i) kit::put_double(kDialog, kSectionFields[i], pile.section_dim[i]);
}

// Radio states: a driven pile may take every section; a rock socket only the circular one.
void set_radio_states(std::int32_t installation_type) {
  const bool driven = installation_type == model::PileInstallationType::kDriven;
  // Under a rock socket, only the radio equal to kFirstSectionRadio stays enabled. Every other
  // radio is disabled.
  for (int radio : kSectionRadios)
    kit::set_field_state(kDialog, radio, driven || radio == kFirstSectionRadio ? kit::kEnabled : kit::kDisabled);
}

// The section type whose radio and fields the filler shows. A rock socket always shows the circular
// section, the only radio it enables (the selection must never sit on a disabled radio whose layout the
// page does not show).
std::int32_t shown_section_type(const model::PileData& pile) {
  // Any installation other than driven shows the circular section. A driven pile with an unknown
  // stored type falls back to user-defined.
  if (pile.installation_type != model::PileInstallationType::kDriven) return model::SectionType::kCircular;
  return model::SectionType::is_known(pile.section_type) ? pile.section_type : model::SectionType::kUserDefined;
}

}  // namespace

void fill_pile_page(model::Project& project) {
  auto& pile = project.pile;
  const std::int32_t units = project.options.units;
  // The installation type is set unconditionally, whatever the project held. The list then shows
  // item 2, "Rock Socket", and cannot be changed.
  pile.installation_type = model::PileInstallationType::kRockSocket;
  kit::put_drop_list(kDialog, kInstallationList, {"Driven Pile", "Rock Socket"}, 2);
  kit::set_field_state(kDialog, kInstallationList, kit::kDisabled);
  set_radio_states(pile.installation_type);

  const std::int32_t shown = shown_section_type(pile);
  // shown is a SectionType from 1 to 6, so shown - 1 picks its radio from kSectionRadios.
  kit::select_radio(kDialog, kSectionRadios[static_cast<std::size_t>(shown - 1)]);
  lay_out_section_fields(shown, units);

  // The properties follow the stored section_type, not the section shown. A user-defined section
  // keeps its stored properties. If compute_section_properties fails, nothing changes. On success
  // only perimeter, gross area and inertia are copied back.
  if (pile.section_type != model::SectionType::kUserDefined) {
    model::SectionProperties props{pile.perimeter, pile.gross_area, pile.net_area, pile.inertia};
    if (model::compute_section_properties(pile.section_type, pile.section_dim, props)) {
      pile.perimeter = props.perimeter;
      pile.gross_area = props.gross_area;
      pile.inertia = props.inertia;
    }
  }
  put_section_dims(pile);
  kit::put_double(kDialog, kModulus, pile.youngs_modulus);
  kit::put_double(kDialog, kLength, pile.length);
  kit::put_double(kDialog, kTopLevel, pile.top_level);
  kit::put_drop_list(kDialog, kLoadType, {"Compression", "Uplift"},
                     model::LoadDirection::is_compression(pile.load_direction) ? 1 : 2);
  kit::put_string(kDialog, kHeadLoadLabel, model::pile_field_captions(units).head_load);
  kit::put_double(kDialog, kHeadLoad, pile.head_load);
}

void setup_section_page(model::Project& project) {
  auto& pile = project.pile;
  // The first dimension is logged before the type is forced to circular.
  kit::log_double("P1 = ", pile.section_dim[0]);
  // Only the first section field is filled and drawn, because the circular layout uses that
  // dimension alone.
  pile.section_type = model::SectionType::kCircular;
  lay_out_section_fields(pile.section_type, project.options.units);
  put_pile_captions(project.options.units);
  kit::put_double(kDialog, kSectionFields[0], pile.section_dim[0]);
  draw_circular_section(project);
}

void change_section_type(model::Project& project) {
  auto& pile = project.pile;
  // The selected radio is read as a SectionType number. When no radio is selected, the type is
  // unknown and the function returns before diameter is touched.
  const int r = kit::get_radio(kDialog, kFirstSectionRadio);
  kit::log_integer("Radiostate = ", r);
  kit::log_integer("SectionType = ", pile.section_type);
  if (!model::SectionType::is_known(r)) return;  // no radio selected
  // Choosing the same type keeps the dimensions. A new type replaces them with that type's
  // defaults for the current units and lays out its fields again.
  if (r != pile.section_type) {
    pile.section_type = r;
    pile.section_dim = model::default_section_dims(r, project.options.units);
    lay_out_section_fields(r, project.options.units);
    put_section_dims(pile);
    kit::put_double(kDialog, kModulus, pile.youngs_modulus);
    kit::put_double(kDialog, kTopLevel, pile.top_level);
    kit::put_double(kDialog, kLength, pile.length);
  }
  // The diameter mirrors the first dimension whether or not the type changed.
  pile.diameter = pile.section_dim[0];
}

void change_pile_type(model::Project& project, model::ProgramState& state) {
  auto& pile = project.pile;
  const int t = kit::get_drop_list(kDialog, kInstallationList);
  // Nothing happens when nothing is selected (t < 1) or the type is unchanged, so the layer
  // methods are reset only on a real change.
  if (t < 1 || t == pile.installation_type) return;
  pile.installation_type = t;
  if (t == model::PileInstallationType::kDriven) {
    set_radio_states(t);
  } else {
    // A rock socket offers the concrete sections: circular, rectangular and user defined.
    for (int radio : kSectionRadios) {
      // These ids are kSectionRadios entries 1, 2 and 6, which are SectionType 1, 2 and 6.
      const bool on = radio == 1076 || radio == 1127 || radio == 1131;
      kit::set_field_state(kDialog, radio, on ? kit::kEnabled : kit::kDisabled);
    }
  }
  // The radio and section_type return to circular, but section_dim and the section fields are not
  // redrawn here.
  kit::select_radio(kDialog, kFirstSectionRadio);
  pile.section_type = model::SectionType::kCircular;
  // The fields of the design load, the length and the level keep their own values.
  kit::put_double(kDialog, kModulus, pile.youngs_modulus);
  // This runs after installation_type has been stored, because it resets every layer for the
  // pile's installation type.
  reset_layer_methods_for_pile_type(project, state);
}

const std::vector<kit::FieldUse>& pile_page_field_uses() {
  using K = kit::FieldKind;
  // The list is built once, on first call. Every later call returns the same vector: 13 fixed
  // entries plus 6 radios, 4 fields and 4 labels, 27 in all.
  static const std::vector<kit::FieldUse> uses = [] {
    std::vector<kit::FieldUse> u = {{kDialog, kInstallationList, K::drop_list}, {kDialog, 1140, K::picture},
                                    {kDialog, kLength, K::double_value},        {kDialog, kTopLevel, K::double_value},
                                    {kDialog, kModulus, K::double_value},       {kDialog, kLoadType, K::drop_list},
                                    {kDialog, kHeadLoad, K::double_value},      {kDialog, kLengthLabel, K::label},
                                    {kDialog, kTopLevelLabel, K::label},        {kDialog, kModulusLabel, K::label},
                                    {kDialog, kHeadLoadLabel, K::label},        {kDialog, gui::fld::kPanelApply, K::button},
                                    {kDialog, gui::fld::kPanelRun, K::button}};
    for (int radio : kSectionRadios) u.push_back({kDialog, radio, K::radio});
    for (int f : kSectionFields) u.push_back({kDialog, f, K::double_value});
    for (int l : kSectionLabels) u.push_back({kDialog, l, K::label});
    return u;
  }();
  return uses;
}

bool pile_page_has_unapplied_edits(const model::Project& project) {
  // An unloaded page never reports edits.
  if (!kit::dialog_is_loaded(kDialog)) return false;
  for (int field : {kModulus, kLength, kTopLevel, kHeadLoad}) {
    if (kit::typed_since_put(kDialog, field)) return true;
  }
  for (int field : kSectionFields) {
    if (kit::typed_since_put(kDialog, field)) return true;
  }
  // The filler shows every direction that is not compression as "Uplift" (item 2).
  const int direction = kit::get_drop_list(kDialog, kLoadType);
  const bool compression_shown = direction == 1;
  // An empty list (direction < 1) never counts as an edit. For example, a stored uplift with item
  // 1 shown returns true.
  return direction >= 1 && compression_shown != model::LoadDirection::is_compression(project.pile.load_direction);
}

bool read_pile_page(model::Project& project, StoreMode mode) {
  auto& pile = project.pile;
  FieldReader reader(kDialog, kPanelCaption, mode);
  const int section = kit::get_radio(kDialog, kFirstSectionRadio);
  const auto modulus = reader.read_double(kModulus);
  const auto length = reader.read_double(kLength);
  const auto top_level = reader.read_double(kTopLevel);
  const auto head_load = reader.read_double(kHeadLoad);
  // Under refuse, the section fields are read only so that a bad dimension stops Apply. Their
  // values are discarded, and read_pile_section_dimensions stores them.
  if (mode == StoreMode::refuse) {
    // Apply stores the section dimensions next: all of them must read first.
    for (int field : model::section_read_fields(section))
      if (field >= 0) (void)reader.read_double(kSectionFields[static_cast<std::size_t>(field)]);
  }
  // Only after every read is accepted is anything written to the pile.
  if (!reader.accept()) return false;

  const int installation = kit::get_drop_list(kDialog, kInstallationList);
  // An empty list or an unselected radio (value < 1) leaves the stored value unchanged.
  if (installation >= 1) pile.installation_type = installation;
  if (section >= 1) pile.section_type = section;
  store(modulus, pile.youngs_modulus);
  store(length, pile.length);
  store(top_level, pile.top_level);
  const int direction = kit::get_drop_list(kDialog, kLoadType);
  if (direction >= 1) pile.load_direction = direction;
  store(head_load, pile.head_load);
  return true;
}

bool read_pile_section_dimensions(model::Project& project, StoreMode mode) {
  auto& pile = project.pile;
  FieldReader reader(kDialog, kPanelCaption, mode);
  // Fields come from the stored section_type. A negative entry means that dimension has no field
  // and is skipped.
  const auto fields = model::section_read_fields(pile.section_type);
  model::SectionDims values{};
  std::array<bool, model::kSectionDims> read_ok{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i] < 0) continue;
    const auto v = reader.read_double(kSectionFields[static_cast<std::size_t>(fields[i])]);
    // A failed read puts the stored dimension in its place and is marked in read_ok.
    values[static_cast<std::size_t>(fields[i])] = v.value_or(pile.section_dim[i]);
    read_ok[i] = v.has_value();
  }
  if (!reader.accept()) return false;
  // Under StoreMode::keep a refused field stands for the model's value of its dimension.
  model::SectionDims dims = model::read_back_section_dims(pile.section_type, values);
  // After the conversion, each dimension whose field failed to read is put back to the stored
  // value.
  for (std::size_t i = 0; i < dims.size(); ++i)
    if (fields[i] >= 0 && !read_ok[i]) dims[i] = pile.section_dim[i];
  pile.section_dim = dims;
  // The diameter follows the first dimension, as in change_section_type.
  pile.diameter = pile.section_dim[0];
  return true;
}

}  // namespace borvane::input
