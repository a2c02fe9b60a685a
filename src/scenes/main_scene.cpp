#include "scenes/main_scene.h"

#include <string>
#include <vector>

#include "api/news.h"
#include "core/cant_afford_modal.h"
#include "core/error_modal.h"
#include "core/game_manager.h"
#include "core/in_app_notifications_modal.h"
#include "core/loader_modal.h"
#include "core/openers/open_cant_afford_modal.h"
#include "core/openers/open_error_modal.h"
#include "core/tabs_component.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
// A screen that is not written yet: its frame and title, so the tab or the
// inbox opens and looks like the game while its content is still to come.
void EmptyFrame(View& root, const std::string& title, bool closable) {
  root.rect = RectTransform::Fill();
  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", title, closable);
  if (frame.back)
    Kit::OnTap(*frame.back, root, [r = Ref<View>(root)] {
      if (r) r->Destroy();
    });
}

// The four tabs: view names, labels and icons of the tab bar, and the
// screens they show.
struct TabInfo {
  const char* button;
  const char* marker;
  const char* label;
  const char* icon;
  const char* screen;
  Template TabsComponent::*tmpl;
  Ref<View> TabsComponent::*selected;
};
const TabInfo kTabs[] = {
    {"WrestlersTab", "WrestlersTabSelected", "Roster", "icons/tab_roster", "WrestlersComponent",
     &TabsComponent::WrestlersComponentTemplate, &TabsComponent::WrestlersTabSelected},
    {"TrainTab", "TrainTabSelected", "Training", "icons/tab_training", "TrainComponent",
     &TabsComponent::TrainComponentTemplate, &TabsComponent::TrainTabSelected},
    {"StoreTab", "StoreTabSelected", "Store", "icons/tab_store", "StoreComponent",
     &TabsComponent::StoreComponentTemplate, &TabsComponent::StoreTabSelected},
    {"CommunityTab", "CommunityTabSelected", "Community", "icons/tab_community", "CommunityComponent",
     &TabsComponent::CommunityComponentTemplate, &TabsComponent::CommunityTabSelected},
};

void BuildHeader(View& root, GameManager& shell) {
  Kit::ImageHandle header = Kit::Panel(root, "Header", RectTransform::Band(0, kHeaderHeight), kSurface);
  header.image.raycastTarget = true;
  Kit::Panel(header, "Edge", RectTransform::Band(1, kOutline), kLine);

  Kit::IconButtonHandle inbox =
      Kit::IconButton(header, "inboxComp", "icons/inbox", At({0, 0.5f}, {112, 112}, {kMargin, 0}, {0, 0.5f}));
  Kit::OnTap(inbox, shell, [&shell] { shell.OpenInbox(); });
  Kit::ImageHandle note = Kit::Picture(inbox, "newNewsNote", "icons/marker", At({1, 0}, {40, 40}, {4, -4}, {1, 0}), kLoss);
  shell.inboxComp = inbox.view;
  shell.newNewsNote = note.view;

  View& block = header.view.CreateChild("seasonWeekComp", At({1, 0.5f}, {520, 120}, {-kMargin, 0}, {1, 0.5f}));
  TextStyle season = Heading(kHeadingSize, kGold, HAlign::Right);
  shell.seasonText = Kit::Label(block, "seasonText", "Season", season, At({1, 0}, {520, 64}, {0, 0}, {1, 0})).text;
  TextStyle week = Style(kSmallSize, kGold, true, HAlign::Right);
  week.wrap = false;
  shell.weekText = Kit::Label(block, "weekText", "Week", week, At({1, 1}, {520, 48}, {0, 0}, {1, 1})).text;
  shell.seasonWeekComp = block;
}

