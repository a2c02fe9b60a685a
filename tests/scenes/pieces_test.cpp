// The templates of the figure, head thumbnail, wrestler card, move card and
// show picture:
// every picture they name exists, their arrays follow the picture counts,
// every body and gear piece the server hands out is drawn, their triggers
// play, and a card tapped through hit testing raises its wrestler.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "avatar/render_avatar_thumb.h"
#include "avatar/render_wrestler_avatar.h"
#include "avatar/wrestler_card_component.h"
#include "gameserver/game/catalogue.h"
#include "models/card.h"
#include "models/wrestler.h"
#include "platform/animator.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/log.h"
#include "support/quiet_log.h"
#include "platform/render/tween_player.h"
#include "platform/template.h"
#include "platform/text.h"
#include "platform/ui_driver.h"
#include "replay/render_move_card.h"
#include "replay/render_show_image.h"
#include "scenes/pieces/figure.h"
#include "scenes/pieces/move_card.h"
#include "scenes/pieces/show_image.h"
#include "scenes/pieces/wrestler_card.h"
#include "shared/picture_counts.h"

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

namespace {
// Builds the piece templates straight into the scene of a bare App, with no server and no game
// start, then sets their models and calls Render or a trigger by hand. Walk, Sprite and Seen read
// the resulting view tree, so the checks compare picture names and visible layers and not pixels.
// The server's catalogue and the shared picture counts supply the expected values, which ties the
// templates to both. Most checks need no frame to run, as they look at what a call has done by the
// time it returns.
class ScenePieces : public ::testing::Test {
 protected:
  QuietLog quiet;
  App app;
};

// Visits a view before its children and does not look at whether it is active, so hidden layers
// are reached too.
void Walk(View& v, const std::function<void(View&)>& fn) {
  fn(v);
  for (View* c : v.Children()) Walk(*c, fn);
}

// A null reference, a view without an Image and an Image without a picture all give "", so a
// missing layer shows up as a failed comparison.
std::string Sprite(const Ref<View>& v) {
  auto* image = v ? v->GetComponent<Image>() : nullptr;
  return image ? image->sprite : "";
}

// The leaf views seen on screen under `root`.
Names Seen(View& root) {
  Names out;
  Walk(root, [&out](View& v) {
    // Only leaves count. A body's skin layer holds its outfit as a child, so the body is reported
    // as "Outfit" and the skin layer itself is not listed.
    if (v.ChildCount() == 0 && v.ActiveInHierarchy() && v.GetComponent<Image>()) out.push_back(v.Name());
  });
  return out;
}
}  // namespace

// Hidden pictures are checked as well, because a freshly built template shows only some of its
// layers.
TEST_F(ScenePieces, EveryPictureTheTemplatesNameExists) {
  View& root = app.SceneRoot();
  Pieces::Figure(root, "Figure", RectTransform::Fill());
  Pieces::Thumb(root, "Thumb", RectTransform::Fill());
  Pieces::WrestlerCard(root, "Card", RectTransform::Fill());
  Pieces::MoveCard(root, "MoveCard", RectTransform::Fill());
  Pieces::ShowImage(root, "ShowImage", RectTransform::Fill());
  int pictures = 0;
  Walk(root, [&pictures](View& v) {
    auto* image = v.GetComponent<Image>();
    // Images without a picture name have no file to look for.
    if (!image || image->sprite.empty()) return;
    ++pictures;
    // A picture name is a path below the asset directory without its ending: "heads/1" is looked
    // up as heads/1.svg.
    EXPECT_TRUE(fs::exists(fs::path(RINGVALE_ASSET_DIR) / (image->sprite + ".svg"))) << v.Path() << ": " << image->sprite;
  });
  // Keeps the test from passing on an empty tree, where the walk would find nothing to check.
  EXPECT_GT(pictures, 100);
}

