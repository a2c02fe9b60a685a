/*
 * Brings a world database up to the tables this server works with. The SQL of each version is one
 * string that builds on the versions before it, and Migrations holds the strings in order, so a
 * string's place in the list gives its version number. MigrateSchema compares the number stored in
 * the database with the length of that list and runs what lies between, each version in a
 * transaction of its own. A new database stands at 0 and gets all three; one already at 3 gets
 * none.
 */
#include "gameserver/store/schema.h"

#include "gameserver/store/db.h"

namespace GameServer {

namespace {

// Version 1: accounts, the roster, coins, news, promos, the catalogues of cards and gear,
// shows with their cards, entries and matches, and the titles. Offers and their wrestlers
// come and go every week, so their ids are never reused (AUTOINCREMENT): a stale id from
// an old screen must not name a new wrestler.
const char* kVersion1 = R"SQL(
CREATE TABLE world_meta (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  beginning INTEGER NOT NULL,
  seeded_at INTEGER NOT NULL
);
CREATE TABLE users (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  token_hash TEXT UNIQUE,
  is_computer INTEGER NOT NULL DEFAULT 0,
  platform TEXT NOT NULL DEFAULT '',
  app_version TEXT NOT NULL DEFAULT '',
  created_at INTEGER NOT NULL,
  updated_at INTEGER NOT NULL
);
CREATE UNIQUE INDEX users_name ON users(name COLLATE NOCASE);
CREATE TABLE sessions (
  token_hash TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  created_at INTEGER NOT NULL
);
CREATE INDEX sessions_age ON sessions(created_at);
CREATE TABLE user_season_stats (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  season INTEGER NOT NULL,
  matches INTEGER NOT NULL DEFAULT 0,
  wins INTEGER NOT NULL DEFAULT 0,
  loss INTEGER NOT NULL DEFAULT 0,
  earnings INTEGER NOT NULL DEFAULT 0,
  UNIQUE (user_id, season)
);
CREATE TABLE coin_transaction_types (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);
CREATE TABLE coin_transactions (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  type_id INTEGER NOT NULL REFERENCES coin_transaction_types(id),
  amount INTEGER NOT NULL,
  old_balance INTEGER NOT NULL,
  new_balance INTEGER NOT NULL CHECK (new_balance >= 0),
  created_at INTEGER NOT NULL
);
CREATE INDEX coin_transactions_user ON coin_transactions(user_id, id);

CREATE TABLE wrestler_types (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);
CREATE TABLE bodies (
  id INTEGER PRIMARY KEY,
  key_name TEXT NOT NULL UNIQUE,
  wrestler_type_id INTEGER NOT NULL REFERENCES wrestler_types(id)
);
CREATE TABLE gears (
  id INTEGER PRIMARY KEY,
  key_name TEXT NOT NULL UNIQUE,
  description TEXT NOT NULL,
  wrestler_type_id INTEGER NOT NULL REFERENCES wrestler_types(id)
);
CREATE TABLE gear_packs (
  id INTEGER PRIMARY KEY,
  title TEXT NOT NULL,
  description TEXT NOT NULL
);
CREATE TABLE gear_pack_gears (
  id INTEGER PRIMARY KEY,
  gear_pack_id INTEGER NOT NULL REFERENCES gear_packs(id),
  gear_id INTEGER NOT NULL REFERENCES gears(id)
);
CREATE TABLE user_gears (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  gear_id INTEGER NOT NULL REFERENCES gears(id),
  created_at INTEGER NOT NULL,
  UNIQUE (user_id, gear_id)
);
CREATE TABLE move_card_types (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);
CREATE TABLE move_cards (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  pin INTEGER NOT NULL,
  submit INTEGER NOT NULL,
  move_card_type_id INTEGER NOT NULL REFERENCES move_card_types(id),
  min_damage INTEGER NOT NULL,
  max_damage INTEGER NOT NULL,
  wrestler_type_id INTEGER NOT NULL REFERENCES wrestler_types(id)
);
CREATE TABLE user_move_cards (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  move_card_id INTEGER NOT NULL REFERENCES move_cards(id),
  damage INTEGER NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE INDEX user_move_cards_user ON user_move_cards(user_id);

CREATE TABLE wrestlers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER REFERENCES users(id),
  name TEXT NOT NULL,
  named INTEGER NOT NULL DEFAULT 0,
  wrestler_type_id INTEGER NOT NULL REFERENCES wrestler_types(id),
  head_id INTEGER NOT NULL,
  body_id INTEGER NOT NULL REFERENCES bodies(id),
  gear_id INTEGER NOT NULL REFERENCES gears(id),
  career_damage REAL NOT NULL DEFAULT 0,
  popularity INTEGER NOT NULL DEFAULT 0,
  retired INTEGER NOT NULL DEFAULT 0,
  fired INTEGER NOT NULL DEFAULT 0,
  is_trainer INTEGER NOT NULL DEFAULT 0,
  is_public INTEGER NOT NULL DEFAULT 0,
  training_fee INTEGER NOT NULL DEFAULT 0,
  highflying INTEGER NOT NULL,
  powerhouse INTEGER NOT NULL,
  brawling INTEGER NOT NULL,
  technical INTEGER NOT NULL,
  max_highflying INTEGER NOT NULL,
  max_powerhouse INTEGER NOT NULL,
  max_brawling INTEGER NOT NULL,
  max_technical INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  updated_at INTEGER NOT NULL
);
CREATE INDEX wrestlers_user ON wrestlers(user_id, retired);
CREATE UNIQUE INDEX wrestlers_name ON wrestlers(name COLLATE NOCASE) WHERE named = 1 AND fired = 0;
CREATE TABLE wrestler_season_stats (
  id INTEGER PRIMARY KEY,
  wrestler_id INTEGER NOT NULL REFERENCES wrestlers(id),
  season INTEGER NOT NULL,
  matches INTEGER NOT NULL DEFAULT 0,
  wins INTEGER NOT NULL DEFAULT 0,
  loss INTEGER NOT NULL DEFAULT 0,
  earnings INTEGER NOT NULL DEFAULT 0,
  UNIQUE (wrestler_id, season)
);
CREATE TABLE wrestler_offers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users(id),
  wrestler_id INTEGER NOT NULL REFERENCES wrestlers(id),
  week_index INTEGER NOT NULL,
  price INTEGER NOT NULL,
  taken INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL
);
CREATE INDEX wrestler_offers_user ON wrestler_offers(user_id, week_index);

CREATE TABLE promos (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  from_wrestler_id INTEGER NOT NULL REFERENCES wrestlers(id),
  to_wrestler_id INTEGER REFERENCES wrestlers(id),
  promo_type_id INTEGER NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE news (
  id INTEGER PRIMARY KEY,
  user_id INTEGER REFERENCES users(id),
  title TEXT NOT NULL,
  description TEXT NOT NULL,
  news_type INTEGER NOT NULL,
  match_id INTEGER NOT NULL DEFAULT 0,
  show_card_id INTEGER NOT NULL DEFAULT 0,
  promo_id INTEGER NOT NULL DEFAULT 0,
  is_global INTEGER NOT NULL DEFAULT 0,
  in_app_notify INTEGER NOT NULL DEFAULT 1,
  created_at INTEGER NOT NULL
);
CREATE INDEX news_user ON news(user_id, id);
CREATE INDEX news_global ON news(is_global, id);

CREATE TABLE match_types (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  gimmick_match_type_id INTEGER NOT NULL,
  purse_multiplier REAL NOT NULL,
  career_damage_multiplier REAL NOT NULL,
  wrestlers INTEGER NOT NULL
);
CREATE TABLE shows (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  show_bg_id INTEGER NOT NULL,
  week TEXT NOT NULL,
  times TEXT NOT NULL,
  entry_fee INTEGER NOT NULL,
  fee_coins INTEGER NOT NULL,
  purse INTEGER NOT NULL
);
CREATE TABLE show_match_types (
  id INTEGER PRIMARY KEY,
  show_id INTEGER NOT NULL REFERENCES shows(id),
  match_type_id INTEGER NOT NULL REFERENCES match_types(id),
  win_condition INTEGER NOT NULL,
  elimination INTEGER NOT NULL,
  position INTEGER NOT NULL,
  championship INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE show_cards (
  id INTEGER PRIMARY KEY,
  show_id INTEGER NOT NULL REFERENCES shows(id),
  show_date INTEGER NOT NULL,
  draw_date INTEGER NOT NULL,
  drawn INTEGER NOT NULL DEFAULT 0,
  run INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL
);
CREATE INDEX show_cards_date ON show_cards(show_date);
CREATE TABLE show_entries (
  id INTEGER PRIMARY KEY,
  show_card_id INTEGER NOT NULL REFERENCES show_cards(id),
  wrestler_id INTEGER NOT NULL REFERENCES wrestlers(id),
  user_id INTEGER NOT NULL REFERENCES users(id),
  entry_fee INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL
);
CREATE INDEX show_entries_wrestler ON show_entries(wrestler_id);
CREATE TABLE matches (
  id INTEGER PRIMARY KEY,
  show_card_id INTEGER NOT NULL REFERENCES show_cards(id),
  show_match_type_id INTEGER NOT NULL REFERENCES show_match_types(id),
  completed INTEGER NOT NULL DEFAULT 0,
  script TEXT NOT NULL DEFAULT '',
  is_main_event INTEGER NOT NULL DEFAULT 0,
  championship INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL
);
CREATE TABLE match_entries (
  id INTEGER PRIMARY KEY,
  match_id INTEGER NOT NULL REFERENCES matches(id),
  wrestler_id INTEGER NOT NULL REFERENCES wrestlers(id),
  position INTEGER NOT NULL,
  winner INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX match_entries_wrestler ON match_entries(wrestler_id);
CREATE INDEX match_entries_match ON match_entries(match_id);

CREATE TABLE championships (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  contender_wrestler_id INTEGER REFERENCES wrestlers(id)
);
CREATE TABLE championship_history (
  id INTEGER PRIMARY KEY,
  championship_id INTEGER NOT NULL REFERENCES championships(id),
  wrestler_id INTEGER NOT NULL REFERENCES wrestlers(id),
  start_date INTEGER NOT NULL,
  end_date INTEGER,
  defense_total INTEGER NOT NULL DEFAULT 0,
  match_id INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX championship_history_title ON championship_history(championship_id, start_date);
)SQL";

// Version 2: decks (a wrestler's cards, signature and finisher; a player's card sits in at
// most one of them), what a show slot's result decides, the big shows' weeks, one card per
// calendar slot, the move cards a match script names, each entrant's purse, and whether
// a world has played its history.
const char* kVersion2 = R"SQL(
CREATE TABLE wrestler_move_cards (
  id INTEGER PRIMARY KEY,
  wrestler_id INTEGER NOT NULL REFERENCES wrestlers(id),
  user_move_card_id INTEGER NOT NULL UNIQUE REFERENCES user_move_cards(id),
  role INTEGER NOT NULL DEFAULT 0 CHECK (role IN (0, 1, 2)),
  created_at INTEGER NOT NULL
);
CREATE INDEX wrestler_move_cards_wrestler ON wrestler_move_cards(wrestler_id, role);
CREATE UNIQUE INDEX wrestler_move_cards_special ON wrestler_move_cards(wrestler_id, role) WHERE role > 0;

ALTER TABLE show_match_types ADD COLUMN stake INTEGER NOT NULL DEFAULT 0;
ALTER TABLE shows ADD COLUMN big_week INTEGER NOT NULL DEFAULT 0;
CREATE UNIQUE INDEX show_cards_slot ON show_cards(show_date);
CREATE INDEX show_cards_open ON show_cards(run, show_date);
CREATE INDEX show_entries_card ON show_entries(show_card_id);
CREATE INDEX matches_card ON matches(show_card_id);

ALTER TABLE match_entries ADD COLUMN earnings INTEGER NOT NULL DEFAULT 0;
CREATE TABLE match_move_cards (
  match_id INTEGER NOT NULL REFERENCES matches(id),
  move_card_id INTEGER NOT NULL REFERENCES move_cards(id),
  PRIMARY KEY (match_id, move_card_id)
) WITHOUT ROWID;

ALTER TABLE world_meta ADD COLUMN history_played INTEGER NOT NULL DEFAULT 0;
)SQL";

// Every log-in keeps only a player's newest sessions: found by player, not by reading
// every session of the world while the call holds the world.
const char* kVersion3 = R"SQL(
CREATE INDEX sessions_user ON sessions(user_id, created_at);
)SQL";

}  // namespace

// Add new versions at the end only. A world stores just the number it has reached, not the SQL it
// ran, so a change to kVersion1 would reach new worlds and no existing one. A string put in
// between would shift the later ones: with one added before kVersion2, a world at 2 would run
// kVersion2 a second time and fail on a table that already exists.
const std::vector<std::string>& Migrations() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid. Holding std::string rather than the raw pointers lets Db::Exec take an entry without
  // copying the whole schema text again.
  static const std::vector<std::string> migrations = {kVersion1, kVersion2, kVersion3};
  return migrations;
}

