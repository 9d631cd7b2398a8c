/*
 * Lays out one scrolling column of voter blocks under a top bar and passes the host services on to
 * them. BuildTemplate creates the bar and the blocks and stores pointers to them in the view;
 * Awake then sets the title, and InitAfterCreation initializes the bar and each block.
 */
#include "world/home/members/ui_page_world_vote_members.h"

#include <memory>
#include <string>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/views/build_view_under.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "world/home/members/ui_contents_unit_user_list.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;
constexpr float kBlockSpacing = 40;

}  // namespace

void UI_Page_World_Vote_Members::Awake() {
  Base::Awake();
  if (mainTopBar) {
    mainTopBar->SetData_CenterTextTitleOnly(TxtMgr::Get("Vote_Member"));
    // The tap ends in ScrollToTop, which this page leaves empty.
    mainTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
}

void UI_Page_World_Vote_Members::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (mainTopBar) mainTopBar->Initialize(ui);
  // The array starts out as null pointers, so a slot the template did not fill is passed over.
  for (UI_ContentsUnit_UserList* block : contentsUserList)
    if (block) block->Initialize(ui);
}

std::unique_ptr<platform::GameObject> UI_Page_World_Vote_Members::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_Vote_Members>();
  view->mainTopBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  GameObject* scroll = GameObject::Create("Scroll", root.get());
  scroll->transform().Stretch();
  // The area is 140 shorter than its parent and its centre moves down by 70. Its bottom edge
  // therefore stays in place and the top 140 are left to the bar; a parent 1920 high gives 1780.
  scroll->transform().sizeDelta = {0, -kTopBarHeight};
  scroll->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  auto* scrollRect = scroll->AddComponent<platform::ScrollRect>();
  scrollRect->horizontal = false;
  view->scrollView = scroll;
  GameObject* content = GameObject::Create("Content", scroll);
  platform::RectTransform& rt = content->transform();
  // Anchored across the top edge with its pivot there, the content grows downwards as the blocks
  // get taller.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  auto* column = content->AddComponent<platform::VerticalLayoutGroup>();
  column->spacing = kBlockSpacing;
  column->childAlignment = platform::TextAnchor::UpperCenter;
  // The content takes the height its blocks ask for, which gives the scroll area its range.
  content->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  scrollRect->SetContent(content);
  // The blocks are named UserList0 to UserList4, in the order of their slots.
  for (size_t i = 0; i < kBlockCount; ++i) {
    view->contentsUserList[i] = BuildViewUnder<UI_ContentsUnit_UserList>(content, "UserList" + std::to_string(i));
  }
  return root;
}

}  // namespace UI
