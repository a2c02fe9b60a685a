#pragma once
// The promo player's template: one scene set per promo style, each scene the
// speaker's figure on the entrance stage with a line of the speech; a tap
// anywhere shows the next scene, and "Skip" ends the promo.
class PromoModal;
class View;

PromoModal& BuildPromoPopUp(View& root);
