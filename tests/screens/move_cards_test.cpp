/*
 * Drives the deck screen from its opening to the server's replies and checks what it shows, sends
 * and raises. SetUp scripts the deck and collection replies and installs a template that points
 * the shared screen reference at each newly built view. Open then renders it for a wrestler,
 * settles and clears the recorded events, so a test sees just what its own actions raise. What a
 * call shows while it waits is read between the action and the next Settle, and its outcome after
 * it. Slots and entries are read back as strings such as "Move 3" or "+", so a whole deck compares
 * at once.
 */
#include <functional>
#include <string>
#include <vector>

#include "cards_fixture.h"
#include "core/openers/open_move_card_modal.h"
#include "models/wrestler.h"

using namespace CardCalls;

// A wrestler's deck screen as the roster row opens it: through its opener
// under Panel, with the wrestler set and Render called.
class MoveCardsTest : public ScreenTest {
 protected:
  // Gives a deck of 3 and a collection of 7 to tests that don't care. A test that needs other data
  // sets a new reply on the same path before the fetch that reads it.
  void SetUp() override {
    ScreenTest::SetUp();
    peer.Reply(kDeck, DeckListReply(Cards(3)));
    peer.Reply(kCollection, CollectionReply(Cards(7)));
    opener = &PanelOpener<OpenMoveCardModal>();
    // The reference is taken inside the builder because the view exists only once the opener uses
    // the template. Tests that reopen the screen therefore get the newest one without any step of
    // their own.
    opener->moveCardModalTemplate = Template("MoveCardsComponent", [this](View& v) {
      BuildMoveCardsScreen(v, events);
      screen = *v.GetComponent<MoveCardsComponent>();
    });
    wrestler = MakePtr<Models::Wrestler>();
    wrestler->id = 7;
    wrestler->name = "Cruz Control";
    // The maximum (80) and the current value (64) differ, so passing one for the other would fail
    // the render test.
    wrestler->maxTechnical = 80;
    wrestler->wrestlerStats = MakePtr<Models::WrestlerStats>();
    wrestler->wrestlerStats->technical = 64;
  }

  // Null is allowed and opens a screen without a wrestler. The events go after the settle, so
  // those of the opening fetch don't count against the test. The reference belongs to this
  // opening: a loop that destroys the panel's children must take a new one.
  MoveCardsComponent& Open(Ptr<Models::Wrestler> who) {
    opener->wrestler = std::move(who);
    opener->Open();
    Settle();
    events.clear();
    return *screen;
  }
  MoveCardsComponent& Open() { return Open(wrestler); }

  // Keeps the order of the child views, which is what lets tests address a slot by its index. A
  // child without the component would leave a null in the list, and the callers dereference
  // without a check.
  template <class Item>
  std::vector<Item*> Items(const Ref<View>& content) const {
    std::vector<Item*> out;
    for (View* v : content->Children()) out.push_back(v->GetComponent<Item>());
    return out;
  }
  // Read from the live views at each call, so ask again after a reply has redrawn the deck instead
  // of keeping the pointers.
  std::vector<RenderAssignedMoveCard*> Slots() const { return Items<RenderAssignedMoveCard>(screen->moveListContent); }
  std::vector<RenderAllMoveCard*> Entries() const { return Items<RenderAllMoveCard>(screen->allCardListContent); }
  // What each deck slot shows: the move's name, or "+" for an add slot.
  std::vector<std::string> Deck() const {
    std::vector<std::string> out;
    // The add button decides: while it shows, the slot counts as free and its card object isn't
    // read.
    for (auto* slot : Slots()) out.push_back(Shown(slot->addMoveBtn) ? "+" : ShownMove(slot->moveCardObj));
    return out;
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> out;
    for (auto* entry : Entries()) out.push_back(ShownMove(entry->moveCardObj));
    return out;
  }
  // Builds the expected side for Deck and Listed. Id 0 stands for a free slot: {1, 3, 0} becomes
  // "Move 1", "Move 3", "+".
  static std::vector<std::string> Moves(std::vector<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(id ? "Move " + std::to_string(id) : "+");
    return out;
  }
  // The signature or finisher slot's card, or "" with its no-card text shown.
  std::string Special(const Ref<View>& slotView, const Ref<View>& noCardText) const {
    // A card and its no-card text exclude each other. The states that break this, or show a remove
    // button, come back as words no case expects, so the failure itself says what was wrong.
    if (Shown(noCardText)) return Shown(slotView) ? "both shown" : "";
    auto* slot = slotView->GetComponent<RenderAssignedMoveCard>();
    if (Shown(slot->removeBtn)) return "with a remove button";
    return ShownMove(slot->moveCardObj);
  }

