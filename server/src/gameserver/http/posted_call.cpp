/*
 * Turns a posted call into a reply, passing it to Dispatch only after its host and form body have
 * been accepted.
 */
#include "gameserver/http/posted_call.h"

#include "gameserver/http/form_body.h"
#include "gameserver/rules.h"
#include "shared/loopback_host.h"

namespace GameServer {

CallOutput AnswerPost(World& world, const Router& router, const PostedCall& call) {
  // Checked before the body is parsed, so a refused host reaches neither the form nor the world.
  if (!IsLoopbackHostHeader(call.host)) {
    CallOutput out;
    out.httpStatus = 403;
    out.contentType = "text/plain";
    out.body = "This server answers only requests addressed to this machine (localhost or 127.0.0.1).\n";
    return out;
  }
  CallInput input;
  input.path = call.path;
  input.cookieHeader = call.cookieHeader;
  if (!ParseFormBody(call.body, input.fields)) {
    CallOutput out;
    out.httpStatus = 400;
    out.body = RefusalEnvelope(Rules::kStatusRefused, "The form could not be read.");
    return out;
  }
  // Past this point a refusal by the handler keeps HTTP status 200 and shows only in the envelope.
  return Dispatch(world, router, input);
}

}  // namespace GameServer
