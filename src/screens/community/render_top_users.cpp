/*
 * Passes the players' list to the shared standings renderer, naming userSeasonStats as the row
 * field that receives each element.
 */
#include "screens/community/render_top_users.h"

#include "screens/community/render_user_row.h"
#include "screens/community/standing_rows.h"

void RenderTopUsers::Render(const Array<Models::UserSeasonStats>& list) {
  RenderStandingRows(userRowTemplate, scrollListContent, noUsersFoundTextWrap, list, filter,
                     &RenderUserRow::userSeasonStats);
}

void RenderTopUsers::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
