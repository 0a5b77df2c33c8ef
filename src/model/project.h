#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/limits.h"

// The input records of one project. Every record is zero when constructed (integers 0, reals 0.0,
// texts empty), as at program start. Arrays are 0-based: layer i, node j and point k of the
// engineering texts are index i-1, j-1 and k-1. Only the first layer_count layers and the first
// element_count + 1 nodes are meaningful; the remaining slots keep whatever they last held.
//
// Texts are single-byte Latin-1, as the project files hold them, unpadded in memory; set_text cuts
// them to their file width on store, so the model always equals what a save writes. Paths are UTF-8.
// Every record compares field by field with ==.
namespace borvane::model {

template <typename T>
using LayerArray = std::array<T, kMaxLayers>;
template <typename T>
using NodeArray = std::array<T, kMaxNodes>;

struct ProjectTitle {
  std::string project_title;    // 64
  std::string job_number;       // 64
  std::string date;             // 64, "dd/mm/yyyy" for a new project
  std::string design_engineer;  // 64
  std::string description;      // 64
  std::string client;           // 64

  friend bool operator==(const ProjectTitle&, const ProjectTitle&) = default;
};

// Names of the current project's files; none is saved. An empty file_path means that no project is
// current.
struct ProjectFileNames {
  std::string file_path;       // full path of the project file
  std::string file_name;       // the project file name as last set
  std::string directory;       // the current directory as read after the Save As dialog
  std::string data_file_path;  // path of the text twin

  friend bool operator==(const ProjectFileNames&, const ProjectFileNames&) = default;
};

struct AnalysisOptions {
  std::int32_t element_count = 0;  // N: N + 1 nodes, node j at depth (j-1) L / N
  std::int32_t units = 0;          // UnitSystem
  std::int32_t socket_method = 0;  // SocketMethod
  std::int32_t rock_mass_default = 0;  // 1: interface strengths from the layer strengths; not in the BVN
  double shaft_factor_compression = 0.0;
  double base_factor_compression = 0.0;
  double shaft_factor_tension = 0.0;
  double fleming_ms = 0.0;          // Fleming shaft flexibility factor Ms
  double fleming_ke = 0.0;          // Fleming effective-length ratio Ke
  double interface_cohesion = 0.0;  // kPa
  double interface_friction = 0.0;  // degrees
  double interface_dilation = 0.0;  // degrees
  std::int32_t toe_plugged = 0;     // ToePlugCondition; not saved
  double inner_wall_factor = 0.0;   // factor on the inner-wall shaft resistance of an open pipe; not saved
  // Lateral load stepping (lateral finite-element routines only).
  double convergence_tolerance = 0.0;
  std::int32_t max_iterations_per_step = 0;
  double max_head_displacement = 0.0;  // m
  double initial_load_step = 0.0;      // load-factor increment of the first step

  friend bool operator==(const AnalysisOptions&, const AnalysisOptions&) = default;
};

struct PileData {
  std::int32_t installation_type = 0;  // PileInstallationType
  std::int32_t section_type = 0;       // SectionType
  // m; meaning by section type. A user-defined section (6) holds its width, perimeter (m), gross
  // area (m2) and second moment of area (m4, the value stored with the section values).
  std::array<double, kSectionDims> section_dim{};
  double diameter = 0.0;        // m, pile width used by the analyses; equals section_dim[0]
  double length = 0.0;          // m
  double top_level = 0.0;       // m
  double youngs_modulus = 0.0;  // kPa
  double perimeter = 0.0;       // m
  double gross_area = 0.0;      // m2
  double net_area = 0.0;        // m2
  double inertia = 0.0;         // m4
  double head_load = 0.0;       // kN, design axial load at the head
  std::int32_t load_direction = 0;  // LoadDirection
  double batter_angle = 0.0;    // degrees; never written, not saved
  double surface_angle = 0.0;   // degrees; never written, not saved