TEST_F(ScenePieces, PictureArraysFollowThePictureCounts) {
  auto figure = Pieces::Figure(app.SceneRoot(), "Figure", RectTransform::Fill());
  auto thumb = Pieces::Thumb(app.SceneRoot(), "Thumb", RectTransform::Fill());
  auto card = Pieces::MoveCard(app.SceneRoot(), "MoveCard", RectTransform::Fill());
  RenderShowImage& show = Pieces::ShowImage(app.SceneRoot(), "ShowImage", RectTransform::Fill());
  // Has to come before the table, which reaches through all three references.
  ASSERT_TRUE(figure && thumb && card);
  struct Array {
    // Refers to the component's own array without copying it, so the pieces must outlive the
    // table.
    const std::vector<Ref<View>>& views;
    int count;
    const char* folder;
  } arrays[] = {{figure->heads, PictureCounts::kHeads, "heads/"},
                {thumb->heads, PictureCounts::kHeads, "heads/"},
                {card->regularMoves, PictureCounts::kMoves, "moves/"},
                {card->gimmickMoveCards, PictureCounts::kGimmicks, "gimmicks/"},
                {show.showImages, PictureCounts::kShows, "shows/"}};
  for (const Array& a : arrays) {
    // A wrong size ends the test here, before the loop below can index past the end.
    ASSERT_EQ(a.views.size(), static_cast<size_t>(a.count)) << a.folder;
    // Pictures are numbered from 1 and the array from 0, so views[0] must hold "heads/1" and the
    // last view the picture whose number equals the count.
    for (int n = 1; n <= a.count; ++n) EXPECT_EQ(Sprite(a.views[n - 1]), a.folder + std::to_string(n));
  }
}

