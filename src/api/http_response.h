#pragma once
// HttpResponse: the envelope every reply of the game server carries, and the
// base of every call's Response.
//   successStatus  carried along; nothing in the client reads it
//   status         0 = the server did what was asked; anything else is a
//                  refusal (a logic failure), -7 = not enough coins
//   message        the server's words for the player
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/json_fields.h"

class HttpResponse {
 public:
  HttpResponse() = default;
  HttpResponse(const HttpResponse&) = default;
  HttpResponse& operator=(const HttpResponse&) = default;
  virtual ~HttpResponse() = default;

  // The status of a refusal for lack of coins.
  static constexpr int32_t kNotEnoughCoins = -7;

  std::string successStatus;
  int32_t status = 0;
  std::string message;

  // The envelope's populator table (member names matched without regard to
  // case, as every reply field is).
  static JsonFields<HttpResponse> JsonFieldTable();

  // Parses `serializedObject` (a whole reply body) and builds the model
  // fields from it. Returns false, after logging the error, when the text
  // does not parse or a model field cannot be built; fields built before the
  // failure keep their values.
  bool Init(std::string_view serializedObject);

  // Builds the model fields from an already parsed reply (what Init does
  // after parsing). The envelope alone has none: true.
  virtual bool InitFrom(const Json& root);
  // Sets the envelope and the call's scalar reply fields from the reply's
  // top-level members. A member that cannot be converted is logged and
  // skipped; the others are still read.
  virtual void PopulateFrom(const Json& root);
};

namespace API {
using ::HttpResponse;

// Reads the envelope of a parsed reply strictly: false when the reply is not
// a JSON object or one of the envelope's members cannot be converted (a
// "status" that is not a 32-bit integer), with the reason in `error`. A
// reply without "status" is a success (status stays 0).
bool ReadEnvelope(const Json& root, HttpResponse& envelope, std::string& error);
}  // namespace API
