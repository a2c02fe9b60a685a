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

void OnClick(View& button, std::function<void()> fn) {
  Kit::ButtonOf(button).onClick.AddListener(std::move(fn));
}

// A wrestler's figure from its layers, back to front: body, belt, head.
View& Figure(View& parent, const std::string& name, const RectTransform& rect, const std::string& body, int head,
             const std::string& belt = "") {
  View& fig = parent.CreateChild(name, rect);
  Kit::Picture(fig, "Body", "bodies/" + body, RectTransform::Fill());
  if (!belt.empty()) Kit::Picture(fig, "Belt", "belts/" + belt, RectTransform::Fill());
  Kit::Picture(fig, "Head", "heads/" + std::to_string(head), RectTransform::Fill());
  return fig;
}

View& StoryPage(View& parent, const std::string& name, const std::string& heading, const std::string& text) {
  View& page = parent.CreateChild(name, RectTransform::Fill());
  TextStyle h = Heading(kTitleSize, kGold, HAlign::Center);
  Kit::Label(page, "Heading", heading, h, At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, 88}, {0, kHeadingTop}, {0.5f, 0}));
  TextStyle body = Body(kText);
  body.align = HAlign::Center;
  body.valign = VAlign::Top;
  Kit::Label(page, "Text", text, body, At({0.5f, 0}, {kCanvasWidth - 4 * kMargin, 260}, {0, kTextTop}, {0.5f, 0}));
  return page;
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
  Figure(art, "HighFlyer", At({0.5f, 0.5f}, {480, 720}, {-250, 40}), "highflyer", 5);
  Figure(art, "Powerhouse", At({0.5f, 0.5f}, {520, 780}, {0, 20}), "powera", 3);
  Figure(art, "Technical", At({0.5f, 0.5f}, {480, 720}, {250, 40}), "technical", 9);
}

void BuildStoryC(View& page) {
  View& art = Art(page);
  art.rect.size.y = 560;
  Kit::Panel(art, "Spotlight", At({0.5f, 0.5f}, {560, 560}), kSurface, 280);
  Figure(art, "Champion", At({0.5f, 0.5f}, {360, 540}), "brawler", 7, "world_all");
  // Page C also takes the roster name; its texts sit higher to make room.
  page.Find("Heading")->rect.offset.y = kArtTop + 560 + 24;
  View& text = *page.Find("Text");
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
  View& field = Kit::InputField(page, "OrgNameText", "Roster name",
                                At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, 120}, {0, top}, {0.5f, 0}), 24);
  signUp.OrgNameText = field.GetComponent<TextInput>();
  View& reg = Kit::PrimaryButton(page, "AttemptGetNewToken", "Register roster",
                                 At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, kButtonHeight}, {0, top + 120 + kGap}, {0.5f, 0}));
  OnClick(reg, [&signUp] { signUp.AttemptGetNewToken(); });

  float errTop = top + 120 + kGap + kButtonHeight + kGap;
  RectTransform line = At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, 64}, {0, errTop}, {0.5f, 0});
  View& wrap = page.CreateChild("errorTextWrap", line);
  TextStyle err = Style(kSmallSize, kLoss, true, HAlign::Center);
  signUp.ErrorText = Kit::Label(wrap, "ErrorText", "", err, RectTransform::Fill()).GetComponent<Text>();
  signUp.errorTextWrap = wrap;
  wrap.SetActive(false);
  View& terms = Kit::Label(page, "errorTerms", "Accept the terms of service before you register.", err, line);
  signUp.errorTerms = terms;
  terms.SetActive(false);
}

void BuildTermsPanel(View& signUpPage, SignUpComponent& signUp) {
  View& panel = Kit::Panel(signUpPage, "termsAcceptPanel",
                           At({0.5f, 1}, {kCanvasWidth - 2 * kMargin, 300}, {0, -kMargin}, {0.5f, 1}), kSurface,
                           kPanelRadius, kLine, kOutline);
  panel.GetComponent<Image>()->raycastTarget = true;
  TextStyle s = Small(kText);
  s.align = HAlign::Center;
  Kit::Label(panel, "Text", "Registering means you accept the Ringvale terms of service.", s,
             Inset(kMargin, 24, kMargin, 300 - 24 - 96));
  float half = (kCanvasWidth - 4 * kMargin - kGap) / 2;
  View& read = Kit::SecondaryButton(panel, "ShowFullTerms", "Read terms",
                                    At({0, 1}, {half, kButtonHeight}, {kMargin, -kMargin}, {0, 1}));
  OnClick(read, [&signUp] { signUp.ShowFullTerms(); });
  View& accept = Kit::PrimaryButton(panel, "AcceptTermsOfService", "Accept",
                                    At({1, 1}, {half, kButtonHeight}, {-kMargin, -kMargin}, {1, 1}));
  OnClick(accept, [&signUp] { signUp.AcceptTermsOfService(); });
  signUp.termsAcceptPanel = panel;
  panel.SetActive(false);

  View& full = Kit::ModalFrame(signUpPage, "fullTerms", "Terms of Service", {960, 1500});
  View& close = *full.Find("Panel/Close");
  close.SetName("HideFullTerms");
  OnClick(close, [&signUp] { signUp.HideFullTerms(); });
  View& list = Kit::ScrollList(*full.Find("Panel/Body"), "Scroll", RectTransform::Fill());
  View& row = Kit::ListContent(list).CreateChild("Terms", At({0, 0}, {0, 2000}));
  TextStyle body = Small(kText);
  body.valign = VAlign::Top;
  Kit::Label(row, "Text", TermsOfServiceText(), body, RectTransform::Fill());
  signUp.fullTerms = full;
  full.SetActive(false);
}

