#pragma once

#include <cstdint>

// Code sets of the project. Coded fields are plain int32 everywhere, never enums: a stored value
// outside its set (a SocketMethod of 7, say) must survive a read and a write unchanged. Each set is
// a group of named constants plus predicates where the meaning is "this value, else the other".
namespace borvane::model {

namespace UnitSystem {
inline constexpr std::int32_t kSI = 1;  // anything else: English captions
inline bool is_si(std::int32_t v) { return v == kSI; }
}  // namespace UnitSystem

// Settlement method; its table (caption, statuses, options, result views) is
// model/settlement_methods.h.
namespace SocketMethod {
inline constexpr std::int32_t kFleming = 1;
inline constexpr std::int32_t kKulhawyCarter = 2;
inline constexpr std::int32_t kLoadTransfer = 3;
}  // namespace SocketMethod

// Analysis model of a layer; its table (curve families, names, parameter columns) is
// model/layer_models.h.
namespace LayerModelCode {
inline constexpr std::int32_t kNullAir = 100;
inline constexpr std::int32_t kNullWater = 150;
// Driven piles.
inline constexpr std::int32_t kApiClay = 121;
inline constexpr std::int32_t kUsaceClay = 123;
inline constexpr std::int32_t kIcpClay = 124;
inline constexpr std::int32_t kUserClayDriven = 200;
inline constexpr std::int32_t kApiSand = 131;
inline constexpr std::int32_t kUsaceSand = 133;
inline constexpr std::int32_t kIcpSand = 134;
inline constexpr std::int32_t kFugroSand = 135;  // named, no analysis rule
inline constexpr std::int32_t kUwaSand = 136;    // named, no analysis rule
inline constexpr std::int32_t kUserSandDriven = 300;
// Bored piles.
inline constexpr std::int32_t kFhwaClay = 221;
inline constexpr std::int32_t kUserClayBored = 250;
inline constexpr std::int32_t kFhwaSand = 231;
inline constexpr std::int32_t kRollinsGravellySand = 232;
inline constexpr std::int32_t kRollinsGravel = 233;
inline constexpr std::int32_t kFhwaRationalBeta = 234;  // named, no analysis rule
inline constexpr std::int32_t kUserSandBored = 350;
inline constexpr std::int32_t kGeneralRock = 241;
inline constexpr std::int32_t kUserRock = 400;
inline bool is_null(std::int32_t v) { return v == kNullAir || v == kNullWater; }
}  // namespace LayerModelCode

namespace LayerType {
inline constexpr std::int32_t kNull = 1;
inline constexpr std::int32_t kCohesiveOrRock = 2;
inline constexpr std::int32_t kGranular = 3;
}  // namespace LayerType

namespace PileInstallationType {
inline constexpr std::int32_t kDriven = 1;
inline constexpr std::int32_t kRockSocket = 2;
}  // namespace PileInstallationType

namespace SectionType {
inline constexpr std::int32_t kCircular = 1;
inline constexpr std::int32_t kRectangular = 2;
inline constexpr std::int32_t kOctagonal = 3;
inline constexpr std::int32_t kH = 4;
inline constexpr std::int32_t kPipe = 5;
inline constexpr std::int32_t kUserDefined = 6;
inline bool is_known(std::int32_t v) { return v >= kCircular && v <= kUserDefined; }
// H and pipe sections are steel; the others concrete.
inline bool is_steel(std::int32_t v) { return v == kH || v == kPipe; }
}  // namespace SectionType

namespace StrengthInputType {
inline constexpr std::int32_t kDirect = 1;
inline constexpr std::int32_t kSpt = 2;
inline constexpr std::int32_t kCone = 3;
}  // namespace StrengthInputType

namespace LoadDirection {
inline constexpr std::int32_t kCompression = 1;  // any other value: tension
inline bool is_compression(std::int32_t v) { return v == kCompression; }
}  // namespace LoadDirection

namespace ToePlugCondition {
inline constexpr std::int32_t kPlugged = 1;  // any other value: unplugged
inline bool is_plugged(std::int32_t v) { return v == kPlugged; }
}  // namespace ToePlugCondition

namespace WaterState {
inline constexpr std::int32_t kDry = 0;
inline constexpr std::int32_t kSubmerged = 1;
inline bool is_submerged(std::int32_t v) { return v == kSubmerged; }
}  // namespace WaterState

namespace PileHeadConnection {
inline constexpr std::int32_t kFree = 0;
inline constexpr std::int32_t kRigid = 1;
inline constexpr std::int32_t kPartiallyRestrained = 2;
}  // namespace PileHeadConnection

// Status of a run: 100/101 Fleming, 200/201 Kulhawy and Carter, 400/401 load transfer (done /
// design load outside the computed curve). 101 is also the status of a run whose input check failed.
namespace RunStatus {
inline constexpr std::int32_t kFlemingDone = 100;
inline constexpr std::int32_t kFlemingFailed = 101;
inline constexpr std::int32_t kKulhawyCarterDone = 200;
inline constexpr std::int32_t kKulhawyCarterFailed = 201;
inline constexpr std::int32_t kLoadTransferDone = 400;
inline constexpr std::int32_t kLoadTransferFailed = 401;
// is_success and the status of each method: model/settlement_methods.h.
}  // namespace RunStatus

// Result of the layer-profile check before a run.
namespace ProfileCheckCode {
inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kAllNull = 21;             // only null layers (or none)
inline constexpr std::int32_t kNullThicknessTooLarge = 22;
inline constexpr std::int32_t kNullBelowMaterial = 23;
inline constexpr std::int32_t kPileLongerThanProfile = 24;
inline constexpr std::int32_t kDryBelowSubmerged = 25;
inline constexpr std::int32_t kLighterThanWater = 26;  // a layer below the water table not heavier than water
}  // namespace ProfileCheckCode

// Item codes of the unsaved-changes comparison, in the order the items are tested. 1 is the code
// for a stored file that cannot be read at all (counts as a difference).
namespace ProjectFileCheck {
inline constexpr std::int32_t kEqual = 0;
inline constexpr std::int32_t kUnreadable = 1;
inline constexpr std::int32_t kProjectTitle = 11;
inline constexpr std::int32_t kJobNumber = 12;
inline constexpr std::int32_t kDesignEngineer = 13;
inline constexpr std::int32_t kClient = 14;
inline constexpr std::int32_t kDescription = 15;
inline constexpr std::int32_t kElementCount = 21;
inline constexpr std::int32_t kShaftFactorCompression = 22;
inline constexpr std::int32_t kBaseFactorCompression = 23;
inline constexpr std::int32_t kShaftFactorTension = 24;
inline constexpr std::int32_t kSocketMethod = 25;
inline constexpr std::int32_t kFlemingMs = 26;
inline constexpr std::int32_t kFlemingKe = 27;
inline constexpr std::int32_t kInterfaceCohesion = 281;
inline constexpr std::int32_t kInterfaceFriction = 282;
inline constexpr std::int32_t kInterfaceDilation = 283;
inline constexpr std::int32_t kUnitSystem = 29;
inline constexpr std::int32_t kInstallationType = 31;
inline constexpr std::int32_t kSectionType = 32;
inline constexpr std::int32_t kSectionDim1 = 33;
inline constexpr std::int32_t kSectionDim2 = 34;
inline constexpr std::int32_t kSectionDim3 = 35;
inline constexpr std::int32_t kSectionDim4 = 36;
inline constexpr std::int32_t kPerimeter = 37;
inline constexpr std::int32_t kGrossArea = 38;
inline constexpr std::int32_t kInertia = 39;
inline constexpr std::int32_t kDiameter = 391;
inline constexpr std::int32_t kYoungsModulus = 392;
inline constexpr std::int32_t kPileLength = 393;
inline constexpr std::int32_t kTopLevel = 394;
inline constexpr std::int32_t kLayerCount = 41;
inline constexpr std::int32_t kLayerName = 42;
inline constexpr std::int32_t kWaterState = 43;
inline constexpr std::int32_t kThickness = 44;
inline constexpr std::int32_t kLayerType = 45;
inline constexpr std::int32_t kModelCode = 451;
inline constexpr std::int32_t kStrengthInputType = 452;
inline constexpr std::int32_t kLayerParams = 46;
inline constexpr std::int32_t kTzOption = 47;
inline constexpr std::int32_t kQwOption = 48;
inline constexpr std::int32_t kFsMax = 49;
inline constexpr std::int32_t kFbMax = 50;
inline constexpr std::int32_t kHeadLoad = 531;
inline constexpr std::int32_t kLoadDirection = 532;
inline constexpr std::int32_t kColour = 61;
inline constexpr std::int32_t kDefaultStiffness = 62;
inline constexpr std::int32_t kDefaultStrength = 63;
inline constexpr std::int32_t kDefaultPyPara = 64;
inline constexpr std::int32_t kMaxResistanceDefault = 65;
}  // namespace ProjectFileCheck

// The thirteen quantities of the capacity-against-length chart and table, in the order of the
// quantity radio buttons of the "Analysis Results" dialog.
namespace CapacityQuantity {
inline constexpr std::int32_t kUnitShaftResistance = 1;
inline constexpr std::int32_t kTotalShaftResistance = 2;
inline constexpr std::int32_t kEndBearing = 3;
inline constexpr std::int32_t kTotalCapacity = 4;
inline constexpr std::int32_t kCombinedUltimate = 5;
inline constexpr std::int32_t kFactoredShaft = 6;
inline constexpr std::int32_t kFactoredEndBearing = 7;
inline constexpr std::int32_t kFactoredTotalCapacity = 8;
inline constexpr std::int32_t kCombinedFactored = 9;
inline constexpr std::int32_t kEffectiveVerticalStress = 10;
inline constexpr std::int32_t kPileWeight = 11;
inline constexpr std::int32_t kUltimateTension = 12;
inline constexpr std::int32_t kFactoredTension = 13;
inline constexpr std::int32_t kFirst = 1;
inline constexpr std::int32_t kLast = 13;
}  // namespace CapacityQuantity

// Code of the dialog or page that is showing, so that its close box reaches the right action.
namespace DialogState {
inline constexpr std::int32_t kStart = 10;
inline constexpr std::int32_t kTitle = 11;
inline constexpr std::int32_t kAnalysisOptions = 12;
inline constexpr std::int32_t kTreePileLoad = 21;
inline constexpr std::int32_t kPileLength = 22;
inline constexpr std::int32_t kAdvancedBendingStiffness = 23;
inline constexpr std::int32_t kPileTopConnection = 24;
inline constexpr std::int32_t kSectionInput = 25;
inline constexpr std::int32_t kBendingStiffnessInput = 26;
inline constexpr std::int32_t kSoilLayer = 31;
inline constexpr std::int32_t kTzOutputUnused = 32;
inline constexpr std::int32_t kSoilSummary = 33;
inline constexpr std::int32_t kPileHeadLoad = 41;
inline constexpr std::int32_t kCyclicLoad = 42;
inline constexpr std::int32_t kDistributedLoadOption = 43;
inline constexpr std::int32_t kGroupEffectOption = 44;
inline constexpr std::int32_t kDistributedLoadTable = 45;
inline constexpr std::int32_t kPMultiplierTable = 46;
inline constexpr std::int32_t kAnalyze = 50;
inline constexpr std::int32_t kCapacityResults = 51;
inline constexpr std::int32_t kCapacityResultsSecond = 52;
inline constexpr std::int32_t kTzCurves = 53;
inline constexpr std::int32_t kQwCurve = 54;
inline constexpr std::int32_t kLoadSettlement = 55;
inline constexpr std::int32_t kLoadTransferPlot = 56;
inline constexpr std::int32_t kAbout = 61;
inline constexpr std::int32_t kSocketTool = 71;
inline constexpr std::int32_t kDisplayOptions = 81;  // our own code for dialog 161
}  // namespace DialogState

}  // namespace borvane::model
