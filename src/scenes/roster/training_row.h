#pragma once
// The training picker's item: the wrestler card over a strip with "Train
// This Wrestler" (a wrestler of the player's), or the trainer's fee and
// "Use Trainer" (another player's trainer), or "Public Settings" and "Use
// Trainer" (a trainer of the player's own). The public settings cover the
// item: public or private, the fee, its error, "Save" and "Cancel". Tapping
// the card picks it too. Views are named after the fields.
class View;
class WrestlerTrainerComponent;

WrestlerTrainerComponent& BuildWrestlerTrainerRow(View& root);
