// Texts of the profile picture.

#include "results/profile_texts.h"

#include <gtest/gtest.h>

#include "model/codes.h"
#include "profile_fixtures.h"

namespace borvane::results {
namespace {

// A label's lines are joined by a single carriage return, not "\r\n" or "\n". Every multi-line
// expectation below is built from this string, so a function that emits any other separator fails
// these tests.
const std::string kCrText(1, '\r');

// All display flags are set here, so the label holds three lines in a fixed order: name, strength,
// then analysis model. The pile description opens with the pile type and closes with the
// settlement method.
TEST(ProfileTexts, DefaultProjectTexts) {
  const model::Project p = fixtures::default_project();
  const model::DisplayFlags f = fixtures::all_flags();
  // Layer numbers passed to these functions start at 1, so 1 selects the first layer of the
  // default project.
  EXPECT_EQ(profile_layer_label(p, f, 1), "Name: Rock Layer - 1" + kCrText + "Strength: UCS = 2.500 (MPa)" + kCrText +
                                               "Analysis Model: General Rock - Bored Pile");
  // The number is right-aligned in a three-character field. "1" is therefore preceded by two
  // blanks after "Layer No ".
  EXPECT_EQ(profile_layer_number_text(1), "Layer No   1 #");
  // The length is shown with one decimal and the force with two. Both carry metric units because
  // the default project uses units code 1.
  EXPECT_EQ(profile_pile_length_text(p), "Pile Length = 10.0 (m)");
  EXPECT_EQ(profile_load_text(p), "Axial Force = 2500.00 (kN)");
  EXPECT_EQ(profile_pile_description(p), "Pile Type:    Bored Pile" + kCrText + "Pile Diameter: 0.600 (m)" + kCrText +
                                             "Section:      Circular Section" + kCrText +
                                             "Pile Settlement:      Fleming (1992)'s Method");
}

// The field stays three characters wide: 7 becomes "  7", while 12 and 50 become " 12" and " 50".
// The text keeps one length for one- and two-digit numbers.
TEST(ProfileTexts, LayerNumbersKeepTheirThreeColumns) {
  EXPECT_EQ(profile_layer_number_text(7), "Layer No   7 #");
  EXPECT_EQ(profile_layer_number_text(12), "Layer No  12 #");
  EXPECT_EQ(profile_layer_number_text(50), "Layer No  50 #");
}

TEST(ProfileTexts, LabelLinesFollowTheirFlagsAndNamesKeepLeadingBlanks) {
  model::Project p = fixtures::default_project();
  // The name has two leading and three trailing blanks. The expectation below keeps the leading
  // ones after "Name: " and drops the trailing ones.
  p.layers.name[0] = "  Weathered rock   ";
  model::DisplayFlags f;
  // Default-constructed flags select no line, so the label is empty, with no separators.
  EXPECT_EQ(profile_layer_label(p, f, 1), "");
  // With only the name flag set, the label is one line with no trailing carriage return.
  f.soil_layer_info = 1;
  EXPECT_EQ(profile_layer_label(p, f, 1), "Name:   Weathered rock");
  f.soil_layer_info = 0;
  f.material_mode_info = 1;
  EXPECT_EQ(profile_layer_label(p, f, 1), "Analysis Model: General Rock - Bored Pile");
  // Strength and model together give two lines, strength first, joined by one separator.
  f.soil_strength_info = 1;
  EXPECT_EQ(profile_layer_label(p, f, 1),
            "Strength: UCS = 2.500 (MPa)" + kCrText + "Analysis Model: General Rock - Bored Pile");
  // An unknown model code keeps an empty model line.
  p.layers.model_code[0] = 999;
  // An unknown model code leaves the model line empty. The separator before it stays, so the label
  // ends with a carriage return.
  EXPECT_EQ(profile_layer_label(p, f, 1), "Strength: UCS = 2.500 (MPa)" + kCrText);
  // A layer number outside the layers has no label.
  EXPECT_EQ(profile_layer_label(p, f, 3), "");
}

TEST(ProfileTexts, StrengthTextByLayerTypeInputTypeAndUnits) {
  struct Case {
    int layer_type;
    int input_type;
    int units;
    double value;
    const char* text;
  };
  // Layer types 2 and 4 with input 1 give UCS, type 3 gives Phi, and type 5 gives Su. Input 2
  // gives SPT-N in blow counts whatever the units, and input 3 gives Qc. Type 1 always gives "No
  // Strength". Values print with three decimals, and units 2 switch to the pound-based labels.
  const Case cases[] = {
      {2, 1, 1, 2.5, "UCS = 2.500 (MPa)"},
      {2, 1, 2, 2.5, "UCS = 2.500 (lbs/in^2)"},
      {4, 1, 1, 10.0, "UCS = 10.000 (MPa)"},
      {2, 2, 1, 30.0, "SPT-N = 30.000 (Blow Counts)"},
      {2, 3, 2, 4.25, "Qc = 4.250 (lbs/in^2)"},
      {3, 1, 1, 35.0, "Phi = 35.000 (deg)"},
      {3, 2, 2, 12.0, "SPT-N = 12.000 (Blow Counts)"},
      {3, 3, 1, 8.0, "Qc = 8.000 (MPa)"},
      {5, 1, 1, 50.0, "Su = 50.000 (kPa)"},
      {5, 1, 2, 50.0, "Su = 50.000 (lbs/ft^2)"},
      {5, 3, 1, 1.5, "Qc = 1.500 (MPa)"},
      {1, 1, 1, 99.0, "No Strength"},
      {1, 7, 2, 99.0, "No Strength"},
      // Codes outside the tables: the bare number.
      {6, 1, 1, 3.0, "3.000"},
      {2, 0, 1, 3.0, "3.000"},
      {3, 4, 1, 3.0, "3.000"},
      // Single precision: 0.1 is shown from its float value; too wide: the kit's asterisks.
      {2, 1, 1, 0.1, "UCS = 0.100 (MPa)"},
      {2, 1, 1, 1e12, "UCS = ********** (MPa)"},
  };
  // Each case starts from a fresh default project, so only the four fields set below differ
  // between cases. The streamed codes name the failing case.
  for (const Case& c : cases) {
    model::Project p = fixtures::default_project();
    p.layers.layer_type[0] = c.layer_type;
    p.layers.strength_input_type[0] = c.input_type;
    p.options.units = c.units;
    // Layer 1's strength value is read from its second parameter slot; index 0 is the first layer.
    p.layers.params[0][1] = c.value;
    EXPECT_EQ(profile_strength_text(p, 1), c.text) << c.layer_type << "/" << c.input_type << "/" << c.units;
  }
}

TEST(ProfileTexts, ModelTextsOfEveryCode) {
  const std::pair<int, const char*> cases[] = {
      {100, "Analysis Model: Null(Air)"},
      {150, "Analysis Model: Null(Water)"},
      {121, "Analysis Model: API Clay(2010) - Driven Pile"},
      {123, "Analysis Model: USACE Clay - Driven Pile"},
      {124, "Analysis Model: ICP Clay - Driven Pile"},
      {200, "Analysis Model: User-Defined Clay - Driven Pile"},
      {131, "Analysis Model: API Sand(2010) - Driven Pile"},
      {133, "Analysis Model: USACE Sand - Driven Pile"},
      {134, "Analysis Model: ICP Sand - Driven Pile"},
      {135, "Analysis Model: Fugro Sand - Driven Pile"},
      {136, "Analysis Model: UWA Sand - Driven Pile"},
      {300, "Analysis Model: User-Defined Sand - Driven Pile"},
      {221, "Analysis Model: FHWA Clay - Bored Pile"},
      {250, "Analysis Model: User-Defined Clay - Bored Pile"},
      {231, "Analysis Model: FHWA Sand - Bored Pile"},
      {232, "Analysis Model: FHWA Gravelly Sand - Bored Pile"},
      {233, "Analysis Model: FHWA Gravel - Bored Pile"},
      {234, "Analysis Model: FHWA Rational Beta - Bored Pile"},
      {350, "Analysis Model: User-Defined Sand - Bored Pile"},
      {241, "Analysis Model: General Rock - Bored Pile"},
      {400, "Analysis Model: User-Defined Rock - Bored Pile"},
      {0, ""},
      {999, ""},
  };
  // Codes with no caption, 0 and 999 here, map to an empty string. That empty string is what
  // produces the empty model line seen in the layer label.
  for (const auto& [code, text] : cases) EXPECT_EQ(profile_model_text(code), text) << code;
}

TEST(ProfileTexts, PileDescriptionBySectionPlugAndMethod) {
  struct Case {
    int section;
    int plugged;
    int method;
    int units;
    std::string dims_and_name;
    std::string method_line;
  };
  // The expected description is type, dimension lines, section name and method line, joined by
  // carriage returns. The dimension lines depend on the section type.
  const std::string cr = kCrText;
  const Case cases[] = {
      {1, 1, 1, 1, "Pile Diameter: 1.200 (m)" + cr + "Section:      Circular Section",
       "Pile Settlement:      Fleming (1992)'s Method"},
      {2, 1, 2, 1,
       "Section Width: 1.200 (m)" + cr + "Section Height: 0.800 (m)" + cr + "Section:      Rectangular Section",
       "Pile Settlement:      Kulhawy and Carter (1992)'s Method"},
      {3, 1, 3, 2, "Pile Diameter: 1.200 (in)" + cr + "Section:      Octagonal Section",
       "Pile Settlement:      Load Transfer Method"},
      {4, 1, 1, 1,
       "Section Width: 1.200 (m)" + cr + "Section Height: 0.800 (m)" + cr + "Web Thickness: 0.020 (m)" + cr +
           "Flange Thickness: 0.030 (m)" + cr + "Section:      H Section (Plugged)",
       "Pile Settlement:      Fleming (1992)'s Method"},
      {4, 0, 1, 1,
       "Section Width: 1.200 (m)" + cr + "Section Height: 0.800 (m)" + cr + "Web Thickness: 0.020 (m)" + cr +
           "Flange Thickness: 0.030 (m)" + cr + "Section:      H Section (Unplugged)",
       "Pile Settlement:      Fleming (1992)'s Method"},
      {5, 1, 1, 1, "Outside Diameter: 1.200 (m)" + cr + "Inside Diameter: 0.800 (m)" + cr +
                       "Section:      Pipe Section (Plugged)",
       "Pile Settlement:      Fleming (1992)'s Method"},
      {5, 2, 1, 2, "Outside Diameter: 1.200 (in)" + cr + "Inside Diameter: 0.800 (in)" + cr +
                       "Section:      Pipe Section (Unplugged)",
       "Pile Settlement:      Fleming (1992)'s Method"},
      {6, 1, 1, 1, "Diameter: 1.200 (m)" + cr + "Perimeter: 0.800 (m)" + cr + "Toe Area: 0.020 (m^2)" + cr +
                       "Section:      User-defined Section",
       "Pile Settlement:      Fleming (1992)'s Method"},
      {6, 1, 1, 2, "Diameter: 1.200 (in)" + cr + "Perimeter: 0.800 (in)" + cr + "Toe Area: 0.020 (in^2)" + cr +
                       "Section:      User-defined Section",
       "Pile Settlement:      Fleming (1992)'s Method"},
  };
  for (const Case& c : cases) {
    model::Project p = fixtures::default_project();
    p.pile.section_type = c.section;
    // The four dimensions are used in order. Circle and octagon take the diameter; rectangle takes
    // width and height; H takes all four; pipe takes outside and inside diameter; user-defined
    // takes diameter, perimeter and toe area. Units 2 turn (m) into (in) and (m^2) into (in^2).
    p.pile.section_dim = {1.2, 0.8, 0.02, 0.03};
    // In these cases 1 gives "(Plugged)", while 0 and 2 both give "(Unplugged)".
    p.options.toe_plugged = c.plugged;
    p.options.socket_method = c.method;
    p.options.units = c.units;
    EXPECT_EQ(profile_pile_description(p), "Pile Type:    Bored Pile" + cr + c.dims_and_name + cr + c.method_line)
        << c.section;
  }
  // Unknown section type and method: no lines of their own; a driven pile.
  model::Project p = fixtures::default_project();
  // Section type 9 and method 0 add neither lines nor separators, so only the pile type line is
  // left. Installation type 1 makes it "Driven Pile".
  p.pile.section_type = 9;
  p.options.socket_method = 0;
  p.pile.installation_type = 1;
  EXPECT_EQ(profile_pile_description(p), "Pile Type:    Driven Pile");
}

TEST(ProfileTexts, EnglishCaptionsAndAsterisks) {
  model::Project p = fixtures::default_project();
  // Units code 2 gives feet for the length and tons for every force, including all four resistance
  // captions.
  p.options.units = 2;
  EXPECT_EQ(profile_pile_length_text(p), "Pile Length = 10.0 (ft)");
  EXPECT_EQ(profile_load_text(p), "Axial Force = 2500.00 (tons)");
  EXPECT_EQ(profile_total_resistance_caption(p), "Ultimate Total Resistance (tons)");
  EXPECT_EQ(profile_shaft_resistance_caption(p), "Ultimate Shaft Resistance (tons)");
  EXPECT_EQ(profile_end_bearing_caption(p), "Ultimate End Bearing Resistance (tons)");
  EXPECT_EQ(profile_axial_resistance_caption(p), "Ultimate Axial Resistance (tons)");
  p.pile.length = 1000.0;  // F5.1 has room for 999.9 at most
  // This value is too wide for the force field, so the number becomes ten asterisks. The same
  // happens to the overflowing length.
  p.pile.head_load = 1e12;
  EXPECT_EQ(profile_pile_length_text(p), "Pile Length = ********** (ft)");
  EXPECT_EQ(profile_load_text(p), "Axial Force = ********** (tons)");
  // Switching back to units 1 changes the caption to kN, so the unit is read from the project on
  // each call.
  p.options.units = 1;
  EXPECT_EQ(profile_axial_resistance_caption(p), "Ultimate Axial Resistance (kN)");
}

TEST(ProfileTexts, LongTextsAreNotCut) {
  model::Project p = fixtures::default_project();
  // A 200-character name appears in full after "Name: ". The name line has no width limit.
  p.layers.name[0] = std::string(200, 'x');
  model::DisplayFlags f;
  f.soil_layer_info = 1;
  EXPECT_EQ(profile_layer_label(p, f, 1), "Name: " + std::string(200, 'x'));
}

}  // namespace
}  // namespace borvane::results
