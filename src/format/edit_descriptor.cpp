/*
 * Parses a parenthesised list of edit descriptors into one flat vector, expanding repeat counts,
 * and turns a single descriptor back into its text form. Each list item goes through
 * detail::parse_single, so an item obeys the same rules as a lone descriptor, and one bad item
 * fails the whole list.
 */
#include "format/edit_descriptor.h"

namespace borvane::format {

std::optional<std::vector<EditDescriptor>> parse_format_list(std::string_view text) {
  std::string_view s = detail::trim_blanks(text);
  // Unlike parse_edit_descriptor, a list must have its parentheses; blanks just inside them are
  // trimmed with each item.
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') return std::nullopt;
  s = s.substr(1, s.size() - 2);
  std::vector<EditDescriptor> out;
  while (true) {
    std::size_t comma = s.find(',');
    std::string_view item = detail::trim_blanks(s.substr(0, comma));
    std::size_t pos = 0;
    int repeat = 1;
    // A leading number is a repeat count: "8ES24.14" reads 8, leaves "ES24.14", and inserts eight
    // copies of it.
    if (!item.empty() && detail::is_digit(item[0])) {
      auto r = detail::read_number(item, pos, 1000);
      if (!r || *r < 1) return std::nullopt;
      repeat = *r;
      item.remove_prefix(pos);
      if (!item.empty() && item[0] == 'T') return std::nullopt;  // a repeated tab means nothing
    }
    auto d = detail::parse_single(item);
    if (!d) return std::nullopt;
    out.insert(out.end(), static_cast<std::size_t>(repeat), *d);
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  return out;
}

std::string to_string(const EditDescriptor& d) {
  std::string s = "(";
  switch (d.kind) {
    case DescriptorKind::integer: s += "I" + std::to_string(d.width); break;
    case DescriptorKind::fixed: s += "F" + std::to_string(d.width) + "." + std::to_string(d.decimals); break;
    case DescriptorKind::scientific:
      s += "ES" + std::to_string(d.width) + "." + std::to_string(d.decimals);
      break;
    case DescriptorKind::double_exp:
      s += "D" + std::to_string(d.width) + "." + std::to_string(d.decimals);
      break;
    case DescriptorKind::general:
      s += "G" + std::to_string(d.width) + "." + std::to_string(d.decimals) + "E" +
           std::to_string(d.exponent_digits);
      break;
    // A bare A (width 0) is written without digits, so the text parses back to the same
    // descriptor.
    case DescriptorKind::text: s += d.width > 0 ? "A" + std::to_string(d.width) : std::string("A"); break;
    case DescriptorKind::tab: s += "T" + std::to_string(d.width); break;
  }
  return s + ")";
}

}  // namespace borvane::format
