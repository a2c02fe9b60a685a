/*
 * Passes the wrestlers' list to the shared standings renderer, which sets wrestlerSeasonStats on
 * each cloned row before rendering it.
 */
#include "screens/community/render_top_wrestlers.h"

#include "screens/community/render_top_wrestler.h"
#include "screens/community/standing_rows.h"

void RenderTopWrestlers::Render(const Array<Models::WrestlerSeasonStats>& list) {
  RenderStandingRows(wrestlerRowTemplate, scrollListContent, noWrestlersFoundTextWrap, list, filter,
                     &RenderTopWrestler::wrestlerSeasonStats);
}

void RenderTopWrestlers::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
