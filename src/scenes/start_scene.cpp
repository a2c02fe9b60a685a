#include "scenes/start_scene.h"

#include <vector>

#include "api/session.h"
#include "api/user.h"
#include "core/config.h"
#include "core/login_manager.h"
#include "core/sign_up_component.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "scenes/start_retry_modal.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
// Story pages fill the screen: an illustration in the upper half, a heading
// and a paragraph below it, and the page's own controls at the bottom.
constexpr float kArtTop = 160;
constexpr float kArtHeight = 820;
constexpr float kHeadingTop = kArtTop + kArtHeight + 40;
constexpr float kTextTop = kHeadingTop + 100;

// A story page: its root, heading and paragraph.
struct StoryPageViews {
  View& page;
  Kit::LabelHandle heading;
  Kit::LabelHandle text;
};

StoryPageViews StoryPage(View& parent, const std::string& name, const std::string& heading, const std::string& text) {
  View& page = parent.CreateChild(name, RectTransform::Fill());
  TextStyle h = Heading(kTitleSize, kGold, HAlign::Center);
  Kit::LabelHandle headingLabel =
      Kit::Label(page, "Heading", heading, h, At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, 88}, {0, kHeadingTop}, {0.5f, 0}));
  TextStyle body = Body(kText);
  body.align = HAlign::Center;
  body.valign = VAlign::Top;
  Kit::LabelHandle textLabel =
      Kit::Label(page, "Text", text, body, At({0.5f, 0}, {kCanvasWidth - 4 * kMargin, 260}, {0, kTextTop}, {0.5f, 0}));
  return {page, headingLabel, textLabel};
}

View& Art(View& page) { return page.CreateChild("Art", At({0.5f, 0}, {kCanvasWidth, kArtHeight}, {0, kArtTop}, {0.5f, 0})); }

RectTransform BottomButton(float fromBottom = kMargin) {
  return At({0.5f, 1}, {kCanvasWidth - 2 * kMargin, kButtonHeight}, {0, -fromBottom}, {0.5f, 1});
}

void BuildStoryA(View& page) {
  View& art = Art(page);
  Kit::Panel(art, "Arena", Inset(kMargin, 0, kMargin, 0), kSurface, kModalRadius, kLine, kOutline);
  Kit::Picture(art, "Ring", "rings/1", Inset(kMargin + kOutline, kOutline, kMargin + kOutline, kOutline));
  Kit::Label(art, "Logo", "RINGVALE", Heading(96, kGold, HAlign::Center), At({0.5f, 0}, {kCanvasWidth, 140}, {0, 40}, {0.5f, 0}));
}

void BuildStoryB(View& page) {
  View& art = Art(page);
  Kit::Panel(art, "Spotlight", At({0.5f, 0.5f}, {820, 820}), kSurface, 410);
  Pieces::ShowFigure(art, "HighFlyer", At({0.5f, 0.5f}, {480, 720}, {-250, 40}), {"highflyer", "", 5});
  Pieces::ShowFigure(art, "Powerhouse", At({0.5f, 0.5f}, {520, 780}, {0, 20}), {"powera", "", 3});
  Pieces::ShowFigure(art, "Technical", At({0.5f, 0.5f}, {480, 720}, {250, 40}), {"technical", "", 9});
}

void BuildStoryC(const StoryPageViews& story) {
  View& art = Art(story.page);
  art.rect.size.y = 560;
  Kit::Panel(art, "Spotlight", At({0.5f, 0.5f}, {560, 560}), kSurface, 280);
  Pieces::ShowFigure(art, "Champion", At({0.5f, 0.5f}, {360, 540}), {"brawler", "", 7, 1});
  // Page C also takes the roster name; its texts sit higher to make room.
  story.heading.view.rect.offset.y = kArtTop + 560 + 24;
  View& text = story.text.view;
  text.rect.offset.y = kArtTop + 560 + 24 + 96;
  text.rect.size.y = 180;
}

void BuildStoryD(View& page) {
  View& art = Art(page);
  Kit::Picture(art, "Show", "shows/1", At({0.5f, 0.5f}, {960, 540}, {0, -40}));
  Kit::Picture(art, "Banner", "banners/1", At({0.5f, 1}, {960, 240}, {0, -20}, {0.5f, 1}));
}