void BuildSignUpPage(View& root, LoginManager& login) {
  View& page = root.CreateChild("SignUpPage", RectTransform::Fill());
  Kit::Panel(page, "Background", RectTransform::Fill(), kArena).GetComponent<Image>()->raycastTarget = true;
  SignUpComponent& signUp = page.AddComponent<SignUpComponent>();
  page.AddComponent<API::Session::GetNewToken::Request>();
  login.SignUpPage = page;

  View& a = StoryPage(page, "storyA", "Welcome to Ringvale",
                      "Every legend starts in an empty arena. This one is yours: build a roster of wrestlers and "
                      "make the crowd remember their names.");
  BuildStoryA(a);
  View& b = StoryPage(page, "storyB", "Build your roster",
                      "Hire wrestlers from the offers that come in each week, train them with veterans, and equip "
                      "them with move cards and ring gear.");
  BuildStoryB(b);
  View& c = StoryPage(page, "storyC", "Claim your name",
                      "Enter your wrestlers into the weekly shows and chase the titles. First, name your roster.");
  BuildStoryC(c);
  View& d = StoryPage(page, "storyD", "The doors are open",
                      "Your roster is registered. The first offers are waiting for you in the locker room.");
  BuildStoryD(d);
  for (View* story : {&a, &b, &d}) {
    View& next = Kit::PrimaryButton(*story, "GoNext", story == &d ? "Enter the arena" : "Next", BottomButton());
    OnClick(next, [&signUp] { signUp.GoNext(); });
  }
  BuildRegistration(c, signUp);
  signUp.storyA = a;
  signUp.storyB = b;
  signUp.storyC = c;
  signUp.storyD = d;
  for (View* hidden : {&b, &c, &d}) hidden->SetActive(false);

  BuildTermsPanel(page, signUp);

  View& loader = Kit::Loader(page, "signInLoader");
  signUp.signInLoader = loader;
  signUp.signInText = loader.Find("Panel/Message")->GetComponent<Text>();
  signUp.signInLoadingIcon = loader.Find("Panel/Spinner");
  signUp.signInCheck = loader.Find("Panel/Check");
  loader.SetActive(false);
  page.SetActive(false);
}

void BuildRetryModal(View& root, LoginManager& login, SignUpComponent& signUp) {
  View& modal = Kit::ModalFrame(root, "ServerFailureModal", "No connection", {888, 640});
  auto& retry = modal.AddComponent<StartRetryModal>();
  retry.modal = modal;
  retry.loginManager = login;
  View& body = *modal.Find("Panel/Body");
  TextStyle s = Body();
  s.valign = VAlign::Top;
  Kit::Label(body, "Message", StartRetryModal::kMessage, s, Inset(0, 0, 0, kButtonHeight + kMargin));
  View& button = Kit::PrimaryButton(body, "Retry", "Try again", At({0.5f, 1}, {600, kButtonHeight}, {0, 0}, {0.5f, 1}));
  retry.actionLabel = button.Find("Label")->GetComponent<Text>();
  OnClick(button, [&retry] { retry.Retry(); });
  OnClick(*modal.Find("Panel/Close"), [&retry] { retry.Retry(); });
  login.OnServerFailure.AddListener(retry, [&retry] { retry.ShowForLogin(); });
  signUp.OnServerFailure.AddListener(retry, [&retry] { retry.ShowForSignUp(); });
  modal.SetActive(false);
}
}  // namespace

void BuildStartScene(View& root, const std::string& apiUrl) {
  View& configView = root.CreateChild("Config", RectTransform::Fill());
  Config& config = configView.AddComponent<Config>();
  configView.AddComponent<API::User::GetCurrentBalance::Request>();
  config.apiUrl = apiUrl;

  Kit::Panel(root, "Background", RectTransform::Fill(), kArena).GetComponent<Image>()->raycastTarget = true;
  Kit::Label(root, "Logo", "RINGVALE", Heading(112, kGold, HAlign::Center),
             At({0.5f, 0.5f}, {kCanvasWidth, 160}, {0, -260}));

  View& loginView = root.CreateChild("LoginManager", RectTransform::Fill());
  LoginManager& login = loginView.AddComponent<LoginManager>();
  loginView.AddComponent<API::Session::LoginWithToken::Request>();

  View& loader = Kit::Loader(root, "initialLoader");
  Kit::SetLoader(loader, "Connecting to the arena...", 0);
  login.initialLoader = loader;
  login.loadingText = loader.Find("Panel/Message")->GetComponent<Text>();

  BuildSignUpPage(root, login);
  BuildRetryModal(root, login, *login.SignUpPage->GetComponent<SignUpComponent>());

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
