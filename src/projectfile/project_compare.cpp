#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "model/codes.h"
#include "projectfile/byte_codec.h"
#include "projectfile/file_io.h"
#include "projectfile/project_file.h"
#include "projectfile/project_file_layout.h"

namespace borvane::projectfile {

namespace {

namespace Check = model::ProjectFileCheck;

// A text as a save writes it (cut to its width), trailing blanks not counting, against the stored
// text (already without its trailing blanks).
bool text_differs(const std::string& stored, const std::string& memory, std::size_t width) {
  const std::string_view saved = std::string_view(memory).substr(0, width);
  return trim_trailing_blanks(saved) != std::string_view(stored);
}

// Non-finite values: two NaNs are equal, a NaN against a number differs, an infinity equals only
// the same infinity.
bool non_finite_differs(double stored, double memory) {
  if (std::isnan(stored) || std::isnan(memory)) return !(std::isnan(stored) && std::isnan(memory));
  return stored != memory;
}

// Reals differ when they differ by more than a millionth of the value in memory; a 0 in memory
// equals only a stored 0.
bool real_differs(double stored, double memory) {
  if (!std::isfinite(stored) || !std::isfinite(memory)) return non_finite_differs(stored, memory);
  if (memory == 0.0) return stored != 0.0;
  return std::fabs(stored - memory) / std::fabs(memory) > 1e-6;
}

// Layer parameters: the relative rule above 1e-5 (signed, so a negative value takes the absolute
// rule), otherwise an absolute tolerance of 1e-6.
bool parameter_differs(double stored, double memory) {
  if (!std::isfinite(stored) || !std::isfinite(memory)) return non_finite_differs(stored, memory);
  if (memory > 1e-5) return std::fabs(stored - memory) / std::fabs(memory) > 1e-6;
  return std::fabs(stored - memory) > 1e-6;
}

std::int32_t compare(const layout::StoredInput& stored, const model::Project& m) {
  using model::kNameWidth;
  using model::kTitleWidth;
  const auto& st = stored.project;

  if (text_differs(st.title.project_title, m.title.project_title, kTitleWidth))
    return Check::kProjectTitle;
  if (text_differs(st.title.job_number, m.title.job_number, kTitleWidth)) return Check::kJobNumber;
  if (text_differs(st.title.design_engineer, m.title.design_engineer, kTitleWidth))
    return Check::kDesignEngineer;
  if (text_differs(st.title.client, m.title.client, kTitleWidth)) return Check::kClient;
  // The date is read but not compared.
  if (text_differs(st.title.description, m.title.description, kTitleWidth))
    return Check::kDescription;

  const auto& so = st.options;
  const auto& mo = m.options;
  if (so.element_count != mo.element_count) return Check::kElementCount;
  if (real_differs(so.shaft_factor_compression, mo.shaft_factor_compression))
    return Check::kShaftFactorCompression;
  if (real_differs(so.base_factor_compression, mo.base_factor_compression))
    return Check::kBaseFactorCompression;
  if (real_differs(so.shaft_factor_tension, mo.shaft_factor_tension))
    return Check::kShaftFactorTension;
  if (so.socket_method != mo.socket_method) return Check::kSocketMethod;
  if (so.socket_method == model::SocketMethod::kFleming) {
    if (real_differs(so.fleming_ms, mo.fleming_ms)) return Check::kFlemingMs;
    if (real_differs(so.fleming_ke, mo.fleming_ke)) return Check::kFlemingKe;
  } else if (so.socket_method == model::SocketMethod::kKulhawyCarter) {
    if (real_differs(so.interface_cohesion, mo.interface_cohesion)) return Check::kInterfaceCohesion;
    if (real_differs(so.interface_friction, mo.interface_friction)) return Check::kInterfaceFriction;
    if (real_differs(so.interface_dilation, mo.interface_dilation)) return Check::kInterfaceDilation;
  }
  if (so.units != mo.units) return Check::kUnitSystem;

  const auto& sp = st.pile;
  const auto& mp = m.pile;
  if (sp.installation_type != mp.installation_type) return Check::kInstallationType;
  if (sp.section_type != mp.section_type) return Check::kSectionType;
  switch (sp.section_type) {
    case model::SectionType::kCircular:
    case model::SectionType::kOctagonal:
      if (real_differs(sp.section_dim[0], mp.section_dim[0])) return Check::kSectionDim1;
      break;
    case model::SectionType::kRectangular:
    case model::SectionType::kPipe:
      if (real_differs(sp.section_dim[0], mp.section_dim[0])) return Check::kSectionDim1;
      if (real_differs(sp.section_dim[1], mp.section_dim[1])) return Check::kSectionDim2;
      break;
    case model::SectionType::kH:
      if (real_differs(sp.section_dim[0], mp.section_dim[0])) return Check::kSectionDim1;
      if (real_differs(sp.section_dim[1], mp.section_dim[1])) return Check::kSectionDim2;
      if (real_differs(sp.section_dim[2], mp.section_dim[2])) return Check::kSectionDim3;
      if (real_differs(sp.section_dim[3], mp.section_dim[3])) return Check::kSectionDim4;
      break;
    case model::SectionType::kUserDefined:
      if (real_differs(sp.section_dim[0], mp.section_dim[0])) return Check::kSectionDim1;
      if (real_differs(sp.perimeter, mp.perimeter)) return Check::kPerimeter;
      if (real_differs(sp.gross_area, mp.gross_area)) return Check::kGrossArea;
      if (real_differs(stored.section_inertia, mp.inertia)) return Check::kInertia;
      break;
    default:
      break;
  }
  // The stored first dimension against the pile width the analyses use.
  if (model::SectionType::is_known(sp.section_type) && real_differs(sp.section_dim[0], mp.diameter))
    return Check::kDiameter;
  if (real_differs(sp.youngs_modulus, mp.youngs_modulus)) return Check::kYoungsModulus;
  if (real_differs(sp.inertia, mp.inertia)) return Check::kInertia;
  if (real_differs(sp.length, mp.length)) return Check::kPileLength;
  if (real_differs(sp.top_level, mp.top_level)) return Check::kTopLevel;

  const auto& sl = st.layers;
  const auto& ml = m.layers;
  if (sl.layer_count != ml.layer_count) return Check::kLayerCount;
  for (int i = 0; i < sl.layer_count; ++i) {
    if (text_differs(sl.name[i], ml.name[i], kNameWidth)) return Check::kLayerName;
    if (sl.water_state[i] != ml.water_state[i]) return Check::kWaterState;
    if (real_differs(sl.thickness[i], ml.thickness[i])) return Check::kThickness;
    if (sl.layer_type[i] != ml.layer_type[i]) return Check::kLayerType;
    if (sl.model_code[i] != ml.model_code[i]) return Check::kModelCode;
    if (sl.strength_input_type[i] != ml.strength_input_type[i]) return Check::kStrengthInputType;
    for (int k = 0; k < model::kLayerParams; ++k)
      if (parameter_differs(sl.params[i][k], ml.params[i][k])) return Check::kLayerParams;
    if (sl.tz_option[i] != ml.tz_option[i]) return Check::kTzOption;
    if (sl.qw_option[i] != ml.qw_option[i]) return Check::kQwOption;
    if (real_differs(sl.fs_max[i], ml.fs_max[i])) return Check::kFsMax;
    if (real_differs(sl.fb_max[i], ml.fb_max[i])) return Check::kFbMax;
  }

  if (real_differs(sp.head_load, mp.head_load)) return Check::kHeadLoad;
  if (sp.load_direction != mp.load_direction) return Check::kLoadDirection;

  for (int i = 0; i < sl.layer_count; ++i) {
    if (sl.colour[i] != ml.colour[i]) return Check::kColour;
    if (sl.default_stiffness[i] != ml.default_stiffness[i]) return Check::kDefaultStiffness;
    if (sl.default_strength[i] != ml.default_strength[i]) return Check::kDefaultStrength;
    if (sl.default_py_para[i] != ml.default_py_para[i]) return Check::kDefaultPyPara;
    if (sl.max_resistance_default[i] != ml.max_resistance_default[i])
      return Check::kMaxResistanceDefault;
  }
  // The selected T-Z nodes are read but never compared, and never copied into the model.
  return Check::kEqual;
}

}  // namespace

std::int32_t compare_with_project_bytes(std::span<const unsigned char> bytes,
                                        const model::Project& project) {
  ByteReader r(bytes);
  auto stored = std::make_unique<layout::StoredInput>();
  stored->project = project;
  if (!layout::read_input(r, *stored).ok) return Check::kUnreadable;
  return compare(*stored, project);
}

std::int32_t compare_with_project_file(const std::string& path, const model::Project& project) {
  std::string bytes;
  if (!read_file_bytes(path, max_project_file_size(), bytes).ok) return Check::kUnreadable;
  return compare_with_project_bytes(
      std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), project);
}

}  // namespace borvane::projectfile
