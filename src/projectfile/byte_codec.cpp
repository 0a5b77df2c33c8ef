/*
 * Encodes the project file's integers, doubles and fixed-width texts as little-endian bytes in
 * ByteWriter's string. ByteReader decodes them back by moving a position through a byte span. Each
 * read checks the bytes left before it moves the position, so a short buffer fails without
 * consuming anything.
 */
#include "projectfile/byte_codec.h"

#include <bit>
#include <cstring>

namespace borvane::projectfile {

void ByteWriter::int32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  char b[4];
  // Bytes go out lowest first whatever the machine's order: -2 is written FE FF FF FF.
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
  out_.append(b, 4);
}

void ByteWriter::real(double v) {
  const auto u = std::bit_cast<std::uint64_t>(v);
  char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
  out_.append(b, 8);
}

void ByteWriter::text(std::string_view value, std::size_t width) {
  if (value.size() >= width) {
    out_.append(value.substr(0, width));
  } else {
    out_.append(value);
    // For width 5, "ab" is written as "ab" followed by three blanks.
    out_.append(width - value.size(), ' ');
  }
}

namespace {

// An unsigned integer from its little-endian bytes, whatever the byte order of the machine.
template <typename U>
U load_little_endian(const unsigned char* p) {
  U u = 0;
  // On a little-endian machine the bytes are already in order and are copied whole.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&u, p, sizeof u);
  } else {
    for (std::size_t i = 0; i < sizeof u; ++i) u |= static_cast<U>(p[i]) << (8 * i);
  }
  return u;
}

}  // namespace

bool ByteReader::int32(std::int32_t& v) {
  if (remaining() < 4) return false;
  v = static_cast<std::int32_t>(load_little_endian<std::uint32_t>(bytes_.data() + pos_));
  pos_ += 4;
  return true;
}

bool ByteReader::real(double& v) {
  if (remaining() < 8) return false;
  v = std::bit_cast<double>(load_little_endian<std::uint64_t>(bytes_.data() + pos_));
  pos_ += 8;
  return true;
}

bool ByteReader::text(std::size_t width, std::string& v) {
  if (remaining() < width) return false;
  const std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + pos_), width);
  pos_ += width;
  // v gets its own copy of the trimmed bytes.
  v.assign(trim_trailing_blanks(raw));
  return true;
}

bool ByteReader::skip(std::size_t n) {
  if (remaining() < n) return false;
  pos_ += n;
  return true;
}

std::string_view trim_trailing_blanks(std::string_view value) {
  // Layer names are mostly padding: skip the blanks eight at a time.
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
  const char* p = value.data();
  std::size_t n = value.size();
  while (n >= 8) {
    std::uint64_t w = 0;
    // memcpy reads the word whatever its alignment, and since all eight bytes are blanks, byte
    // order does not matter. Example: "Clay" followed by 16 blanks drops two words, then the byte
    // loop stops at the y.
    std::memcpy(&w, p + n - 8, 8);
    if (w != kEightBlanks) break;
    n -= 8;
  }
  while (n > 0 && p[n - 1] == ' ') --n;
  return value.substr(0, n);
}

}  // namespace borvane::projectfile
