#pragma once
// Reads a Response's declared field tables back as plain rows, with what the
// reply under test put into each field, so tests can compare a call's
// declaration and its effect against the contract table.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "api/reply.h"

enum class DeclaredKind { Single, Array, Scalar };

struct DeclaredField {
  std::string key;
  std::string field;
  DeclaredKind kind = DeclaredKind::Scalar;
  bool set = false;        // single: model present; array: array present
  size_t count = 0;        // array: length
  size_t filled = 0;       // array: non-null elements
  std::string shape;       // array: one letter per position, "x" a model, "-" empty
  std::string value;       // scalar: the value as text
};

namespace detail_fields {
inline std::string ScalarText(int32_t v) { return std::to_string(v); }
inline std::string ScalarText(const std::string& v) { return v; }

inline DeclaredField Row(std::string_view key, std::string_view field, DeclaredKind kind) {
  DeclaredField row;
  row.key = key;
  row.field = field;
  row.kind = kind;
  return row;
}

template <class R, class M>
DeclaredField Describe(const R& r, const API::SingleModelEntry<R, M>& s) {
  DeclaredField row = Row(s.key, s.field, DeclaredKind::Single);
  row.set = r.*s.member != nullptr;
  return row;
}
template <class R, class M>
DeclaredField Describe(const R& r, const API::ModelArrayEntry<R, M>& s) {
  DeclaredField row = Row(s.key, s.field, DeclaredKind::Array);
  row.set = r.*s.member != nullptr;
  if (row.set) {
    row.count = (r.*s.member)->size();
    for (const auto& m : *(r.*s.member)) {
      row.filled += m != nullptr;
      row.shape += m ? "x" : "-";
    }
  }
  return row;
}
template <class R, class T>
DeclaredField Describe(const R& r, const API::ScalarFieldEntry<R, T>& s) {
  DeclaredField row = Row(s.key, s.field, DeclaredKind::Scalar);
  row.set = true;
  row.value = ScalarText(r.*s.member);
  return row;
}
}  // namespace detail_fields

// The model fields in Init order, then the scalars.
template <class R>
std::vector<DeclaredField> DeclaredFields(const R& reply) {
  std::vector<DeclaredField> rows;
  std::apply([&](const auto&... s) { (rows.push_back(detail_fields::Describe(reply, s)), ...); }, R::Fields());
  std::apply([&](const auto&... s) { (rows.push_back(detail_fields::Describe(reply, s)), ...); }, R::Scalars());
  return rows;
}

inline const DeclaredField* FindDeclared(const std::vector<DeclaredField>& rows, const std::string& key) {
  for (const auto& row : rows)
    if (row.key == key) return &row;
  return nullptr;
}
