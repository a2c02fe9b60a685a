#include "gameserver/store/db.h"

#include <sqlite3.h>

namespace GameServer {

namespace {

// SQLite counts every allocation under one process-wide mutex unless told not to, which
// serialises every connection of every thread; it takes the setting only before it
// first initialises, so this runs once before the first open.
void ConfigureSqliteOnce() {
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)configured;
}

}  // namespace

Db::Db(const std::string& path, DbMode mode) {
  ConfigureSqliteOnce();
  const int flags = mode == DbMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw DbError("cannot open the world database " + path + ": " + msg);
  }
  sqlite3_busy_timeout(db_, 5000);
  sqlite3_extended_result_codes(db_, 1);
  if (mode == DbMode::ReadOnly) return;  // the writer has set the world up
  // WAL keeps every committed transaction through a crash of the process; NORMAL sync is
  // enough for that (only a power cut can lose the last commits).
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  Exec("PRAGMA foreign_keys=ON");
}

Db::~Db() {
  for (auto& [sql, stmts] : idle_)
    for (auto* s : stmts) sqlite3_finalize(s);
  if (db_) sqlite3_close(db_);
}

void Db::Fail(const std::string& what) const {
  throw DbError(what + ": " + (db_ ? sqlite3_errmsg(db_) : "no database"));
}

void Db::Exec(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "unknown error";
    sqlite3_free(err);
    throw DbError("SQL failed: " + msg);
  }
}

sqlite3_stmt* Db::Take(const std::string& sql) {
  auto it = idle_.find(sql);
  if (it != idle_.end() && !it->second.empty()) {
    auto* s = it->second.back();
    it->second.pop_back();
    return s;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
    Fail("cannot prepare [" + sql + "]");
  return stmt;
}

void Db::Give(const std::string& sql, sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  idle_[sql].push_back(stmt);
}

bool Db::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

int64_t Db::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
int Db::Changes() const { return sqlite3_changes(db_); }

int Db::Reprepares() const {
  int total = 0;
  for (const auto& [sql, stmts] : idle_)
    for (auto* s : stmts) total += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
  return total;
}

void Db::OnCommitToLog(std::function<void(int pages)> hook) {
  commitHook_ = std::move(hook);
  if (!commitHook_) {
    sqlite3_wal_hook(db_, nullptr, nullptr);
    return;
  }
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Db*>(self)->commitHook_(pages);
        return SQLITE_OK;
      },
      this);
}

int Db::UserVersion() { return static_cast<int>(ScalarInt(0, "PRAGMA user_version")); }

void Db::SetUserVersion(int version) {
  // A pragma takes no parameters; the value is our own integer, never outside input.
  Exec("PRAGMA user_version=" + std::to_string(version));
}

Query::Query(Query&& other) noexcept
    : db_(other.db_), sql_(std::move(other.sql_)), stmt_(other.stmt_), done_(other.done_) {
  other.stmt_ = nullptr;
}

Query::~Query() {
  if (stmt_) db_->Give(sql_, stmt_);
}

void Query::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) db_->Fail("bind");
}
void Query::Bind(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) db_->Fail("bind");
}
void Query::Bind(int index, const std::string& value) {
  if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    db_->Fail("bind");
}
void Query::Bind(int index, std::nullptr_t) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) db_->Fail("bind");
}

bool Query::Next() {
  if (done_) return false;
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  done_ = true;
  if (rc == SQLITE_DONE) return false;
  db_->Fail("statement failed [" + sql_ + "]");
}

int64_t Query::Int(int column) const { return sqlite3_column_int64(stmt_, column); }
double Query::Real(int column) const { return sqlite3_column_double(stmt_, column); }
std::string Query::Text(int column) const {
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}
bool Query::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

ReadTransaction::ReadTransaction(Db& db) : db_(db) { db_.Do("BEGIN"); }

ReadTransaction::~ReadTransaction() {
  try {
    db_.Do("COMMIT");
  } catch (...) {
    // A read transaction changed nothing; SQLite ends it with the statement that failed.
  }
}

// The transaction statements come from the statement cache like every other, instead
// of being parsed again for every call.
Transaction::Transaction(Db& db) : db_(db), nested_(db.InTransaction()) {
  db_.Do(nested_ ? "SAVEPOINT inner_transaction" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (open_) {
    try {
      if (nested_) {
        db_.Do("ROLLBACK TO inner_transaction");
        db_.Do("RELEASE inner_transaction");
      } else {
        db_.Do("ROLLBACK");
      }
    } catch (...) {
      // Nothing more can be done here; SQLite has already rolled back on most errors.
    }
  }
}

void Transaction::Commit() {
  db_.Do(nested_ ? "RELEASE inner_transaction" : "COMMIT");
  open_ = false;
}

}  // namespace GameServer
