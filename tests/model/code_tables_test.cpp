#include <gtest/gtest.h>

#include <set>

#include "model/layer_models.h"
#include "model/limits.h"
#include "model/settlement_methods.h"

namespace borvane::model {
namespace {

TEST(SettlementMethods, EachCodeFindsItsRowAndAStoredOutsiderTheUnknownRow) {
  for (const auto& m : kSettlementMethods) {
    EXPECT_EQ(&settlement_method(m.code), &m);
    EXPECT_EQ(&settlement_method_of_status(m.done_status), &m);
    EXPECT_EQ(&settlement_method_of_status(m.failed_status), &m);
    EXPECT_TRUE(RunStatus::is_success(m.done_status));
    EXPECT_FALSE(RunStatus::is_success(m.failed_status));
  }
  for (std::int32_t outsider : {0, 4, 7, -1}) {
    const SettlementMethod& m = settlement_method(outsider);
    EXPECT_FALSE(m.known);
    EXPECT_STREQ(m.caption, "");
    // A run of an unknown method fails with the first method's failure status.
    EXPECT_EQ(m.failed_status, RunStatus::kFlemingFailed);
    EXPECT_EQ(m.options, MethodOptions::kNone);
    EXPECT_FALSE(m.load_settlement_view || m.load_transfer_views);
  }
  EXPECT_FALSE(settlement_method_of_status(0).known);
  EXPECT_FALSE(RunStatus::is_success(0));
}

TEST(LayerModels, CodesAreUniqueAndAnOutsiderHasNoCurveAndTheCommonElasticColumns) {
  std::set<std::int32_t> codes;
  for (const auto& m : kLayerModels) {
    EXPECT_TRUE(codes.insert(m.code).second) << m.code;
    EXPECT_EQ(&layer_model(m.code), &m);
    EXPECT_TRUE(m.known);
    EXPECT_NE(std::string(m.name), "");
    // A model with a curve names it; the Q-W curve follows the T-Z grouping.
    EXPECT_EQ(m.tz_family != CurveFamily::kNone, std::string(m.tz_caption) != "") << m.code;
    EXPECT_EQ(m.qw_family, m.tz_family);
  }
  for (std::int32_t outsider : {0, 122, 999, -150}) {
    const LayerModel& m = layer_model(outsider);
    EXPECT_FALSE(m.known);
    EXPECT_EQ(m.tz_family, CurveFamily::kNone);
    EXPECT_EQ(m.tz_constant, TzConstant::kNone);
    EXPECT_EQ(m.modulus_column, 4);
    EXPECT_EQ(m.poisson_column, 5);
  }
  // General rock keeps Er-m and nu one column right of the other models (behind alpha and beta).
  EXPECT_EQ(layer_model(LayerModelCode::kGeneralRock).modulus_column, 5);
  EXPECT_EQ(layer_model(LayerModelCode::kGeneralRock).poisson_column, 6);
}

// The layer input summary lists every model with a curve (a new model without its summary entry would
// show "-" where its parameters belong) and names its curves; the three models without an analysis
// rule are not listed.
TEST(LayerModels, EveryModelWithACurveIsListedInTheLayerSummary) {
  for (const auto& m : kLayerModels) {
    const LayerSummary& s = m.summary;
    EXPECT_EQ(s.listed(), m.tz_family != CurveFamily::kNone) << m.code;
    if (!s.listed()) continue;
    EXPECT_EQ(s.material == SummaryMaterial::kNull, m.tz_family == CurveFamily::kNull) << m.code;
    if (s.material != SummaryMaterial::kNull) {
      EXPECT_TRUE(s.curves.tz && s.curves.qw) << m.code;
    }
  }
  for (std::int32_t code : {LayerModelCode::kFugroSand, LayerModelCode::kUwaSand, LayerModelCode::kFhwaRationalBeta})
    EXPECT_FALSE(layer_model(code).summary.listed()) << code;
  EXPECT_FALSE(kUnknownLayerModel.summary.listed());
}

TEST(Limits, ElementCountAndNodeCount) {
  EXPECT_FALSE(is_valid_element_count(0));
  EXPECT_TRUE(is_valid_element_count(1));
  EXPECT_TRUE(is_valid_element_count(300));
  EXPECT_FALSE(is_valid_element_count(301));
  EXPECT_FALSE(is_valid_element_count(-2147483648LL));
  EXPECT_EQ(node_count(300), kMaxNodes);
}

}  // namespace
}  // namespace borvane::model
