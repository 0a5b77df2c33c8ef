/*
 * Copies value into field, keeping only its first width characters when longer.
 */
#include "model/project.h"

namespace borvane::model {

void set_text(std::string& field, const std::string& value, std::size_t width) {
  field = value.size() > width ? value.substr(0, width) : value;
}

}  // namespace borvane::model
