/*
 * Fetches the shows and writes each one into its own cloned row. A good answer replaces the old
 * rows; the two failure callbacks pass the trouble on through the list's events and leave the rows
 * alone. A row's `show` has to be set before Render or a tap, since both do nothing without it.
 */
#include "scenes/shows/all_shows_list.h"

#include "api/http_response.h"
#include "api/show.h"
#include "core/execute_call.h"
#include "core/openers/open_show_match_types_modal.h"
#include "core/openers/parent_rule.h"
#include "models/show.h"
#include "screens/shows/show_views.h"
#include "scenes/kit/theme.h"

void ShowItem::Render() {
  if (!show) return;
  if (showNameText) showNameText->SetText(show->name);
  if (entryFeeText) {
    // Exactly 1 asks a fee; 0 or 2 would both read as none.
    bool asks = show->entryFee == 1;
    entryFeeText->SetText(asks ? kAsksFee : kNoFee);
    entryFeeText->style.color = asks ? Theme::kGold : Theme::kMuted;
  }
  RenderPictureOf(renderShowImage, show);
}

void ShowItem::CallShowMatchTypesModal() {
  if (!openShowMatchTypesModal || !show) return;
  openShowMatchTypesModal->show = show;
  openShowMatchTypesModal->Open();
}

void AllShowsList::AttemptGetShows() {
  ExecuteCall<API::Show::GetShows::Request>(
      *this,
      [this](Ptr<API::Show::GetShows::Response> response) {
        // Cleared only once the answer is in, so a second fetch replaces the rows instead of
        // adding them again.
        if (scrollListContent) scrollListContent->DestroyChildren();
        CloneRows<ShowItem>(showTemplate, scrollListContent, response->shows,
                            [](ShowItem& row, const Ptr<Models::Show>& show) {
                              row.show = show;
                              row.Render();
                            });
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) { OnLogicFailure.Invoke(response); });
}
