/*
 * Tests the pop-up that enters a wrestler into a show, from the list of open cards through the fee
 * prompt to the confirmed entry. The fixture sets canned replies and gives an opener a template
 * that builds the pop-up and records its events in one list. A test opens it, takes a card from
 * the listed ones, passes it to AttemptEnterShow and lets the reply arrive before it checks the
 * request, the loader and the events. The opener reports the outcome only when the pop-up is
 * destroyed, so tests of that report end by destroying it.
 */
#include <string>
#include <vector>

#include "api/show.h"
#include "core/openers/open_enter_show_modal.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "platform/text_input.h"
#include "screen_fixture.h"
#include "screens/shows/enter_show_modal.h"

namespace {
constexpr const char* kToEnter = "/api/show/getShowsToEnter";
constexpr const char* kEnter = "/api/show/enterShow";

// Card 11 belongs to a show that asks for a fee, card 12 to one that does not.
constexpr const char* kCards = R"({"status":0,"show_cards":[
  {"id":11,"drawn":0,"show":{"id":1,"name":"Friday Fury","entry_fee":1}},
  {"id":12,"drawn":0,"show":{"id":2,"name":"Monday Mayhem","entry_fee":0}}]})";
// Sent back whichever card is entered, so the tests recognise an entry by its id 77 and not by the
// card inside it.
constexpr const char* kEntered = R"({"status":0,"show_entry":{"id":77,"show_card":{"id":11}}})";
}  // namespace

// The entry pop-up opened by its opener under Panel for "Cruz Control"
// (wrestler 5), every event it raises (and the opener's relay) recorded in
// order; the cards it lists are kept as the list renderer would get them.
class EnterShowTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    peer.Reply(kToEnter, kCards);
    peer.Reply(kEnter, kEntered);
    wrestler->id = 5;
    wrestler->name = "Cruz Control";
    opener = &PanelOpener<OpenEnterShowModal>();
    opener->wrestler = wrestler;
    // Runs on each Open, so `modal` and `cards` then belong to the newest pop-up, while `events`
    // goes on growing until a test clears it.
    opener->enterShowTemplate = Template("EnterShowModal", [this](View& root) {
      EnterShowModal& m = root.AddComponent<EnterShowModal>();
      root.AddComponent<API::Show::GetShowsToEnter::Request>();
      root.AddComponent<API::Show::EnterShow::Request>();
      m.entryFeeModal = root.CreateChild("entryFeeModal");
      m.entryFeeText = m.entryFeeModal->CreateChild("entryFeeText").AddComponent<TextInput>();
      m.entryFeeErrorWrap = m.entryFeeModal->CreateChild("entryFeeErrorWrap");
      m.entryFeeErrorText = m.entryFeeErrorWrap->AddComponent<Text>();
      // The error and the prompt start hidden, so finding either shown later proves that the
      // pop-up turned it on.
      m.entryFeeErrorWrap->SetActive(false);
      m.entryFeeModal->SetActive(false);
      // Keeps the array for Card() to search. An absent array is written as "listed 0", the same
      // as an empty one.
      m.OnGetShowsToEnterSuccessful.AddListener(m, [this](Array<Models::ShowCard> c) {
        cards = c;
        events.push_back("listed " + std::to_string(c ? c->size() : 0));
      });
      m.OnEnterShowSuccessful.AddListener(m, [this](Ptr<Models::ShowEntry> e) {
        events.push_back("entered " + std::to_string(e ? e->id : 0));
      });
      m.OnServerFailure.AddListener(m, [this] { events.push_back("server failure"); });
      m.OnLogicFailure.AddListener(m, [this](Ptr<HttpResponse> r) {
        // What the loader says when the refusal is reported.
        events.push_back("logic " + r->message + " / loader: " + LoaderText());
      });
      m.OnCoinFailure.AddListener(m, [this](Ptr<HttpResponse>) { events.push_back("coins"); });
      modal = m;
    });
    // Listens on the opener, not on the pop-up, and so still hears the report made while the
    // pop-up is being destroyed. No entry is written as 0.
    opener->OnEnterShowEvent.AddListener([this](Ptr<Models::ShowEntry> e) {
      events.push_back("relay " + std::to_string(e ? e->id : 0));
    });
  }
  void Open() {
    opener->Open();
    Settle();
  }
  // Searches the cards of the last reply, so a pop-up must have been opened and its list received
  // first. Gives null for an id that was not listed.
  Ptr<Models::ShowCard> Card(int32_t id) const {
    for (const Ptr<Models::ShowCard>& c : *cards)
      if (c->id == id) return c;
    return nullptr;
  }

  Ptr<Models::Wrestler> wrestler = MakePtr<Models::Wrestler>();
  OpenEnterShowModal* opener = nullptr;
  Ref<EnterShowModal> modal;
  Array<Models::ShowCard> cards;
  std::vector<std::string> events;
};

