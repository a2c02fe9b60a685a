#pragma once
// The show card details' template: a full screen over "Main" with its back
// button, the show's picture and name, the tiles of its dates (or the
// past-show mark), the not-drawn note, the card's matches, and the entrants
// pop-up ("wrestlersModal") with one wrestler card for each place in the
// ring. The match rows and the list's feeding are the area's bindings.
class RenderMatchRecaps;
class ShowCardDetailsComponent;
class View;

struct ShowCardDetailsScreen {
  ShowCardDetailsComponent& screen;
  RenderMatchRecaps& matches;
};

ShowCardDetailsScreen BuildShowCardDetailsScreen(View& root);
