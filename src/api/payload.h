#pragma once
// The form side of a server call, declared as data. A call's Payload holds one
// member per form field (32-bit integer or text) and two tables:
//   Arguments()  the members in the order Execute takes its arguments;
//   Form()       (form name, member) in the order the fields are sent.
// The two orders differ for a few calls, and one member is sent under a name
// other than its own, so neither table can be derived from the other.
//
//   struct Payload : FormPayload<Payload> {
//     int32_t wrestler_id = 0;
//     std::string name;
//     static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id, &Payload::name}; }
//     static constexpr auto Form() {
//       return std::tuple{FormField("wrestler_id", &Payload::wrestler_id),
//                         FormField("name", &Payload::name)};
//     }
//   };
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/web_client.h"

namespace API {

template <class P, class T>
struct FormFieldEntry {
  std::string_view name;
  T P::*member;
};

template <class P>
constexpr FormFieldEntry<P, int32_t> FormField(std::string_view name, int32_t P::*member) {
  return {name, member};
}
template <class P>
constexpr FormFieldEntry<P, std::string> FormField(std::string_view name, std::string P::*member) {
  return {name, member};
}

namespace detail {
inline void AddFormValue(WebForm& form, std::string_view name, int32_t value) {
  form.Add(std::string(name), std::to_string(value));
}
inline void AddFormValue(WebForm& form, std::string_view name, const std::string& value) {
  form.Add(std::string(name), value);
}

template <class M>
struct MemberOf;
template <class P, class T>
struct MemberOf<T P::*> {
  using type = T;
};

template <class Tuple>
struct MemberTypes;
template <class... M>
struct MemberTypes<std::tuple<M...>> {
  using type = std::tuple<typename MemberOf<M>::type...>;
};
}  // namespace detail

// The Execute argument types of a payload, as a tuple: int32_t or std::string
// for each entry of Arguments(), in order.
template <class P>
using ArgumentTypes = typename detail::MemberTypes<decltype(P::Arguments())>::type;

// Base of every Payload: AttachToForm adds the fields of Form() in order, an
// integer as its decimal text and a text unchanged. A payload without fields
// leaves the form empty.
template <class P>
struct FormPayload {
  static constexpr auto Arguments() { return std::tuple<>{}; }
  static constexpr auto Form() { return std::tuple<>{}; }

  void AttachToForm(WebForm& form) const {
    const P& self = static_cast<const P&>(*this);
    std::apply([&](const auto&... f) { (detail::AddFormValue(form, f.name, self.*(f.member)), ...); },
               P::Form());
  }

  // Copies Execute's arguments into the members named by Arguments().
  template <class... A>
  void SetArguments(A&&... args) {
    static_assert(sizeof...(A) == std::tuple_size_v<decltype(P::Arguments())>);
    P& self = static_cast<P&>(*this);
    std::apply([&](auto... members) { ((self.*members = std::forward<A>(args)), ...); },
               P::Arguments());
  }
};

}  // namespace API
