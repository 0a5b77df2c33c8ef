#pragma once

// Identifiers of the main window's commands (menu 30001 and toolbars 30101-30103), of the dialogs the
// handlers show and of the fields and buttons they touch. Handlers name ids from here, never as literals.

#include <array>

namespace borvane::gui {

namespace cmd {
// File menu.
inline constexpr int kNew = 40041;
inline constexpr int kOpen = 40039;
inline constexpr int kSave = 40040;
inline constexpr int kSaveAs = 40045;
inline constexpr int kRecentFirst = 40010;  // 40010..40013, items 1..4 of "Recent Files"
inline constexpr int kRecentLast = 40013;
inline constexpr int kRecentSubmenu = 40020;
inline constexpr int kPrint = 40042;
inline constexpr int kCopyGraph = 40044;
inline constexpr int kExit = 40001;
// Define.
inline constexpr int kProjectTitle = 40043;
inline constexpr int kAnalysisSetting = 40005;
inline constexpr int kRockLayerInput = 40006;
inline constexpr int kPileInputSummary = 40037;
inline constexpr int kRockLayerInputSummary = 40038;
// Analyze.
inline constexpr int kRunAnalysis = 40026;
// Display.
inline constexpr int kTzCurvePlot = 40030;
inline constexpr int kQwCurvePlot = 40036;
inline constexpr int kAnalysisResultSummary = 40050;
inline constexpr int kLoadSettlement = 40062;
inline constexpr int kLoadDistribution = 40046;
// Tool and Help.
inline constexpr int kSkarvel = 40056;
inline constexpr int kUserManual = 40009;
inline constexpr int kOnlineResources = 40018;
inline constexpr int kAbout = 40063;
// Toolbar buttons.
inline constexpr int kTbNew = 40126;
inline constexpr int kTbOpen = 40118;
inline constexpr int kTbSave = 40117;
inline constexpr int kTbSaveAs = 40116;
inline constexpr int kTbPrint = 40119;
inline constexpr int kTbProjectTitle = 40106;
inline constexpr int kTbAnalysisSetting = 40113;
inline constexpr int kTbRockLayerInput = 40111;
inline constexpr int kTbRun = 40108;
inline constexpr int kTbUserManual = 40107;
inline constexpr int kTbLayerSummary = 40101;
inline constexpr int kTbPileSummary = 40104;
inline constexpr int kTbResultsPlot = 40103;
inline constexpr int kTbTzCurve = 40102;
inline constexpr int kTbQwCurve = 40114;
inline constexpr int kTbLoadSettlement = 40110;
inline constexpr int kTbLoadDistribution = 40109;
inline constexpr int kTbDisplaySetting = 40112;
inline constexpr int kTbCopyGraph = 40105;

// The range of command identifiers the main window can send.
inline constexpr int kFirstCommand = 40001;
inline constexpr int kLastCommand = 40126;

// The buttons of the profile pane's two toolbars (30102, 30103): they exist once the window is split.
inline constexpr std::array<int, 9> kPaneToolbarButtons = {40101, 40104, 40103, 40102, 40114,
                                                           40110, 40109, 40112, 40105};
}  // namespace cmd

// The fifteen result items of the main menu and the five result buttons of the profile pane's toolbar:
// a run enables them, an edit that departs from the stored project greys them.
inline constexpr std::array<int, 15> kResultMenuItems = {40030, 40036, 40052, 40053, 40014,
                                                         40054, 40015, 40055, 40048, 40057,
                                                         40049, 40047, 40050, 40062, 40046};
inline constexpr std::array<int, 5> kResultToolbarButtons = {40103, 40102, 40114, 40110, 40109};

namespace dlg {
inline constexpr int kTitle = 101;
inline constexpr int kTzCurves = 103;
inline constexpr int kAnalysisOptions = 104;
inline constexpr int kAnalyze = 105;
inline constexpr int kSoilSummary = 108;  // also the template of the input summaries' grid, never shown
inline constexpr int kInputTree = 109;
inline constexpr int kTreeFrame = 110;
inline constexpr int kDistributedLoadOption = 112;
inline constexpr int kTreePages = 119;
inline constexpr int kSoilLayer = 120;
inline constexpr int kGroupEffectOption = 123;
inline constexpr int kPilePanel = 124;
inline constexpr int kCyclicLoad = 125;
inline constexpr int kPileHeadLoad = 126;
inline constexpr int kPMultiplierTable = 127;
inline constexpr int kProfileSizeModel = 130;
inline constexpr int kDistributedLoadTable = 131;
inline constexpr int kPileLength = 133;
inline constexpr int kAdvancedBendingStiffness = 134;
inline constexpr int kPileTopConnection = 135;
inline constexpr int kSectionInput = 136;
inline constexpr int kBendingStiffnessInput = 137;
inline constexpr int kStart = 139;
inline constexpr int kCapacityResults = 140;
inline constexpr int kCapacityResultsSecond = 141;  // also the template of the results summary grid
inline constexpr int kResultTable = 142;            // template of the result tables' grid, never shown
inline constexpr int kQwCurve = 143;
inline constexpr int kLoadSettlement = 144;
inline constexpr int kLoadTransfer = 145;
inline constexpr int kAbout = 146;
inline constexpr int kSocketTool = 147;
inline constexpr int kRunPage = 148;
inline constexpr int kDisplayOptions = 161;
inline constexpr int kCopying = 162;
}  // namespace dlg

namespace fld {
// Every dialog: the close box.
inline constexpr int kCloseBox = 2;
// 139 start dialog.
inline constexpr int kStartNew = 1148;
inline constexpr int kStartOpen = 1149;
// 130: the size model of the profile bitmap.
inline constexpr int kProfilePicture = 1031;
// 101 title.
inline constexpr int kTitleOk = 1095;
inline constexpr int kTitleApply = 1192;
// 104 analysis options.
inline constexpr int kOptionsOk = 1248;
inline constexpr int kOptionsApply = 1337;
// 120 soil layer.
inline constexpr int kLayerTabs = 1001;
inline constexpr int kLayerList = 1005;
inline constexpr int kLayerColour = 1007;
inline constexpr int kLayerApply = 1094;
inline constexpr int kLayerOk = 1097;
inline constexpr int kLayerAdd = 1099;
inline constexpr int kLayerInsert = 1100;
inline constexpr int kLayerDelete = 1101;
inline constexpr int kBasicTab = 121;     // pages of tab 1001
inline constexpr int kAdvancedTab = 122;
inline constexpr int kLayerName = 1019;
inline constexpr int kLayerSwatch = 1020;  // static text whose background shows the layer colour
// 121 "Basic" page.
inline constexpr int kLayerThickness = 1015;
inline constexpr int kBelowWaterTable = 1294;     // check
inline constexpr int kUnitWeight = 1291;
inline constexpr int kUnitWeightCaption = 1293;
inline constexpr int kUnitWeightUnit = 1292;
inline constexpr int kStrengthSpt = 1256;         // second and third buttons of radio group 1074
inline constexpr int kStrengthCone = 1290;
inline constexpr int kStrengthGroup = 1257;
inline constexpr int kStrengthUnit = 1258;
inline constexpr int kStrengthSeparator = 1295;
inline constexpr int kStrengthAdvancedGroup = 1296;
inline constexpr int kDefaultStrength = 1008;     // check "Set to Default Value"
inline constexpr int kStrengthIncrement = 1289;
inline constexpr int kIncrementCaption = 1260;
inline constexpr int kIncrementUnit = 1259;
// 124 pile-and-load panel.
inline constexpr int kSectionShape = 1076;  // radio group: circular .. general section
inline constexpr int kPanelApply = 1246;
inline constexpr int kPanelRun = 1371;
inline constexpr int kHeadLoadTab = 126;    // the panel's page that shows dialog 126
// 126 pile head load.
inline constexpr int kHeadLoadApply = 1078;
inline constexpr int kHeadLoadSketch = 1087;
inline constexpr int kHeadLoad = 1093;
inline constexpr int kHeadLoadOk = 1244;
inline constexpr int kLoadDirection = 1321;  // radio group
// 131 distributed load table.
inline constexpr int kDistributedLoadDiagram = 1163;
// 133 pile length.
inline constexpr int kPileLengthValue = 1048;
inline constexpr int kPileTopLevel = 1049;
inline constexpr int kPileLengthApply = 1075;
inline constexpr int kPileLengthSketch = 1141;
inline constexpr int kPileLengthOk = 1247;
// 134 advanced bending stiffness.
inline constexpr int kStiffnessLinear = 1077;  // radio group: 1 linear
// 148 run page.
inline constexpr int kRunPageRun = 1126;
// 161 display options.
inline constexpr int kDisplayOk = 1390;
inline constexpr int kDisplaySelectAll = 1402;
inline constexpr int kDisplayClearAll = 1403;
inline constexpr std::array<int, 13> kDisplayChecks = {1399, 1393, 1400, 1394, 1391, 1395, 1392,
                                                       1401, 1405, 1406, 1396, 1397, 1398};
// 140 analysis results (capacity against pile length).
inline constexpr int kCapacityPicture = 1169;
inline constexpr int kCapacityQuantity = 1175;  // radio group, members by CapacityQuantity 1..13 below
inline constexpr std::array<int, 13> kCapacityQuantityRadio = {1175, 1177, 1176, 1171, 1316, 1172, 1173,
                                                               1174, 1317, 1178, 1318, 1319, 1320};
inline constexpr int kCapacityClose = 1185;
inline constexpr int kCapacityTableToggle = 1189;
inline constexpr int kCapacityCopy = 1190;
inline constexpr int kCapacityPrint = 1184;
inline constexpr int kCapacityResultsGroup = 1170;
inline constexpr int kCapacityGrid = 1158;
inline constexpr int kCapacitySummaryGroup = 1328;
inline constexpr int kCapacityMinimumLabel = 1329;
inline constexpr int kCapacityMaximumLabel = 1330;
inline constexpr int kCapacityMinimum = 1331;
inline constexpr int kCapacityMaximum = 1332;
// Grid templates of the grid windows: 108 input summaries, 141 results summary, 142 result tables.
inline constexpr int kInputSummaryGrid = 1115;
inline constexpr int kResultSummaryGrid = 1191;
inline constexpr int kResultTableGrid = 1201;
// 144 load-settlement curve.
inline constexpr int kSettlementPicture = 1181;
inline constexpr int kSettlementCopy = 1182;
inline constexpr int kSettlementPrint = 1183;
inline constexpr int kSettlementTableToggle = 1186;
inline constexpr int kSettlementGrid = 1369;
// 103 T-Z curves.
inline constexpr int kTzGrid = 1065;
inline constexpr int kTzUpdate = 1194;
inline constexpr int kTzTable = 1195;
inline constexpr int kTzCopy = 1196;
inline constexpr int kTzPrint = 1197;
inline constexpr int kTzClose = 1199;
inline constexpr int kTzPicture = 1200;
inline constexpr int kTzSelectAll = 1373;
inline constexpr int kTzUnselectAll = 1374;
inline constexpr int kTzPlotCaption = 1372;
// 145 axial load transfer.
inline constexpr int kTransferPicture = 1187;
inline constexpr int kTransferCopy = 1222;
inline constexpr int kTransferPrint = 1301;
// 143 Q-W curve.
inline constexpr int kQwPicture = 1221;
inline constexpr int kQwPrint = 1229;
inline constexpr int kQwTable = 1230;
inline constexpr int kQwCopy = 1231;
inline constexpr int kQwPlotOptions = 1226;    // group box of the three radios
inline constexpr int kQwCurveRadio = 1227;     // radio group: 1227 Q-W curve, 1228 rotation, 1232 moment
inline constexpr int kQwRotationRadio = 1228;
inline constexpr int kQwMomentRadio = 1232;
// 146 about.
inline constexpr int kAboutOk = 1242;
// 147 socket tool.
inline constexpr int kSocketAnalyze = 1351;
inline constexpr int kSocketApply = 1352;
// Fields of 120 and 121 (page "Basic") the method panel's routines read.
inline constexpr int kSoilType = 1006;       // drop list of 120: 1 null, 2 cohesive or rock, 3 granular
inline constexpr int kLayerStrength = 1288;  // 121: the strength value
inline constexpr int kStrengthKind = 1074;   // 121: radio group, StrengthInputType
// 122 method panel (page "Advanced" of 120; its dialog id is kAdvancedTab).
inline constexpr int kMethodList = 1102;
inline constexpr int kParameterDefault = 1286;  // check "Resistance Parameters (Default)"
inline constexpr int kParameterGroup = 1037;
inline constexpr std::array<int, 5> kParameterCaptions = {1262, 1263, 1264, 1272, 1274};
inline constexpr std::array<int, 5> kParameters = {1276, 1277, 1278, 1279, 1280};  // slots 3 to 7
inline constexpr std::array<int, 5> kParameterUnits = {1284, 1285, 1265, 1273, 1275};
inline constexpr int kStiffnessDefault = 1009;  // check "Stiffness Parameters (Default)"
inline constexpr std::array<int, 5> kStiffnessGroup = {1009, 1039, 1028, 1281, 1053};
inline constexpr int kMaximumDefault = 1287;  // check "Maximum Resistance (Default)"
inline constexpr int kFsMax = 1282;
inline constexpr int kFbMax = 1283;
inline constexpr std::array<int, 6> kMaximumFrame = {1040, 1297, 1298, 1299, 1300, 1287};
inline constexpr int kTzOption = 1270;  // radio group 1270, 1271 in group box 1266
inline constexpr int kTzOptionSecond = 1271;
inline constexpr int kTzGroup = 1266;
inline constexpr int kQwOption = 1268;  // radio group 1268, 1269 in group box 1267
inline constexpr int kQwOptionSecond = 1269;
inline constexpr int kQwGroup = 1267;
inline constexpr int kCurveSeparator = 1151;
inline constexpr int kMethodNotes = 1254;
// Input tree and the pages of the lateral inputs.
inline constexpr int kInputTreeView = 1033;  // 109
inline constexpr int kLoadTabs = 1110;       // 110: pages 126, 125, 112, 123
inline constexpr int kCompressionLoad = 1321;  // 126 radios
inline constexpr int kTensionLoad = 1322;
inline constexpr int kStaticLoad = 1013;  // 125 radios
inline constexpr int kCyclicLoadRadio = 1036;
inline constexpr int kCycleNumbersLabel = 1002;
inline constexpr int kCycleNumbers = 1035;
inline constexpr int kNoDistributedLoads = 1119;  // 112 radios
inline constexpr int kManualDistributedLoads = 1120;
inline constexpr int kDefineDistributedLoads = 1112;
inline constexpr int kNoGroupEffects = 1113;  // 123 radios
inline constexpr int kManualGroupEffects = 1114;
inline constexpr int kDefineGroupEffects = 1111;
inline constexpr int kDistributedLoadGrid = 1116;  // 131
inline constexpr int kDistributedLoadAdd = 1166;
inline constexpr int kDistributedLoadDelete = 1167;
inline constexpr int kDistributedLoadApply = 1168;
inline constexpr int kPMultiplierGrid = 1117;  // 127
inline constexpr int kFreeHead = 1142;         // 135 radios
inline constexpr int kRigidHead = 1143;
inline constexpr int kPartiallyRestrainedHead = 1144;
inline constexpr int kRotationalSpringLabel = 1054;
inline constexpr int kRotationalSpring = 1050;
inline constexpr int kStiffnessNonlinear = 1088;  // 134 (kStiffnessLinear first)
inline constexpr int kLinearSectionEdit = 1161;
inline constexpr int kNonlinearSectionEdit = 1034;
inline constexpr int kSegmentList = 1147;  // 137
inline constexpr int kSegmentDelete = 1162;
inline constexpr int kSegmentPicture = 1164;
inline constexpr int kSegmentAdd = 1165;
inline constexpr int kStiffnessCaption = 1209;
inline constexpr int kSegmentLength = 1211;
inline constexpr int kElasticStiffness = 1213;
inline constexpr int kElasticStiffnessUnit = 1214;
inline constexpr int kElasticDefault = 1215;
inline constexpr int kPlasticMomentRadio = 1216;
inline constexpr int kStructureSectionsRadio = 1217;
inline constexpr int kDefineSections = 1218;
inline constexpr int kPlasticMoment = 1219;
inline constexpr int kPlasticMomentUnit = 1220;
}  // namespace fld

// Main window and panes.
inline constexpr int kMainWindow = 0;
inline constexpr int kPilePane = 1;
inline constexpr int kProfilePane = 2;

}  // namespace borvane::gui