// Taken from the list, so adding a string raises the latest version with no second number to keep
// in step. The cast keeps the comparisons with the stored version between signed integers.
int LatestSchemaVersion() { return static_cast<int>(Migrations().size()); }

// Needs a ReadWrite connection whenever a version is missing. Calling it again on a world that is
// up to date changes nothing. On an error it throws DbError, and the versions committed before
// that stay in place. Called inside an open transaction, each version becomes a savepoint, and
// then nothing is final until the outer transaction commits.
void MigrateSchema(Db& db) {
  // SQLite keeps this number in the database file itself and gives 0 for a file where it was never
  // set, which is why the versions count from 1.
  int version = db.UserVersion();
  // A world at 4 met by a server that knows 3 is refused here, before its schema is touched.
  // Without this check the loop below would simply not run, and the server would go on with tables
  // it does not know.
  if (version > LatestSchemaVersion())
    throw DbError("the world database is of version " + std::to_string(version) +
                  ", newer than this server (" + std::to_string(LatestSchemaVersion()) + ")");
  // Starts after the version already reached: a world at 1 runs 2 and then 3, while for a world at
  // 3 the first test, 4 <= 3, already ends the loop. The order matters, as kVersion2 alters tables
  // that kVersion1 creates.
  for (int next = version + 1; next <= LatestSchemaVersion(); ++next) {
    // SQLite undoes schema changes on a rollback like any other write. If a statement fails, the
    // exception destroys tx and the half-made version goes with it: a world at 1 whose step to 3
    // fails is left whole at 2, and the next call carries on from there.
    Transaction tx(db);
    // Version n sits at index n - 1. This has to be Exec, which runs all the statements in the
    // text; Do would prepare the first one and ignore the rest. The SQL must hold no BEGIN or
    // COMMIT of its own, as a transaction is already open. Existing rows can make it fail too: two
    // show_cards with the same show_date stop kVersion2 at its unique index.
    db.Exec(Migrations()[static_cast<size_t>(next - 1)]);
    // Written inside the same transaction, so tables and number change together. Were it set after
    // the commit, a crash between the two would leave the new tables under the old number, and the
    // next start would try to create them again.
    db.SetUserVersion(next);
    // Without this call the destructor of tx would roll the version back. It comes last in the
    // loop body, so the next version begins only once this one is complete.
    tx.Commit();
  }
}

}  // namespace GameServer
