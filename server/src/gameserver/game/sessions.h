#pragma once
// Sessions tie later calls to a log-in: a long random token in a cookie, stored only as
// its SHA-256 so a copy of the database lets nobody in.
#include <cstdint>
#include <string>

namespace GameServer {

class Db;

inline constexpr const char* kSessionCookie = "rv_session";

// Stores a new session for the user and returns its token (for the cookie). Expired
// sessions go, and so does the user's oldest beyond Rules::kSessionsPerPlayerMax.
std::string OpenSession(Db& db, int64_t userId, int64_t now);
// The user of a live session, or 0.
int64_t SessionUser(Db& db, const std::string& token, int64_t now);
// The value of the session cookie in a Cookie header, or empty text.
std::string SessionTokenFromCookies(const std::string& cookieHeader);

}  // namespace GameServer
