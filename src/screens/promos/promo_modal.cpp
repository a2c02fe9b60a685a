/*
 * Fetches a promo by id and steps through the scene set of its type, one scene per call. Render
 * starts the fetch, and the reply stores the promo and shows the first scene. Each later NextScene
 * call moves on by promoIndex, which holds the scene to show next. NextScene picks the set,
 * NextSceneOf moves within it, and SetupPromoItems fills in the speaker and the target's name.
 */
#include "screens/promos/promo_modal.h"

#include "api/http_response.h"
#include "api/wrestler.h"
#include "avatar/render_wrestler_avatar.h"
#include "core/execute_call.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/promo.h"
#include "models/wrestler.h"
#include "platform/text.h"
#include "platform/view.h"

void PromoModal::Start() {
  SetShown(promoAWrapper, false);
  SetShown(promoBWrapper, false);
}

void PromoModal::Render() {
  if (promoID != 0) AttemptGetPromo();
}

void PromoModal::AttemptGetPromo() {
  CallShellLoader(kRetrieving, GameManager::kIconSpinner);
  ExecuteCall<API::Wrestler::GetPromo::Request>(
      *this, promoID,
      [this](Ptr<API::Wrestler::GetPromo::Response> reply) {
        CallShellLoader(kLoaded, GameManager::kIconCheck);
        promo = reply->promo;
        NextScene();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

void PromoModal::NextScene() {
  // A tap that comes before the reply has stored a promo does nothing.
  if (!promo) return;
  switch (promo->promoTypeID) {
    case 1:
      SetShown(promoAWrapper, true);
      NextAScene();
      break;
    case 2:
      SetShown(promoBWrapper, true);
      NextBScene();
      break;
    case 3:
      SetShown(promoCWrapper, true);
      NextCScene();
      break;
    default:
      break;
  }
}

void PromoModal::NextSceneOf(const std::vector<Ref<View>>& scenes) {
  // With three scenes, the calls see index 0, 1 and 2; the fourth sees 3 and closes the pop-up. An
  // empty set closes it on the first call.
  if (promoIndex < 0 || static_cast<size_t>(promoIndex) >= scenes.size()) {
    Destroy();
    return;
  }
  if (promoIndex > 0) SetShown(scenes[promoIndex - 1], false);
  const Ref<View>& scene = scenes[promoIndex];
  SetShown(scene, true);
  if (scene) SetupPromoItems(*scene);
  ++promoIndex;
}

void PromoModal::SetupPromoItems(View& scene) {
  if (!promo) return;
  if (View* figure = scene.Find("WrestlerAvatar"))
    if (auto* avatar = figure->GetComponent<RenderWrestlerAvatar>()) {
      avatar->wrestlerAvatar = promo->fromWrestler ? promo->fromWrestler->wrestlerAvatar : nullptr;
      avatar->Render();
    }
  // The text is written only if it holds the mark, so other lines stay as the scene has them.
  if (View* line = scene.Find("TextPanel/Text"))
    if (auto* text = line->GetComponent<Text>(); text && text->text.find(kNameMark) != std::string::npos)
      text->SetText(FillName(text->text, promo->toWrestler ? promo->toWrestler->name : std::string()));
}

std::string PromoModal::FillName(std::string text, const std::string& name) {
  const std::string mark = kNameMark;
  // The search resumes after the inserted name, so a name that itself holds the mark cannot loop
  // forever. For "${name}, ${name}!" and "Rex", the first is replaced at 0, the search resumes at
  // 3 and finds the second at 5.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size()))
    text.replace(at, mark.size(), name);
  return text;
}
