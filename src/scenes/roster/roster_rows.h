#pragma once
// The rows of the roster area: a roster row (the wrestler card over a strip
// with the name, show-entry, awaiting-match and move-card buttons) and an
// offer row (the card over the price and a "Hire" button). Tapping a card
// opens the profile (roster) or picks the offer (hire). Views are named after
// the fields; what the row's openers open is the area's binding.
class MyWrestlerComponent;
class OpenEnterShowModal;
class OpenMoveCardModal;
class OpenNameWrestlerModal;
class OpenWrestlerProfile;
class View;
class WrestlerOfferComponent;

struct MyWrestlerRow {
  MyWrestlerComponent& row;
  OpenWrestlerProfile& profile;
  OpenNameWrestlerModal& naming;
  OpenEnterShowModal& enterShow;
  OpenMoveCardModal& moves;
};

MyWrestlerRow BuildMyWrestlerRow(View& root);
WrestlerOfferComponent& BuildWrestlerOfferRow(View& root);