  OpenMoveCardModal* opener = nullptr;
  Ref<MoveCardsComponent> screen;
  Ptr<Models::Wrestler> wrestler;
  std::vector<std::string> events;
};

// The limit, not the reply, sets the number of slots. With 3 cards and a limit of 15 there are 3
// moves and 12 add buttons; with 17 cards the last two are left out and no add button remains. A
// reply without a list reads as an empty deck.
TEST_F(MoveCardsTest, TheDeckShowsItsCardsUpToTheLimitAndAddButtonsInTheFreeSlots) {
  struct Case {
    const char* what;
    std::string reply;
    int limit;
    int cards;  // slots showing a card, the rest add buttons
  };
  const Case cases[] = {
      {"3 cards", DeckListReply(Cards(3)), 15, 3},
      {"17 cards", DeckListReply(Cards(17)), 15, 15},
      {"no cards", DeckListReply({}), 15, 0},
      {"no list in the reply", R"({"status":0})", 15, 0},
      {"a smaller limit", DeckListReply(Cards(4)), 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes the previous case's screen away, so the one opened below is alone under Panel.
    views.panel->DestroyChildren();
    peer.Reply(kDeck, c.reply);
    // The limit has to be in place before the screen draws its deck, so it is set while the view
    // is built and not after Open. The case is captured by copy because the opener keeps the
    // template beyond this pass of the loop.
    opener->moveCardModalTemplate = Template("MoveCardsComponent", [this, c](View& v) {
      BuildMoveCardsScreen(v, events);
      screen = *v.GetComponent<MoveCardsComponent>();
      screen->moveCardLimit = c.limit;
    });
    Open();
    std::vector<int> expected;
    // Ids run from 1 up to the cards shown, then zeros up to the limit: 4 cards under a limit of 2
    // give {1, 2}, because the case expects just 2 cards to show.
    for (int i = 1; i <= c.limit; ++i) expected.push_back(i <= c.cards ? i : 0);
    EXPECT_EQ(Deck(), Moves(expected));
    EXPECT_EQ(peer.Field(kDeck, "wrestler_id"), "7");
    // A slot offers one of its two buttons, not both and not neither.
    for (auto* slot : Slots()) EXPECT_EQ(Shown(slot->removeBtn), !Shown(slot->addMoveBtn));
  }
}

TEST_F(MoveCardsTest, RenderShowsTheWrestlerAndTheFetchSaysWhatItDoes) {
  opener->wrestler = wrestler;
  // Goes through the opener directly, because the fixture's Open settles and the loading text
  // would be gone. The name and stats are checked before any frame has run, which shows that
  // Render fills them without waiting for the fetch.
  opener->Open();
  EXPECT_EQ(screen->wrestlerName->text, "Cruz Control");
  EXPECT_EQ(screen->wrestlerStatsView->wrestlerStats, wrestler->wrestlerStats);
  EXPECT_EQ(screen->wrestlerStatsView->maxTechnical, 80);
  app.RunFrame(app.Now());  // the screen starts and fetches
  EXPECT_EQ(LoaderText(), MoveCardsComponent::kLoadingDeck);
  // Icon 0 goes with a call still waiting and 1 with one that succeeded; the refusals further down
  // expect 2.
  EXPECT_EQ(LoaderIcon(), 0);
  Settle();
  EXPECT_EQ(LoaderText(), MoveCardsComponent::kLoaded);
  EXPECT_EQ(LoaderIcon(), 1);
}

// Expected values are what Special returns, so "" means that the no-card text shows and the slot
// does not. The screen is opened anew for each reply, so no card can be left over from the case
// before.
TEST_F(MoveCardsTest, TheSignatureAndFinisherSlotsShowTheirCardsWithoutARemoveButtonOrTheirNoCardTexts) {
  struct Case {
    const char* what;
    std::string reply;
    const char* signature;
    const char* finisher;
  };
  const std::string both = R"({"status":0,"cards":[],"signature_card":)" + DeckCardJson({8, 8}) +
                           R"(,"finisher_card":)" + DeckCardJson({9, 9, 2}) + "}";
  // Leaves out both the card list and the signature, where the "neither" case sends a null
  // signature and no finisher key. An absent field and a null one must read the same.
  const std::string finisherOnly = R"({"status":0,"finisher_card":)" + DeckCardJson({9, 9, 2}) + "}";
  const Case cases[] = {
      {"both", both, "Move 8", "Move 9"},
      {"a finisher only", finisherOnly, "", "Move 9"},
      {"neither", R"({"status":0,"cards":[],"signature_card":null})", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    views.panel->DestroyChildren();
    peer.Reply(kDeck, c.reply);
    MoveCardsComponent& s = Open();
    EXPECT_EQ(Special(s.signatureCardView, s.noSignatureText), c.signature);
    EXPECT_EQ(Special(s.finisherCardView, s.noFinisherText), c.finisher);
  }
}

// Types 1 and 3 make up the regular lists, ids 1, 3, 4, 6 and 7; types 2 and 3 make up the
// finisher list, ids 2, 4 and 5. Cards in use stay listed but lose their use button. The three
// cases share one screen, so whatever an earlier selector leaves behind would show up in the next.
TEST_F(MoveCardsTest, EachSelectorHasItsTitleSizesItsListByTheWholeCollectionAndListsOnlyItsCards) {
  // Type 3 is neither regular nor finisher: both kinds of selector list it.
  const std::vector<CardSpec> collection = {{1, 1, 1}, {2, 2, 2}, {3, 3, 1, true}, {4, 4, 3},
                                            {5, 5, 2, true}, {6, 6, 1}, {7, 7, 1}};
  peer.Reply(kCollection, CollectionReply(collection));
  struct Case {
    const char* what;
    std::function<void(MoveCardsComponent&)> open;
    const char* title;
    std::vector<int> listed;
    bool finishers;
  };
  const Case cases[] = {
      {"a deck card", [](MoveCardsComponent& s) { s.TriggerAddCardEvent(); }, MoveCardsComponent::kMoveTitle,
       {1, 3, 4, 6, 7}, false},
      {"the signature", [](MoveCardsComponent& s) { s.ChangeSignatureCard(); }, MoveCardsComponent::kSignatureTitle,
       {1, 3, 4, 6, 7}, false},
      {"the finisher", [](MoveCardsComponent& s) { s.ChangeFinisherCard(); }, MoveCardsComponent::kFinisherTitle,
       {2, 4, 5}, true},
  };
  MoveCardsComponent& s = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counted before the opening, so the check below catches both a second fetch and a list reused
    // from the previous selector.
    int hits = peer.Hits(kCollection);
    c.open(s);
    EXPECT_TRUE(Shown(s.allCardsModal));
    // The selector is already up while its cards are still being fetched.
    EXPECT_EQ(LoaderText(), MoveCardsComponent::kLoadingCollection);
    Settle();
    EXPECT_EQ(peer.Hits(kCollection), hits + 1) << "fetched once per opening";
    EXPECT_EQ(LoaderText(), MoveCardsComponent::kLoaded);
    EXPECT_EQ(s.allMovesModalTitle->text, c.title);
    EXPECT_EQ(s.showFinishers, c.finishers);
    // The height is the same for all three selectors, though the finishers list has just three
    // entries. Seven cards hold two whole rows, 7 / 3 = 2, and the one left over adds nothing. The
    // next test gets 100 for a single card, so the two rows account for 1040.
    EXPECT_EQ(s.allMovesTransform->rect.size.y, 1140) << "7 cards: two whole rows of three";
    EXPECT_EQ(Listed(), Moves(c.listed));
    for (auto* entry : Entries()) {
      SCOPED_TRACE(entry->userMoveCard->id);
      EXPECT_EQ(Shown(entry->inUseWrapper), entry->userMoveCard->assigned);
      EXPECT_EQ(Shown(entry->useBtn), !entry->userMoveCard->assigned) << "a card in use cannot be picked";
    }
    EXPECT_FALSE(Shown(s.allNoFinishersFoundText));
    // Closing must also drop the signature flag, or the next selector opened on this screen would
    // still count as the signature's.
    s.hideAllCardSelector();
    EXPECT_FALSE(Shown(s.allCardsModal));
    EXPECT_FALSE(s.settingSignature);
  }
}

// Starts with two regular cards, which leave the finisher selector empty and bring up its text,
// and closing must hide that text again. The collection is then swapped for a lone finisher, which
// leaves the signature selector just as empty but without a message.
TEST_F(MoveCardsTest, OnlyTheFinisherSelectorSaysWhenItHasNothingToList) {
  peer.Reply(kCollection, CollectionReply({{1, 1, 1}, {2, 2, 1}}));
  MoveCardsComponent& s = Open();
  s.ChangeFinisherCard();
  Settle();
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(Shown(s.allNoFinishersFoundText));
  s.hideAllCardSelector();
  EXPECT_FALSE(Shown(s.allNoFinishersFoundText));

  peer.Reply(kCollection, CollectionReply({{2, 2, 2}}));
  s.ChangeSignatureCard();
  Settle();
  EXPECT_TRUE(Entries().empty());
  EXPECT_FALSE(Shown(s.allNoFinishersFoundText));
  // One card fills no whole row, 1 / 3 = 0, so what remains is the height without rows.
  EXPECT_EQ(s.allMovesTransform->rect.size.y, 100);
}

// A pick closes the selector at once and makes the call its opening asked
// for; the reply redraws the deck or the special slot.
TEST_F(MoveCardsTest, APickClosesTheSelectorAndMakesTheCallItsOpeningAskedFor) {
  // The deck opens with three cards and this reply has four, so "Move 4" at index 3 can come from
  // nothing but the redraw after the assignment.
  peer.Reply(kAssign, DeckListReply(Cards(4)));
  peer.Reply(kSignature, R"({"status":0,"card":)" + DeckCardJson({6, 6}) + "}");
  peer.Reply(kFinisher, R"({"status":0,"card":)" + DeckCardJson({5, 5, 2}) + "}");
  // Regular selectors list 4 and 6, so the last entry is 6; the finisher selector lists 5 alone.
  // That is where the picked ids in the table come from.
  peer.Reply(kCollection, CollectionReply({{4, 4}, {5, 5, 2}, {6, 6}}));
  struct Case {
    const char* what;
    std::function<void(MoveCardsComponent&)> open;
    const char* path;
    const char* loading;
    std::function<std::string(MoveCardsComponent&)> after;
    const char* shown;
    const char* picked;  // the id sent: the last card listed
  };
  const Case cases[] = {
      {"add", [](MoveCardsComponent& s) { s.TriggerAddCardEvent(); }, kAssign, MoveCardsComponent::kAssigning,
       [this](MoveCardsComponent&) { return Deck().at(3); }, "Move 4", "6"},
      {"signature", [](MoveCardsComponent& s) { s.ChangeSignatureCard(); }, kSignature,
       MoveCardsComponent::kAssigningSignature,
       [this](MoveCardsComponent& s) { return Special(s.signatureCardView, s.noSignatureText); }, "Move 6", "6"},
      // Opened after the signature's: the finisher's opening leaves no trace of it.
      {"finisher", [](MoveCardsComponent& s) { s.ChangeFinisherCard(); }, kFinisher,
       MoveCardsComponent::kAssigningFinisher,
       [this](MoveCardsComponent& s) { return Special(s.finisherCardView, s.noFinisherText); }, "Move 5", "5"},
      {"add again", [](MoveCardsComponent& s) { s.TriggerAddCardEvent(); }, kAssign, MoveCardsComponent::kAssigning,
       [this](MoveCardsComponent&) { return Deck().at(3); }, "Move 4", "6"},
  };
  MoveCardsComponent& s = Open();
  // The cases run on one screen in this order on purpose: adding again after the signature and the
  // finisher shows that neither redirects a later pick.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int collectionHits = peer.Hits(kCollection);
    // All three counts are taken, so a pick that reaches the wrong path is caught as well as one
    // that sends nothing.
    int hits[] = {peer.Hits(kAssign), peer.Hits(kSignature), peer.Hits(kFinisher)};
    c.open(s);
    Settle();
    // Stops the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(Entries().empty());
    Entries().back()->ChooseCard();
    // Checked before the reply is settled: the selector and both of its flags are reset by the
    // pick, not by the answer.
    EXPECT_FALSE(Shown(s.allCardsModal)) << "closed on the pick";
    EXPECT_FALSE(s.showFinishers);
    EXPECT_FALSE(s.settingSignature);
    EXPECT_EQ(LoaderText(), c.loading);
    Settle();
    EXPECT_EQ(LoaderText(), MoveCardsComponent::kDone);
    EXPECT_EQ(LoaderIcon(), 1);
    const char* paths[] = {kAssign, kSignature, kFinisher};
    // This compares pointers, not text. It works because the table and the array use the same path
    // constants; a path spelled out as a separate string might not match.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(peer.Hits(paths[i]), hits[i] + (paths[i] == c.path ? 1 : 0)) << paths[i];
    EXPECT_EQ(peer.Field(c.path, "wrestler_id"), "7");
    EXPECT_EQ(peer.Field(c.path, "user_move_card_id"), c.picked);
    EXPECT_EQ(c.after(s), c.shown);
    EXPECT_FALSE(Shown(s.allCardsModal)) << "not reopened";
    // The one fetch is the selector's own opening; the reply to the pick doesn't ask for the
    // collection again.
    EXPECT_EQ(peer.Hits(kCollection), collectionHits + 1);
    EXPECT_TRUE(events.empty());
  }
}