// The name field, the register button, the error lines and the terms panel of page C.
void BuildRegistration(View& page, SignUpComponent& signUp) {
  float top = kArtTop + 560 + 24 + 96 + 180 + 24;
  Kit::InputFieldHandle field = Kit::InputField(page, "OrgNameText", "Roster name",
                                                At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, 120}, {0, top}, {0.5f, 0}), 24);
  signUp.OrgNameText = field.input;
  Kit::ButtonHandle reg =
      Kit::PrimaryButton(page, "AttemptGetNewToken", "Register roster",
                         At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, kButtonHeight}, {0, top + 120 + kGap}, {0.5f, 0}));
  Kit::OnTap(reg, signUp, [&signUp] { signUp.AttemptGetNewToken(); });

  float errTop = top + 120 + kGap + kButtonHeight + kGap;
  RectTransform line = At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, 64}, {0, errTop}, {0.5f, 0});
  View& wrap = page.CreateChild("errorTextWrap", line);
  TextStyle err = Style(kSmallSize, kLoss, true, HAlign::Center);
  signUp.ErrorText = Kit::Label(wrap, "ErrorText", "", err, RectTransform::Fill()).text;
  signUp.errorTextWrap = wrap;
  wrap.SetActive(false);
  Kit::LabelHandle terms = Kit::Label(page, "errorTerms", "Accept the terms of service before you register.", err, line);
  signUp.errorTerms = terms.view;
  terms.view.SetActive(false);
}

void BuildTermsPanel(View& signUpPage, SignUpComponent& signUp) {
  Kit::ImageHandle panel = Kit::Panel(signUpPage, "termsAcceptPanel",
                                      At({0.5f, 1}, {kCanvasWidth - 2 * kMargin, 300}, {0, -kMargin}, {0.5f, 1}),
                                      kSurface, kPanelRadius, kLine, kOutline);
  panel.image.raycastTarget = true;
  TextStyle s = Small(kText);
  s.align = HAlign::Center;
  Kit::Label(panel, "Text", "Registering means you accept the Ringvale terms of service.", s,
             Inset(kMargin, 24, kMargin, 300 - 24 - 96));
  float half = (kCanvasWidth - 4 * kMargin - kGap) / 2;
  Kit::ButtonHandle read = Kit::SecondaryButton(panel, "ShowFullTerms", "Read terms",
                                                At({0, 1}, {half, kButtonHeight}, {kMargin, -kMargin}, {0, 1}));
  Kit::OnTap(read, signUp, [&signUp] { signUp.ShowFullTerms(); });
  Kit::ButtonHandle accept = Kit::PrimaryButton(panel, "AcceptTermsOfService", "Accept",
                                                At({1, 1}, {half, kButtonHeight}, {-kMargin, -kMargin}, {1, 1}));
  Kit::OnTap(accept, signUp, [&signUp] { signUp.AcceptTermsOfService(); });
  signUp.termsAcceptPanel = panel.view;
  panel.view.SetActive(false);

  Kit::ModalHandle full = Kit::ModalFrame(signUpPage, "fullTerms", "Terms of Service", {960, 1500});
  full.close.view.SetName("HideFullTerms");
  Kit::OnTap(full.close, signUp, [&signUp] { signUp.HideFullTerms(); });
  Kit::ScrollListHandle list = Kit::ScrollList(full.body, "Scroll", RectTransform::Fill());
  View& row = list.content.CreateChild("Terms", At({0, 0}, {0, 2000}));
  TextStyle body = Small(kText);
  body.valign = VAlign::Top;
  Kit::Label(row, "Text", TermsOfServiceText(), body, RectTransform::Fill());
  signUp.fullTerms = full.view;
  full.view.SetActive(false);
}

SignUpComponent& BuildSignUpPage(View& root, LoginManager& login) {
  View& page = root.CreateChild("SignUpPage", RectTransform::Fill());
  Kit::Panel(page, "Background", RectTransform::Fill(), kArena).image.raycastTarget = true;
  SignUpComponent& signUp = page.AddComponent<SignUpComponent>();
  page.AddComponent<API::Session::GetNewToken::Request>();
  login.SignUpPage = page;

  StoryPageViews a = StoryPage(page, "storyA", "Welcome to Ringvale",
                      "Every legend starts in an empty arena. This one is yours: build a roster of wrestlers and "
                      "make the crowd remember their names.");
  BuildStoryA(a.page);
  StoryPageViews b = StoryPage(page, "storyB", "Build your roster",
                      "Hire wrestlers from the offers that come in each week, train them with veterans, and equip "
                      "them with move cards and ring gear.");
  BuildStoryB(b.page);
  StoryPageViews c = StoryPage(page, "storyC", "Claim your name",
                      "Enter your wrestlers into the weekly shows and chase the titles. First, name your roster.");
  BuildStoryC(c);
  StoryPageViews d = StoryPage(page, "storyD", "The doors are open",
                      "Your roster is registered. The first offers are waiting for you in the locker room.");
  BuildStoryD(d.page);
  for (View* story : {&a.page, &b.page, &d.page}) {
    Kit::ButtonHandle next =
        Kit::PrimaryButton(*story, "GoNext", story == &d.page ? "Enter the arena" : "Next", BottomButton());
    Kit::OnTap(next, signUp, [&signUp] { signUp.GoNext(); });
  }
  BuildRegistration(c.page, signUp);
  signUp.storyA = a.page;
  signUp.storyB = b.page;
  signUp.storyC = c.page;
  signUp.storyD = d.page;
  for (View* hidden : {&b.page, &c.page, &d.page}) hidden->SetActive(false);

  BuildTermsPanel(page, signUp);

  Kit::LoaderHandle loader = Kit::Loader(page, "signInLoader");
  signUp.signInLoader = loader.view;
  signUp.signInText = loader.message.text;
  signUp.signInLoadingIcon = loader.spinner.view;
  signUp.signInCheck = loader.check.view;
  loader.view.SetActive(false);
  page.SetActive(false);
  return signUp;
}

