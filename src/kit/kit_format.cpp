/*
 * Turns numbers into text by a kit edit descriptor. Each call parses the descriptor afresh and
 * yields nullopt for a text or tab descriptor. Integer descriptors go to integer conversion and
 * all other kinds to double conversion.
 */
#include "kit/kit_format.h"

#include "format/edit_descriptor.h"
#include "format/field_output.h"

namespace borvane::kit::detail {

namespace {
bool numeric(const format::EditDescriptor& d) {
  using K = format::DescriptorKind;
  return d.kind != K::text && d.kind != K::tab;
}
}  // namespace

bool descriptor_valid(std::string_view descriptor) {
  const auto d = format::parse_edit_descriptor(descriptor);
  return d && numeric(*d);
}

std::optional<std::string> kit_convert(double value, std::string_view descriptor) {
  const auto d = format::parse_edit_descriptor(descriptor);
  if (!d || !numeric(*d)) return std::nullopt;
  if (d->kind == format::DescriptorKind::integer) {
    // The negated test also sends NaN to the overflow text. Bounding at 9.2e18, below the int64
    // maximum, keeps the cast defined.
    if (!(value >= -9.2e18 && value <= 9.2e18)) return std::string(format::kKitOverflowText);
    return format::integer_to_string(static_cast<std::int64_t>(value), *d);
  }
  return format::double_to_string(value, *d);
}

std::optional<std::string> kit_convert_integer(int value, std::string_view descriptor) {
  const auto d = format::parse_edit_descriptor(descriptor);
  if (!d || !numeric(*d)) return std::nullopt;
  // An int under a non-integer descriptor is converted as a double.
  if (d->kind != format::DescriptorKind::integer) return format::double_to_string(value, *d);
  return format::integer_to_string(value, *d);
}

}  // namespace borvane::kit::detail
