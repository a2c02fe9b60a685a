/*
 * Builds the whole start scene in code: configuration, log-in, the four story pages with the
 * registration form, and the failure pop-up. The views are created up front, with the sign-up page
 * and the pop-up hidden, and are handed to the components that work with them. Control starts at
 * the configuration's start event, which makes LoginManager check the log-in; taps on the story
 * pages call SignUpComponent, and server failures of either component go to StartRetryModal. The
 * pop-up is built last because it looks up the request components of the other two.
 */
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
#include "platform/scroll_view.h"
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
// Story pages share one layout: a hero frame at the top (the same rounded,
// outlined frame on every page, its art clipped to it), the page dots under
// it, and the heading and paragraph anchored just above the page's button,
// so no empty band opens between the text and the button.
constexpr float kFrameTop = 2 * kMargin;
constexpr float kFrameWidth = kCanvasWidth - 2 * kMargin;
// The story layout is worked out from the bottom up: each position below derives from the one
// before, so a change to the text or heading height moves what lies above it and alters the
// frame's height, while the button stays put.
constexpr float kButtonTop = kCanvasHeight - kMargin - kButtonHeight;
constexpr float kTextHeight = 156;  // three lines of body text
constexpr float kTextBottom = kButtonTop - 32;
constexpr float kHeadingHeight = 88;
constexpr float kHeadingTop = kTextBottom - kTextHeight - kHeadingHeight;
constexpr float kDotsHeight = 24;
constexpr float kDotsTop = kHeadingTop - 32 - kDotsHeight;
// The frame takes what is left. From the button's top up to the frame's bottom edge lie 32 + 156 +
// 88 + 32 + 24 + 32 = 364 units of gaps, text, heading and dots.
constexpr float kFrameHeight = kDotsTop - 32 - kFrameTop;
// Page C also holds the roster name, the register button and the error line:
// its frame is shorter and its texts sit under the dots.
constexpr float kFrameHeightC = 560;
// Sets the number of dots and the width of their row. The pages themselves are built one by one in
// BuildSignUpPage with indexes 0 to 3, so adding a page means changing both places.
constexpr int kStoryPages = 4;

// A story page: its root, heading, paragraph and hero frame.
struct StoryPageViews {
  View& page;
  Kit::LabelHandle heading;
  Kit::LabelHandle text;
  View& art;
};

// The hero frame: a surface panel with the line outline whose "Art" child
// clips what is drawn inside it (a scroll view that never scrolls: its
// content is the frame's own size).
View& HeroFrame(View& page, float height) {
  // The name "Hero" is looked up again by BuildStoryC to shorten the frame. The clip is inset by
  // the outline's width, and the clip, art and edge all follow the frame's size, so resizing this
  // one view is enough.
  Kit::ImageHandle frame = Kit::Panel(page, "Hero", At({0.5f, 0}, {kFrameWidth, height}, {0, kFrameTop}, {0.5f, 0}), kSurface,
                                      kModalRadius, kLine, kOutline);
  frame.image.shadow = kShadow;
  View& clip = frame.view.CreateChild("Clip", Inset(kOutline, kOutline, kOutline, kOutline));
  auto& scroll = clip.AddComponent<ScrollView>();
  View& art = clip.CreateChild("Art", RectTransform::Fill());
  scroll.content = art;
  // A second outline with a clear fill, created after the clip so that the art does not cover the
  // frame's line.
  Kit::Panel(frame, "Edge", RectTransform::Fill(), Color{0, 0, 0, 0}, kModalRadius, kLine, kOutline);
  return art;
}

// Four dots under the frame, the page's own in the accent.
void PageDots(View& page, int index, float top) {
  // Each dot has a slot 56 wide, four slots making 224. BuildStoryC finds this row by the name
  // "Dots" to move it.
  View& dots = page.CreateChild("Dots", At({0.5f, 0}, {kStoryPages * 56.f, kDotsHeight}, {0, top}, {0.5f, 0}));
  for (int i = 0; i < kStoryPages; ++i) {
    bool on = i == index;
    float w = on ? 48 : 24;
    // The active dot is 48 wide and the others 24, and the extra 12 keeps both centred on the same
    // point of their slot. For slot 1 the active dot spans 56 to 104 and an inactive one 68 to 92,
    // both centred on 80.
    Kit::Panel(dots, "Dot" + std::to_string(i + 1), At({0, 0.5f}, {w, kDotsHeight}, {i * 56.f + (on ? 0 : 12), 0}, {0, 0.5f}),
               on ? kAccent : kLine, kDotsHeight / 2);
  }
}

