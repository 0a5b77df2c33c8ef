#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Explicit little-endian encoding of the binary project file: 32-bit integers, IEEE 754 doubles by
// their bit pattern (so -0.0 and NaN payloads survive), and fixed-width blank-padded texts.
namespace borvane::projectfile {

class ByteWriter {
 public:
  void int32(std::int32_t v);
  void real(double v);
  // value cut to width bytes, or padded on the right with blanks to width bytes.
  void text(std::string_view value, std::size_t width);
  // The bytes of s as they stand (section markers).
  void literal(std::string_view s) { out_.append(s); }

  const std::string& bytes() const { return out_; }
  std::string take() { return std::move(out_); }
  void reserve(std::size_t n) { out_.reserve(n); }

 private:
  std::string out_;
};

// Reads values from a byte buffer; every read is bounds-checked and returns false, reading nothing,
// when the buffer ends before the value does.
class ByteReader {
 public:
  explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  bool int32(std::int32_t& v);
  bool real(double& v);
  // A text of width bytes with its trailing blanks removed.
  bool text(std::size_t width, std::string& v);
  bool skip(std::size_t n);

  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t pos_ = 0;
};

// value without its trailing blanks (code 32 only).
std::string_view trim_trailing_blanks(std::string_view value);

}  // namespace borvane::projectfile
