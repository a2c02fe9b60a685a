#pragma once
// RenderMatch: the match player. It shows a server-decided match in the ring:
// one figure per entrant with its name plate (name, health, momentum and stat
// bars), then the match script step by step, each step a short timed sequence
// of cards, messages, damage numbers and bar changes. It decides nothing:
// every number it shows comes from the script.
//
// The ring is scene content: the views below are set by the ring's template,
// and each wrestler view provides the children the player looks up by name
// ("WrestlerAvatar", "NamePlate" with "Name", "HPBar", "Stats", "Momentum",
// "MomentumBar", "AttackDot", "DefendDot"; "MoveCard", "DamageIndicator",
// "Damage" with "DamageText").
//
// A script the player cannot show in full (an id that is not in the match, a
// card that is not in the replay, a move without its four values, an empty
// slot, more entrants than wrestler views) is played as far as it can be:
// each step that cannot be shown is skipped with one warning and replaced by
// the standard pause, and a script that runs out without "end_match" raises
// OnFinishedMatchReplay after that pause, so the viewer always closes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/events.h"
#include "models/match.h"
#include "models/match_steps.h"
#include "platform/component.h"
#include "platform/ref.h"

class LayoutGroup;
class MessagePanelTimer;
class ScrollView;
class Text;

class RenderMatch : public Component {
 public:
  // The standard pause that ends every step and alone moves the index.
  static constexpr double kPauseSeconds = 0.5;
  // Each phase of a move, of the pin counts, of an escape and of an elimination attempt.
  static constexpr double kPhaseSeconds = 1.5;
  // How long the kick-out shows before the pin display clears.
  static constexpr double kKickoutSeconds = 0.3;
  // Width of the figures' content box: one column of two figures per pair of
  // entrants, plus the margins.
  static constexpr float kColumnWidth = 632;
  static constexpr float kContentMargin = 100;

  Ptr<Models::MatchReplay> matchReplay;
  Ref<View> wrestlersWrap;               // the row of figures
  Ref<LayoutGroup> wrestlersContentBox;  // its width is set at setup
  std::vector<Ref<View>> wrestlerObjects;  // entrant i is drawn by view i
  Ref<View> winnerScreen;
  Ref<View> startTextWrap;
  std::vector<Ref<View>> ringBGs;  // background n is element n - 1
  Ref<View> cageFront;
  Ref<View> PinWrap, Count1, Count2, Count3, CountNo;
  Ref<View> EscapeWrap, EscapeAttemptText, EscapeSuccess, EscapeNo;
  Ref<View> eliminationTextWrap;  // the message panel: every step message goes here
  Ref<Text> eliminationText;
  bool isElimination = false;
  Ref<ScrollView> scrollRect;  // held for the scene
  Ref<View> contentPanel;      // held for the scene
  Events::Event OnFinishedMatchReplay;
  // Runs the wait that hides an elimination message. It sits on a view that
  // stays active while the ring is hidden, so leaving the ring during that
  // wait never leaves the message standing for the next match. Unset, the
  // wait runs on the player itself.
  Ref<MessagePanelTimer> messagePanelTimer;

  // Sets up the ring for `matchReplay` and starts the script. Does nothing
  // while no replay is set.
  void Render();
  // Plays the script from the step at the current index.
  void NextMatchScriptItem();
  void StartMatchScript() { NextMatchScriptItem(); }

  void HideAllWrestlers();
  void HideAllRingBG();
  void SetupRingBG();
  void SetupAvatars();
  void SetupMoveCards();

  // Step handlers. Each returns the step's own sequence, which ends where the
  // standard pause begins.
  Sequence StartMatchSetup(const Models::MatchScriptItem& item);
  Sequence ApplyMoveCard(const Models::MatchScriptItem& item);
  Sequence ApplyGimmickMoveCard(const Models::MatchScriptItem& item);
  Sequence CallPin(const Models::MatchScriptItem& item);
  Sequence CallEscape(const Models::MatchScriptItem& item);
  Sequence CallElimination(const Models::MatchScriptItem& item);
  // Shows the winner; false (with a warning) when the winner is not in the match.
  bool EndMatch(const Models::MatchScriptItem& item);

  // Timed sequences.
  Sequence CloseMatchStart();
  Sequence WaitToForNextScript();
  Sequence VisualizeMoveCard(Ptr<Models::MatchScriptMove> move);
  Sequence VisualizeDamage(Ptr<Models::MatchScriptMove> move);
  Sequence VisualizeHealthAndMomentum(Ptr<Models::MatchScriptMove> move);
  Sequence ShowCount1(Ptr<Models::MatchScriptPin> pin);
  Sequence ShowCount2(Ptr<Models::MatchScriptPin> pin);
  Sequence ShowCount3(Ptr<Models::MatchScriptPin> pin);
  Sequence ShowCountNo(Ptr<Models::MatchScriptPin> pin);
  Sequence ShowAttemptEscape(Ptr<Models::MatchScriptEscape> escape);
  Sequence CheckAttemptEscape(Ptr<Models::MatchScriptEscape> escape);
  void EndEscape(const Models::MatchScriptEscape& escape);
  Sequence CheckElimination(Ptr<Models::MatchScriptElimination> elimination);
  // Hides the message panel 1.5 s from now, whatever it holds by then. Never
  // cancelled; runs beside the following steps.
  void HideEliminationText();

  // Bound to the winner screen's button: hides it and raises OnFinishedMatchReplay.
  void TriggerEndOfMatch();
  void Destroy();

  // The match's state, for the scene and the tests.
  int32_t CurrentIndex() const { return matchScriptCurrentIndex; }
  Ptr<Models::Wrestler> WrestlerById(int32_t id) const;

 private:
  // The wrestlers a step names, with their ring views.
  struct Pair {
    Ptr<Models::Wrestler> attacker, defender;
    Ref<View> attackView, defenderView;
  };

  template <class Record>
  static void TakePair(Record& record, const Pair& pair) {
    record.attacker = pair.attacker;
    record.defender = pair.defender;
    record.attackView = pair.attackView;
    record.defenderView = pair.defenderView;
  }
  // Clears the count display and the two wrestlers of a pin.
  void EndPinDisplay(const Models::MatchScriptPin& pin);
  static Sequence NoSteps();
  Ptr<Models::MatchScriptMove> MoveRecord(const Models::MatchScriptItem& item, bool isGimmick);
  Sequence PlayScript();
  Sequence PlayStep(const Models::MatchScriptItem& item);
  Sequence FinishWithoutWinner();
  // The entrant of wrestler id `id` and its view; false (with the step's one
  // warning) when the ring has no such wrestler.
  bool Lookup(const Models::MatchScriptItem& item, int32_t id, Ptr<Models::Wrestler>& wrestler,
              Ref<View>& view);
  bool LookupPair(const Models::MatchScriptItem& item, Pair& pair);
  Ref<View> ViewOf(const Models::Wrestler& wrestler) const;
  void Warn(const Models::MatchScriptItem& item, const std::string& problem) const;
  void ShowMessage(const std::string& message);
  void HideMessage();

  std::map<int32_t, Ptr<Models::Wrestler>> wrestlersDictionary;
  std::map<int32_t, Ptr<Models::MoveCard>> moveCardDictionary;
  Array<Models::MatchScriptItem> matchScript;
  int32_t matchScriptCurrentIndex = 0;
  const int32_t maxHealth = 200;
  SequenceHandle script_;
};
