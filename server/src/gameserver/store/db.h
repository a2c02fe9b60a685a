#pragma once
// A thin layer over one SQLite connection: cached prepared statements with bound
// parameters (never text pasted into SQL), rows read by column, and a transaction guard.
// Not thread-safe on its own; the world's lock serialises every use.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace GameServer {

class DbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Db;

// One run of a prepared statement. Bind values at construction through Db::Run; Next()
// steps to the following row. The statement goes back to the cache when the Query dies.
class Query {
 public:
  Query(Query&& other) noexcept;
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query();

  bool Next();  // true while there is a row
  int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  friend class Db;
  Query(Db* db, std::string sql, sqlite3_stmt* stmt) : db_(db), sql_(std::move(sql)), stmt_(stmt) {}
  void Bind(int index, int64_t value);
  void Bind(int index, int value) { Bind(index, static_cast<int64_t>(value)); }
  void Bind(int index, double value);
  void Bind(int index, const std::string& value);
  void Bind(int index, const char* value) { Bind(index, std::string(value)); }
  void Bind(int index, std::nullptr_t);

  Db* db_;
  std::string sql_;
  sqlite3_stmt* stmt_;
  bool done_ = false;
};

// ReadOnly: a second connection to an existing world that only reads (WAL lets it read
// beside the writer); any write through it fails.
enum class DbMode { ReadWrite, ReadOnly };

class Db {
 public:
  // Opens (ReadWrite: or creates); throws DbError.
  explicit Db(const std::string& path, DbMode mode = DbMode::ReadWrite);
  ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // Runs SQL without parameters (schema, pragmas, transaction control).
  void Exec(const std::string& sql);

  template <typename... Args>
  Query Run(const std::string& sql, const Args&... args) {
    Query q(this, sql, Take(sql));
    int index = 1;
    (q.Bind(index++, args), ...);
    return q;
  }
  // Runs a statement that returns no rows (or whose rows are not needed).
  template <typename... Args>
  void Do(const std::string& sql, const Args&... args) {
    auto q = Run(sql, args...);
    while (q.Next()) {
    }
  }
  // The first column of the first row, or `fallback` when there is no row or it is null.
  template <typename... Args>
  int64_t ScalarInt(int64_t fallback, const std::string& sql, const Args&... args) {
    auto q = Run(sql, args...);
    if (!q.Next() || q.IsNull(0)) return fallback;
    return q.Int(0);
  }

  // True while a transaction is open on the connection.
  bool InTransaction() const;

  int64_t LastInsertId() const;
  int Changes() const;
  // How often SQLite compiled the cached statements again after preparing them (a bound
  // value its plan depends on, such as a bare LIKE pattern, does it at every new value);
  // for tests that guard against it.
  int Reprepares() const;
  int UserVersion();
  void SetUserVersion(int version);

  // Called after every commit with the pages now in the write-ahead log, instead of
  // SQLite checkpointing the log itself in the committing call (see Checkpointer).
  void OnCommitToLog(std::function<void(int pages)> hook);

  [[noreturn]] void Fail(const std::string& what) const;

 private:
  friend class Query;
  sqlite3_stmt* Take(const std::string& sql);
  void Give(const std::string& sql, sqlite3_stmt* stmt);

  sqlite3* db_ = nullptr;
  // Idle prepared statements by SQL text; a statement in use is out of the pool, so the
  // same SQL can run nested (a wrestler's reply built while listing wrestlers).
  std::map<std::string, std::vector<sqlite3_stmt*>> idle_;
  std::function<void(int)> commitHook_;
};

// A read transaction: every read inside it sees one snapshot of the world, the state
// before or after any writer's transaction, never half of one. Ends at destruction.
class ReadTransaction {
 public:
  explicit ReadTransaction(Db& db);
  ~ReadTransaction();
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  Db& db_;
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless Commit() ran, so a
// refusal or an error half-way leaves the world as it was. Inside a transaction that is
// already open it is a savepoint instead, which commits into the outer transaction or
// rolls back alone (a check that runs many calls and then puts the world back).
class Transaction {
 public:
  explicit Transaction(Db& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Db& db_;
  bool nested_;
  bool open_ = true;
};

}  // namespace GameServer
