// The title, analysis-options and display-options dialogs as a user meets them on a new project.

#include "input/title_options_pages.h"

#include <cstring>

#include "input_shell_fixture.h"
#include "model/codes.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
namespace cmd = app::cmd;
namespace dlg = app::dlg;

// Dialog identifiers passed to the kit's calls. Each test finds a field either by caption through
// field() and text_of() or by its numeric id.
constexpr int kTitle = 101;
constexpr int kOptions = 104;
constexpr int kDisplay = 161;

// ---------------------------------------------------------------------------------------------------------
// Title

using TitleDialog = InputShellTest;

// A 70-character entry shows the cap. The field keeps the first 64 characters and OK stores those
// 64. Reopening shows the stored title, so the dialog fills its fields from the model each time it
// opens.
TEST_F(TitleDialog, TitleTakesSixtyFourCharactersAndTheDateIsReadOnly) {
  trigger(cmd::kProjectTitle);
  ASSERT_TRUE(kit::dialog_is_shown(kTitle));
  EXPECT_EQ(kt::dialog_title(kTitle), "Title");
  const std::string seventy(70, 'x');
  type(kTitle, "Project Title", seventy);
  EXPECT_EQ(text_of(kTitle, "Project Title"), seventy.substr(0, 64));
  press(kTitle, "OK");
  EXPECT_FALSE(kit::dialog_is_shown(kTitle));
  EXPECT_EQ(shell_->project.title.project_title, seventy.substr(0, 64));
  trigger(cmd::kProjectTitle);
  EXPECT_EQ(text_of(kTitle, "Project Title"), seventy.substr(0, 64));
  // The description is multi-line and as long; the date is the new project's, read-only.
  type(kTitle, "Description", "line one\r\n" + std::string(70, 'y'));
  press(kTitle, "Apply");
  // The cap counts the line break. "line one\r\n" is 10 characters, and 10 + 54 y's = 64, so 16 of
  // the 70 typed y's are lost.
  EXPECT_EQ(shell_->project.title.description, "line one\r\n" + std::string(54, 'y'));
  EXPECT_EQ(text_of(kTitle, "Date"), "05/03/2026");
  // type_into returns false here because the read-only date field refuses typed text. Only the
  // displayed value is checked.
  EXPECT_FALSE(kt::type_into(kTitle, field(kTitle, "Date"), "01/01/2000"));
  // The file name and the current directory on yellow.
  EXPECT_EQ(text_of(kTitle, "File name"), "NewFile.BVN");
  EXPECT_EQ(text_of(kTitle, "File path"), dir_.string());
  EXPECT_EQ(kt::field_background(kTitle, field(kTitle, "File name")), (kit::Rgb{255, 255, 213}));
  EXPECT_EQ(kt::field_background(kTitle, field(kTitle, "File path")), (kit::Rgb{255, 255, 213}));
}

// run_analysis() first, so the result commands start enabled. An OK that changes only the client
// leaves them enabled. The close box stores its edit as well, but it disables every result
// command.
TEST_F(TitleDialog, OnlyTheCloseBoxRunsTheChangeTest) {
  run_analysis();
  trigger(cmd::kProjectTitle);
  type(kTitle, "Client", "Another client");
  press(kTitle, "OK");
  EXPECT_EQ(shell_->project.title.client, "Another client");
  EXPECT_TRUE(all_result_commands(true));
  trigger(cmd::kProjectTitle);
  type(kTitle, "Client", "A third client");
  ASSERT_TRUE(kt::close_box(kTitle));
  // pump() runs pending events, so the close box's handling is finished before the model and the
  // commands are checked.
  pump();
  EXPECT_EQ(shell_->project.title.client, "A third client");
  EXPECT_FALSE(kit::dialog_is_shown(kTitle));
  EXPECT_TRUE(all_result_commands(false));
}

// ---------------------------------------------------------------------------------------------------------
// Analysis options

class OptionsDialog : public InputShellTest {
 protected:
  // A failed ASSERT here returns only from open(), not from the calling test, so later checks
  // still run against a missing dialog.
  void open() {
    trigger(cmd::kAnalysisSetting);
    ASSERT_TRUE(kit::dialog_is_shown(kOptions));
  }
  // The dialog reacts to the click at once. The tests check field states right after this call,
  // without pressing OK.
  void choose_method(const char* caption) { click(kOptions, field(kOptions, caption)); }
  // Hidden and enabled fields both count as not read-only. Only kit::kReadOnly passes.
  bool read_only(int f) { return kit::field_state(kOptions, f) == kit::kReadOnly; }
};