  friend bool operator==(const PileData&, const PileData&) = default;
};

struct LayerTable {
  std::int32_t layer_count = 0;  // LayerNo, 0..50
  LayerArray<std::string> name{};  // 256
  LayerArray<double> thickness{};  // m
  LayerArray<std::int32_t> colour{};  // packed RGB r + 256 g + 65536 b
  LayerArray<std::int32_t> layer_type{};
  LayerArray<std::int32_t> water_state{};
  LayerArray<std::int32_t> strength_input_type{};
  LayerArray<std::int32_t> model_code{};
  // Slot 1 (index 0) total unit weight kN/m3; slot 2 strength (rock: UCS, MPa); slots 3-7 the model's
  // parameters (general rock: Alpha, Beta, Ncr, Er-m kPa, Mu-m); slot 8 strength increment per m.
  LayerArray<std::array<double, kLayerParams>> params{};
  LayerArray<double> fs_max{};  // kPa
  LayerArray<double> fb_max{};  // kPa
  LayerArray<std::int32_t> tz_option{};
  LayerArray<std::int32_t> qw_option{};
  LayerArray<std::int32_t> max_resistance_default{};
  LayerArray<std::int32_t> default_py_para{};
  LayerArray<std::int32_t> default_strength{};
  LayerArray<std::int32_t> default_stiffness{};
  LayerArray<double> p_multiplier{};  // not saved

  friend bool operator==(const LayerTable&, const LayerTable&) = default;
};

struct SelectedTzNodes {
  std::int32_t node_count = 0;
  NodeArray<std::int32_t> nodes{};  // node numbers (1-based), ascending

  friend bool operator==(const SelectedTzNodes&, const SelectedTzNodes&) = default;
};

// Lateral inputs of the input-tree pages; read by no routine of the axial analysis, not saved.
struct LateralInput {
  std::int32_t static_load = 0;  // 1 static, 0 cyclic
  std::int32_t cycle_count = 0;
  std::int32_t no_distributed_loads = 0;
  std::int32_t distributed_load_rows = 0;
  NodeArray<std::int32_t> distributed_load_node{};
  NodeArray<double> distributed_shear{};
  NodeArray<double> distributed_moment{};
  NodeArray<double> distributed_displacement{};
  NodeArray<double> distributed_depth{};  // m
  std::int32_t no_group_effects = 0;
  std::int32_t head_connection = 0;  // PileHeadConnection
  double rotational_spring = 0.0;    // kN.m/rad
  std::int32_t stiffness_nonlinear = 0;
  std::int32_t segment_count = 0;  // at most 10
  std::array<double, kStiffnessSegments> segment_ei{};
  std::array<double, kStiffnessSegments> segment_length{};  // m
  // Loads at the nodes; entry 0 is the pile head: [horizontal force kN, bending moment kN.m].
  NodeArray<std::array<double, 2>> nodal_lateral_load{};
  NodeArray<double> nodal_axial_force{};  // kN
  double second_head_load = 0.0;
  double third_head_load = 0.0;

  double head_horizontal_force() const { return nodal_lateral_load[0][0]; }
  double head_moment() const { return nodal_lateral_load[0][1]; }
  double head_vertical_force() const { return nodal_axial_force[0]; }
  void set_head_horizontal_force(double v) { nodal_lateral_load[0][0] = v; }
  void set_head_moment(double v) { nodal_lateral_load[0][1] = v; }
  void set_head_vertical_force(double v) { nodal_axial_force[0] = v; }

  friend bool operator==(const LateralInput&, const LateralInput&) = default;
};

// The whole input model of one project.
struct Project {
  ProjectTitle title;
  AnalysisOptions options;
  PileData pile;
  LayerTable layers;
  SelectedTzNodes selected_tz_nodes;
  LateralInput lateral;

  friend bool operator==(const Project&, const Project&) = default;
};

// Stores value into field, cut to width bytes (the file width of that text).
void set_text(std::string& field, const std::string& value, std::size_t width);

}  // namespace borvane::model
