/*
 * Reads the reply envelope in two ways: ReadEnvelope fails on a member that cannot be converted,
 * while PopulateFrom skips it. HandleReply calls ReadEnvelope first and fills the call's own
 * Response only when the status is 0. Init is the route for unparsed text and ends in the virtual
 * InitFrom.
 */
#include "api/http_response.h"

#include <string>

#include "api/lenient_populate.h"
#include "platform/log.h"

JsonFields<HttpResponse> HttpResponse::JsonFieldTable() {
  static const JsonField<HttpResponse> fields[] = {
      {"successStatus", &HttpResponse::successStatus},
      {"status", &HttpResponse::status},
      {"message", &HttpResponse::message},
  };
  return fields;
}

bool HttpResponse::Init(std::string_view serializedObject) {
  JsonDocument document;
  if (!document.Parse(serializedObject)) {
    Log::Error("Reply could not be parsed: " + document.Error());
    return false;
  }
  return InitFrom(document.Root());
}

bool HttpResponse::InitFrom(const Json&) { return true; }

void HttpResponse::PopulateFrom(const Json& root) {
  API::PopulateLeniently<HttpResponse>(*this, root, JsonFieldTable());
}

namespace API {

bool ReadEnvelope(const Json& root, HttpResponse& envelope, std::string& error) {
  if (!root.IsObject()) {
    error = std::string("the reply is not a JSON object but ") + std::string(JsonKindName(root.Kind()));
    return false;
  }
  try {
    Populate(envelope, root);
  } catch (const JsonFieldError& e) {
    // Turns a bad member, such as a status of "abc", into a false result, which HandleReply
    // reports as a server failure.
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace API