// The default project: 5 m of 2.5 MPa rock over 5 m of 5 MPa rock along the 10 m pile, mean 3.75 MPa;
// x = (3750 / 103.3)^(2/3) = 10.9636, c = 10.33 x = 113.254 kPa, phi = atan(0.001 x / tan 1 deg)
// = 32.133 deg, psi = 1 deg (Kulhawy and Carter 1992; worked in python3).
constexpr double kDefaultCohesion = 113.25419191243516;
constexpr double kDefaultFriction = 32.13314980293423;

// A new project opens on the first method: radio group 1042 at position 1, all three 0.50 factors,
// and fields 1327, 1310 and 1043 hidden.
TEST_F(OptionsDialog, FlemingLayoutOnANewProject) {
  open();
  EXPECT_EQ(kt::dialog_title(kOptions), "Analysis Option");
  EXPECT_EQ(text_of(kOptions, "Number of pile elements"), "100");
  // 1305 and 1309 share their caption; the group boxes tell them apart.
  EXPECT_EQ(kt::field_text(kOptions, 1305), "0.50");
  EXPECT_EQ(text_of(kOptions, "Resistance factor for end bearing resistance"), "0.50");
  EXPECT_EQ(kt::field_text(kOptions, 1309), "0.50");
  EXPECT_EQ(text_of(kOptions, "Dimensionless Flexibility Factor, Ms"), "0.005000");
  EXPECT_EQ(text_of(kOptions, "Effective Length Coefficient, Ke"), "0.500000");
  EXPECT_FALSE(kt::field_visible(kOptions, 1327));
  EXPECT_FALSE(kt::field_visible(kOptions, 1310));
  EXPECT_FALSE(kt::field_visible(kOptions, 1043));
  EXPECT_EQ(kit::get_radio(kOptions, 1042), 1);
}

// The default check box (1310) starts checked under this method. The three interface fields show
// the derived values and can't be edited until it is cleared.
TEST_F(OptionsDialog, KulhawyCarterDefaultsReadOnlyThenEditableThenStored) {
  open();
  choose_method("Kulhawy and Carter's Method (1992)");
  EXPECT_TRUE(kit::get_check(kOptions, 1310));
  EXPECT_EQ(text_of(kOptions, "Cohesion of Rock-Shaft Interface (kPa)"), "113.3");
  EXPECT_EQ(text_of(kOptions, "Friction Angle of Rock-Shaft Interface (Deg)"), "32.1");
  EXPECT_EQ(text_of(kOptions, "Dilation Angle of Rock-Shaft Interface (Deg)"), "1.0");
  for (int f : {1311, 1326, 1327}) EXPECT_TRUE(read_only(f)) << f;
  // Unchecked: editable, showing what they showed.
  click(kOptions, field(kOptions, "Rock Mass Strength Parameters (Default)"));
  // Clearing the check leaves the shown text in place (113.3) and only unlocks the fields.
  for (int f : {1311, 1326, 1327}) EXPECT_EQ(kit::field_state(kOptions, f), kit::kEnabled) << f;
  EXPECT_EQ(kt::field_text(kOptions, 1311), "113.3");
  // Checked again, then OK: the defaults are stored and shown read-only at the next opening.
  click(kOptions, field(kOptions, "Rock Mass Strength Parameters (Default)"));
  press(kOptions, "OK");
  const auto& o = shell_->project.options;
  // Method 2 is stored, and the reopened radio 1315 returns to position 2. The full-precision
  // defaults are stored, not the rounded text.
  EXPECT_EQ(o.socket_method, 2);
  EXPECT_EQ(o.rock_mass_default, 1);
  EXPECT_NEAR(o.interface_cohesion, kDefaultCohesion, 1e-9);
  EXPECT_NEAR(o.interface_friction, kDefaultFriction, 1e-9);
  EXPECT_EQ(o.interface_dilation, 1.0);
  open();
  EXPECT_EQ(kit::get_radio(kOptions, 1315), 2);
  for (int f : {1311, 1326, 1327}) EXPECT_TRUE(read_only(f)) << f;
  EXPECT_EQ(kt::field_text(kOptions, 1311), "113.3");
  // Load transfer hides the three fields and the switch.
  choose_method("Load Transfer Method (T-Z Curves and Q-W Curve)");
  // Switching to load transfer hides field 1310 too, so no default switch is left to toggle.
  for (int f : {1311, 1326, 1327, 1310}) EXPECT_FALSE(kt::field_visible(kOptions, f)) << f;
}

