/*
 * Builds a row of two equal buttons and puts both pop-up openers on that same row. Each opener
 * gets its pop-up's template and is set to open on the shell's panel before a button is wired to
 * its Open.
 */
#include "scenes/shows/show_host_buttons.h"

#include "core/openers/open_all_shows_modal.h"
#include "core/openers/open_recent_shows_modal.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/shell.h"

using namespace Theme;

ShowHostButtons AddShowHostButtons(View& parent, const RectTransform& rect) {
  View& row = parent.CreateChild("ShowButtons", rect);
  OpenAllShowsModal& all = row.AddComponent<OpenAllShowsModal>();
  OpenRecentShowsModal& recent = row.AddComponent<OpenRecentShowsModal>();
  all.allShowsModal = Templates::AllShowsComponent();
  recent.recentShowsModal = Templates::RecentShowsModal();
  OpenOnShellPanel(all);
  OpenOnShellPanel(recent);

  RectTransform left;
  left.anchorMin = {0, 0};
  left.anchorMax = {0.5f, 1};
  left.pivot = {0, 0};
  // The size is added to the stretched half, so with a gap of 24 the left button ends 12 before
  // the middle, and the right one, moved by 12, starts 12 after it and ends at the row's edge.
  left.size = {-kGap / 2, 0};
  RectTransform right = left;
  right.anchorMin = {0.5f, 0};
  right.anchorMax = {1, 1};
  right.offset = {kGap / 2, 0};
  Kit::ButtonHandle allButton = Kit::SecondaryButton(row, "OpenAllShowsModal", "All Shows", left);
  Kit::ButtonHandle recentButton = Kit::PrimaryButton(row, "OpenRecentShowsModal", "Recent Shows", right);
  Kit::OnTap(allButton, all, [&all] { all.Open(); });
  Kit::OnTap(recentButton, recent, [&recent] { recent.Open(); });
  return {allButton, recentButton};
}
