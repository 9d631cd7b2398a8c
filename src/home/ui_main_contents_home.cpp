#include "home/ui_main_contents_home.h"

#include <array>

#include "app/controls/ui_common_tab_bar.h"
#include "app/host/i_game.h"
#include "app/lists/custom_scroll_rect.h"
#include "content/texts/txt_mgr.h"
#include "home/abstract_ui_home_tab_contents.h"
#include "home/feed/tabs/ui_home_tab_contents_home.h"
#include "home/feed/tabs/ui_home_tab_contents_original.h"
#include "home/feed/tabs/ui_home_tab_contents_pick.h"
#include "home/feed/tabs/ui_home_tab_contents_with.h"
#include "home/feed/tabs/ui_home_tab_contents_world.h"
#include "home/live/ui_home_tab_contents_live.h"
#include "home/story/ui_home_tab_contents_story.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kStripHeight = 100;
// Narrow enough that the seven buttons fit a phone's width; the strip still scrolls on a narrower screen.
constexpr float kStripTabWidth = 150;
// The strip's labels in sub-tab order.
constexpr std::array<const char*, UI_Main_Contents_Home::kTabCount> kTabLabelKeys{
    "Bbar_Home", "Btn_Live", "Btn_Original", "Btn_With", "Btn_Pick", "World", "Book"};

}  // namespace

void UI_Main_Contents_Home::Initialize(IGame* game) {
  iGame = game;
  for (AbstractUIHomeTabContents* tab : tabContents)
    if (tab) tab->Initialize(game, this);
  if (tabBar) tabBar->InitIndex();
}

void UI_Main_Contents_Home::InitTab() {
  if (tabBar) tabBar->InitIndex();
  ShowOnly(0);
}

void UI_Main_Contents_Home::OnClickTab(int index, int prevIndex, std::function<void()> onFinish) {
  if (index < 0 || index >= static_cast<int>(tabContents.size())) return;
  ShowOnly(index);
  if (prevIndex >= 0 && prevIndex < static_cast<int>(tabContents.size()) && prevIndex != index && iGame &&
      iGame->IsLowRAM())
    tabContents[prevIndex]->Clear();
  RebuildStrip();
  AbstractUIHomeTabContents* tab = tabContents[index];
  if (index == static_cast<int>(eTabIndex::Live)) {
    if (auto* live = dynamic_cast<UI_HomeTab_Contents_Live*>(tab)) live->ReqLiveList(false);
  } else if (!tab->IsLoaded() && iGame) {
    iGame->SurrogateMono().StartRoutine(tab->Load(true));
  }
  if (onFinish) onFinish();
}

void UI_Main_Contents_Home::ForceClickTab(int index) {
  if (tabBar) tabBar->ForceClickTab(index, true, nullptr);
}

void UI_Main_Contents_Home::ScrollToTop() {
  const int index = CurrentTabIndex();
  if (index >= 0 && index < static_cast<int>(tabContents.size())) tabContents[index]->ScrollToTop();
}

int UI_Main_Contents_Home::CurrentTabIndex() const { return tabBar ? tabBar->TabIndex() : -1; }

UI_HomeTab_Contents_Live* UI_Main_Contents_Home::TabContentsLive() const {
  for (AbstractUIHomeTabContents* tab : tabContents)
    if (auto* live = dynamic_cast<UI_HomeTab_Contents_Live*>(tab)) return live;
  return nullptr;
}

void UI_Main_Contents_Home::Awake() {
  Base::Awake();
  if (!tabBar) return;
  tabBar->onClickTab = [self = Ref(), this](int index, int prevIndex, std::function<void()> onFinish) {
    if (self.Alive()) OnClickTab(index, prevIndex, std::move(onFinish));
  };
  std::vector<std::string> labels;
  for (const char* key : kTabLabelKeys) labels.push_back(TxtMgr::Get(key));
  tabBar->SetText(labels);
}

void UI_Main_Contents_Home::Start() { RebuildStrip(); }

void UI_Main_Contents_Home::ShowOnly(int index) {
  for (size_t i = 0; i < tabContents.size(); ++i)
    if (tabContents[i]) tabContents[i]->gameObject().SetActive(static_cast<int>(i) == index);
}

void UI_Main_Contents_Home::RebuildStrip() {
  if (tabBar) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(tabBar->transform());
}

std::unique_ptr<platform::GameObject> UI_Main_Contents_Home::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Main_Contents_Home>();

  GameObject* strip = GameObject::Create("TabStrip", root.get());
  platform::RectTransform& stripRt = strip->transform();
  stripRt.anchorMin = {0, 1};
  stripRt.anchorMax = {1, 1};
  stripRt.pivot = {0.5f, 1};
  stripRt.sizeDelta = {0, kStripHeight};
  strip->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  std::unique_ptr<GameObject> bar =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, kTabCount);
  bar->SetName("TabBar");
  bar->transform().sizeDelta = {kStripTabWidth * kTabCount, kStripHeight};
  for (size_t i = 0; i < bar->childCount(); ++i) {
    platform::RectTransform& tab = bar->child(i)->transform();
    tab.sizeDelta = {kStripTabWidth, kStripHeight};
    tab.anchoredPosition = {(static_cast<float>(i) - (kTabCount - 1) / 2.0f) * kStripTabWidth, 0};
  }
  bar->transform().anchorMin = {0, 0.5f};
  bar->transform().anchorMax = {0, 0.5f};
  bar->transform().pivot = {0, 0.5f};
  view->tabBar = strip->Adopt(std::move(bar))->GetComponent<UI_Common_Tab_Bar>();
  auto* stripScroll = strip->AddComponent<CustomScrollRect>();
  stripScroll->vertical = false;
  stripScroll->SetContent(&view->tabBar->gameObject());

  GameObject* tabs = GameObject::Create("Tabs", root.get());
  tabs->transform().Stretch();
  tabs->transform().SetOffsetMax({0, -kStripHeight});
  view->tabContents = {
      UI_HomeTab_Contents_Home::BuildUnder(tabs, "Home"),         UI_HomeTab_Contents_Live::BuildUnder(tabs, "Live"),
      UI_HomeTab_Contents_Original::BuildUnder(tabs, "Original"), UI_HomeTab_Contents_With::BuildUnder(tabs, "With"),
      UI_HomeTab_Contents_Pick::BuildUnder(tabs, "Pick"),         UI_HomeTab_Contents_World::BuildUnder(tabs, "World"),
      UI_HomeTab_Contents_Story::BuildUnder(tabs, "Story"),
  };
  for (size_t i = 1; i < view->tabContents.size(); ++i) view->tabContents[i]->gameObject().SetActive(false);
  return root;
}

UI_Main_Contents_Home* UI_Main_Contents_Home::BuildUnder(platform::GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<platform::GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Main_Contents_Home>();
}

}  // namespace UI