// The same ChooseCard that picks a card in a selector entry removes it when called on a filled
// deck slot.
TEST_F(MoveCardsTest, ACardsRemoveButtonTakesItOutAndTheReplyRedrawsTheDeck) {
  peer.Reply(kRemove, DeckListReply({{1, 1}, {3, 3}}));
  MoveCardsComponent& s = Open();
  s.ChangeSignatureCard();  // a selector left open goes with the removal
  Settle();
  // Index 1 is the second card. The id sent for it is 102, that of its place in the deck, and not
  // its card id 2.
  Slots().at(1)->ChooseCard();
  EXPECT_FALSE(Shown(s.allCardsModal));
  EXPECT_FALSE(s.settingSignature);
  EXPECT_EQ(LoaderText(), MoveCardsComponent::kRemoving);
  Settle();
  EXPECT_EQ(peer.Field(kRemove, "wrestler_move_card_id"), "102");
  EXPECT_EQ(LoaderText(), MoveCardsComponent::kDone);
  // The deck closes up after a removal: card 3 moves into the second slot and thirteen add buttons
  // follow, under the limit of 15 the screen has when no test changes it.
  std::vector<int> deck(15, 0);
  deck[0] = 1;
  deck[1] = 3;
  EXPECT_EQ(Deck(), Moves(deck));
}

