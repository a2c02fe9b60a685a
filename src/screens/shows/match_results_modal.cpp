/*
 * Passes on the results the wrestler already holds at each draw.
 */
#include "screens/shows/match_results_modal.h"

#include "models/wrestler.h"

void MatchResultsModal::Render() { OnGetMatchResults.Invoke(wrestler ? wrestler->matchResults : nullptr); }