// Builds the parts the pages have in common and returns handles to them, so that the page's own
// builder can add art and, for page C, move the heading and text.
StoryPageViews StoryPage(View& parent, const std::string& name, int index, const std::string& heading,
                         const std::string& text) {
  View& page = parent.CreateChild(name, RectTransform::Fill());
  View& art = HeroFrame(page, kFrameHeight);
  PageDots(page, index, kDotsTop);
  TextStyle h = Heading(kTitleSize, kGold, HAlign::Center);
  Kit::LabelHandle headingLabel = Kit::Label(page, "Heading", heading, h,
                                             At({0.5f, 0}, {kFrameWidth, kHeadingHeight}, {0, kHeadingTop}, {0.5f, 0}));
  TextStyle body = Body(kText);
  body.align = HAlign::Center;
  body.valign = VAlign::Top;
  Kit::LabelHandle textLabel = Kit::Label(page, "Text", text, body,
                                          At({0.5f, 0}, {kCanvasWidth - 4 * kMargin, kTextHeight}, {0, kTextBottom - kTextHeight}, {0.5f, 0}));
  return {page, headingLabel, textLabel, art};
}

// The anchor and pivot are at the bottom edge and y grows downwards, so the distance from the
// bottom is passed as a negative offset.
RectTransform BottomButton(float fromBottom = kMargin) {
  return At({0.5f, 1}, {kCanvasWidth - 2 * kMargin, kButtonHeight}, {0, -fromBottom}, {0.5f, 1});
}

// A ring background across the frame, its ring in the frame's lower part.
void Arena(View& art, int ring, float ringAt) {
  // The ring backgrounds are 540 x 960 with the ring's canvas at 620..760.
  float scale = (kFrameWidth - 2 * kOutline) / 540.f;
  // The picture is scaled to the frame's inner width and shifted so that its row 700, inside the
  // ring's canvas, lands at `ringAt`. At a scale of 1.5, for example, it is 1440 high, its offset
  // is `ringAt` - 1050, and the canvas runs from `ringAt` - 120 to `ringAt` + 90. Whatever falls
  // outside the frame is cut off by the clip.
  float height = 960 * scale;
  Kit::Picture(art, "Arena", "rings/" + std::to_string(ring), At({0.5f, 0}, {kFrameWidth - 2 * kOutline, height},
                                                                  {0, ringAt - 700 * scale}, {0.5f, 0}));
}

void BuildStoryA(const StoryPageViews& story) {
  Arena(story.art, 1, kFrameHeight - 120);
  Kit::Label(story.art, "Logo", "RINGVALE", Heading(112, kGold, HAlign::Center),
             At({0.5f, 0}, {kFrameWidth, 160}, {0, 560}, {0.5f, 0}));
}

void BuildStoryB(const StoryPageViews& story) {
  Arena(story.art, 2, kFrameHeight - 80);
  // The two side figures are 600 high and end exactly at this line. The middle one is 690 high and
  // starts 670 above it, so it ends 20 lower and seems to stand nearer. It spans -230 to 230
  // around the centre, overlapping each neighbour by 150.
  float feet = kFrameHeight - 150;
  Pieces::ShowFigure(story.art, "HighFlyer", At({0.5f, 0}, {400, 600}, {-280, feet - 600}, {0.5f, 0}), {"highflyer", "", 5});
  Pieces::ShowFigure(story.art, "Technical", At({0.5f, 0}, {400, 600}, {280, feet - 600}, {0.5f, 0}), {"technical", "", 9});
  Pieces::ShowFigure(story.art, "Powerhouse", At({0.5f, 0}, {460, 690}, {0, feet - 670}, {0.5f, 0}), {"powera", "", 3});
}

