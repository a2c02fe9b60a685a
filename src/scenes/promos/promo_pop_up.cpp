/*
 * Builds a full-screen slideshow of speeches: a stage, three wrappers with one speech each, and
 * the controls above them. Each line of a speech becomes a hidden scene with a figure and a text
 * panel, and the scenes are handed to PromoModal in speaking order. From then on the modal drives
 * the show: a tap on the clear layer calls NextScene and the skip button calls endPromo. The order
 * of kSets has to match the modal's A, B and C fields, since they are paired by index alone.
 */
#include "scenes/promos/promo_pop_up.h"

#include <string>
#include <vector>

#include "api/wrestler.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "screens/promos/promo_modal.h"

using namespace Theme;
using Kit::At;

namespace {
// The speeches, one list per style. "${name}" is the target's name, left
// empty for a promo against everyone, so it stands alone on its first line.
struct SceneSet {
  const char* wrapper;
  const char* heading;
  // The length sets the number of scenes and the page count, so a line can be added or removed
  // here without other changes in this builder.
  std::vector<const char*> lines;
};
const SceneSet kSets[] = {
    {"promoAWrapper",
     "Angry promo",
     {"${name}\nYou've been running your mouth for weeks. Tonight I'm done listening.",
      "Every time you step through that curtain, you're stepping into MY ring.",
      "So here's a promise, in front of everyone watching: I'm going to tear this place apart.",
      "${name}\nSee you in the ring. Bring a stretcher."}},
    {"promoBWrapper",
     "Gloating promo",
     {"${name}\nTake a good look at the best thing that ever happened to this business.",
      "The crowd doesn't cheer for you. They cheer for ME. Listen to them!",
      "Win after win, night after night. Nobody in this locker room comes close.",
      "${name}\nGet in line. I'll get to you when I'm bored."}},
    {"promoCWrapper",
     "Inspiring promo",
     {"${name}\nNobody gave me a chance when I started. I'm still standing.",
      "Every bruise, every loss, every empty arena made me who I am tonight.",
      "This one is for everyone who was ever told they'd never make it.",
      "${name}\nWhatever happens out there, I'll give it everything I've got."}},
};

// The width follows from the height by the figure's own proportions, so changing the height alone
// does not distort it.
constexpr float kFigureHeight = 1020, kFigureWidth = kFigureHeight * Pieces::kFigureWidth / Pieces::kFigureHeight;
// The figure's top is 1300 - 1020 + 60 = 340 and its feet are at 1360, so the panel, made after
// it, covers the lowest 60 units.
constexpr float kPanelTop = 1300, kPanelHeight = 440;

// One scene: the figure standing on the stage and the speech panel below it.
View& Scene(View& wrapper, const std::string& name, const std::string& line, size_t number, size_t count) {
  View& scene = wrapper.CreateChild(name, RectTransform::Fill());
  Pieces::Figure(scene, "WrestlerAvatar", At({0.5f, 0}, {kFigureWidth, kFigureHeight}, {0, kPanelTop - kFigureHeight + 60}, {0.5f, 0}));
  Kit::ImageHandle panel = Kit::Panel(scene, "TextPanel", At({0, 0}, {kCanvasWidth - 2 * kMargin, kPanelHeight}, {kMargin, kPanelTop}, {0, 0}),
                                      kSurface, kPanelRadius, kAccent, kOutline);
  TextStyle speech = Style(kBodySize + 4, kText, true, HAlign::Center);
  speech.valign = VAlign::Middle;
  // The bottom inset of 96 keeps the speech off the page line, which takes 28 to 84 above the
  // panel's bottom edge.
  Kit::Label(panel, "Text", line, speech, Kit::Inset(kMargin, 40, kMargin, 96));
  TextStyle page = Style(kCaptionSize, kMuted, false, HAlign::Center);
  page.wrap = false;
  Kit::Label(panel, "Page", std::to_string(number) + " / " + std::to_string(count) + "   Tap to continue", page,
             At({0, 1}, {kCanvasWidth - 4 * kMargin, 56}, {kMargin, -28}, {0, 1}));
  // Each scene starts hidden, as all scenes of a set fill the same space and would be drawn over
  // each other.
  scene.SetActive(false);
  return scene;
}
}  // namespace

PromoModal& BuildPromoPopUp(View& root) {
  root.rect = RectTransform::Fill();
  PromoModal& modal = root.AddComponent<PromoModal>();
  root.AddComponent<API::Wrestler::GetPromo::Request>();

  Kit::ImageHandle backdrop = Kit::Panel(root, "Stage", RectTransform::Fill(), kArena);
  // The stage takes the touches that land on it, so they do not go through to what lies behind the
  // pop-up.
  backdrop.image.raycastTarget = true;
  Kit::Picture(backdrop, "Entrance", "overlays/entrance", RectTransform::Fill());

  // Pointers to the modal's own lists and references, filled by the loop. A fourth set needs an
  // entry in kSets, in both of these arrays and in the loop's bound.
  std::vector<Ref<View>>* items[] = {&modal.promoAItems, &modal.promoBItems, &modal.promoCItems};
  Ref<View>* wrappers[] = {&modal.promoAWrapper, &modal.promoBWrapper, &modal.promoCWrapper};
  for (size_t s = 0; s < 3; ++s) {
    const SceneSet& set = kSets[s];
    View& wrapper = backdrop.view.CreateChild(set.wrapper, RectTransform::Fill());
    Kit::BadgeHandle style = Kit::Badge(wrapper, "Style", set.heading, kAccent, At({0, 0}, {440, 80}, {kMargin, 64}, {0, 0}));
    style.text.text.style.color = kText;
    // The index counts from 0 but names and pages from 1: the first of four lines becomes "Scene1"
    // with "1 / 4" and is item 0 in the modal's list.
    for (size_t i = 0; i < set.lines.size(); ++i)
      items[s]->push_back(Scene(wrapper, "Scene" + std::to_string(i + 1), set.lines[i], i + 1, set.lines.size()));
    *wrappers[s] = wrapper;
  }
  // The third set starts hidden here; the pop-up hides the other two as it starts.
  modal.promoCWrapper->SetActive(false);

  // The whole pop-up is the tap that moves the promo on: a clear layer over
  // the stage, so the pressed look of a tap never shrinks the scene.
  View& tap = root.CreateChild("NextScene", RectTransform::Fill());
  // The image is fully transparent and is there only to receive the tap for the button.
  tap.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
  Kit::OnTap(tap.AddComponent<Button>(), modal, [&modal] { modal.NextScene(); });

  // Made after the tap layer so that it lies in front of it; the other way round, a tap on "Skip"
  // would move to the next scene.
  Kit::ButtonHandle skip = Kit::SecondaryButton(root, "endPromo", "Skip", At({1, 0}, {220, kTouch}, {-kMargin, 56}, {1, 0}));
  Kit::OnTap(skip, modal, [&modal] { modal.endPromo(); });
  return modal;
}