// Nothing here spends coins: every refusal, a lack of coins included, shows
// its message and raises OnLogicFailure only; a failed call raises
// OnServerFailure. The screen stays as it was.
TEST_F(MoveCardsTest, EveryCallReportsRefusalsInTheLoaderAndFailuresAsServerFailures) {
  struct Call {
    const char* path;
    std::function<void(MoveCardsComponent&)> run;
  };
  // The entries call the screen's methods directly, without a selector. Four of them take the
  // first card of the loaded deck, so the screen must have settled with at least one card before
  // they run.
  const Call calls[] = {
      {kDeck, [](MoveCardsComponent& s) { s.AttemptGetWrestlerMoveCards(); }},
      {kCollection, [](MoveCardsComponent& s) { s.ShowMoveCards(); }},
      {kAssign, [](MoveCardsComponent& s) { s.AttemptAssignMoveCard(s.wrestlerMoveCards->at(0)->userMoveCard); }},
      {kRemove, [](MoveCardsComponent& s) { s.AttemptRemoveMoveCard(s.wrestlerMoveCards->at(0)); }},
      {kSignature, [](MoveCardsComponent& s) { s.AttemptSetSignature(s.wrestlerMoveCards->at(0)->userMoveCard); }},
      {kFinisher, [](MoveCardsComponent& s) { s.AttemptSetFinisher(s.wrestlerMoveCards->at(0)->userMoveCard); }},
  };
  struct Failure {
    const char* what;
    std::string body;
    int status;
    std::vector<std::string> events;
    const char* loader;  // "" for the call's own loading text
    int icon;
  };
  // Both refusals carry a readable status and message and are handled alike, whatever the negative
  // status. The other two give the screen nothing to show, so the loader is left on the call's
  // loading text with icon 0.
  const Failure failures[] = {
      {"refusal", R"({"status":-1,"message":"That card is not yours."})", 200, {"logic That card is not yours."},
       "That card is not yours.", 2},
      {"not enough coins", R"({"status":-7,"message":"Not enough coins."})", 200, {"logic Not enough coins."},
       "Not enough coins.", 2},
      {"HTTP error", "{}", 500, {"server failure"}, "", 0},
      {"unreadable body", "<html>", 200, {"server failure"}, "", 0},
  };
  for (const Call& call : calls) {
    for (const Failure& f : failures) {
      SCOPED_TRACE(std::string(call.path) + ", " + f.what);
      views.panel->DestroyChildren();
      // Puts the good deck back, because the rounds for the deck path replace it with a failure
      // and the next opening needs its cards.
      peer.Reply(kDeck, DeckListReply(Cards(3)));
      MoveCardsComponent& s = Open();
      // Set after the opening, or the deck rounds would already fail in the screen's first fetch
      // and the failure would not belong to the call under test.
      peer.Reply(call.path, f.body, f.status);
      call.run(s);
      // Has to be read before Settle, while the call is waiting; a refusal replaces this text
      // afterwards.
      std::string loading = LoaderText();
      Settle();
      EXPECT_EQ(events, f.events);
      EXPECT_EQ(LoaderText(), *f.loader ? f.loader : loading);
      EXPECT_EQ(LoaderIcon(), f.icon);
      EXPECT_EQ(Deck().front(), "Move 1") << "the deck is left as it was";
      // Lets this round's loader go, so its text can't be taken for that of the next.
      LetLoaderClose();
    }
  }
}

