#pragma once
// FrameHash: a 64-bit FNV-1a hash of the values a frame is drawn from. Values
// are folded in one by one (never as raw structs, whose padding is undefined),
// and each text with its length, so that ("ab", "c") and ("a", "bc") differ.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/color.h"
#include "platform/rect.h"

struct FrameHash {
  uint64_t value = 14695981039346656037ull;

  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  void One(T v) {
    Bytes(&v, sizeof v);
  }
  void One(std::string_view text) {
    One(text.size());
    Bytes(text.data(), text.size());
  }
  void One(const Rect& r) {
    One(r.x);
    One(r.y);
    One(r.w);
    One(r.h);
  }
  void One(Color c) {
    One(c.r);
    One(c.g);
    One(c.b);
    One(c.a);
  }
  template <typename... T>
  void Mix(const T&... values) {
    (One(values), ...);
  }
};
