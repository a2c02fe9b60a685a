#pragma once
// Fills the scalar data fields of an object from a JSON object.
//
// A type declares its fields once, as a table of (JSON name, member):
//
//   struct Card { int32_t id = 0; std::string name; std::optional<float> damage;
//                 static JsonFields<Card> JsonFieldTable(); };
//   JsonFields<Card> Card::JsonFieldTable() {
//     static const JsonField<Card> fields[] = {
//         {"id", &Card::id}, {"name", &Card::name}, {"damage", &Card::damage}};
//     return fields;
//   }
//   Populate(card, node);  // throws JsonFieldError on a value it cannot convert
//
// Members of a base class may be listed too (`{"status", &Reply::status}` in a
// table of a derived reply). For each member of the JSON object, in document
// order, the field whose JSON name equals the member's name is set; if none
// does, the first whose name equals it without regard to ASCII case. Members
// without a field are ignored; fields without a member keep their value.
//
// Conversions (anything else throws JsonFieldError naming the member):
//   integers    from whole numbers within the field's range (5 and 5.0 alike);
//               not from null, strings, booleans or fractions
//   floats      from any number
//   booleans    from booleans, and from numbers (non-zero = true)
//   text        from strings, from numbers in their shortest round-trip form,
//               from booleans as "true"/"false"; null gives empty text
//   optionals   as their value type, and no value from null
// Nested models and arrays of models are not in the table; each model's Init
// builds them.
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/json.h"
#include "platform/json_fields.h"

// A JSON value that cannot be converted to its field's type (or a non-object
// handed to Populate). The message names the member.
class JsonFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace JsonConvert {
// Each reads `value` into `out` by the rules above or throws JsonFieldError
// mentioning `name`.
void ReadAny(const Json& value, std::string_view name, int32_t& out);
void ReadAny(const Json& value, std::string_view name, int64_t& out);
void ReadAny(const Json& value, std::string_view name, float& out);
void ReadAny(const Json& value, std::string_view name, double& out);
void ReadAny(const Json& value, std::string_view name, bool& out);
void ReadAny(const Json& value, std::string_view name, std::string& out);

// The same, with the usual case (the value already of the field's kind and
// in range) handled here and everything else, errors included, by ReadAny.
inline void Read(const Json& value, std::string_view name, int32_t& out) {
  int64_t whole = 0;
  if (value.GetInt64(whole) && whole >= INT32_MIN && whole <= INT32_MAX)
    out = static_cast<int32_t>(whole);
  else
    ReadAny(value, name, out);
}
inline void Read(const Json& value, std::string_view name, int64_t& out) {
  if (!value.GetInt64(out)) ReadAny(value, name, out);
}
inline void Read(const Json& value, std::string_view name, float& out) {
  double number = 0;
  if (value.GetDouble(number) && number >= -FLT_MAX && number <= FLT_MAX)
    out = static_cast<float>(number);
  else
    ReadAny(value, name, out);
}
inline void Read(const Json& value, std::string_view name, double& out) {
  if (!value.GetDouble(out)) ReadAny(value, name, out);
}
inline void Read(const Json& value, std::string_view name, bool& out) {
  if (!value.GetBool(out)) ReadAny(value, name, out);
}
inline void Read(const Json& value, std::string_view name, std::string& out) {
  std::string_view text;
  if (value.GetString(text))
    out.assign(text);
  else
    ReadAny(value, name, out);
}
// Optionals: no value from null, else as their value type.
template <class V>
void ReadOptional(const Json& value, std::string_view name, std::optional<V>& out) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  V read{};
  Read(value, name, read);
  out = read;
}
inline void Read(const Json& value, std::string_view name, std::optional<int32_t>& out) {
  ReadOptional(value, name, out);
}
inline void Read(const Json& value, std::string_view name, std::optional<float>& out) {
  ReadOptional(value, name, out);
}
inline void Read(const Json& value, std::string_view name, std::optional<double>& out) {
  ReadOptional(value, name, out);
}

[[noreturn]] void ThrowNotAnObject(const Json& value);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
}  // namespace JsonConvert

// One entry of a type's field table.
template <class T>
class JsonField {
 public:
  template <class V>
  using MemberOf = V T::*;
  using Member = std::variant<MemberOf<int32_t>, MemberOf<int64_t>, MemberOf<float>, MemberOf<double>,
                              MemberOf<bool>, MemberOf<std::string>, MemberOf<std::optional<int32_t>>,
                              MemberOf<std::optional<float>>, MemberOf<std::optional<double>>>;

  // A member of T or of one of its bases (the pointer converts to T's).
  template <class V, class B>
  constexpr JsonField(std::string_view jsonName, V B::*member) : name(jsonName), member_(MemberOf<V>(member)) {}

  void Assign(T& target, const Json& value) const {
    std::visit([&](auto member) { JsonConvert::Read(value, name, target.*member); }, member_);
  }

  std::string_view name;

 private:
  Member member_;
};

// Finds a table position by exact JSON name in one probe or two; built once
// per table by Populate.
class JsonFieldIndex {
 public:
  explicit JsonFieldIndex(std::vector<std::string_view> names);
  template <class T>
  explicit JsonFieldIndex(JsonFields<T> fields) : JsonFieldIndex(NamesOf(fields)) {}

