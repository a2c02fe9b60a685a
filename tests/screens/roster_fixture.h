/*
 * Assembles the roster tab for tests and writes the JSON its list is drawn from. A reply passes
 * from the screen's success event to the list, which makes one row per wrestler inside its own
 * content view. List and rows ask for their parent through an event, and the listeners bound here
 * answer it. A test registers a RosterReply() first, calls BuildRoster() and then runs frames,
 * since the screen starts and fetches only then.
 */
#pragma once
// The roster tab as the tests build it: WrestlersComponent with every view its
// fields name, RenderMyWrestlers with a row template carrying
// MyWrestlerComponent and its four buttons, bound the way the scene binds
// them (the list is cleared before each render). Canned roster replies.
#include <string>
#include <vector>

#include "api/wrestler.h"
#include "platform/text_input.h"
#include "screen_fixture.h"
#include "screens/roster/my_wrestler_component.h"
#include "screens/roster/render_my_wrestlers.h"
#include "screens/roster/wrestlers_component.h"

// Both members are Refs and do not keep the screen alive. After the tab's children are destroyed,
// a test needs the result of a new BuildRoster().
struct RosterViews {
  Ref<WrestlersComponent> screen;
  Ref<RenderMyWrestlers> list;
};

inline Template RosterRowTemplate() {
  return Template("MyWrestler", [](View& v) {
    MyWrestlerComponent& row = v.AddComponent<MyWrestlerComponent>();
    row.wrestlerView = CardView(v);
    row.nameBtn = v.CreateChild("nameBtn");
    row.enterShowBtn = v.CreateChild("enterShowBtn");
    row.awaitingMatchBtn = v.CreateChild("awaitingMatchBtn");
    row.movesBtn = v.CreateChild("movesBtn");
    // The row passes a setter and gets the shell's panel, under which its modals then open. With
    // no shell the setter is not called, and a row without an answer removes itself.
    row.OnRequestParentEvent.AddListener(row, [](Events::ParentSetter set) {
      if (GameManager* shell = GameManager::Instance()) set(shell->Panel);
    });
  });
}

inline RosterViews BuildRoster(View& parent) {
  View& root = parent.CreateChild("WrestlersComponent");
  // The fields can be filled after the component is added, because it does not start until a frame
  // runs.
  WrestlersComponent& screen = root.AddComponent<WrestlersComponent>();
  root.AddComponent<API::Wrestler::GetMyWrestlers::Request>();
  screen.activeBtn = root.CreateChild("activeBtn");
  screen.retiredBtn = root.CreateChild("retiredBtn");
  screen.searchWrap = root.CreateChild("searchWrap");
  screen.searchText = screen.searchWrap->CreateChild("searchText").AddComponent<TextInput>();
  screen.showSearchHelp = screen.searchWrap->CreateChild("showSearchHelp");
  screen.betaMessage = root.CreateChild("betaMessage");
  screen.wrestlersCountText = root.CreateChild("wrestlersCountText");
  screen.searchWrap->SetActive(false);
  screen.showSearchHelp->SetActive(false);

  View& listView = root.CreateChild("RenderMyWrestlers");
  RenderMyWrestlers& list = listView.AddComponent<RenderMyWrestlers>();
  list.wrestlerTemplate = RosterRowTemplate();
  list.scrollListContent = listView.CreateChild("scrollListContent");
  list.noWrestlersWrap = listView.CreateChild("noWrestlersWrap");
  // Both texts sit inside noWrestlersWrap, so their own flags can be on while the wrap keeps them
  // out of sight.
  screen.noActiveWrap = list.noWrestlersWrap->CreateChild("noActiveWrap");
  screen.noRetiredWrap = list.noWrestlersWrap->CreateChild("noRetiredWrap");
  // Screen and list share this view: the screen shows or hides it and the list writes the count
  // into it.
  list.wrestlersCountText = screen.wrestlersCountText->AddComponent<Text>("0/10");
  list.noWrestlersWrap->SetActive(false);
  // A local copy lets the listener capture the Ref by value, as it is called after this function
  // has returned.
  Ref<View> content = list.scrollListContent;
  list.OnRequestParentEvent.AddListener(list, [content](Events::ParentSetter set) { set(content); });

  Ref<RenderMyWrestlers> listRef(list);
  screen.OnGetMyWrestlersSuccessful.AddListener(list, [listRef](Array<Models::UserWrestler> wrestlers) {
    // The order matters, because clearing after the render would remove the rows just made.
    listRef->ClearContainer();
    listRef->Render(wrestlers);
  });
  return {Ref<WrestlersComponent>(screen), Ref<RenderMyWrestlers>(list)};
}

// The defaults let a test give just what it needs: {"Old Timer", 1} is a retired wrestler without
// a show.
struct WrestlerSpec {
  std::string name;
  int retired = 0;
  bool upcomingShow = false;
};

inline std::string WrestlerJson(int id, const WrestlerSpec& w) {
  // The object is left open so that upcoming_show can be added before the closing brace. Without a
  // show the member is missing altogether. Names are not escaped.
  std::string json = R"({"id":)" + std::to_string(id) + R"(,"name":")" + w.name + R"(","retired":)" +
                     std::to_string(w.retired) + R"(,"popularity":1200)";
  if (w.upcomingShow) json += R"(,"upcoming_show":{"id":7})";
  return json + "}";
}

inline std::string RosterReply(const std::vector<WrestlerSpec>& wrestlers) {
  std::string items;
  // Ids count from 1 in list order, and the entry and its wrestler share the same one.
  int id = 1;
  for (const WrestlerSpec& w : wrestlers) {
    // A comma goes before every item but the first, so an empty vector gives an empty array.
    if (!items.empty()) items += ",";
    items += R"({"id":)" + std::to_string(id) + R"(,"wrestler":)" + WrestlerJson(id, w) + "}";
    ++id;
  }
  return R"({"status":0,"wrestlers":[)" + items + "]}";
}
