#pragma once

// Identifiers of the main window's commands (menu 30001 and toolbars 30101-30103), of the dialogs the
// shell shows and of the fields it touches.

#include <array>

namespace borvane::app {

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
inline constexpr int kInputTree = 109;
inline constexpr int kSoilLayer = 120;
inline constexpr int kPilePanel = 124;
inline constexpr int kProfileSizeModel = 130;
inline constexpr int kPileLength = 133;
inline constexpr int kStart = 139;
inline constexpr int kCapacityResults = 140;
inline constexpr int kQwCurve = 143;
inline constexpr int kLoadSettlement = 144;
inline constexpr int kLoadTransfer = 145;
inline constexpr int kAbout = 146;
inline constexpr int kSocketTool = 147;
inline constexpr int kDisplayOptions = 161;
inline constexpr int kCopying = 162;
}  // namespace dlg

namespace fld {
inline constexpr int kStartNew = 1148;
inline constexpr int kStartOpen = 1149;
inline constexpr int kProfilePicture = 1031;  // dialog 130: the size model of the profile bitmap
inline constexpr int kPanelRun = 1371;        // dialog 124
inline constexpr int kCloseBox = 2;
inline constexpr int kLayerList = 1005;       // dialog 120
inline constexpr int kLayerTabs = 1001;       // dialog 120
inline constexpr int kBasicTab = 121;
inline constexpr int kAdvancedTab = 122;
inline constexpr int kHeadLoadTab = 126;
}  // namespace fld

// Main window and panes.
inline constexpr int kMainWindow = 0;
inline constexpr int kPilePane = 1;
inline constexpr int kProfilePane = 2;

}  // namespace borvane::app