void BuildTabBar(View& root, GameManager& shell, View& content) {
  std::vector<Kit::TabSpec> specs;
  for (const TabInfo& t : kTabs) specs.push_back({t.button, t.label, t.icon});
  Kit::TabBarHandle bar = Kit::TabBar(root, "tabsComp", specs);
  TabsComponent& tabs = bar.view.AddComponent<TabsComponent>();
  tabs.ParentUIContainer = content;
  shell.tabsComp = bar.view;
  for (size_t i = 0; i < std::size(kTabs); ++i) {
    const TabInfo& t = kTabs[i];
    const Kit::TabHandle& tab = bar.tabs[i];
    int number = static_cast<int>(i) + 1;
    Kit::OnTap(tab, tabs, [&tabs, number] { tabs.ChangeTab(number); });
    // The selection is a marker of our own that the tab bar shows and
    // hides: an accent bar, icon and label over the resting ones.
    View& marker = tab.view.CreateChild(t.marker, RectTransform::Fill());
    float width = kCanvasWidth / std::size(kTabs);
    Kit::Panel(marker, "Bar", At({0.5f, 0}, {width - 2 * kMargin, 8}, {0, 0}, {0.5f, 0}), kAccent, 4);
    Kit::Picture(marker, "Icon", t.icon, At({0.5f, 0}, {72, 72}, {0, 28}, {0.5f, 0}), kAccent);
    TextStyle s = Style(kCaptionSize, kText, true, HAlign::Center);
    s.wrap = false;
    Kit::Label(marker, "Label", t.label, s, At({0.5f, 1}, {width, 48}, {0, -26}, {0.5f, 1}));
    marker.SetActive(false);
    tabs.*(t.selected) = marker;
    std::string title = t.label;
    tabs.*(t.tmpl) = Template(t.screen, [title](View& v) { EmptyFrame(v, title, false); });
  }
  // Every tab at rest underneath the markers.
  Kit::SelectTab(bar, std::size(kTabs));
  shell.OnInitializeStart.AddListener(tabs, [&tabs] { tabs.GoDefault(); });
}

void BuildErrorModal(View& root, GameManager& shell) {
  View& host = root.CreateChild("ErrorModal", RectTransform::Fill());
  ErrorModal& errors = host.AddComponent<ErrorModal>();
  Kit::ModalHandle modal = Kit::ModalFrame(host, "modal", "Something went wrong", {888, 700});
  TextStyle s = Body();
  s.valign = VAlign::Top;
  errors.modalText = Kit::Label(modal.body, "modalText", "", s, Inset(0, 0, 0, kButtonHeight + kMargin)).text;
  Kit::ButtonHandle ok =
      Kit::PrimaryButton(modal.body, "HideModal", "OK", At({0.5f, 1}, {480, kButtonHeight}, {0, 0}, {0.5f, 1}));
  Kit::OnTap(ok, errors, [&errors] { errors.HideModal(); });
  Kit::OnTap(modal.close, errors, [&errors] { errors.HideModal(); });
  errors.modal = modal.view;
  modal.view.SetActive(false);
  shell.errorView = modal.view;
  shell.errorModal = errors;
}

void BuildBanner(View& root, GameManager& shell) {
  View& host = root.CreateChild("InAppNotificationsModal", RectTransform::Fill());
  InAppNotificationsModal& banner = host.AddComponent<InAppNotificationsModal>();
  Kit::BannerHandle modal = Kit::Banner(host, "modal", "", "");
  Kit::OnTap(modal, banner, [&banner] { banner.TapOnNotification(); });
  banner.modal = modal.view;
  banner.modalTitle = modal.title.text;
  banner.modalText = modal.text.text;
  modal.view.SetActive(false);
  shell.inAppNotificationsView = modal.view;
  shell.inAppNotificationsModal = banner;
}