TEST_F(EnterShowTest, TheCardsOpenForEntryArriveWhenThePopUpStarts) {
  // The last two values are the loader's text and icon at the end: icon 0 while waiting, 1 after a
  // success and 2 after a refusal. A server failure leaves the waiting text in place.
  const ReplyCase cases[] = {
      {"two cards", kCards, 200, {"listed 2"}, EnterShowModal::kFound, 1},
      {"none open", R"({"status":0,"show_cards":[]})", 200, {"listed 0"}, EnterShowModal::kFound, 1},
      // No member reads as no cards: the list shows its empty view.
      {"no member", R"({"status":0})", 200, {"listed 0"}, EnterShowModal::kFound, 1},
      {"no reply", "{}", 500, {"server failure"}, EnterShowModal::kChecking, 0},
      {"refused", R"({"status":-1,"message":"No session."})", 200, {"logic No session. / loader: No session."},
       "No session.", 2},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    views.panel->DestroyChildren();
    peer.Reply(kToEnter, c.body, c.status);
    opener->Open();
    // A single frame instead of the Settle in Open(): the loader has to be seen while the request
    // is still on its way.
    app.RunFrame(app.Now());
    EXPECT_EQ(LoaderText(), EnterShowModal::kChecking);
    EXPECT_EQ(LoaderIcon(), 0);
    Settle();
    ExpectReported(c, events);
    LetLoaderClose();
  }
}

// One pop-up, one step after another: what the prompt shows and what is sent
// (the fee a show without one sends is whatever the pop-up holds).
TEST_F(EnterShowTest, TheFeePromptAndTheFeeSent) {
  struct Step {
    const char* what;
    int32_t card;
    const char* typed;
    bool prompt;
    bool feeError;
    const char* sentFee;  // null when nothing is sent
  };
  // The steps share one pop-up, so the fee carries over. "2,000" is sent as 2000, and card 12 then
  // sends 2000 again although "1,500" is typed; only the next fee show reads the text and makes it
  // 1500. Eleven digits exceed a 32-bit integer (2,147,483,647) and give the same error as
  // letters, while an empty field prompts without one.
  const Step steps[] = {
      {"a show without a fee, at once", 12, "", false, false, "0"},
      {"a fee show, nothing typed", 11, "", true, false, nullptr},
      {"letters in the fee", 11, "12a", true, true, nullptr},
      {"too large for coins", 11, "99,999,999,999", true, true, nullptr},
      {"with its comma", 11, "2,000", true, false, "2000"},
      {"the typed text is not read without a fee", 12, "1,500", true, false, "2000"},
      {"blanks around it", 11, " 1,500 ", true, false, "1500"},
      {"a show without a fee keeps the last fee", 12, "", true, false, "1500"},
  };
  Open();
  // Card() reads through this array, so the test stops here if the list did not arrive.
  ASSERT_TRUE(cards);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // The server's count runs on over the steps, so each step compares with the count taken just
    // before it.
    int hits = peer.Hits(kEnter);
    modal->entryFeeText->SetText(s.typed);
    modal->AttemptEnterShow(Card(s.card));
    Settle();
    // The card is held even when nothing is sent, which is what lets the prompt's submit work
    // later without being given a card.
    EXPECT_EQ(modal->showCard, Card(s.card));
    EXPECT_EQ(Shown(modal->entryFeeModal), s.prompt) << "the prompt stays up after an entry";
    EXPECT_EQ(Shown(modal->entryFeeErrorWrap), s.feeError);
    if (s.feeError) {
      EXPECT_EQ(modal->entryFeeErrorText->text, EnterShowModal::kFeeNotANumber);
    }
    EXPECT_EQ(peer.Hits(kEnter), hits + (s.sentFee ? 1 : 0));
    if (s.sentFee) {
      EXPECT_EQ(peer.Field(kEnter, "entry_fee"), s.sentFee);
      EXPECT_EQ(peer.Field(kEnter, "show_card_id"), std::to_string(s.card));
      EXPECT_EQ(peer.Field(kEnter, "wrestler_id"), "5");
    }
  }
  // The prompt's submit enters the held card again; its cancel only hides it.
  int hits = peer.Hits(kEnter);
  modal->entryFeeText->SetText("");
  modal->AttemptEnterShow(Card(11));
  // Drops the prompt but not the held card: the submit below still enters card 11.
  modal->CancelEntryFee();
  EXPECT_FALSE(Shown(modal->entryFeeModal));
  modal->entryFeeText->SetText("3,000");
  modal->SubmitEntryFee();
  Settle();
  EXPECT_EQ(peer.Hits(kEnter), hits + 1);
  EXPECT_EQ(peer.Field(kEnter, "entry_fee"), "3000");
  EXPECT_EQ(peer.Field(kEnter, "show_card_id"), "11");
}

