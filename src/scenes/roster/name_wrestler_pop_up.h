#pragma once
// The naming pop-up's template: the name field ("nameText", Enter submits),
// the error line ("errorTextWrap" with "ErrorText"), "AttemptNameWrestler"
// to save and "Destroy" (and the close button) to leave it unnamed.
class NameWrestlerModal;
class View;

NameWrestlerModal& BuildNameWrestlerModal(View& root);