void BuildStoryC(const StoryPageViews& story) {
  // StoryPage has already laid this page out like the others, so its parts are adjusted
  // afterwards. "Hero" and "Dots" must match the names given in HeroFrame and PageDots; renaming
  // them there breaks this page.
  View& hero = *story.page.Find("Hero");
  hero.rect.size.y = kFrameHeightC;
  Arena(story.art, 3, kFrameHeightC + 40);
  Pieces::ShowFigure(story.art, "Champion", At({0.5f, 0}, {340, 510}, {0, 24}, {0.5f, 0}), {"brawler", "", 7, 1});
  // Page C also takes the roster name; its dots and texts sit under its shorter frame.
  float dots = kFrameTop + kFrameHeightC + 32;
  story.page.Find("Dots")->rect.offset.y = dots;
  // From the dots' top the heading starts 48 lower, the text 136 lower, and the text ends 296
  // lower. BuildRegistration repeats these sums to place the name field, so the two have to change
  // together.
  story.heading.view.rect.offset.y = dots + kDotsHeight + 24;
  View& text = story.text.view;
  text.rect.offset.y = dots + kDotsHeight + 24 + kHeadingHeight;
  text.rect.size.y = 160;
}

void BuildStoryD(const StoryPageViews& story) {
  // The first weekly show: its picture, and its banner below it, clear of the ring, with its name.
  float pictureH = (kFrameWidth - 2 * kOutline) * 270 / 480;
  Kit::Picture(story.art, "Show", "shows/1", At({0.5f, 0}, {kFrameWidth - 2 * kOutline, pictureH}, {0, 0}, {0.5f, 0}));
  float bannerW = kFrameWidth - 2 * kMargin, bannerH = bannerW / 4;
  // The banner and the note share the room under the picture evenly.
  constexpr float kNoteH = 120;
  // What the banner and the note leave free is split into three equal gaps: above the banner,
  // between the two, and below the note. With 600 of room and a banner 240 high the gap is (600 -
  // 240 - 120) / 3 = 80, so the note starts 400 below the picture and ends 80 above the bottom.
  float room = kFrameHeight - 2 * kOutline - pictureH, gap = (room - bannerH - kNoteH) / 3;
  View& banner = Kit::Picture(story.art, "Banner", "banners/1",
                              At({0.5f, 0}, {bannerW, bannerH}, {0, pictureH + gap}, {0.5f, 0}));
  // The name fills the banner's upper half and the schedule starts 8 below its middle; both leave
  // the right 30 percent of the banner free.
  Kit::Label(banner, "ShowName", "Monday Mayhem", Heading(kHeadingSize, kText), Inset(kMargin, 40, bannerW * 0.3f, bannerH / 2));
  Kit::Label(banner, "When", "Every week", Style(kSmallSize, kText, true), Inset(kMargin, bannerH / 2 + 8, bannerW * 0.3f, 24));
  TextStyle note = Body(kMuted);
  note.align = HAlign::Center;
  note.valign = VAlign::Middle;
  Kit::Label(story.art, "Note", "Your first show card is already open for entries.", note,
             At({0.5f, 0}, {kFrameWidth - 2 * kMargin, kNoteH}, {0, pictureH + 2 * gap + bannerH}, {0.5f, 0}));
}

// The name field, the register button, the error lines and the terms panel of page C.
void BuildRegistration(View& page, SignUpComponent& signUp) {
  // The field starts one gap below page C's text, whose end is recomputed here from the numbers in
  // BuildStoryC: 560 + 32 + 24 + 24 + 88 + 160 puts it 888 below the frame's top.
  float top = kFrameTop + kFrameHeightC + 32 + kDotsHeight + 24 + kHeadingHeight + 160 + kGap;
  Kit::InputFieldHandle field = Kit::InputField(page, "OrgNameText", "Roster name",
                                                At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, kTouch}, {0, top}, {0.5f, 0}), 24);
  signUp.OrgNameText = field.input;
  // The error line sits right under the field, which takes the red outline
  // while it shows; the register button comes after it.
  float errTop = top + kTouch + 8;
  // The server error and the reminder about the terms share this rectangle, so neither moves the
  // button. Both start hidden, and showing them together would print one text over the other.
  RectTransform line = At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, 64}, {0, errTop}, {0.5f, 0});
  View& wrap = page.CreateChild("errorTextWrap", line);
  TextStyle err = Style(kSmallSize, kLoss, true, HAlign::Center);
  signUp.ErrorText = Kit::Label(wrap, "ErrorText", "", err, RectTransform::Fill()).text;
  signUp.errorTextWrap = wrap;
  wrap.SetActive(false);
  field.input.errorLine = wrap;
  Kit::ButtonHandle reg =
      Kit::PrimaryButton(page, "AttemptGetNewToken", "Register roster",
                         At({0.5f, 0}, {kCanvasWidth - 2 * kMargin, kButtonHeight}, {0, errTop + 64 + 8}, {0.5f, 0}));
  Kit::OnTap(reg, signUp, [&signUp] { signUp.AttemptGetNewToken(); });

  Kit::LabelHandle terms = Kit::Label(page, "errorTerms", "Accept the terms of service before you register.", err, line);
  signUp.errorTerms = terms.view;
  terms.view.SetActive(false);
}

