#pragma once
// The shows area as the tests build it: each screen and renderer with every
// view its fields name (plain views, no kit), rows carrying their components,
// and the bindings the scene makes (lists emptied before each render, the
// container requests answered, the details screen fed by its match list).
// Canned replies are built from small specs; the device's zone is pinned so
// dates read the same everywhere.
#include <string>
#include <vector>

#include "api/show.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/openers/open_show_match_types_modal.h"
#include "models/match.h"
#include "models/show.h"
#include "replay/render_show_image.h"
#include "scenes/list_bindings.h"
#include "screen_fixture.h"
#include "screens/shows/match_result_component.h"
#include "screens/shows/match_results_modal.h"
#include "screens/shows/recent_shows_modal.h"
#include "screens/shows/render_match_recap.h"
#include "screens/shows/render_match_recaps.h"
#include "screens/shows/render_match_results.h"
#include "screens/shows/render_recent_show.h"
#include "screens/shows/render_recent_shows.h"
#include "screens/shows/render_show_cards.h"
#include "screens/shows/render_show_match_type_item.h"
#include "screens/shows/show_card_component.h"
#include "screens/shows/show_card_details_component.h"
#include "screens/shows/show_match_types_component.h"
#include "support/zone_guard.h"

namespace ShowsTest {

constexpr const char* kDetails = "/api/show/getShowCardDetails";
constexpr const char* kRecent = "/api/show/getRecentShows";
constexpr const char* kMatchTypes = "/api/show/getShowMatchTypes";

// --- canned replies -------------------------------------------------------------

inline std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

inline std::string ShowJson(int id, const std::string& name, int entryFee = 0) {
  return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","entry_fee":)" + std::to_string(entryFee) + "}";
}

// Specs are built by chained setters: Match(3).Completed(1).Championship(2).
struct MatchSpec {
  int id = 1;
  int completed = 0;
  int championship = 0;
  int isMainEvent = 0;
  int entrants = 2;
  std::string type = "Singles Match";
  std::string showCard;  // JSON of the match's card, if any

  MatchSpec& Completed(int v) { return completed = v, *this; }
  MatchSpec& Championship(int v) { return championship = v, *this; }
  MatchSpec& MainEvent(int v) { return isMainEvent = v, *this; }
  MatchSpec& Entrants(int v) { return entrants = v, *this; }
  MatchSpec& Type(std::string v) { return type = std::move(v), *this; }
  MatchSpec& OnCard(std::string json) { return showCard = std::move(json), *this; }
};
inline MatchSpec Match(int id) {
  MatchSpec m;
  m.id = id;
  return m;
}

// The entrants of match `m` are wrestlers 10m+1, 10m+2, …, named "W<id>".
inline std::string MatchJson(const MatchSpec& m) {
  std::vector<std::string> entries;
  for (int i = 1; i <= m.entrants; ++i) {
    std::string w = std::to_string(m.id * 10 + i);
    entries.push_back(R"({"id":)" + w + R"(,"wrestler":{"id":)" + w + R"(,"name":"W)" + w + R"("}})");
  }
  std::string json = R"({"id":)" + std::to_string(m.id) + R"(,"completed":)" + std::to_string(m.completed) +
                     R"(,"type":{"id":1,"name":")" + m.type + R"("},"entries":[)" + Join(entries) +
                     R"(],"is_main_event":)" + std::to_string(m.isMainEvent) + R"(,"championship":)" +
                     std::to_string(m.championship);
  if (!m.showCard.empty()) json += R"(,"show_card":)" + m.showCard;
  return json + "}";
}

struct CardSpec {
  int id = 7;
  int drawn = 0;
  int run = 0;
  std::vector<MatchSpec> matches;
  int entries = 0;
  int showId = 3;
  std::string showName = "Saturday Showdown";
  std::string showDate = "2025-01-06 19:05:00";
  std::string drawDate = "2025-01-06 18:45:00";

  CardSpec& Id(int v) { return id = v, *this; }
  CardSpec& Drawn(int v) { return drawn = v, *this; }
  CardSpec& Run(int v) { return run = v, *this; }
  CardSpec& Matches(std::vector<MatchSpec> v) { return matches = std::move(v), *this; }
  CardSpec& Entries(int v) { return entries = v, *this; }
  CardSpec& Show(int showId_, std::string name) { return showId = showId_, showName = std::move(name), *this; }
  CardSpec& ShowDate(std::string v) { return showDate = std::move(v), *this; }
};
inline CardSpec Card() { return {}; }

inline std::string CardJson(const CardSpec& c) {
  std::vector<std::string> matches, entries;
  for (const MatchSpec& m : c.matches) matches.push_back(MatchJson(m));
  for (int i = 1; i <= c.entries; ++i) entries.push_back(R"({"id":)" + std::to_string(i) + "}");
  return R"({"id":)" + std::to_string(c.id) + R"(,"drawn":)" + std::to_string(c.drawn) + R"(,"run":)" +
         std::to_string(c.run) + R"(,"show_date":")" + c.showDate + R"(","draw_date":")" + c.drawDate +
         R"(","show":)" + ShowJson(c.showId, c.showName) + R"(,"matches":[)" + Join(matches) + R"(],"entries":[)" +
         Join(entries) + "]}";
}