TEST_F(ScenePieces, EveryBodyAndGearPieceOfTheServerIsDrawnOnItsFamily) {
  namespace C = GameServer::Catalogue;
  // One figure is drawn again for every pair, so a layer left on from the pair before would turn
  // up in Seen and fail the comparison.
  auto figure = Pieces::Figure(app.SceneRoot(), "Figure", RectTransform::Fill());
  ASSERT_TRUE(figure);
  LogCapture log;
  for (const auto& body : C::kBodies)
    for (const auto& gear : C::kGear) {
      // Only pairs of the same style are drawn; gear of another style is not expected to fit the
      // body.
      if (gear.style != body.style) continue;
      figure->wrestlerAvatar = Pieces::MakeAvatar({body.key, gear.key, 1});
      figure->Render();
      Names seen = Seen(figure->GetView());
      std::sort(seen.begin(), seen.end());
      // What should be visible whatever the body: head 1, whose view is named "1", and the gear's
      // view, named after its key.
      Names expected{"1", gear.key};
      // Looks for the body by its picture, not by a table of keys. For key "powera" the view
      // showing "bodies/powera_skin" adds one "Outfit"; if no view has that picture, the list
      // stays one short and the comparison fails.
      for (const auto& shown : {figure->powerBodyA, figure->powerBodyB, figure->powerBodyC, figure->techBody,
                                 figure->techBodyB, figure->hfBody, figure->hfBodyB, figure->brawlerBody,
                                 figure->brawlerBodyB})
        if (Sprite(shown) == std::string("bodies/") + body.key + "_skin") {
          // The body's skin layer is seen through its outfit, which it holds.
          EXPECT_EQ(Sprite(Ref<View>(*shown->Find("Outfit"))), std::string("bodies/") + body.key);
          expected.push_back("Outfit");
        }
      // Both lists are sorted because the order of the layers in the tree does not matter here,
      // only which of them are seen. Duplicates still count.
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(seen, expected) << body.key << " / " << gear.key;
    }
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

// Skin follows the head: every body's skin layer takes the tone of the head
// worn, that tone is the face colour of the head's own picture, and a figure
// drawn again without a head keeps the tone it had.
TEST_F(ScenePieces, TheBodysSkinTakesTheToneOfTheHead) {
  auto figure = Pieces::Figure(app.SceneRoot(), "Figure", RectTransform::Fill());
  ASSERT_TRUE(figure);
  // Reads one body's skin layer even when another body is worn, which works because the tone is
  // put on hidden bodies too; the loop below checks that on four more.
  auto skinOf = [&figure]() { return figure->powerBodyA->GetComponent<Image>()->color; };
  auto hex = [](Color c) {
    // Room for "#", six hex digits and the closing zero. The digits are upper case, e.g. 255, 204,
    // 153 gives "#FFCC99".
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", c.r, c.g, c.b);
    return std::string(out);
  };
  for (int head = 1; head <= PictureCounts::kHeads; ++head) {
    figure->wrestlerAvatar = Pieces::MakeAvatar({"powera", "", head});
    figure->Render();
    Color tone = skinOf();
    for (const auto& body : {figure->powerBodyB, figure->techBody, figure->hfBodyB, figure->brawlerBody})
      EXPECT_EQ(body->GetComponent<Image>()->color, tone) << "head " << head;
    // Matched as plain text, so every head picture must draw its face with exactly this ellipse,
    // attribute order and upper-case colour included. Changing a head's face colour means changing
    // the tone in code as well.
    std::string face = "<ellipse cx=\"200\" cy=\"95\" rx=\"68\" ry=\"78\" fill=\"" + hex(tone) + "\"/>";
    std::string svg;
    std::ifstream in(fs::path(RINGVALE_ASSET_DIR) / "heads" / (std::to_string(head) + ".svg"));
    // Reads up to a zero byte, which text does not contain, so the whole picture arrives in one
    // call. A file that cannot be opened leaves svg empty and the search fails.
    std::getline(in, svg, '\0');
    EXPECT_NE(svg.find(face), std::string::npos) << "head " << head << " has no face of " << hex(tone);
  }
  // The tone of the highest-numbered head, left over from the loop.
  Color last = skinOf();
  // Head 0 stands for no head. The body changes at the same time, so the tone has to last through
  // a change of body.
  figure->wrestlerAvatar = Pieces::MakeAvatar({"technical", "", 0});
  figure->Render();
  EXPECT_EQ(skinOf(), last);
  figure->wrestlerAvatar = Pieces::MakeAvatar({"technical", "", 2});
  figure->Render();
  // Shows that the tone was kept and not stuck. It needs head 2 and the last head to have
  // different tones.
  EXPECT_NE(skinOf(), last);
}

// Each trigger is checked in two places: the TweenPlayer for the tween that really started, and
// the Animator for the order in which the triggers were raised.
TEST_F(ScenePieces, TriggersPlayTheirTweens) {
  auto figure = Pieces::Figure(app.SceneRoot(), "Figure", RectTransform::Fill());
  auto card = Pieces::MoveCard(app.SceneRoot(), "MoveCard", RectTransform::Fill());
  ASSERT_TRUE(figure && card);
  auto* figureTweens = figure->GetComponent<TweenPlayer>();
  auto* cardTweens = card->GetComponent<TweenPlayer>();
  figure->AnimateHit();
  EXPECT_EQ(figureTweens->LastPlayed(), "isHit");
  figure->AnimateAttack();
  EXPECT_EQ(figureTweens->LastPlayed(), "isAttacking");
  // A gimmick id is enough to render the card, so no move model has to be made.
  card->gimmickMoveCardID = 2;
  // The drop is asked for before the card is rendered, and is checked only after both calls.
  card->AnimateCard();
  card->Render();
  EXPECT_EQ(cardTweens->LastPlayed(), "dropCard");
  card->AnimateKickout();
  EXPECT_EQ(cardTweens->LastPlayed(), "kickout");
  EXPECT_EQ(figure->GetComponent<Animator>()->History(), (Names{"isHit", "isAttacking"}));
  EXPECT_EQ(card->GetComponent<Animator>()->History(), (Names{"dropCard", "kickout"}));
}

TEST_F(ScenePieces, ACardShownAndRenderedAsSoonAsItIsClonedDropsIn) {
  // The match player clones its cards hidden and shows and renders one in a
  // single call, before any frame has run; a template that builds a card and
  // renders it at once does the same.
  View& holder = app.SceneRoot().CreateChild("Holder");
  // Hidden before the card is built, so the card is created under an inactive parent and becomes
  // active only when the holder is shown.
  holder.SetActive(false);
  auto card = Pieces::MoveCard(holder, "MoveCard", RectTransform::Fill());
  ASSERT_TRUE(card);
  holder.SetActive(true);
  card->gimmickMoveCardID = 4;
  card->AnimateCard();
  card->Render();
  // Exactly one entry: the trigger was neither lost while the card was hidden nor raised twice.
  EXPECT_EQ(card->GetComponent<Animator>()->History(), Names{"dropCard"});

  Ref<RenderMoveCard> inner;
  // The builder hands its card out through inner, which is declared outside so that it can be
  // checked after the template has been instantiated.
  Template outer("Ring", [&inner](View& root) {
    inner = Pieces::MoveCard(root, "MoveCard", RectTransform::Fill());
    inner->gimmickMoveCardID = 1;
    // Runs inside the builder, while the outer template is still being put together.
    inner->AnimateCard();
    inner->Render();
  });
  Instantiate(outer, app.SceneRoot());
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->GetComponent<TweenPlayer>()->LastPlayed(), "dropCard");
}

