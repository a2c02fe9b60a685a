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
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/json.h"
#include "platform/json_fields.h"

// A JSON value that cannot be converted to its field's type (or a non-object
// handed to Populate). The message names the member.
class JsonFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace JsonConvert {
// Each reads `value` into `out` or throws JsonFieldError mentioning `name`.
void Read(const Json& value, std::string_view name, int32_t& out);
void Read(const Json& value, std::string_view name, int64_t& out);
void Read(const Json& value, std::string_view name, float& out);
void Read(const Json& value, std::string_view name, double& out);
void Read(const Json& value, std::string_view name, bool& out);
void Read(const Json& value, std::string_view name, std::string& out);
void Read(const Json& value, std::string_view name, std::optional<int32_t>& out);
void Read(const Json& value, std::string_view name, std::optional<float>& out);
void Read(const Json& value, std::string_view name, std::optional<double>& out);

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

// Uses the type's own table, T::JsonFieldTable().
template <class T>
void Populate(T& target, const Json& object) {
  PopulateFields<T>(target, object, T::JsonFieldTable());
}