// Choosing Kulhawy and Carter first and then Fleming shows that ranges set for one method remain
// on fields the other method leaves alone.
TEST_F(OptionsDialog, LayoutRangesPersistAndElementCountIsRefusedOutsideItsRange) {
  open();
  choose_method("Kulhawy and Carter's Method (1992)");
  choose_method("Fleming's Method (1992)");
  // Kulhawy and Carter's 0 to 100 stays on 1326 under Fleming, which sets none for it.
  EXPECT_EQ(kit::field_range(kOptions, 1326), (kit::FieldRange{0.0, 100.0}));
  EXPECT_EQ(kit::field_range(kOptions, 1311), (kit::FieldRange{0.0, 10000.0}));
  // A whole-number field says so: 50.5 lies inside 30 to 200 but is no number of elements.
  for (const char* typed : {"50.5", "29", "201", "abc"}) {
    SCOPED_TRACE(typed);
    // Queued questions and the answer are reset on each pass, so only_message() sees only this
    // pass's message.
    kt::clear_questions();
    kt::answer_message_box(kit::Answer::ok);
    type(kOptions, "Number of pile elements", typed);
    press(kOptions, "OK");
    const auto q = only_message();
    EXPECT_EQ(q.title, "Analysis Option");
    EXPECT_EQ(q.text, "\"Number of pile elements\" needs a whole number from 30 to 200.");
    EXPECT_TRUE(kit::dialog_is_shown(kOptions));
    EXPECT_EQ(kt::focused_field(), (kt::FieldRef{kOptions, 1029}));
    EXPECT_EQ(shell_->project.options.element_count, 100);
  }
  // The close box stores what reads and keeps the rest.
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::ok);
  type(kOptions, "Resistance factor for end bearing resistance", "0.6");
  // The count field still holds "abc" from the last loop pass. The close box refuses that but
  // stores the valid 0.6, and adds "The previous value is kept." to the message.
  ASSERT_TRUE(kt::close_box(kOptions));
  pump();
  EXPECT_EQ(only_message().text,
            "\"Number of pile elements\" needs a whole number from 30 to 200. The previous value is kept.");
  EXPECT_EQ(shell_->project.options.element_count, 100);
  EXPECT_EQ(shell_->project.options.base_factor_compression, 0.6);
}

// An unknown method (7) opens as position 3 and is rewritten to 3 on OK. The out-of-range count
// 300 is shown and kept without any question, because OK raises none here.
TEST_F(OptionsDialog, StoredValuesOutsideTheFieldRangesAreShownAndKept) {
  shell_->project.options.element_count = 300;
  shell_->project.options.socket_method = 7;
  open();
  EXPECT_EQ(text_of(kOptions, "Number of pile elements"), "300");
  EXPECT_EQ(kit::get_radio(kOptions, 1315), 3);  // an unknown method opens as load transfer
  press(kOptions, "OK");
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_EQ(shell_->project.options.element_count, 300);
  EXPECT_EQ(shell_->project.options.socket_method, 3);
}

// An OK with nothing changed keeps results available. Typing 0.60 over 0.50 changes a factor, and
// OK then disables them.
TEST_F(OptionsDialog, ResultCommandsGreyOnlyWhenAFactorChanged) {
  run_analysis();
  open();
  press(kOptions, "OK");
  EXPECT_TRUE(all_result_commands(true));
  open();
  type(kOptions, "Resistance factor for end bearing resistance", "0.60");
  press(kOptions, "OK");
  EXPECT_TRUE(all_result_commands(false));
}

