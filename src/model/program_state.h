#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/codes.h"
#include "model/event_message.h"
#include "model/limits.h"
#include "model/project.h"

// Program state shared by the GUI subsystems; lives as long as the program, never saved.
namespace borvane::model {

// Kit bitmap handles of the picture fields; -1 means none.
struct PlotBitmaps {
  std::int32_t profile_bitmap = -1;
  std::int32_t capacity_plot_bitmap = -1;
  std::int32_t tz_plot_bitmap = -1;
  std::int32_t toe_plot_bitmap = -1;
  std::int32_t settlement_plot_bitmap = -1;
  std::int32_t pile_length_sketch_bitmap = -1;
};

struct RecentFiles {
  std::int32_t file_count = 0;  // how many of the four stored values exist
  std::array<std::string, kRecentFiles> paths{};  // most recent first
};

// Switches of the profile picture, 1 show, 0 hide. Their logged captions ("SoilLayerInfo = " ...)
// are the CamelCase names in the comments.
struct DisplayFlags {
  std::int32_t loading_info = 0;         // LoadingInfo
  std::int32_t pile_toe_info = 0;        // PileToeInfo
  std::int32_t uls_fs_info = 0;          // ULSFsInfo
  std::int32_t uls_fb_info = 0;          // ULSFbInfo
  std::int32_t uls_total_info = 0;       // ULSTotalInfo
  std::int32_t soil_strength_info = 0;   // SoilStrengthInfo
  std::int32_t material_mode_info = 0;   // MaterialModeInfo
  std::int32_t soil_layer_info = 0;      // SoilLayerInfo
  std::int32_t water_table_info = 0;     // WaterTableInfo
  std::int32_t pile_length_info = 0;     // PileLengthInfo
  std::int32_t level_info = 0;           // LevelInfo
  std::int32_t pile_section_info = 0;    // PileSectionInfo
  std::int32_t layer_thick_info = 0;     // LayerThickInfo

  void set_all(std::int32_t v) {
    loading_info = pile_toe_info = uls_fs_info = uls_fb_info = uls_total_info = v;
    soil_strength_info = material_mode_info = soil_layer_info = water_table_info = v;
    pile_length_info = level_info = pile_section_info = layer_thick_info = v;
  }
};

struct RunMessageLines {
  std::int32_t count = 0;
  std::array<std::string, kRunMessageLines> lines{};
};

// The layer (1-based) and the model code the soil-layer dialog's method panel was last laid out for;
// {0, 0} before any layout and after the dialog was loaded afresh.
struct MethodPanelShown {
  std::int32_t layer = 0;
  std::int32_t code = 0;
  friend bool operator==(const MethodPanelShown&, const MethodPanelShown&) = default;
};

struct ProgramState {
  std::int32_t dialog_state = 0;          // DialogState
  std::int32_t current_layer = 0;         // 1..layer_count
  // The strength kind (StrengthInputType) the "Basic" page of the soil-layer dialog is laid out for;
  // 0 for a page without strength fields.
  std::int32_t layer_page_kind = 0;
  PlotBitmaps plot_bitmaps;
  std::int32_t results_state = 0;         // -1 new project or run in progress, 0 none kept, 1 valid
  std::int32_t result_commands_enabled = 0;
  EventMessage event_message;
  RunMessageLines run_message_lines;
  ProjectFileNames file_names;
  RecentFiles recent_files;
  DisplayFlags display_flags;
  MethodPanelShown method_panel;
};

// Start-up values of the program state: DialogState 10, CurrentLayer 1, no bitmaps, blank recent
// paths and message lines, ResultsState 0, every display flag on.
void init_program_state(ProgramState& state);

}  // namespace borvane::model
