// Names that could pass for another: a roster or wrestler name holding an invisible or
// direction-changing character is refused, so two names never look the same.
#include "gameserver/rules.h"
#include "gameserver/util/utf8.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

using GameServer::Rules::kStatusRefused;

// Holds one table of deceptive names and runs it through three layers: the character check itself,
// the request that registers a roster and the request that names a wrestler. Both requests must
// answer with their own full message and leave nothing stored. A new kind of hidden character
// needs only one more row to be tested in all three.
struct Hidden {
  // Names the hidden character in failure messages, since the name itself would look ordinary
  // there.
  const char* what;
  std::string name;
};
// Each looks like "Iron Mike" (or close enough to pass for it on a phone).
const std::vector<Hidden> kHidden = {
    {"zero-width space", "Iron\u200BMike"},
    {"zero-width joiner", "Iron Mi\u200Dke"},
    {"zero-width non-joiner", "Iron Mi\u200Cke"},
    {"word joiner", "Iron M\u2060ike"},
    {"byte order mark", "\uFEFFIron Mike"},
    {"soft hyphen", "Iron Mi\u00ADke"},
    {"right-to-left override", "Iron \u202EekiM"},
    {"left-to-right embedding", "\u202AIron Mike"},
    {"right-to-left mark", "Iron Mike\u200F"},
    {"first strong isolate", "Iron \u2068Mike\u2069"},
    {"Arabic letter mark", "Iron\u061C Mike"},
    {"non-breaking space", "Iron\u00A0Mike"},
    {"ideographic space", "Iron\u3000Mike"},
    {"thin space", "Iron\u2009Mike"},
    {"Hangul filler", "Iron Mike\u3164"},
    {"variation selector", "Iron Mike\uFE0F"},
    {"combining grapheme joiner", "Iron M\u034Fike"},
    {"C1 control", "Iron\u0085Mike"},
    {"tag character", "Iron Mike\U000E0041"},
};

TEST(VisibleText, InvisibleAndDirectionCharactersAreFound) {
  for (const Hidden& h : kHidden) EXPECT_TRUE(GameServer::HasInvisibleCharacters(h.name)) << h.what;
  // Letters of other scripts must pass, including Hebrew and Arabic: they run from right to left
  // by themselves, without a direction mark, and the ordinary space is allowed too.
  for (const char* shown : {"Iron Mike", "Müller", "Ñandú Cruz", "Жёлтый Бык", "東京タワー", "Ölçer-Ağa", "O'Brien Jr.",
                            "אבי כהן", "محمد علي", "ΑΩ Δ"})
    EXPECT_FALSE(GameServer::HasInvisibleCharacters(shown)) << shown;
}

class VisibleNames : public ServerFixture {};

TEST_F(VisibleNames, ARosterNameWithHiddenCharactersIsRefused) {
  for (const Hidden& h : kHidden) {
    // A separate player for each name, so no earlier attempt can influence the answer.
    auto p = NewPlayer(h.name);
    Reply r = p->Post("/api/session/getNewToken", {{"name", h.name}, {"appVersion", "1"}, {"platform", "android"}});
    EXPECT_EQ(r.Status(), kStatusRefused) << h.what << ": " << r.body;
    EXPECT_EQ(r.Message(),
              "A roster name cannot hold invisible or direction-changing characters (such as zero-width spaces, "
              "direction marks or non-breaking spaces).")
        << h.what;
    // A refused registration must not leave the caller with a session.
    EXPECT_TRUE(r.setCookie.empty()) << h.what;
  }
  // Counts only rosters that are not computer-run, so zero means that none of the attempts created
  // a user.
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM users WHERE is_computer = ?", 0), 0);
}

TEST_F(VisibleNames, AWrestlersNameWithHiddenCharactersIsRefused) {
  auto a = Registered("Name Checker");
  int64_t w = a->HireFirstOffer();
  // Without a wrestler, every request below would be refused for the wrong reason.
  ASSERT_GT(w, 0);
  // All names are tried on the same wrestler, which must stay unnamed throughout for the last
  // request to succeed.
  for (const Hidden& h : kHidden) {
    Reply r = a->Post("/api/wrestler/nameWrestler", {{"wrestler_id", std::to_string(w)}, {"name", h.name}});
    EXPECT_EQ(r.Status(), kStatusRefused) << h.what << ": " << r.body;
    EXPECT_EQ(r.Message(),
              "A wrestler's name cannot hold invisible or direction-changing characters (such as zero-width spaces, "
              "direction marks or non-breaking spaces).")
        << h.what;
  }
  // None of them was stored: the name as it looks is still free.
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM wrestlers WHERE id = ? AND named = 1", w), 0);
  EXPECT_EQ(a->Post("/api/wrestler/nameWrestler", {{"wrestler_id", std::to_string(w)}, {"name", "Iron Mike"}}).Status(),
            0);
}

}  // namespace
}  // namespace ServerTest
