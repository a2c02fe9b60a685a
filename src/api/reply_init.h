#pragma once
// The definitions behind Reply<R>: included only by the call groups' .cpp
// files, which know the complete model types and instantiate each reply once.
#include <tuple>
#include <vector>

#include "api/lenient_populate.h"
#include "api/reply.h"
#include "models/build.h"
#include "platform/populator.h"

namespace API {
namespace detail {

// A single model under its key, built the way every model builds its nested
// ones: left unset when the member is missing or null; otherwise stored
// first and then filled, so a model that fails half-way stays in the reply
// with what it had.
template <class R, class M>
bool ReadReplyField(R& reply, const Json& root, const SingleModelEntry<R, M>& entry) {
  return Models::InitSingle(reply.*entry.member, root, entry.key);
}

// An array under its key: empty when the member is missing or null, else as
// long as the member, each non-null element stored once built.
template <class R, class M>
bool ReadReplyField(R& reply, const Json& root, const ModelArrayEntry<R, M>& entry) {
  return Models::InitArray(reply.*entry.member, root, entry.key);
}

}  // namespace detail

template <class R>
JsonFields<R> Reply<R>::JsonFieldTable() {
  static const std::vector<JsonField<R>> table = [] {
    std::vector<JsonField<R>> fields;
    fields.emplace_back("successStatus", &HttpResponse::successStatus);
    fields.emplace_back("status", &HttpResponse::status);
    fields.emplace_back("message", &HttpResponse::message);
    std::apply([&](const auto&... scalar) { (fields.emplace_back(scalar.key, scalar.member), ...); },
               R::Scalars());
    return fields;
  }();
  return table;
}

template <class R>
void Reply<R>::PopulateFrom(const Json& root) {
  PopulateLeniently<R>(static_cast<R&>(*this), root, R::JsonFieldTable());
}

// The model fields in the order R lists them. The first failure (already
// logged by the model builders) ends the reading: fields read before it keep
// their values, later ones stay as they were.
template <class R>
bool Reply<R>::InitFrom(const Json& root) {
  R& self = static_cast<R&>(*this);
  return std::apply([&](const auto&... entry) { return (detail::ReadReplyField(self, root, entry) && ...); },
                    R::Fields());
}

}  // namespace API
