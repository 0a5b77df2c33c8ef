#include "projectfile/byte_codec.h"

#include <bit>

namespace borvane::projectfile {

void ByteWriter::int32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<char>((u >> (8 * i)) & 0xFFu));
}

void ByteWriter::real(double v) {
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) out_.push_back(static_cast<char>((u >> (8 * i)) & 0xFFu));
}

void ByteWriter::text(std::string_view value, std::size_t width) {
  if (value.size() >= width) {
    out_.append(value.substr(0, width));
  } else {
    out_.append(value);
    out_.append(width - value.size(), ' ');
  }
}

bool ByteReader::int32(std::int32_t& v) {
  if (remaining() < 4) return false;
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += 4;
  v = static_cast<std::int32_t>(u);
  return true;
}

bool ByteReader::real(double& v) {
  if (remaining() < 8) return false;
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += 8;
  v = std::bit_cast<double>(u);
  return true;
}

bool ByteReader::text(std::size_t width, std::string& v) {
  if (remaining() < width) return false;
  const std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + pos_), width);
  pos_ += width;
  v.assign(trim_trailing_blanks(raw));
  return true;
}

bool ByteReader::skip(std::size_t n) {
  if (remaining() < n) return false;
  pos_ += n;
  return true;
}

std::string_view trim_trailing_blanks(std::string_view value) {
  std::size_t n = value.size();
  while (n > 0 && value[n - 1] == ' ') --n;
  return value.substr(0, n);
}

}  // namespace borvane::projectfile