void BuildRetryModal(View& root, LoginManager& login, SignUpComponent& signUp) {
  Kit::ModalHandle modal =
      Kit::ModalFrame(root, "ServerFailureModal", StartRetryModal::kUnreachableTitle, {888, 640});
  auto& retry = modal.view.AddComponent<StartRetryModal>();
  retry.modal = modal.view;
  retry.titleText = modal.title.text;
  retry.loginManager = login;
  retry.loginRequest = login.GetComponent<API::Session::LoginWithToken::Request>();
  retry.signUpRequest = signUp.GetComponent<API::Session::GetNewToken::Request>();
  TextStyle s = Body();
  s.valign = VAlign::Top;
  retry.messageText =
      Kit::Label(modal.body, "Message", StartRetryModal::kMessage, s, Inset(0, 0, 0, kButtonHeight + kMargin)).text;
  Kit::ButtonHandle button =
      Kit::PrimaryButton(modal.body, "Retry", "Try again", At({0.5f, 1}, {600, kButtonHeight}, {0, 0}, {0.5f, 1}));
  retry.actionLabel = button.label.text;
  Kit::OnTap(button, retry, [&retry] { retry.Retry(); });
  Kit::OnTap(modal.close, retry, [&retry] { retry.Retry(); });
  login.OnServerFailure.AddListener(retry, [&retry] { retry.ShowForLogin(); });
  signUp.OnServerFailure.AddListener(retry, [&retry] { retry.ShowForSignUp(); });
  modal.view.SetActive(false);
}
}  // namespace

void BuildStartScene(View& root, const std::string& apiUrl) {
  View& configView = root.CreateChild("Config", RectTransform::Fill());
  Config& config = configView.AddComponent<Config>();
  configView.AddComponent<API::User::GetCurrentBalance::Request>();
  config.apiUrl = apiUrl;

  Kit::Panel(root, "Background", RectTransform::Fill(), kArena).image.raycastTarget = true;
  Kit::Label(root, "Logo", "RINGVALE", Heading(112, kGold, HAlign::Center),
             At({0.5f, 0.5f}, {kCanvasWidth, 160}, {0, -260}));

  View& loginView = root.CreateChild("LoginManager", RectTransform::Fill());
  LoginManager& login = loginView.AddComponent<LoginManager>();
  loginView.AddComponent<API::Session::LoginWithToken::Request>();

  Kit::LoaderHandle loader = Kit::Loader(root, "initialLoader");
  Kit::SetLoader(loader, "Connecting to the arena...", 0);
  login.initialLoader = loader.view;
  login.loadingText = loader.message.text;

  SignUpComponent& signUp = BuildSignUpPage(root, login);
  BuildRetryModal(root, login, signUp);

  // The start scene's one entry point, run once the configuration exists.
  config.OnInitializeStart.AddListener(login, [&login] { login.CheckLogin(); });
}

const std::string& TermsOfServiceText() {
  static const std::string text =
      "RINGVALE TERMS OF SERVICE\n\n"
      "1. The game. Ringvale is a wrestling-management game. Your roster, its wrestlers, coins, cards and gear "
      "exist only inside the game and have no value outside it.\n\n"
      "2. Your roster name. Choose a name that is yours to use. Names that impersonate others, insult, or "
      "advertise may be changed or removed.\n\n"
      "3. Your account. This device keeps a private token that identifies your roster to the game server. Anyone "
      "with the token can play as you, so do not share it. If you lose it, the roster cannot be recovered.\n\n"
      "4. Fair play. Do not automate play, exploit faults, or disturb the server or other players. Report faults "
      "you find instead.\n\n"
      "5. Community. Promos and names are seen by other players. Keep them about wrestling.\n\n"
      "6. Changes. The game, its rules and its prices may change between seasons. Matches are decided by the "
      "server and its decision is final.\n\n"
      "7. Data. The server keeps your roster name, your wrestlers and your game history to run the game. The "
      "client keeps only its settings on this device.\n\n"
      "By tapping Accept you agree to these terms.";
  return text;
}
