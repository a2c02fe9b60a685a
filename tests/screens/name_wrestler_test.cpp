/*
 * Runs the naming pop-up through a table of typed names and server replies, and checks for each
 * what is sent, what the loader and error line say, which events follow and whether the pop-up
 * closes. The template builds the pop-up by hand and records its events; the opener's relay is
 * recorded in the same list, so their order is checked too. Each case removes the last pop-up,
 * sets the reply, opens, types, attempts and settles.
 */
#include <string>
#include <vector>

#include "api/wrestler.h"
#include "core/openers/open_name_wrestler_modal.h"
#include "models/wrestler.h"
#include "platform/text_input.h"
#include "screen_fixture.h"
#include "screens/roster/name_wrestler_modal.h"

namespace {
constexpr const char* kName = "/api/wrestler/nameWrestler";
}  // namespace

// The naming pop-up opened by its opener under Panel for wrestler 5, every
// event it raises (and the opener's relay) recorded in order.
class NameWrestlerTest : public ScreenTest {
 protected:
  // The opener lives through the whole test, so its relay is listened to once, here. The pop-up is
  // built anew at each opening and gets its listeners inside the template.
  void SetUp() override {
    ScreenTest::SetUp();
    peer.Reply(kName, R"({"status":0})");
    wrestler->id = 5;
    wrestler->name = "Rename Me";
    opener = &PanelOpener<OpenNameWrestlerModal>();
    opener->wrestler = wrestler;
    opener->nameWrestlerModalTemplate = Template("NameWrestlerModal", [this](View& root) {
      NameWrestlerModal& m = root.AddComponent<NameWrestlerModal>();
      root.AddComponent<API::Wrestler::NameWrestler::Request>();
      m.nameText = root.CreateChild("nameText").AddComponent<TextInput>();
      m.errorTextWrap = root.CreateChild("errorTextWrap");
      m.ErrorText = m.errorTextWrap->CreateChild("ErrorText").AddComponent<Text>();
      // Starts hidden, so the line shows later only if the pop-up itself brought it up.
      m.errorTextWrap->SetActive(false);
      RecordFailures(m, events);
      m.OnWrestlerNamedEvent.AddListener(m, [this](std::string name) { events.push_back("named " + name); });
      modal = m;
    });
    opener->OnWrestlerNamedEvent.AddListener([this](std::string name) { events.push_back("relay " + name); });
  }
  void Open() {
    opener->Open();
    Settle();
  }

  Ptr<Models::Wrestler> wrestler = MakePtr<Models::Wrestler>();
  OpenNameWrestlerModal* opener = nullptr;
  // Points at the newest pop-up, and must not be used once an accepted name has closed it.
  Ref<NameWrestlerModal> modal;
  std::vector<std::string> events;
};

// An empty name stops at the pop-up with its own error line and sends nothing. Two blanks are not
// empty and go out untrimmed, leaving the server to refuse them. A refusal shows in the loader,
// not in the error line, and keeps the pop-up open for another try; a failed call leaves the
// loader on its waiting text.
TEST_F(NameWrestlerTest, WhatEachAttemptSendsShowsAndReports) {
  struct Case {
    const char* what;
    const char* typed;
    std::string reply;
    int status;
    bool sent;
    const char* loader;
    int icon;
    const char* error;  // the error line's text, or null when it stays hidden
    std::vector<std::string> events;
    bool closes;
  };
  const Case cases[] = {
      {"empty", "", R"({"status":0})", 200, false, NameWrestlerModal::kNamingIssue, 2, NameWrestlerModal::kEnterAName, {},
       false},
      {"accepted", "Mick Fury", R"({"status":0})", 200, true, NameWrestlerModal::kAccepted, 1, nullptr,
       {"named Mick Fury", "relay Mick Fury"}, true},
      {"blanks are the player's to send", "  ", R"({"status":-1,"message":"A wrestler's name is too short."})", 200,
       true, "A wrestler's name is too short.", 2, nullptr, {"logic A wrestler's name is too short."}, false},
      {"refused", "Mick Fury", R"({"status":-1,"message":"That name is already taken."})", 200, true,
       "That name is already taken.", 2, nullptr, {"logic That name is already taken."}, false},
      {"no reply", "Mick Fury", "{}", 502, true, NameWrestlerModal::kRegistering, 0, nullptr, {"server failure"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    views.panel->DestroyChildren();
    // The status is part of the reply: the 502 case differs from the rest by that and by a body
    // without a status field.
    peer.Reply(kName, c.reply, c.status);
    Open();
    int hits = peer.Hits(kName);
    // An error line left from an earlier attempt goes as the next one starts.
    modal->SetError("stale");
    modal->nameText->SetText(c.typed);
    // Held apart from the component because an accepted name destroys the view during Settle; the
    // reference then reads as empty, which is how closing is detected.
    Ref<View> view(modal->GetView());
    modal->AttemptNameWrestler();
    Settle();
    EXPECT_EQ(peer.Hits(kName), hits + (c.sent ? 1 : 0));
    if (c.sent) {
      EXPECT_EQ(peer.Field(kName, "wrestler_id"), "5");
      // What was typed must arrive unchanged, blanks included.
      EXPECT_EQ(peer.Field(kName, "name"), c.typed);
    }
    EXPECT_EQ(LoaderText(), c.loader);
    EXPECT_EQ(LoaderIcon(), c.icon);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(!view, c.closes);
    // The error line can be read only while the pop-up exists, so the accepted case skips this.
    // For the others a null error means that the stale text set above must be hidden again.
    if (view) {
      EXPECT_EQ(Shown(modal->errorTextWrap), c.error != nullptr);
      if (c.error) {
        EXPECT_EQ(modal->ErrorText->text, c.error);
      }
    }
    LetLoaderClose();
  }
  EXPECT_EQ(wrestler->name, "Rename Me") << "the pop-up leaves the model to whoever listens";
}