void BuildTermsPanel(View& signUpPage, SignUpComponent& signUp) {
  Kit::ImageHandle panel = Kit::Panel(signUpPage, "termsAcceptPanel",
                                      At({0.5f, 1}, {kCanvasWidth - 2 * kMargin, 340}, {0, -kMargin}, {0.5f, 1}),
                                      kSurface, kPanelRadius, kLine, kOutline);
  // The panel lies over the lower part of the page, so it has to catch taps itself; otherwise they
  // could reach what is beneath it.
  panel.image.raycastTarget = true;
  TextStyle s = Small(kText);
  s.align = HAlign::Center;
  Kit::Label(panel, "Text", "Registering means you accept the Ringvale terms of service.", s,
             Inset(kMargin, 24, kMargin, kButtonHeight + kMargin + 16));
  // Two equal buttons side by side: the panel is the canvas less two margins, and a margin at
  // either end plus the gap between the buttons is taken off before halving.
  float half = (kCanvasWidth - 4 * kMargin - kGap) / 2;
  Kit::ButtonHandle read = Kit::SecondaryButton(panel, "ShowFullTerms", "Read terms",
                                                At({0, 1}, {half, kButtonHeight}, {kMargin, -kMargin}, {0, 1}));
  Kit::OnTap(read, signUp, [&signUp] { signUp.ShowFullTerms(); });
  // Accepting the terms is a step on the way, not the page's goal: a secondary button.
  Kit::ButtonHandle accept = Kit::SecondaryButton(panel, "AcceptTermsOfService", "Accept",
                                                At({1, 1}, {half, kButtonHeight}, {-kMargin, -kMargin}, {1, 1}));
  Kit::OnTap(accept, signUp, [&signUp] { signUp.AcceptTermsOfService(); });
  signUp.termsAcceptPanel = panel.view;
  panel.view.SetActive(false);

  Kit::ModalHandle full = Kit::ModalFrame(signUpPage, "fullTerms", "Terms of Service", {960, 1500});
  full.close.view.SetName("HideFullTerms");
  Kit::OnTap(full.close, signUp, [&signUp] { signUp.HideFullTerms(); });
  Kit::ScrollListHandle list = Kit::ScrollList(full.body, "Scroll", RectTransform::Fill());
  // The row's height is fixed rather than measured from the text, so a longer text in
  // TermsOfServiceText needs a higher row to be scrolled to its end.
  View& row = list.content.CreateChild("Terms", At({0, 0}, {0, 2000}));
  TextStyle body = Small(kText);
  body.valign = VAlign::Top;
  Kit::Label(row, "Text", TermsOfServiceText(), body, RectTransform::Fill());
  signUp.fullTerms = full.view;
  full.view.SetActive(false);
}