// One reply leaves the card out and the other sends null, both under a success status. Without a
// card there is nothing to draw, so the calls count as failed and both slots keep their no-card
// texts. The two are made before a single Settle and still report separately.
TEST_F(MoveCardsTest, ASlotCallWhoseReplyHasNoCardIsAServerFailure) {
  peer.Reply(kSignature, R"({"status":0})");
  peer.Reply(kFinisher, R"({"status":0,"card":null})");
  MoveCardsComponent& s = Open();
  s.AttemptSetSignature(s.wrestlerMoveCards->at(0)->userMoveCard);
  s.AttemptSetFinisher(s.wrestlerMoveCards->at(1)->userMoveCard);
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"server failure", "server failure"}));
  EXPECT_TRUE(Shown(s.noSignatureText));
  EXPECT_TRUE(Shown(s.noFinisherText));
}

// Open covers the fetch the screen makes on starting, and the calls after it cover the player's
// actions; all must stop at the missing wrestler. The selector must not even appear, since it
// would have no one to assign a card to.
TEST_F(MoveCardsTest, AScreenOpenedWithoutAWrestlerShowsNothingAndSendsNothing) {
  MoveCardsComponent& s = Open(nullptr);
  s.TriggerAddCardEvent();
  s.ChangeSignatureCard();
  s.ChangeFinisherCard();
  s.AttemptGetWrestlerMoveCards();
  // A real card is passed, so the missing wrestler is the one thing that can hold the call back.
  s.AttemptAssignMoveCard(MakePtr<Models::UserMoveCard>());
  Settle();
  for (const char* path : {kDeck, kCollection, kAssign}) EXPECT_EQ(peer.Hits(path), 0) << path;
  EXPECT_EQ(s.wrestlerName->text, "");
  EXPECT_TRUE(Slots().empty());
  EXPECT_FALSE(Shown(s.allCardsModal));
  EXPECT_EQ(LoaderText(), "");
  EXPECT_TRUE(events.empty());
}