TEST_F(OptionsDialog, WithoutRockAboveTheTipTheDefaultsAreADashAndNeverStored) {
  // Only null layers: no interface strength can be derived.
  auto& layers = shell_->project.layers;
  // Every layer is made a null layer, so there is no rock to derive the interface defaults from.
  for (int i = 0; i < layers.layer_count; ++i) {
    layers.layer_type[i] = model::LayerType::kNull;
    layers.model_code[i] = model::LayerModelCode::kNullAir;
  }
  auto& o = shell_->project.options;
  o.socket_method = 2;
  o.rock_mass_default = 1;
  // A copy taken before open(). o is a reference into the model and would follow any store.
  const double stored[3] = {o.interface_cohesion, o.interface_friction, o.interface_dilation};
  open();
  for (int f : {1311, 1326, 1327}) {
    // The default values can't be derived here, so each field shows "-" and stays read-only. OK
    // then stores nothing over the earlier values.
    EXPECT_EQ(kt::field_text(kOptions, f), "-") << f;
    EXPECT_TRUE(read_only(f)) << f;
  }
  press(kOptions, "OK");
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_EQ(o.interface_cohesion, stored[0]);
  EXPECT_EQ(o.interface_friction, stored[1]);
  EXPECT_EQ(o.interface_dilation, stored[2]);
  // The twin written by Save holds numbers.
  trigger(cmd::kSave);
  // A NaN written out would print as nan or NaN. The file Save writes must contain neither.
  const std::string twin = app::test_support::read_file(path("NewFile.DAT"));
  EXPECT_EQ(twin.find("nan"), std::string::npos);
  EXPECT_EQ(twin.find("NaN"), std::string::npos);
  // Unchecking while "-" shows puts the stored values in, editable.
  open();
  click(kOptions, field(kOptions, "Rock Mass Strength Parameters (Default)"));
  // With "-" showing, unchecking loads the model's stored values (100.0 and 30.0 here) and unlocks
  // the fields.
  EXPECT_EQ(kt::field_text(kOptions, 1311), "100.0");
  EXPECT_EQ(kt::field_text(kOptions, 1326), "30.0");
  EXPECT_EQ(kit::field_state(kOptions, 1311), kit::kEnabled);
}

// ---------------------------------------------------------------------------------------------------------
// Display options

using DisplayDialog = InputShellTest;

TEST_F(DisplayDialog, ClearAllSelectAllAndTheCloseBox) {
  // The 13 check boxes of the display dialog. All are expected checked on first opening.
  constexpr int kBoxes[] = {1399, 1393, 1400, 1394, 1391, 1395, 1392, 1401, 1405, 1406, 1396, 1397, 1398};
  // The dialog opens through a toolbar command injected as an event.
  inject(kit::kCommand, 0, cmd::kTbDisplaySetting);
  ASSERT_TRUE(kit::dialog_is_shown(kDisplay));
  EXPECT_EQ(kt::dialog_title(kDisplay), "Display Options");
  for (int b : kBoxes) EXPECT_TRUE(kit::get_check(kDisplay, b)) << b;
  press(kDisplay, "Clear All");
  // draws_ is cleared just before OK, so the count below holds only the redraws that OK causes:
  // exactly one plain draw.
  draws_.clear();
  press(kDisplay, "OK");
  EXPECT_FALSE(kit::dialog_is_shown(kDisplay));
  model::DisplayFlags none;
  none.set_all(0);
  // Compares the whole struct byte by byte, so every flag must be zero, not just those behind the
  // 13 boxes.
  EXPECT_EQ(std::memcmp(&shell_->state.display_flags, &none, sizeof none), 0);
  EXPECT_EQ(draws_.plain, 1);
  inject(kit::kCommand, 0, cmd::kTbDisplaySetting);
  for (int b : kBoxes) EXPECT_FALSE(kit::get_check(kDisplay, b)) << b;
  press(kDisplay, "Select All");
  press(kDisplay, "OK");
  EXPECT_EQ(shell_->state.display_flags.layer_thick_info, 1);
  EXPECT_EQ(shell_->state.display_flags.uls_total_info, 1);
  // The close box changes no flag.
  inject(kit::kCommand, 0, cmd::kTbDisplaySetting);
  press(kDisplay, "Clear All");
  // Clear All, then the close box: the flags keep what Select All stored, so soil_layer_info and
  // uls_fs_info stay 1.
  ASSERT_TRUE(kt::close_box(kDisplay));
  pump();
  EXPECT_FALSE(kit::dialog_is_shown(kDisplay));
  EXPECT_EQ(shell_->state.display_flags.soil_layer_info, 1);
  EXPECT_EQ(shell_->state.display_flags.uls_fs_info, 1);
}

}  // namespace
}  // namespace borvane::input
