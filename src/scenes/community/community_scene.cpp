// The community area's bindings: the community tab with its two history
// pop-ups (each fed by its history event and emptied when it closes, so a
// history opened again lists its reigns once), what its openers open, and
// the standings with their two lists (each emptied before it is rendered).
// Neither screen shows a loader: server failures and refusals go to the
// error pop-up.
#include "core/openers/open_show_card_details_modal.h"
#include "core/openers/open_standings_modal.h"
#include "platform/view.h"
#include "scenes/community/community_pieces.h"
#include "scenes/community/community_screen.h"
#include "scenes/community/standings_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/list_bindings.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/bind_failures.h"
#include "screens/community/community_component.h"
#include "screens/community/render_champ_histories.h"
#include "screens/community/render_top_users.h"
#include "screens/community/render_top_wrestlers.h"
#include "screens/community/standings_component.h"

namespace {
Template ChampionHistoryRowTemplate(int champion) {
  return Template("ChampionshipHistory", [champion](View& root) { BuildChampionHistoryRow(root, champion); });
}

// The history event renders the pop-up's reigns.
void BindHistory(Events::ChampionshipHistory& history, RenderChampHistories& list, const Object& screen) {
  history.AddListener(screen, [&list](Array<Models::ChampionshipHistory> reigns) { list.Render(reigns); });
}
}  // namespace

namespace Templates {
Template CommunityComponent() {
  return Template("CommunityComponent", [](View& root) {
    CommunityScreen s = BuildCommunityScreen(root);
    ::CommunityComponent& screen = s.screen;
    screen.openShowCardDetailsModal->showCardDetailsTemplate = Templates::ShowCardDetailsComponent();
    s.standings.standingsModal = Templates::StandingsComponent();
    s.worldHistory.champHistoryTemplate = ChampionHistoryRowTemplate(1);
    s.battleHistory.champHistoryTemplate = ChampionHistoryRowTemplate(2);
    BindHistory(screen.OnGetChampionshipHistorySuccessful, s.worldHistory, screen);
    BindHistory(screen.OnGetBattleChampHistorySuccessful, s.battleHistory, screen);
    RenderChampHistories& world = s.worldHistory;
    RenderChampHistories& battle = s.battleHistory;
    Kit::OnTap(s.worldHistoryClose, screen, [&world] { world.ClearContainer(); });
    Kit::OnTap(s.battleHistoryClose, screen, [&battle] { battle.ClearContainer(); });
    BindServerFailure(screen.OnServerFailure, screen);
    BindLogicFailure(screen.OnLogicFailure, screen);
  });
}

Template StandingsComponent() {
  return Template("StandingsComponent", [](View& root) {
    StandingsScreen s = BuildStandingsScreen(root);
    s.users.userRowTemplate = Template("UserRow", [](View& row) { BuildUserRow(row); });
    s.wrestlers.wrestlerRowTemplate = Template("TopWrestler", [](View& row) { BuildTopWrestlerRow(row); });
    FeedList(s.screen.OnGetTopUsersSuccessful, s.users);
    FeedList(s.screen.OnGetTopWrestlersSuccessful, s.wrestlers);
    BindServerFailure(s.screen.OnServerFailure, s.screen);
    BindLogicFailure(s.screen.OnLogicFailure, s.screen);
  });
}
}  // namespace Templates
