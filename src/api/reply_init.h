#pragma once
// The definitions behind Reply<R>: included only by the call groups' .cpp
// files, which know the complete model types and instantiate each reply once.
#include <exception>
#include <string>
#include <tuple>
#include <vector>

#include "api/lenient_populate.h"
#include "api/reply.h"
#include "platform/log.h"
#include "platform/populator.h"

namespace API {
namespace detail {

// A single model under its key: left unset when the member is missing or
// null. Otherwise the model is stored first and then filled, so a model that
// fails half-way stays in the reply with what it had.
template <class R, class M>
void ReadReplyField(R& reply, const Json& root, const SingleModelSpec<R, M>& spec) {
  Json node = root[spec.key];
  if (node.IsNull()) return;
  if (!node.IsObject()) JsonConvert::ThrowNotAnObject(node);
  auto model = MakePtr<M>();
  reply.*spec.member = model;
  Populate(*model, node);
  model->Init(node);
}

// An array under its key: empty when the member is missing or null, else as
// long as the member, each non-null element built and stored in its place.
template <class R, class M>
void ReadReplyField(R& reply, const Json& root, const ModelArraySpec<R, M>& spec) {
  reply.*spec.member = MakeArray<M>();
  Json node = root[spec.key];
  if (node.IsNull()) return;
  if (!node.IsArray())
    throw JsonFieldError("member \"" + std::string(spec.key) + "\" is " +
                         std::string(JsonKindName(node.Kind())) + ", not an array");
  auto models = MakeArray<M>(node.Count());
  reply.*spec.member = models;
  size_t index = 0;
  for (Json element : node.Elements()) {
    if (element.HasValue()) {
      if (!element.IsObject()) JsonConvert::ThrowNotAnObject(element);
      auto model = MakePtr<M>();
      Populate(*model, element);
      model->Init(element);
      (*models)[index] = std::move(model);
    }
    ++index;
  }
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

// The model fields in the order R lists them. The first failure is logged and
// ends the reading: fields read before it keep their values, later ones stay
// as they were.
template <class R>
bool Reply<R>::InitFrom(const Json& root) {
  R& self = static_cast<R&>(*this);
  std::string_view current;
  try {
    std::apply(
        [&](const auto&... spec) {
          ((current = spec.key, detail::ReadReplyField(self, root, spec)), ...);
        },
        R::Fields());
  } catch (const std::exception& error) {
    Log::Error("Reply field \"" + std::string(current) + "\" could not be read: " + error.what());
    return false;
  }
  return true;
}

}  // namespace API