TEST_F(EnterShowTest, AnEntryIsAnnouncedAndReportedWhenThePopUpCloses) {
  Open();
  // Removes the "listed" event raised by opening, so the comparisons below see the entry alone.
  events.clear();
  modal->AttemptEnterShow(Card(12));
  // Checked before Settle, so the loader has to change as soon as the entry is sent and not when
  // the reply comes.
  EXPECT_EQ(LoaderText(), EnterShowModal::kEntering);
  EXPECT_EQ(LoaderIcon(), 0);
  Settle();
  EXPECT_EQ(LoaderText(), EnterShowModal::kConfirmed);
  EXPECT_EQ(LoaderIcon(), 1);
  const InAppNotificationsModal& banner = *views.shell->inAppNotificationsModal;
  EXPECT_TRUE(banner.modal->ActiveSelf());
  EXPECT_EQ(banner.modalTitle->text, "Waiting to wrestle...");
  EXPECT_EQ(banner.modalText->text, "Cruz Control has entered a show.");
  ASSERT_TRUE(modal->showEntry);
  EXPECT_EQ(modal->showEntry->id, 77);
  EXPECT_EQ(events, std::vector<std::string>{"entered 77"});
  EXPECT_TRUE(modal) << "the pop-up stays open until it is closed";

  // Taken before the pop-up is destroyed, since the view can no longer be asked for afterwards;
  // the handle then reads as empty.
  Ref<View> view(modal->GetView());
  modal->Destroy();
  EXPECT_FALSE(view);
  EXPECT_EQ(events, (std::vector<std::string>{"entered 77", "relay 77"}));
}

TEST_F(EnterShowTest, ClosingWithoutAnEntryReportsNone) {
  struct Case {
    const char* what;
    std::string reply;  // the reply to one entry made before closing, or none
  };
  const Case cases[] = {{"nothing tried", ""}, {"a refused entry", R"({"status":-1,"message":"That show card is full."})"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    views.panel->DestroyChildren();
    Open();
    if (!c.reply.empty()) {
      peer.Reply(kEnter, c.reply);
      modal->AttemptEnterShow(Card(12));
      Settle();
    }
    // Cleared after the refused entry, so only what closing itself raises is compared. The opener
    // reports even without an entry, unlike the hire screen's opener, which stays silent then.
    events.clear();
    modal->Destroy();
    EXPECT_EQ(events, std::vector<std::string>{"relay 0"});
  }
}

TEST_F(EnterShowTest, ALackOfCoinsRaisesBothFailuresWithoutALoaderMessage) {
  // Status -7 raises the logic failure first and the coin failure after it, and the loader keeps
  // its entering text. For other refusals the loader still shows that text when the event is
  // raised and takes the message only afterwards, whereas a refused card list has its message up
  // by then.
  const ReplyCase cases[] = {
      {"not enough coins", R"({"status":-7,"message":"You need 2,000 coins."})", 200,
       {"logic You need 2,000 coins. / loader: Entering wrestler into show...", "coins"}, EnterShowModal::kEntering, 0},
      {"other refusal", R"({"status":-1,"message":"That show card is full."})", 200,
       {"logic That show card is full. / loader: Entering wrestler into show..."}, "That show card is full.", 2},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    views.panel->DestroyChildren();
    Open();
    events.clear();
    peer.Reply(kEnter, c.body, c.status);
    // Card 11 asks for a fee, so without a typed amount the prompt would open and no request would
    // be sent.
    modal->entryFeeText->SetText("2,000");
    modal->AttemptEnterShow(Card(11));
    Settle();
    ExpectReported(c, events);
    EXPECT_FALSE(modal->showEntry);
    EXPECT_FALSE(views.shell->inAppNotificationsModal->modal->ActiveSelf());
    LetLoaderClose();
  }
}
