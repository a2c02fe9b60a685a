/*
 * Opens log-in sessions and finds the user behind a token. OpenSession hands out the plain token
 * but stores its hash, so SessionUser has to hash what it is given before it can look it up.
 */
#include "gameserver/game/sessions.h"

#include "gameserver/http/call_context.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/util/random_token.h"
#include "gameserver/util/sha256.h"

namespace GameServer {

namespace {
constexpr int64_t kSessionSeconds = int64_t(Rules::kSessionDays) * 24 * 3600;
}

std::string OpenSession(Db& db, int64_t userId, int64_t now) {
  std::string token = RandomHexToken(Rules::kSessionTokenBytes);
  // Clears expired sessions of all users, not just this one. SessionUser accepts created_at from
  // the same limit upwards, so a session is either live or due for removal.
  db.Do("DELETE FROM sessions WHERE created_at < ?", now - kSessionSeconds);
  db.Do("INSERT INTO sessions (token_hash, user_id, created_at) VALUES (?, ?, ?)", Sha256Hex(token), userId, now);
  // The newest sessions stay, by creation and then by insertion order.
  db.Do("DELETE FROM sessions WHERE user_id = ? AND rowid NOT IN "
        "(SELECT rowid FROM sessions WHERE user_id = ? ORDER BY created_at DESC, rowid DESC LIMIT ?)",
        userId, userId, Rules::kSessionsPerPlayerMax);
  return token;
}

int64_t SessionUser(Db& db, const std::string& token, int64_t now) {
  // Empty and overlong tokens are turned away before any hashing or query.
  if (token.empty() || token.size() > 256) return 0;
  return db.ScalarInt(0, "SELECT user_id FROM sessions WHERE token_hash = ? AND created_at >= ?", Sha256Hex(token),
                      now - kSessionSeconds);
}

std::string SessionTokenFromCookies(const std::string& header) {
  const std::string name = std::string(kSessionCookie) + "=";
  size_t pos = 0;
  while (pos < header.size()) {
    while (pos < header.size() && (header[pos] == ' ' || header[pos] == ';')) ++pos;
    size_t end = header.find(';', pos);
    if (end == std::string::npos) end = header.size();
    // The name is compared only at the start of a pair, so a cookie whose name merely ends in the
    // same text does not match. In "a=1; rv_session=ab" the first pair fails, the separators are
    // skipped and "ab" is returned.
    if (header.compare(pos, name.size(), name) == 0) return header.substr(pos + name.size(), end - pos - name.size());
    pos = end;
  }
  return "";
}

void CallContext::StartSession(int64_t user) {
  userId = user;
  newSessionToken = OpenSession(db, user, now);
}

}  // namespace GameServer
