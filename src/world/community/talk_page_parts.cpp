/*
 * Gives pages built on UI_Page_CommentBase their top bar, prepares and names their recycled
 * comment cells, and guards their requests with a loading cover and a blank-text check. The free
 * functions keep no state and work on the page, cell or game UI handed to them. LoadingCover alone
 * holds something between calls: the UI pointer it needs again to hide the cover.
 */
#include "world/community/talk_page_parts.h"

#include <memory>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "kit/boards/ui_page_comment_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace talk_page_parts {

namespace {

constexpr float kTopBarHeight = 140;
constexpr const char* kIdleName = "Idle";

}  // namespace

UI::UI_Contents_MainMenuBar* PlaceTopBar(platform::GameObject& root, UI::UI_Page_CommentBase& page) {
  if (page.scrollView) page.scrollView->gameObject().transform().SetOffsetMax({0, -kTopBarHeight});
  std::unique_ptr<platform::GameObject> bar = UI::UI_Contents_MainMenuBar::BuildTemplate();
  bar->SetName("TopBar");
  platform::GameObject* node = root.Adopt(std::move(bar));
  // Taking the menu's own sibling index pushes the menu one place up, so it still draws over the
  // bar.
  if (page.modalMenu) node->SetSiblingIndex(page.modalMenu->gameObject().GetSiblingIndex());
  return node->GetComponent<UI::UI_Contents_MainMenuBar>();
}

void PrepareCell(UI::UI_ContentsUnit_Comment& unit) {
  unit.DataType = UI::UI_ContentsUnit_Comment::eDataType::WorldTalk;
}

void NameCellsByRow(UI::UI_Page_CommentBase& page) {
  UI::InfinityScrollView* list = page.scrollView;
  platform::LoopScrollRect* rect = list ? list->RecyclingScrollRect() : nullptr;
  if (!rect) return;
  // Waiting cells are renamed first, so that no cell in the pool still answers to the comment it
  // showed before.
  for (const platform::ObjectRef& idle : list->pool)
    if (platform::GameObject* cell = idle.get(); cell && cell->name() != kIdleName) cell->SetName(kIdleName);
  for (int row = rect->itemTypeStart(); row < rect->itemTypeEnd(); ++row) {
    UI::UI_ContentsUnit_Comment* cell = page.ShownCellOfRow(row);
    if (!cell) continue;
    // With two leading cells, row 5 becomes "Comment_3".
    std::string name = "Comment_" + std::to_string(row - page.PRECEDE_CELL_COUNT());
    if (cell->gameObject().name() != name) cell->gameObject().SetName(std::move(name));
  }
}

LoadingCover::LoadingCover(IGameUI* ui) : ui_(ui) {
  if (ui_) ui_->ShowLoadingUI(true, true);
}

// The UI is not owned and has to outlive the cover.
LoadingCover::~LoadingCover() {
  if (ui_) ui_->HideLoadingUI();
}

// Without a UI the text is still refused, just without a toast.
bool RefuseBlank(IGameUI* ui, const std::string& text) {
  if (!ETCExtension::IsNullOrWhiteSpace(text)) return false;
  if (ui) ui->ShowToastMessage(TxtMgr::Get("Toast_Comment_Empty"), UI::UI_Page_CommentBase::kToastSeconds);
  return true;
}

}  // namespace talk_page_parts
