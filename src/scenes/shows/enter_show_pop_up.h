#pragma once
// The show entry pop-up's template: a tall panel with its close button
// ("Destroy"), the cards open for entry (a show-card list with its empty
// view, each row's "Enter Show" picking its card) and the fee prompt
// ("entryFeeModal": the fee field "entryFeeText", the error line
// "entryFeeErrorWrap", "SubmitEntryFee" and "CancelEntryFee"). Feeding the
// list and what a pick does are the area's bindings (shows_scene.cpp).
class EnterShowModal;
class RenderShowCards;
class View;

struct EnterShowPopUp {
  EnterShowModal& screen;
  RenderShowCards& list;
};

EnterShowPopUp BuildEnterShowPopUp(View& root);