// Builds the registration flow as one hidden page that LoginManager holds a reference to.
// SignUpComponent receives each view it works with here; the story pages, the terms panel, the
// full terms and the loader are all children of this page, so they vanish with it.
SignUpComponent& BuildSignUpPage(View& root, LoginManager& login) {
  View& page = root.CreateChild("SignUpPage", RectTransform::Fill());
  Kit::Panel(page, "Background", RectTransform::Fill(), kArena).image.raycastTarget = true;
  SignUpComponent& signUp = page.AddComponent<SignUpComponent>();
  // The request sits on the same view as SignUpComponent because BuildRetryModal finds it through
  // that component.
  page.AddComponent<API::Session::GetNewToken::Request>();
  login.SignUpPage = page;

  StoryPageViews a = StoryPage(page, "storyA", 0, "Welcome to Ringvale",
                      "Every legend starts in an empty arena. This one is yours: build a roster of wrestlers and "
                      "make the crowd remember their names.");
  BuildStoryA(a);
  StoryPageViews b = StoryPage(page, "storyB", 1, "Build your roster",
                      "Hire wrestlers from the offers that come in each week, train them with veterans, and equip "
                      "them with move cards and ring gear.");
  BuildStoryB(b);
  StoryPageViews c = StoryPage(page, "storyC", 2, "Claim your name",
                      "Enter your wrestlers into the weekly shows and chase the titles. First, name your roster.");
  BuildStoryC(c);
  StoryPageViews d = StoryPage(page, "storyD", 3, "The doors are open",
                      "Your roster is registered. The first offers are waiting for you in the locker room.");
  BuildStoryD(d);
  // Page C is left out because its way on is the register button that BuildRegistration adds. Page
  // D gets its own label but calls the same GoNext.
  for (View* story : {&a.page, &b.page, &d.page}) {
    Kit::ButtonHandle next =
        Kit::PrimaryButton(*story, "GoNext", story == &d.page ? "Enter the arena" : "Next", BottomButton());
    // `signUp` is itself a reference, so the capture refers to the component on the page and not
    // to a local that ends with this function.
    Kit::OnTap(next, signUp, [&signUp] { signUp.GoNext(); });
  }
  BuildRegistration(c.page, signUp);
  signUp.storyA = a.page;
  signUp.storyB = b.page;
  signUp.storyC = c.page;
  signUp.storyD = d.page;
  // Page A alone stays active, so the story begins there as soon as the whole page is shown.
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

// Connects both failure events to one pop-up. Both components must already exist with their
// requests beside them, since the requests are looked up here, once, and read again at each
// failure.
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
  // The title, message and button label set here are starting values; each Show method of
  // StartRetryModal overwrites them before the pop-up appears.
  retry.messageText =
      Kit::Label(modal.body, "Message", StartRetryModal::kMessage, s, Inset(0, 0, 0, kButtonHeight + kMargin)).text;
  Kit::ButtonHandle button =
      Kit::PrimaryButton(modal.body, "Retry", "Try again", At({0.5f, 1}, {600, kButtonHeight}, {0, 0}, {0.5f, 1}));
  retry.actionLabel = button.label.text;
  Kit::OnTap(button, retry, [&retry] { retry.Retry(); });
  // The close button does the same as the main one, so after a failed log-in closing the pop-up
  // also starts a new attempt, while after a failed registration both just close it.
  Kit::OnTap(modal.close, retry, [&retry] { retry.Retry(); });
  login.OnServerFailure.AddListener(retry, [&retry] { retry.ShowForLogin(); });
  signUp.OnServerFailure.AddListener(retry, [&retry] { retry.ShowForSignUp(); });
  modal.view.SetActive(false);
}
}  // namespace

// Nothing is requested while the scene is being built: the last line ties the log-in check to the
// configuration's start event, by which time the address is set and the views the log-in uses are
// in place.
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
  // On the same view as LoginManager, where BuildRetryModal looks for it.
  loginView.AddComponent<API::Session::LoginWithToken::Request>();

  Kit::LoaderHandle loader = Kit::Loader(root, "initialLoader");
  Kit::SetLoader(loader, "Connecting to the arena...", 0);
  // This loader is not hidden here, unlike the sign-up page's, so the connecting message stands
  // while the log-in is checked.
  login.initialLoader = loader.view;
  login.loadingText = loader.message.text;

  // This order matters: the sign-up page needs the log-in component, and the pop-up needs both.
  SignUpComponent& signUp = BuildSignUpPage(root, login);
  BuildRetryModal(root, login, signUp);

  // The start scene's one entry point, run once the configuration exists.
  config.OnInitializeStart.AddListener(login, [&login] { login.CheckLogin(); });
}

// The text is built on the first call and kept for the rest of the program, so the returned
// reference stays valid and later calls copy nothing.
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
