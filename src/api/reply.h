#pragma once
// The reply side of a server call, declared as data. A call's Response lists
// its model fields in the order Init reads them, and its scalar fields (set by
// the populator together with the envelope):
//
//   struct Response : Reply<Response> {
//     Array<Models::Wrestler> wrestlers;
//     Ptr<Models::Promo> promo;
//     int32_t count = 0;
//     static constexpr auto Fields() {
//       return std::tuple{API_MODEL_ARRAY("wrestlers", wrestlers), API_SINGLE_MODEL("promo", promo)};
//     }
//     static constexpr auto Scalars() { return std::tuple{API_SCALAR("count", count)}; }
//   };
//
// Each entry keeps the member's own name beside its JSON key, so a check
// against the server contract can tell two swapped members apart.
//
// Only member pointers appear here, so the models may be incomplete types. The
// group's .cpp includes the models and api/reply_init.h and instantiates the
// reply there (`template class Reply<Response>;`), so the code that builds the
// models is compiled once, not in every screen that makes the call.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "api/http_response.h"
#include "platform/ptr.h"

namespace API {

// A single nested model under `key`: unset unless the member is present and
// not null.
template <class R, class M>
struct SingleModelEntry {
  using Model = M;
  std::string_view key;
  Ptr<M> R::*member;
  std::string_view field;
};

// An array of models under `key`: empty unless the member is present and not
// null; null elements keep their (empty) positions.
template <class R, class M>
struct ModelArrayEntry {
  using Model = M;
  std::string_view key;
  Array<M> R::*member;
  std::string_view field;
};

// A scalar reply field under `key`, set by the populator.
template <class R, class T>
struct ScalarFieldEntry {
  std::string_view key;
  T R::*member;
  std::string_view field;
};

template <class R, class M>
constexpr SingleModelEntry<R, M> SingleModel(std::string_view key, Ptr<M> R::*member, std::string_view field) {
  return {key, member, field};
}
template <class R, class M>
constexpr ModelArrayEntry<R, M> ModelArray(std::string_view key, Array<M> R::*member, std::string_view field) {
  return {key, member, field};
}
template <class R, class T>
constexpr ScalarFieldEntry<R, T> ScalarField(std::string_view key, T R::*member, std::string_view field) {
  return {key, member, field};
}

// Entries of a Response's tables, written inside the Response (Self is the
// Response type, from Reply<R>).
#define API_SINGLE_MODEL(key, member) ::API::SingleModel(key, &Self::member, #member)
#define API_MODEL_ARRAY(key, member) ::API::ModelArray(key, &Self::member, #member)
#define API_SCALAR(key, member) ::API::ScalarField(key, &Self::member, #member)

// Base of every call's Response: the envelope plus the call's own fields as R
// lists them. A reply without model fields or scalars declares neither table.
template <class R>
class Reply : public HttpResponse {
 public:
  using Self = R;
  static constexpr auto Fields() { return std::tuple<>{}; }
  static constexpr auto Scalars() { return std::tuple<>{}; }

  // The populator table: the envelope's members, then R's scalars.
  static JsonFields<R> JsonFieldTable();
  bool InitFrom(const Json& root) override;
  void PopulateFrom(const Json& root) override;
};

}  // namespace API
