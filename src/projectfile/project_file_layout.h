#pragma once

#include <cstdint>
#include <span>

#include "model/codes.h"
#include "model/limits.h"
#include "model/project.h"
#include "model/results.h"
#include "model/settlement_methods.h"
#include "projectfile/byte_codec.h"
#include "projectfile/file_status.h"
#include "projectfile/project_file.h"
#include "projectfile/record_walk.h"

// The layout of the binary project file, shared by the writer, the reader and the comparison.
// Internal to this folder.
namespace borvane::projectfile::layout {

// Section markers; their bytes are written but never checked on reading.
inline constexpr std::string_view kTitleMarker = "Title";
inline constexpr std::string_view kOptionMarker = "Option";
inline constexpr std::string_view kPileMarker = "Pile";
inline constexpr std::string_view kSoilMarker = "Soil";
inline constexpr std::string_view kLoadMarker = "Load";
inline constexpr std::string_view kGuiMarker = "GUI";

// The input part of the file, in file order, up to and including the results state.
//
// A walker W offers, each with a walk::Item label:
//   marker(item, text, width)        a header or section marker: text padded to width bytes
//   field(item, v)                   an int32 or a double
//   text(item, s, width)             a text padded or cut to width bytes
//   count(item, v, limits) -> int    an int32 that must lie within limits; returns the count to
//                                    walk (0 once the walk has failed)
//   compared(item, v)                a value the comparison tests that the file does not hold
//   kStores                          true when the walker fills the record (a reader)
// P is model::Project (a reader) or const model::Project; results_state is the value after the
// selected nodes.
//
// A user-defined section stores its second moment of area twice: with the section values, from and
// into section_dim[3], and after Young's modulus, from and into PileData.inertia. Each slot is
// written from the field it is read into, so a file whose two slots differ saves back unchanged.
template <class W, class P, class I>
void walk_input(W& w, P& project, I& results_state) {
  using walk::Item;
  namespace Check = model::ProjectFileCheck;
  namespace Section = model::SectionType;
  auto& t = project.title;
  auto& o = project.options;
  auto& p = project.pile;
  auto& l = project.layers;
  auto& sel = project.selected_tz_nodes;

  // File order of the titles differs from their order in memory.
  w.marker(Item{"the header"}, kProjectFileHeader, kHeaderWidth);
  w.marker(Item{"the Title marker"}, kTitleMarker, kTitleMarker.size());
  w.text(Item{"the project title", Check::kProjectTitle}, t.project_title, model::kTitleWidth);
  w.text(Item{"the job number", Check::kJobNumber}, t.job_number, model::kTitleWidth);
  w.text(Item{"the design engineer", Check::kDesignEngineer}, t.design_engineer, model::kTitleWidth);
  w.text(Item{"the client", Check::kClient}, t.client, model::kTitleWidth);
  w.text(Item{"the date"}, t.date, model::kTitleWidth);  // read but never compared
  w.text(Item{"the description", Check::kDescription}, t.description, model::kTitleWidth);

  w.marker(Item{"the Option marker"}, kOptionMarker, kOptionMarker.size());
  w.count(Item{"an element count", Check::kElementCount}, o.element_count,
          walk::Limits{1, model::kMaxElements});
  w.field(Item{"the shaft resistance factor in compression", Check::kShaftFactorCompression},
          o.shaft_factor_compression);
  w.field(Item{"the end-bearing resistance factor", Check::kBaseFactorCompression},
          o.base_factor_compression);
  w.field(Item{"the shaft resistance factor in tension", Check::kShaftFactorTension},
          o.shaft_factor_tension);
  w.field(Item{"the settlement method", Check::kSocketMethod}, o.socket_method);
  // The options of the method the file holds; a code outside the table stores none.
  switch (model::settlement_method(o.socket_method).options) {
    case model::MethodOptions::kFleming:
      w.field(Item{"the Fleming parameters", Check::kFlemingMs}, o.fleming_ms);
      w.field(Item{"the Fleming parameters", Check::kFlemingKe}, o.fleming_ke);
      break;
    case model::MethodOptions::kKulhawyCarter:
      w.field(Item{"the interface parameters", Check::kInterfaceCohesion}, o.interface_cohesion);
      w.field(Item{"the interface parameters", Check::kInterfaceFriction}, o.interface_friction);
      w.field(Item{"the interface parameters", Check::kInterfaceDilation}, o.interface_dilation);
      break;
    case model::MethodOptions::kNone:
      break;
  }
  w.field(Item{"the unit system", Check::kUnitSystem}, o.units);

  w.marker(Item{"the Pile marker"}, kPileMarker, kPileMarker.size());
  w.field(Item{"the installation type", Check::kInstallationType}, p.installation_type);
  w.field(Item{"the section type", Check::kSectionType}, p.section_type);
  const char* section = "the section values";
  switch (p.section_type) {
    case Section::kCircular:
    case Section::kOctagonal:
      w.field(Item{section, Check::kSectionDim1}, p.section_dim[0]);
      break;
    case Section::kRectangular:
    case Section::kPipe:
      w.field(Item{section, Check::kSectionDim1}, p.section_dim[0]);
      w.field(Item{section, Check::kSectionDim2}, p.section_dim[1]);
      break;
    case Section::kH:
      w.field(Item{section, Check::kSectionDim1}, p.section_dim[0]);
      w.field(Item{section, Check::kSectionDim2}, p.section_dim[1]);
      w.field(Item{section, Check::kSectionDim3}, p.section_dim[2]);
      w.field(Item{section, Check::kSectionDim4}, p.section_dim[3]);
      break;
    case Section::kUserDefined:
      w.field(Item{section, Check::kSectionDim1}, p.section_dim[0]);
      w.field(Item{section, Check::kPerimeter}, p.perimeter);
      w.field(Item{section, Check::kGrossArea}, p.gross_area);
      w.field(Item{section, Check::kInertia}, p.section_dim[3]);
      if constexpr (W::kStores) {
        // The section routine reads a user-defined section from dimensions 2 to 4.
        p.section_dim[1] = p.perimeter;
        p.section_dim[2] = p.gross_area;
      }
      break;
    default:
      break;
  }
  // The pile width the analyses use is the stored first dimension.
  if constexpr (W::kStores) p.diameter = p.section_dim[0];
  if (Section::is_known(p.section_type)) w.compared(Item{"the pile width", Check::kDiameter}, p.diameter);
  w.field(Item{"Young's modulus", Check::kYoungsModulus}, p.youngs_modulus);
  w.field(Item{"the second moment of area", Check::kInertia}, p.inertia);
  w.field(Item{"the pile length", Check::kPileLength}, p.length);
  w.field(Item{"the pile top level", Check::kTopLevel}, p.top_level);

  w.marker(Item{"the Soil marker"}, kSoilMarker, kSoilMarker.size());
  const int layers =
      w.count(Item{"a layer count", Check::kLayerCount}, l.layer_count, walk::Limits{0, model::kMaxLayers});
  for (int i = 0; i < layers; ++i) {
    const char* what = "a layer record";
    w.text(Item{what, Check::kLayerName}, l.name[i], model::kNameWidth);
    w.field(Item{what, Check::kWaterState}, l.water_state[i]);
    w.field(Item{what, Check::kThickness}, l.thickness[i]);
    w.field(Item{what, Check::kLayerType}, l.layer_type[i]);
    w.field(Item{what, Check::kModelCode}, l.model_code[i]);
    w.field(Item{what, Check::kStrengthInputType}, l.strength_input_type[i]);
    for (auto& v : l.params[i]) w.field(Item{what, Check::kLayerParams, true}, v);
    w.field(Item{what, Check::kTzOption}, l.tz_option[i]);
    w.field(Item{what, Check::kQwOption}, l.qw_option[i]);
    w.field(Item{what, Check::kFsMax}, l.fs_max[i]);
    w.field(Item{what, Check::kFbMax}, l.fb_max[i]);
  }

  w.marker(Item{"the Load marker"}, kLoadMarker, kLoadMarker.size());
  w.field(Item{"the design load", Check::kHeadLoad}, p.head_load);
  w.field(Item{"the load direction", Check::kLoadDirection}, p.load_direction);

  w.marker(Item{"the GUI marker"}, kGuiMarker, kGuiMarker.size());
  for (int i = 0; i < layers; ++i) {
    const char* what = "a layer display record";
    w.field(Item{what, Check::kColour}, l.colour[i]);
    w.field(Item{what, Check::kDefaultStiffness}, l.default_stiffness[i]);
    w.field(Item{what, Check::kDefaultStrength}, l.default_strength[i]);
    w.field(Item{what, Check::kDefaultPyPara}, l.default_py_para[i]);
    w.field(Item{what, Check::kMaxResistanceDefault}, l.max_resistance_default[i]);
  }
  // The selected T-Z nodes are read but never compared, and never copied into the model.
  const int nodes =
      w.count(Item{"a selected node count"}, sel.node_count, walk::Limits{0, model::kMaxNodes});
  for (int i = 0; i < nodes; ++i)
    w.count(Item{"a selected node number"}, sel.nodes[i], walk::Limits{1, model::kMaxNodes});
  w.field(Item{"the results state"}, results_state);
}

// The results block for nodes 1..nodes, in file order. R is model::Results (a reader) or const
// model::Results.
template <class W, class R>
void walk_results(W& w, R& results, int nodes) {
  using walk::Item;
  auto& c = results.capacity;
  for (int j = 0; j < nodes; ++j) {
    const Item what{"the capacity results"};
    w.field(what, c.effective_vertical_stress[j]);
    w.field(what, c.unit_shaft_resistance[j]);
    w.field(what, c.tz_unit_shaft_resistance[j]);
    w.field(what, c.total_shaft_resistance[j]);
    w.field(what, c.end_bearing_resistance[j]);
    w.field(what, c.pile_weight[j]);
  }
  auto& s = results.summary;
  const Item summary{"the results summary"};
  w.field(summary, s.shaft_capacity);
  w.field(summary, s.end_bearing_capacity);
  w.field(summary, s.toe_unit_end_bearing);
  w.field(summary, s.design_load_settlement);
  w.field(summary, s.pile_weight_total);
  auto& h = results.head_curve;
  const int points = w.count(Item{"a head-curve point count"}, h.point_count,
                             walk::Limits{0, model::kHeadCurveCapacity});
  for (int k = 0; k < points; ++k) {
    w.field(Item{"the head curve"}, h.settlement[k]);
    w.field(Item{"the head curve"}, h.load[k]);
  }
  for (auto& level : results.load_distribution.axial_force)
    for (int j = 0; j < nodes; ++j) w.field(Item{"the load distribution"}, level[j]);
  auto& tz = results.tz_tables;
  for (int j = 0; j < nodes; ++j)
    for (int k = 0; k < model::kCurvePoints; ++k) {
      w.field(Item{"the T-Z tables"}, tz.displacement[j][k]);
      w.field(Item{"the T-Z tables"}, tz.unit_resistance[j][k]);
    }
  auto& qw = results.qw_table;
  for (int k = 0; k < model::kCurvePoints; ++k) {
    w.field(Item{"the Q-W table"}, qw.displacement[k]);
    w.field(Item{"the Q-W table"}, qw.unit_end_bearing[k]);
  }
}

// What the input part of a file holds, read over a copy of the model so that the fields the file
// does not hold keep their values.
struct StoredInput {
  model::Project project;
  std::int32_t results_state = 0;
};

// Counts the file must respect, checked by the writer before it writes and by the reader as it reads.
FileStatus check_counts(const model::Project& project, std::int32_t results_state,
                        const model::Results& results);

void write_input(ByteWriter& w, const model::Project& project, std::int32_t results_state);
void write_results(ByteWriter& w, std::int32_t element_count, const model::Results& results);

// The size of the file the project and results give (no count checked; the caller has).
std::size_t file_size(const model::Project& project, std::int32_t results_state,
                      const model::Results& results);

// Reads the input part, up to and including the stored ResultsState, into stored. The section
// values of type 6 go to the section dimensions 2 to 4, and the first two of them also to the
// perimeter and gross area of PileData; the pile width is set to the stored first dimension.
FileStatus read_input(ByteReader& r, StoredInput& stored);

// Checks that a whole results block for nodes 1..element_count+1 follows, with its head-curve point
// count within 0..500, without storing anything in results; r is left where it was.
FileStatus check_results(ByteReader r, std::int32_t element_count, const model::Results& results);

// Reads the results block for nodes 1..element_count+1 into results.
FileStatus read_results(ByteReader& r, std::int32_t element_count, model::Results& results);

}  // namespace borvane::projectfile::layout
