#include "gameserver/http/dispatch.h"

#include <iostream>
#include <memory>
#include <optional>

#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/game/sessions.h"
#include "gameserver/http/call_context.h"
#include "gameserver/http/refusal.h"
#include "gameserver/http/router.h"
#include "gameserver/world.h"

namespace GameServer {

namespace {

std::string Envelope(int status, const std::string& message, const Json* members) {
  Json reply = Json::Object();
  reply.Set("status", status).Set("message", message).Set("successStatus", status == 0 ? "success" : "failure");
  std::string body = reply.Dump();
  if (members && members->Size() > 0) {
    // Splice the members in after the envelope: {"status":..,"message":..,"successStatus":..,<members>}
    std::string rest = members->Dump();
    body.pop_back();
    body.push_back(',');
    body.append(rest, 1, std::string::npos);
  }
  return body;
}

}  // namespace

std::string RefusalEnvelope(int status, const std::string& message) { return Envelope(status, message, nullptr); }

CallOutput Dispatch(World& world, const Router& router, const CallInput& input) {
  CallOutput out;
  const Route* route = router.Find(input.path);
  if (!route) {
    out.httpStatus = 404;
    out.body = Envelope(Rules::kStatusRefused, "Unknown call.", nullptr);
    return out;
  }
  Form form(input.fields);
  // A call that only reads takes a read connection of its own and holds the world's
  // lock only for the calendar's catch-up, so it never waits out a writer's call.
  struct Reader {
    World& world;
    std::unique_ptr<Db> db;
    ~Reader() {
      if (db) world.GiveReader(std::move(db));
    }
  } reader{world, route->onlyReads ? world.TakeReader() : nullptr};
  std::unique_lock<FairLock> turn(world.CallQueue(), std::defer_lock);
  std::unique_lock<std::mutex> lock(world.Lock(), std::defer_lock);
  int64_t now = world.Now();
  // The calendar first, in a transaction of its own: what was due happens even when
  // this call is then refused, and a read sees it. While the calendar is known to have
  // nothing due, a read skips the queue, and a write the look.
  const bool calendarQuiet = now < world.CalendarQuietUntil();
  if (!reader.db || !calendarQuiet) {
    turn.lock();
    lock.lock();
    now = world.Now();
    if (!calendarQuiet || now >= world.CalendarQuietUntil()) CatchUpCalendarQuietly(world, now);
    if (reader.db) {
      lock.unlock();
      turn.unlock();
    }
  }
  Db& db = reader.db ? *reader.db : world.db();
  try {
    std::optional<Transaction> tx;
    std::optional<ReadTransaction> readTx;
    if (reader.db)
      readTx.emplace(db);
    else
      tx.emplace(db);
    CallContext ctx{world, db, form, now, world.calendar().Season(now), 0, {}};
    if (route->needsSession) {
      ctx.userId = SessionUser(db, SessionTokenFromCookies(input.cookieHeader), now);
      if (!ctx.userId) throw Refusal("Your session has ended. Please log in again.", Rules::kStatusNoSession);
    }
    Json members = route->handler(ctx);
    if (tx) tx->Commit();
    out.body = Envelope(0, "", &members);
    if (!ctx.newSessionToken.empty())
      out.setCookie = std::string(kSessionCookie) + "=" + ctx.newSessionToken + "; Path=/; HttpOnly; SameSite=Strict";
  } catch (const Refusal& refusal) {
    out.body = Envelope(refusal.status(), refusal.what(), nullptr);
  } catch (const std::exception& error) {
    // The transaction has been rolled back; the player learns nothing of the internals.
    std::cerr << "ringvale-server: " << input.path << " failed: " << error.what() << "\n";
    out.body = Envelope(Rules::kStatusServerError, "Something went wrong on the server. Nothing was changed.", nullptr);
  }
  return out;
}

}  // namespace GameServer
