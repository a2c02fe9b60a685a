/*
 * Fills a show card's match slots with wrestlers and records the matches. DrawCard seats forced or
 * title wrestlers first, then paying entrants by fee, then computer-run wrestlers in the places
 * left; after that it writes the matches, marks the card drawn, refunds entrants who found no
 * place and sends news to the owners. OpenPlaces uses the same slots and title reservations to
 * tell how many entries still fit.
 */
#include "gameserver/game/show_draw.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "gameserver/game/accounts.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/news.h"
#include "gameserver/game/show_slots.h"
#include "gameserver/game/titles.h"
#include "gameserver/store/db.h"

namespace GameServer {

namespace {

struct Entry {
  int64_t id = 0;
  int64_t wrestlerId = 0;
  int64_t userId = 0;
  int64_t fee = 0;
};

// A wrestler who can still step into a ring.
bool Active(Db& db, int64_t wrestlerId) {
  // An id of 0 means nobody and is answered without a query.
  return wrestlerId &&
         db.ScalarInt(0, "SELECT COUNT(*) FROM wrestlers WHERE id = ? AND retired = 0 AND fired = 0", wrestlerId) > 0;
}

// Who the card's title slots take before anyone else: the champion, and for the world
// title the number-one contender as the challenger.
std::vector<int64_t> TitlePlaces(Db& db, int championship) {
  std::vector<int64_t> out;
  int64_t champion = CurrentChampion(db, championship);
  if (Active(db, champion)) out.push_back(champion);
  if (championship == Catalogue::kWorldTitle) {
    int64_t contender = WorldContender(db);
    // A contender who is also the champion is listed once; otherwise OpenPlaces would reserve two
    // places for one wrestler.
    if (contender != champion && Active(db, contender)) out.push_back(contender);
  }
  return out;
}

std::vector<Entry> LoadEntries(Db& db, int64_t cardId) {
  std::vector<Entry> entries;
  auto q = db.Run("SELECT id, wrestler_id, user_id, entry_fee FROM show_entries WHERE show_card_id = ? ORDER BY id",
                  cardId);
  while (q.Next()) entries.push_back({q.Int(0), q.Int(1), q.Int(2), q.Int(3)});
  return entries;
}

// Active computer-run wrestlers who hold no title and are not the contender.
std::vector<int64_t> ComputerPool(Db& db) {
  std::vector<int64_t> pool;
  // IS NOT matters when there is no contender: comparing with NULL through <> is never true and
  // would empty the pool. The fixed order gives the later shuffle the same starting point for the
  // same wrestlers.
  auto q = db.Run("SELECT w.id FROM wrestlers w JOIN users u ON u.id = w.user_id WHERE u.is_computer = 1 "
                  "AND w.retired = 0 AND w.fired = 0 AND NOT EXISTS (SELECT 1 FROM championship_history h "
                  "WHERE h.wrestler_id = w.id AND h.end_date IS NULL) AND w.id IS NOT "
                  "(SELECT contender_wrestler_id FROM championships WHERE id = ?) ORDER BY w.id",
                  Catalogue::kWorldTitle);
  while (q.Next()) pool.push_back(q.Int(0));
  return pool;
}

// Gives 0 for a computer-run wrestler or one without an owner, which DrawCard takes as nobody to
// tell.
int64_t OwnerOf(Db& db, int64_t wrestlerId) {
  return db.ScalarInt(0,
                      "SELECT w.user_id FROM wrestlers w JOIN users u ON u.id = w.user_id "
                      "WHERE w.id = ? AND u.is_computer = 0",
                      wrestlerId);
}

void Refund(Db& db, const Entry& e, const std::string& showName, int64_t when, const std::string& why) {
  PayCoins(db, when, e.userId, e.fee, Catalogue::kCoinsRefund);
  db.Do("DELETE FROM show_entries WHERE id = ?", e.id);
  // The refund sentence is left out when the entry was free.
  std::string refund = e.fee > 0 ? " Your entry fee of " + std::to_string(e.fee) + " coins has been refunded." : "";
  WriteNews(db, when,
            {.userId = e.userId,
             .kind = Catalogue::kNewsShow,
             .title = "Entry Returned",
             .description = WrestlerName(db, e.wrestlerId) + " will not wrestle at " + showName + ": " + why + "." +
                            refund});
}

struct CardRow {
  int64_t showId = 0;
  std::string showName;
  int64_t showDate = 0;
  bool drawn = false;
};

CardRow LoadCard(Db& db, int64_t cardId) {
  CardRow c;
  auto q = db.Run("SELECT c.show_id, s.name, c.drawn, c.show_date FROM show_cards c JOIN shows s ON s.id = c.show_id "
                  "WHERE c.id = ?",
                  cardId);
  // The join also needs the show's row, so a card whose show is missing ends here as well.
  if (!q.Next()) throw DbError("no show card " + std::to_string(cardId));
  c.showId = q.Int(0);
  c.showName = q.Text(1);
  c.drawn = q.Int(2) != 0;
  c.showDate = q.Int(3);
  return c;
}

}  // namespace

int OpenPlaces(Db& db, int64_t cardId) {
  CardRow card = LoadCard(db, cardId);
  int places = 0;
  for (const auto& slot : LoadShowSlots(db, card.showId)) {
    // Places held for an active champion or contender are not open to entrants. A two-place world
    // title slot with both active offers 0 places; with the contender retired it offers 1.
    int reserved = slot.championship ? static_cast<int>(TitlePlaces(db, slot.championship).size()) : 0;
    places += std::max(0, slot.places - reserved);
  }
  int64_t entries = db.ScalarInt(0, "SELECT COUNT(*) FROM show_entries WHERE show_card_id = ?", cardId);
  // Entries may outnumber the places, for instance after a title reservation appears, so the
  // result is held at 0.
  return std::max(0, places - static_cast<int>(entries));
}

void DrawCard(ShowContext& sc, int64_t cardId, int64_t when, const DrawOptions& options) {
  Db& db = sc.db;
  CardRow card = LoadCard(db, cardId);
  // A card is drawn once; a repeated call changes nothing.
  if (card.drawn) return;
  // Seeded from the show time rather than from the moment of drawing, so a late draw with the same
  // wrestlers and entries comes out the same.
  std::mt19937_64 rng(DerivedSeed(sc.seedBase, SeedUse::Draw, CardSeedKey(card.showDate, 0)));
  std::vector<ShowSlotRow> slots = LoadShowSlots(db, card.showId);
  // ring[i] lists the wrestlers of slots[i] in seating order, and onCard holds everyone seated in
  // any slot. Both change only through place, which keeps them in step.
  std::vector<std::vector<int64_t>> ring(slots.size());
  std::set<int64_t> onCard;
  auto place = [&](size_t slot, int64_t wrestlerId) {
    // Refuses nobody (id 0), a wrestler already seated anywhere on the card, and a slot that is
    // full.
    if (!wrestlerId || onCard.count(wrestlerId) || ring[slot].size() >= size_t(slots[slot].places)) return false;
    ring[slot].push_back(wrestlerId);
    onCard.insert(wrestlerId);
    return true;
  };

  for (size_t i = 0; i < slots.size(); ++i) {
    auto forced = options.placed.find(slots[i].position);
    // A position named in options.placed replaces the title reservation for that slot, even when
    // its list is empty.
    if (forced != options.placed.end())
      for (int64_t w : forced->second) place(i, w);
    else if (slots[i].championship)
      for (int64_t w : TitlePlaces(db, slots[i].championship)) place(i, w);
  }

  // Entrants: the highest fee first, ties in a drawn order; the main event first.
  std::vector<Entry> entries = LoadEntries(db, cardId);
  // The shuffle has to come before the stable sort, which keeps equal fees in shuffled order. Fees
  // of 50, 20 and 50 put both 50s first, in drawn order, and the 20 last.
  std::shuffle(entries.begin(), entries.end(), rng);
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.fee > b.fee; });
  const int64_t worldChampion = CurrentChampion(db, Catalogue::kWorldTitle);
  std::vector<Entry> unplaced;
  for (const Entry& e : entries) {
    // Skipped entries do not reach unplaced, so their fee is not refunded.
    if (onCard.count(e.wrestlerId)) continue;  // a champion who entered the card holds their title slot
    bool placed = false;
    // Walks from the last slot to the first and stops at the first that accepts: with 3 slots, k
    // is 2, 1, 0.
    for (size_t k = slots.size(); k-- > 0 && !placed;) {
      // The champion cannot win the right to challenge themselves.
      if (slots[k].stake == Catalogue::kStakeContender && e.wrestlerId == worldChampion) continue;
      placed = place(k, e.wrestlerId);
    }
    if (!placed) unplaced.push_back(e);
  }

  std::vector<int64_t> pool = ComputerPool(db);
  std::shuffle(pool.begin(), pool.end(), rng);
  // Shared by all slots, so each wrestler in the pool is offered at most once, and filling stops
  // when the pool runs out.
  size_t next = 0;
  for (size_t i = 0; i < slots.size(); ++i)
    while (ring[i].size() < size_t(slots[i].places) && next < pool.size()) place(i, pool[next++]);

  for (size_t i = 0; i < slots.size(); ++i) {
    // A match needs at least two wrestlers, so a slot with fewer gets no match row.
    if (ring[i].size() < 2) continue;  // only when the world has run out of wrestlers
    db.Do("INSERT INTO matches (show_card_id, show_match_type_id, completed, script, is_main_event, championship, "
          "created_at) VALUES (?, ?, 0, '', ?, ?, ?)",
          cardId, slots[i].id, slots[i].mainEvent ? 1 : 0, slots[i].championship, when);
    // Must be read before the match_entries inserts below, which would replace the last insert id.
    int64_t matchId = db.LastInsertId();
    for (size_t p = 0; p < ring[i].size(); ++p)
      db.Do("INSERT INTO match_entries (match_id, wrestler_id, position, winner) VALUES (?, ?, ?, 0)", matchId,
            ring[i][p], static_cast<int>(p));
  }
  // Sets the flag that the check at the top of DrawCard reads.
  db.Do("UPDATE show_cards SET drawn = 1 WHERE id = ?", cardId);

  for (const Entry& e : unplaced) Refund(db, e, card.showName, when, "the card was full");

  // Every player learns whom their wrestlers meet.
  for (size_t i = 0; i < slots.size(); ++i) {
    for (int64_t w : ring[i]) {
      int64_t owner = OwnerOf(db, w);
      // Computer-run wrestlers have no player to inform.
      if (!owner) continue;
      std::vector<std::string> others;
      for (int64_t o : ring[i])
        if (o != w) others.push_back(WrestlerName(db, o));
      std::string stakes = slots[i].championship ? std::string(" for the ") + TitleName(slots[i].championship) : "";
      // A contender match replaces the title wording, so the news names one stake only.
      if (slots[i].stake == Catalogue::kStakeContender) stakes = " to become the number-one contender";
      WriteNews(db, when,
                {.userId = owner,
                 .kind = Catalogue::kNewsShow,
                 .title = "Matches Drawn",
                 .description = WrestlerName(db, w) + " faces " + JoinNames(others) + " in a " + slots[i].typeName +
                                stakes + " at " + card.showName + ".",
                 .showCardId = cardId});
    }
  }
}

}  // namespace GameServer
