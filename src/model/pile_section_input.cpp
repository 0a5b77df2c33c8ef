#include "model/pile_section_input.h"

#include <string_view>

#include "model/codes.h"
#include "model/section_geometry.h"

namespace borvane::model {

namespace {

constexpr double kMetresPerInch = 0.0254;

// Captions of fields 1061, 1063, 1064, 1067 by section type 1..6 in SI units; nullptr = hidden. The
// English captions replace "(m)" by "(in)" and "(m^2)" by "(in^2)". The typo in "Thcikness" is the
// program's own caption.
constexpr std::array<std::array<const char*, kSectionFields>, 6> kCaptions = {{
    {"Diameter, D (m)", nullptr, nullptr, nullptr},
    {"Width, B (m)", "Height, H (m)", nullptr, nullptr},
    {"Diameter, D (m)", nullptr, nullptr, nullptr},
    {"Width, B (m)", "Height, H (m)", "Web Thickness, t (m)", "Flange Thcikness, T (m)"},
    {"Outside Diameter, D1 (m)", "Inside Diameter, D2 (m)", nullptr, nullptr},
    {"Pile Perimeter, Ls (m)", "Toe Area, Ab (m^2)", nullptr, nullptr},
}};

// Default dimensions in metres by section type 1..5 (6 is derived from d1).
constexpr std::array<SectionDims, 5> kDefaultDims = {{
    {0.6, 0.0, 0.0, 0.0},
    {0.5, 0.6, 0.0, 0.0},
    {0.6, 0.0, 0.0, 0.0},
    {0.5, 0.6, 0.05, 0.05},
    {0.6, 0.52, 0.0, 0.0},
}};

// Field read into d1..d4 by section type 1..6 (-1: stored as 0).
constexpr std::array<std::array<int, kSectionDims>, 6> kReadFields = {{
    {0, -1, -1, -1},
    {0, 1, -1, -1},
    {0, -1, -1, -1},
    {0, 1, 2, 3},
    {0, 1, -1, -1},
    {0, 1, -1, -1},
}};

std::size_t type_index(std::int32_t section_type) {
  return SectionType::is_known(section_type) ? static_cast<std::size_t>(section_type - 1) : 0;
}

std::string english(std::string caption) {
  for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"(m^2)", "(in^2)"}, {"(m)", "(in)"}}) {
    const auto at = caption.find(from);
    if (at != std::string::npos) caption.replace(at, from.size(), to);
  }
  return caption;
}

}  // namespace

std::array<SectionFieldLayout, kSectionFields> section_field_layout(std::int32_t section_type,
                                                                    std::int32_t units) {
  std::array<SectionFieldLayout, kSectionFields> out{};
  const auto& captions = kCaptions[type_index(section_type)];
  for (int i = 0; i < kSectionFields; ++i) {
    const char* c = captions[static_cast<std::size_t>(i)];
    if (!c) continue;
    out[static_cast<std::size_t>(i)] = {true, UnitSystem::is_si(units) ? std::string(c) : english(c)};
  }
  return out;
}

PileFieldCaptions pile_field_captions(std::int32_t units) {
  if (UnitSystem::is_si(units))
    return {"Pile Length, L (m)", "Pile Top Level (m)", "Young's Modulus, E (kPa)", "Axial Force, (kN)"};
  return {"Pile Length, L (ft)", "Pile Top Level (ft)", "Young's Modulus, E (lbs/in^2)", "Axial Force, (tons)"};
}

SectionDims default_section_dims(std::int32_t section_type, std::int32_t units) {
  SectionDims d{};
  if (section_type == SectionType::kUserDefined) {
    d = kDefaultDims[0];
  } else {
    d = kDefaultDims[type_index(section_type)];
  }
  if (!UnitSystem::is_si(units)) {
    for (double& v : d) v /= kMetresPerInch;
  }
  if (section_type == SectionType::kUserDefined) {
    // The circle of diameter d1: its perimeter and its area.
    SectionProperties circle{};
    if (compute_section_properties(SectionType::kCircular, {d[0], 0.0, 0.0, 0.0}, circle)) {
      d[1] = circle.perimeter;
      d[2] = circle.gross_area;
    }
  }
  return d;
}

std::array<int, kSectionDims> section_read_fields(std::int32_t section_type) {
  return kReadFields[type_index(section_type)];
}

SectionDims read_back_section_dims(std::int32_t section_type, const SectionDims& field_values) {
  SectionDims d{};
  const auto fields = section_read_fields(section_type);
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (fields[i] >= 0) d[i] = field_values[static_cast<std::size_t>(fields[i])];
  }
  // A pipe wall needs an inside diameter below the outside one; otherwise a 5 % wall is assumed.
  if (section_type == SectionType::kPipe && d[1] >= d[0]) d[1] = 0.95 * d[0];
  return d;
}

}  // namespace borvane::model
