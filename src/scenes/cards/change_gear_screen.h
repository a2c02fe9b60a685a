#pragma once
// The ring-gear chooser's template: a full screen with the back button, the
// wrestler's name and figure in a spotlight between the two arrows, the
// piece's description, and the save button. Views are named after the fields.
class ChangeGearComponent;
class View;

ChangeGearComponent& BuildChangeGearScreen(View& root);
