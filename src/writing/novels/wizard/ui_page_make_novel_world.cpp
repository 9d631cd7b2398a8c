/*
 * Lets the writer pick a world from a list of cards, and turns a tapped key back into a world
 * before reporting it. Set fills the list and stores the caller's action; a tap then goes from the
 * list through FindWorld to that action. Whether Next is enabled is not worked out here but asked
 * of isNextEnabled each frame.
 */
#include "writing/novels/wizard/ui_page_make_novel_world.h"

#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "kit/world/ui_contents_world_full_list.h"
#include "kit/writing/ui_contents_make_novel_head.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;
constexpr float kHeadHeight = 200;
// Back to the first card in about a quarter second, however far the list went.
constexpr float kScrollToTopSpeed = 8000;

}  // namespace

void UI_Page_MakeNovel_World::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // The list is a view of its own and is handed the same ui here, by the page that holds it.
  if (uiWorldList) uiWorldList->InitAfterCreation(ui);
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Type_MakeNovel);
    uiTopBar->SetNextActive(false);
    uiTopBar->SetPrevActive(false);
    uiTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
}

void UI_Page_MakeNovel_World::Update() {
  // With no isNextEnabled assigned, Next stays dark.
  if (uiTopBar) uiTopBar->SetNextActive(isNextEnabled && isNextEnabled());
}

void UI_Page_MakeNovel_World::Set(const std::vector<WorldViewStructure>& worlds,
                                  std::function<void(int32_t, const std::string&)> onWorldItem) {
  // The action is kept in the page, and the list's callback reads it at tap time, so it is stored
  // before the list is filled.
  onWorldItem_ = std::move(onWorldItem);
  if (!uiWorldList) return;
  // The world is looked up on the tap and not captured now, so rows added after this call are
  // found as well.
  uiWorldList->Set(worlds, [this](int worldKey) {
    // A key no row holds is ignored.
    if (std::shared_ptr<WorldViewStructure> world = FindWorld(worldKey))
      if (onWorldItem_) onWorldItem_(world->world_key, world->title);
  });
}

std::shared_ptr<WorldViewStructure> UI_Page_MakeNovel_World::FindWorld(int32_t worldKey) const {
  if (!uiWorldList) return nullptr;
  // Rows are searched in list order and the first match wins. Empty rows and rows that yield no
  // world are passed over. With keys 5, 8, 8 a search for 8 returns the second row's world.
  for (const CellRow& row : uiWorldList->ScrollData())
    if (auto world = row ? row->Data<WorldViewStructure>() : nullptr)
      if (world->world_key == worldKey) return world;
  return nullptr;
}

void UI_Page_MakeNovel_World::ScrollToTop() {
  if (uiWorldList && uiWorldList->LvScrlRect()) uiWorldList->LvScrlRect()->ScrollToCell(0, kScrollToTopSpeed);
}

std::unique_ptr<platform::GameObject> UI_Page_MakeNovel_World::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_MakeNovel_World>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->uiHead = UI_Contents_MakeNovel_Head::BuildUnder(root.get(), "Head");
  if (page->uiHead) {
    platform::RectTransform& head = page->uiHead->CachedRectTransform();
    head.anchorMin = {0.5f, 1};
    head.anchorMax = {0.5f, 1};
    head.pivot = {0.5f, 1};
    head.anchoredPosition = {0, -kTopBarHeight};
  }
  GameObject* body = GameObject::Create("Body", root.get());
  body->transform().Stretch();
  // The list begins at 140 + 200 = 340 below the top, clear of both bar and header.
  body->transform().SetOffsetMax({0, -(kTopBarHeight + kHeadHeight)});
  page->uiWorldList = UI_Contents_World_FullList::BuildUnder(body, "WorldList");
  return root;
}

}  // namespace UI
