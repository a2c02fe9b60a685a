#pragma once
// PromoModal: plays a stored promo as a row of scenes. Each promo style has
// its own scene set; every scene shows the speaker's figure and a line in
// which "${name}" stands for the target (empty for a promo against everyone).
// A tap shows the next scene, hiding the one before; the tap after the last
// scene closes the pop-up, and the skip closes it at once.
#include <cstdint>
#include <string>
#include <vector>

#include "api/events.h"
#include "core/opened_screens.h"
#include "models/fwd.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class PromoModal : public PromoModalBase {
 public:
  static constexpr const char* kRetrieving = "Retrieving promo...";
  static constexpr const char* kLoaded = "Promo loaded.";
  // What a scene's text holds where the target's name goes.
  static constexpr const char* kNameMark = "${name}";

  Ptr<Models::Promo> promo;
  int32_t promoIndex = 0;
  // One scene set per promo type: 1 (A), 2 (B), 3 (C). Each scene has the
  // children "WrestlerAvatar" (a figure) and "TextPanel" / "Text".
  Ref<View> promoAWrapper, promoBWrapper, promoCWrapper;
  std::vector<Ref<View>> promoAItems, promoBItems, promoCItems;

  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;

  void Render();
  void AttemptGetPromo() override;
  // Bound to the tap anywhere on the promo.
  void NextScene();
  void NextAScene() { NextSceneOf(promoAItems); }
  void NextBScene() { NextSceneOf(promoBItems); }
  void NextCScene() { NextSceneOf(promoCItems); }
  void SetupPromoItems(View& scene);
  // Bound to the skip button.
  void endPromo() { Destroy(); }
  void Destroy() { GetView().Destroy(); }

  // `text` with every "${name}" replaced by `name`.
  static std::string FillName(std::string text, const std::string& name);

 protected:
  void Start() override;

 private:
  void NextSceneOf(const std::vector<Ref<View>>& scenes);
};