void BuildLoader(View& root, GameManager& shell) {
  // The component sits on a host that stays active so each close timer runs
  // to its end; the loader itself is the host's child.
  View& host = root.CreateChild("LoaderModal", RectTransform::Fill());
  LoaderModal& loader = host.AddComponent<LoaderModal>();
  Kit::LoaderHandle view = Kit::Loader(host, "loader");
  loader.loader = view.view;
  loader.loaderText = view.message.text;
  loader.loaderIcon = view.spinner.view;
  loader.loaderCheck = view.check.view;
  loader.loaderErrorIcon = view.error.view;
  view.view.SetActive(false);
  shell.loader = view.view;
  shell.loaderModal = loader;
}

Template CantAffordTemplate() {
  return Template("CantAffordModal", [](View& root) {
    root.rect = RectTransform::Fill();
    CantAffordModal& modal = root.AddComponent<CantAffordModal>();
    Kit::ModalHandle frame = Kit::ModalFrame(root, "Frame", "Not enough coins", {888, 700});
    TextStyle s = Body();
    s.valign = VAlign::Top;
    Kit::Label(frame.body, "Message", "You do not have enough coins for that yet. Win matches and shows to earn more.", s,
               Inset(0, 0, 0, kButtonHeight + kMargin));
    Kit::ButtonHandle ok =
        Kit::PrimaryButton(frame.body, "Destroy", "OK", At({0.5f, 1}, {480, kButtonHeight}, {0, 0}, {0.5f, 1}));
    auto close = [&modal] { modal.Destroy(); };
    Kit::OnTap(ok, modal, close);
    Kit::OnTap(frame.close, modal, close);
  });
}
}  // namespace

void BuildMainScene(View& root) {
  Kit::Panel(root, "Background", RectTransform::Fill(), kArena).image.raycastTarget = true;

  View& shellView = root.CreateChild("GameManager", RectTransform::Fill());
  GameManager& shell = shellView.AddComponent<GameManager>();
  shellView.AddComponent<API::News::CheckNews::Request>();
  shellView.AddComponent<API::News::GetNewsToNotify::Request>();
  shellView.AddComponent<OpenErrorModal>();
  OpenCantAffordModal& cantAfford = shellView.AddComponent<OpenCantAffordModal>();
  cantAfford.cantAffordModal = CantAffordTemplate();

  // The tab screens sit between the header and the tab bar, outside Panel,
  // so clearing the opened screens never takes the tab screen with them.
  View& content = root.CreateChild("TabContent", Inset(0, kHeaderHeight, 0, kTabBarHeight));
  shell.contentWrapper = content;
  BuildHeader(root, shell);
  BuildTabBar(root, shell, content);

  View& panel = root.CreateChild("Panel", RectTransform::Fill());
  shell.Panel = panel;
  cantAfford.ParentUIContainer = panel;
  shell.inboxTemplate = Template("InboxComponent", [](View& v) { EmptyFrame(v, "Inbox", true); });

  View& viewer = root.CreateChild("matchViewerView", RectTransform::Fill());
  viewer.SetActive(false);
  shell.matchViewerView = viewer;

  BuildBanner(root, shell);
  BuildErrorModal(root, shell);
  BuildLoader(root, shell);
}

namespace {
template <class Opener>
Opener* ShellOpener() {
  GameManager* shell = GameManager::Instance();
  return shell ? shell->GetComponent<Opener>() : nullptr;
}
}  // namespace

void BindServerFailure(API::Events::ServerFailure& event, const Object& screen) {
  event.AddListener(screen, [] {
    if (auto* o = ShellOpener<OpenErrorModal>()) o->Open();
  });
}

void BindLogicFailure(API::Events::LogicFailure& event, const Object& screen) {
  event.AddListener(screen, [](Ptr<HttpResponse> response) {
    if (auto* o = ShellOpener<OpenErrorModal>()) o->OpenWithResponse(response);
  });
}

void BindCoinFailure(API::Events::CoinFailure& event, const Object& screen) {
  event.AddListener(screen, [](Ptr<HttpResponse>) {
    if (auto* o = ShellOpener<OpenCantAffordModal>()) o->Open();
  });
}
