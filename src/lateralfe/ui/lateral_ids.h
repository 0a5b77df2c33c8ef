#pragma once

// Dialog and field ids of the lateral analysis' GUI: the p-y parameter page (102), the pile
// dialog's section calculator (119) and what the p-y dispatcher reads of the soil-layer dialog
// (120, 121).
namespace borvane::lateralfe::ui {

namespace PyPage {
inline constexpr int kDialog = 102;  // "P-Y Curve Parameters"
inline constexpr int kModelList = 1102;
inline constexpr int kDefaultCheck = 1016;  // "P-Y Curve Parameters (Default)"
inline constexpr int kParameterGroup = 1037;
// Parameter rows 1..3: caption, double edit, unit label.
inline constexpr int kCaption[3] = {1004, 1018, 1010};
inline constexpr int kEdit[3] = {1022, 1023, 1025};
inline constexpr int kUnit[3] = {1020, 1024, 1026};
inline constexpr int kIncrementGroup = 1039;
inline constexpr int kStiffnessDefaultCheck = 1009;  // "Stiffness Parameters (Default)"
inline constexpr int kIncrementCaption = 1028;
inline constexpr int kIncrementEdit = 1030;
inline constexpr int kIncrementUnit = 1053;  // "(kPa/m)", never rewritten
inline constexpr int kNotes = 1254;
}  // namespace PyPage

namespace PileDialog {
inline constexpr int kDialog = 119;  // "Pile"
inline constexpr int kSectionType = 1013;  // first button of the section-type group
inline constexpr int kDimension[4] = {1079, 1080, 1081, 1082};  // D or B, H or Di, t_f, t_w
inline constexpr int kPerimeter = 1083;
inline constexpr int kArea = 1084;
inline constexpr int kInertia = 1085;
}  // namespace PileDialog

// Fields of the soil-layer dialog that the p-y dispatcher reads.
namespace SoilLayerDialog {
inline constexpr int kDialog = 120;
inline constexpr int kLayerList = 1005;
inline constexpr int kSoilType = 1006;
inline constexpr int kBasicPage = 121;
inline constexpr int kStrength = 1288;  // the rock's unconfined compressive strength, MPa
}  // namespace SoilLayerDialog

}  // namespace borvane::lateralfe::ui
