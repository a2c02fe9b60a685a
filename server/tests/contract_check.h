/*
 * Compares a parsed reply with the row of its call in the contract table and collects each
 * mismatch as a line of text with the path where it was found. Check runs two passes: the reply
 * members, where Member and Object call each other down through the nested models, and then the
 * "need" paths, which Need follows one segment at a time. Both passes add to the same error list,
 * and an empty list means the reply holds.
 */
#pragma once
// Checks a reply against the contract table: the call's reply members with their kinds,
// every object against the keys its model reads, and the call's nested "need" paths.
#include <simdjson.h>

#include <string>
#include <vector>

#include "contract/contract_table.h"

namespace ServerTest {

inline bool KindMatches(Contract::Kind kind, simdjson::dom::element e) {
  using T = simdjson::dom::element_type;
  switch (kind) {
    // simdjson reports UINT64 only for integers too large for a signed 64-bit value, so both types
    // count as whole numbers.
    case Contract::Kind::Int: return e.type() == T::INT64 || e.type() == T::UINT64;
    // A whole number passes too: 5 is as good as 5.0.
    case Contract::Kind::Float: return e.is_number();
    case Contract::Kind::Text: return e.type() == T::STRING;
    // Also takes numbers, so a flag sent as 0 or 1 passes.
    case Contract::Kind::Bool: return e.type() == T::BOOL || e.is_number();
    case Contract::Kind::Object: return e.type() == T::OBJECT;
    case Contract::Kind::Array: return e.type() == T::ARRAY;
  }
  return false;
}

class ContractChecker {
 public:
  explicit ContractChecker(const Contract::Table& table) : table_(table) {}

  std::vector<std::string> Check(const Contract::Call& call, simdjson::dom::element root) {
    // Lets one checker be used for several replies without carrying errors over.
    errors_.clear();
    for (const auto& r : call.reply) {
      simdjson::dom::element e;
      // A null counts as absent, here and in the nested keys.
      bool present = root[r.key].get(e) == simdjson::SUCCESS && !e.is_null();
      if (!present) {
        if (r.must) Error(r.key, "missing reply member");
        continue;
      }
      Member(r.key, r.kind, r.model, e);
    }
    for (const auto& need : call.needs) Need(root, need, "");
    return errors_;
  }

 private:
  void Error(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

  void Member(const std::string& where, Contract::Kind kind, const std::string& model, simdjson::dom::element e) {
    if (!KindMatches(kind, e)) return Error(where, "wrong kind");
    if (kind == Contract::Kind::Object) Object(where, model, e);
    if (kind == Contract::Kind::Array) {
      size_t i = 0;
      simdjson::dom::array items;
      if (e.get_array().get(items) != simdjson::SUCCESS) return Error(where, "not an array");
      for (auto item : items) {
        std::string at = where + "[" + std::to_string(i++) + "]";
        // A null item is passed over, but its index is already counted, so later paths still name
        // the right place.
        if (item.is_null()) continue;
        if (item.type() != simdjson::dom::element_type::OBJECT) {
          Error(at, "not an object");
          continue;
        }
        Object(at, model, item);
      }
    }
  }

  void Object(const std::string& where, const std::string& modelName, simdjson::dom::element e) {
    auto it = table_.models.find(modelName);
    if (it == table_.models.end()) return Error(where, "unknown model " + modelName);
    // Only keys the model lists are looked at; extra keys in the reply are no error.
    for (const auto& k : it->second.keys) {
      simdjson::dom::element v;
      bool present = e[k.key].get(v) == simdjson::SUCCESS && !v.is_null();
      if (!present) {
        if (k.must) Error(where + "." + k.key, "missing in " + modelName);
        continue;
      }
      Member(where + "." + k.key, k.kind, k.model, v);
    }
  }

  // Walks "a[].b.c?.d": every step must be there, except after a '?' that is absent.
  void Need(simdjson::dom::element e, const std::string& path, const std::string& done) {
    if (path.empty()) return;
    auto dot = path.find('.');
    std::string seg = path.substr(0, dot);
    std::string rest = dot == std::string::npos ? "" : path.substr(dot + 1);
    bool each = seg.size() > 2 && seg.ends_with("[]");
    // "[]" is taken off before "?", so an optional array is written "a?[]".
    if (each) seg.resize(seg.size() - 2);
    bool optional = seg.ends_with("?");
    if (optional) seg.pop_back();
    std::string where = done.empty() ? seg : done + "." + seg;
    simdjson::dom::element v;
    // With "b.c?.d", a missing c ends the walk quietly, but once c is there d is required.
    if (e[seg].get(v) != simdjson::SUCCESS || v.is_null()) {
      if (!optional) Error(where, "needed but missing");
      return;
    }
    if (each) {
      simdjson::dom::array items;
      if (v.get_array().get(items) != simdjson::SUCCESS) return Error(where, "not an array");
      size_t i = 0;
      // An empty array passes, since there is no item to lack the rest of the path.
      for (auto item : items) Need(item, rest, where + "[" + std::to_string(i++) + "]");
    } else {
      Need(v, rest, where);
    }
  }

  // Held by reference, so the table must outlive the checker.
  const Contract::Table& table_;
  std::vector<std::string> errors_;
};

}  // namespace ServerTest