TEST_F(ScenePieces, TheWrestlerCardDrawsItsWrestlerAndATapSelectsIt) {
  auto card = Pieces::WrestlerCard(app.SceneRoot(), "WrestlerCard",
                                   RectTransform::At({0.5f, 0}, {Pieces::kCardWidth, Pieces::kCardHeight}, {0, 200}, {0.5f, 0}));
  ASSERT_TRUE(card);
  auto w = std::make_shared<Models::Wrestler>();
  w->name = "Brick Halloran";
  w->popularity = 48250;
  w->isChampion = 1;
  w->isTrainer = 1;
  w->wrestlerType = std::make_shared<Models::WrestlerType>();
  w->wrestlerType->id = 2;
  w->wrestlerAvatar = Pieces::MakeAvatar({"powerb", "P-STRAPS", 6});
  w->wrestlerStats = std::make_shared<Models::WrestlerStats>();
  // 87 is chosen for the bar's text: the check below expects "8", the whole tens, where rounding
  // would give 9.
  w->wrestlerStats->powerhouse = 87;
  w->maxPowerhouse = 95;
  card->wrestler = w;
  // Starts after the card is built, so only what Render logs is counted, at any level.
  LogCapture log;
  card->Render();
  EXPECT_TRUE(log.Entries().empty());
  app.Advance(0.1);

  UiDriver ui(app);
  EXPECT_EQ(ui.TextOf("WrestlerCard/wrestleName"), "Brick Halloran");
  // The popularity of 48250 is shown with a thousands separator.
  EXPECT_EQ(ui.TextOf("WrestlerCard/popText"), "48,250");
  EXPECT_TRUE(ui.IsVisible("WrestlerCard/trainerIcon"));
  EXPECT_TRUE(ui.IsVisible("WrestlerCard/wrestlerTypeView/powerhouseIcon"));
  // The key "powerb" has to show powerBodyB inside the powerhouse wrapper, and the gear and the
  // champion's mark belong to that same family.
  EXPECT_TRUE(ui.IsVisible("WrestlerCard/wrestlerAvatarView/powerhouseWrapper/powerBodyB"));
  EXPECT_TRUE(ui.IsVisible("WrestlerCard/wrestlerAvatarView/powerhouseWrapper/Gear/P-STRAPS"));
  EXPECT_TRUE(ui.IsVisible("WrestlerCard/wrestlerAvatarView/WorldChampPow"));
  EXPECT_TRUE(ui.IsVisible("WrestlerCard/wrestlerAvatarView/heads/6"));
  EXPECT_EQ(ui.TextOf("WrestlerCard/wrestlerStatsView/Powerhouse/Bar/powerText"), "8");
  EXPECT_TRUE(ui.IsVisible("WrestlerCard/wrestlerStatsView/Powerhouse/powerhouseStatWarn"));

  std::vector<Ptr<Models::Wrestler>> picked;
  // The listener fills picked by reference, so the list must stay alive for as long as the card
  // can raise the event.
  card->OnWrestlerSelectedEvent.AddListener([&picked](Ptr<Models::Wrestler> chosen) { picked.push_back(chosen); });
  UiResult tap = ui.Tap("WrestlerCard");
  ASSERT_TRUE(tap) << tap.error;
  // One tap must give one event, carrying the very wrestler object set on the card and not an
  // equal copy.
  EXPECT_EQ(picked, std::vector<Ptr<Models::Wrestler>>{w});

  // The flag is applied by the next Render, so the card has to be drawn again before the stats go.
  card->showStats = false;
  card->Render();
  EXPECT_FALSE(ui.IsVisible("WrestlerCard/wrestlerStatsView"));
}