inline std::string DetailsReply(const CardSpec& c) { return R"({"status":0,"show_card":)" + CardJson(c) + "}"; }

// --- plain views -------------------------------------------------------------

// A show picture with `count` pictures, all hidden.
inline RenderShowImage& ShowImageOn(View& parent, int count = 4) {
  View& v = parent.CreateChild("renderShowImage");
  RenderShowImage& image = v.AddComponent<RenderShowImage>();
  for (int i = 1; i <= count; ++i) {
    View& picture = v.CreateChild("Show" + std::to_string(i));
    picture.SetActive(false);
    image.showImages.push_back(picture);
  }
  return image;
}
// Which picture is shown, 1-based; 0 for none, -1 for more than one.
inline int ShownPicture(const RenderShowImage& image) {
  int shown = 0;
  for (size_t i = 0; i < image.showImages.size(); ++i)
    if (image.showImages[i]->ActiveSelf()) shown = shown ? -1 : static_cast<int>(i) + 1;
  return shown;
}

inline Template MatchRecapRow() {
  return Template("MatchRecap", [](View& v) {
    RenderMatchRecap& row = v.AddComponent<RenderMatchRecap>();
    row.matchTypeName = TextChild(v, "matchTypeName");
    row.isMainEventIcon = v.CreateChild("isMainEventIcon");
    row.watchMatchBtn = v.CreateChild("watchMatchBtn");
    row.worldChamp = v.CreateChild("worldChamp");
    row.battleBelt = v.CreateChild("battleBelt");
  });
}

struct DetailsViews {
  Ref<ShowCardDetailsComponent> screen;
  Ref<RenderMatchRecaps> matches;
};

inline constexpr int kEntrantCards = 8;

// The details screen as the scene binds it: the matches list fed (emptied
// first) by OnShowMatchesEvent, its rows' events going back to the screen.
inline void BuildDetails(View& root, DetailsViews* out = nullptr) {
  ShowCardDetailsComponent& s = root.AddComponent<ShowCardDetailsComponent>();
  root.AddComponent<API::Show::GetShowCardDetails::Request>();
  s.showNameText = TextChild(root, "showNameText");
  s.showDateTextWrap = root.CreateChild("showDateTextWrap");
  s.showDateText = TextChild(*s.showDateTextWrap, "showDateText");
  s.drawDateTextWrap = root.CreateChild("drawDateTextWrap");
  s.drawDateText = TextChild(*s.drawDateTextWrap, "drawDateText");
  s.pastShowWrap = root.CreateChild("pastShowWrap");
  s.notDrawnText = root.CreateChild("notDrawnText");
  s.renderShowImage = ShowImageOn(root);
  s.wrestlersModal = root.CreateChild("wrestlersModal");
  for (int i = 0; i < kEntrantCards; ++i) s.wrestlerViews.push_back(CardView(*s.wrestlersModal));
  s.wrestlersModal->SetActive(false);

  s.matchesWrap = root.CreateChild("matchesWrap");
  View& listView = s.matchesWrap->CreateChild("RenderMatchRecaps");
  RenderMatchRecaps& list = listView.AddComponent<RenderMatchRecaps>();
  list.matchRecapTemplate = MatchRecapRow();
  list.scrollListContent = listView.CreateChild("scrollListContent");
  AnswerWithContent(list);
  FeedList(s.OnShowMatchesEvent, list);
  list.OnWatchMatchSelectedEvent.AddListener(s, [&s](Ptr<Models::Match> m) { s.CallMatchViewer(m); });
  list.OnSeeWrestlersSelectedEvent.AddListener(s, [&s](Array<Models::MatchEntry> e) { s.ShowMatchWrestlers(e); });
  if (out) *out = {Ref<ShowCardDetailsComponent>(s), Ref<RenderMatchRecaps>(list)};
}

// A match viewer that records what the shell asks of it, and what Panel
// held when it was asked.
class RecordingViewer : public MatchViewerBase {
 public:
  std::vector<int32_t> fetched;
  std::vector<std::string> panelAtFetch;
  void AttemptGetMatchDetails() override {
    fetched.push_back(matchID);
    panelAtFetch.clear();
    for (View* child : GameManager::Instance()->Panel->Children()) panelAtFetch.push_back(child->Name());
  }
};

inline RecordingViewer& InstallViewer(GameManager& shell, View& root) {
  View& view = root.CreateChild("matchViewerView");
  view.SetActive(false);
  shell.matchViewerView = view;
  RecordingViewer& viewer = view.AddComponent<RecordingViewer>();
  shell.matchViewer = viewer;
  return viewer;
}

}  // namespace ShowsTest
