#pragma once
// Reads a fuzzer's bytes as the choices of a structured input: whole numbers in a range
// and texts of a length of their own. Past the end every read gives its smallest value,
// so any input, even an empty one, is a complete run.
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Remaining() const { return size_ - pos_; }

  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // A whole number from `lo` to `hi`, from as few bytes as the range needs.
  template <typename T>
  T In(T lo, T hi) {
    uint64_t range = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    uint64_t value = 0;
    for (uint64_t span = range; span > 0 && Remaining() > 0; span >>= 8) value = (value << 8) | Byte();
    if (range != UINT64_MAX) value %= range + 1;
    return static_cast<T>(static_cast<uint64_t>(lo) + value);
  }

  // Bytes of a length chosen by the input, at most `max`.
  std::string Text(size_t max) {
    size_t length = In<size_t>(0, max);
    if (length > Remaining()) length = Remaining();
    std::string text(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};