  // The position of the field named exactly `key`, or -1.
  int Find(std::string_view key) const;
  // The first field named `key` without regard to ASCII case, or -1.
  int FindIgnoringCase(std::string_view key) const;
  // False when no field can be named `key`, exactly or without regard to
  // case (judged by its length and first letter): a quick way past members
  // that belong to no field.
  bool MayHold(std::string_view key) const;
  std::string_view Name(int position) const { return names_[static_cast<size_t>(position)]; }

 private:
  template <class T>
  static std::vector<std::string_view> NamesOf(JsonFields<T> fields) {
    std::vector<std::string_view> names;
    for (const JsonField<T>& field : fields) names.push_back(field.name);
    return names;
  }
  static size_t Hash(std::string_view key);

  std::vector<std::string_view> names_;
  std::vector<int> slots_;        // exact names: position + 1; 0 = empty
  std::vector<int> foldedSlots_;  // names without regard to case, likewise
  size_t mask_ = 0;
  uint64_t lengths_ = 0;  // bit n: some name is n long (modulo 64)
  uint64_t firsts_ = 0;   // bit c: some name starts with c, folded (modulo 64)
};

// Sets the fields of `target` from `count` members already copied out of an
// object (Json::CopyMembers), finding fields through `index`, which was built
// from `fields`.
template <class T>
void PopulateMembers(T& target, const JsonMember* members, size_t count, JsonFields<T> fields,
                     const JsonFieldIndex& index) {
  // Objects of one type tend to list their members in the same order, so the
  // fields that the i-th member matched the last two times it differed are
  // tried first (per thread, per type; objects of two shapes, as the steps of
  // a match script, then keep their guesses). A guess is always checked
  // against the name, and only exact matches are kept as guesses.
  constexpr size_t kGuesses = 64;
  static thread_local int16_t guesses[kGuesses][2] = {};  // position + 1; 0 = none
  for (size_t i = 0; i < count; ++i) {
    std::string_view key = members[i].key;
    int position = -1;
    int16_t* guess = i < kGuesses ? guesses[i] : nullptr;
    if (guess && guess[0] > 0 && JsonKeyEquals(index.Name(guess[0] - 1), key)) {
      position = guess[0] - 1;
    } else if (guess && guess[1] > 0 && JsonKeyEquals(index.Name(guess[1] - 1), key)) {
      position = guess[1] - 1;
      std::swap(guess[0], guess[1]);
    } else if (index.MayHold(key)) {
      position = index.Find(key);
      if (position < 0) position = index.FindIgnoringCase(key);
      if (guess && position >= 0 && JsonKeyEquals(index.Name(position), key)) {
        guess[1] = guess[0];
        guess[0] = static_cast<int16_t>(position + 1);
      }
    }
    if (position >= 0) fields[static_cast<size_t>(position)].Assign(target, members[i].value);
  }
}

// The index of T's own table, built on first use.
template <class T>
const JsonFieldIndex& JsonFieldIndexOf() {
  static const JsonFieldIndex index(T::JsonFieldTable());
  return index;
}

// Sets the fields of `target` from the members of `object` (see the top of
// this file), finding fields through `index`, which was built from `fields`.
template <class T>
void PopulateIndexed(T& target, const Json& object, JsonFields<T> fields, const JsonFieldIndex& index) {
  if (!object.IsObject()) JsonConvert::ThrowNotAnObject(object);
  for (const JsonMember& member : object.Members()) {
    int position = index.MayHold(member.key) ? index.Find(member.key) : -1;
    if (position < 0 && index.MayHold(member.key)) position = index.FindIgnoringCase(member.key);
    if (position >= 0) fields[static_cast<size_t>(position)].Assign(target, member.value);
  }
}

// Sets the fields of `target` from the members of `object` (see the top of
// this file). Throws JsonFieldError when `object` is not a JSON object or a
// member cannot be converted; fields set before the failure keep their values.
template <class T>
void PopulateFields(T& target, const Json& object, JsonFields<T> fields) {
  if (!object.IsObject()) JsonConvert::ThrowNotAnObject(object);
  const size_t count = fields.size();
  // Members usually come in table order, so each search starts after the
  // field matched last.
  size_t cursor = 0;
  for (const JsonMember& member : object.Members()) {
    const JsonField<T>* match = nullptr;
    for (size_t step = 0; step < count && !match; ++step) {
      const JsonField<T>& field = fields[(cursor + step) % count];
      if (field.name == member.key) {
        match = &field;
        cursor = (cursor + step + 1) % count;
      }
    }
    for (size_t i = 0; i < count && !match; ++i)
      if (JsonConvert::EqualsIgnoringAsciiCase(fields[i].name, member.key)) match = &fields[i];
    if (match) match->Assign(target, member.value);
  }
}

// Uses the type's own table, T::JsonFieldTable(), and an index of it built on
// first use.
template <class T>
void Populate(T& target, const Json& object) {
  PopulateIndexed<T>(target, object, T::JsonFieldTable(), JsonFieldIndexOf<T>());
}
