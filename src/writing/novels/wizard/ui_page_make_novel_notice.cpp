/*
 * Shows the wizard's closing notice in two stages. InitAfterCreation sets what is the same for
 * each novel, the kind of bar and the two texts, while Set brings the names for the header and the
 * actions for the bar. The page decides nothing itself: a tap runs the action the caller gave.
 */
#include "writing/novels/wizard/ui_page_make_novel_notice.h"

#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/writing/ui_contents_make_novel_head.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;
constexpr platform::Vector2 kTitlePos{0, 200};
constexpr platform::Vector2 kDescPos{0, 60};

}  // namespace

void UI_Page_MakeNovel_Notice::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (uiTopBar) uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Type_RegistNovel);
  if (txtTitle) txtTitle->text = TxtMgr::Get("Notice_Title_1");
  if (txtDesc) txtDesc->text = TxtMgr::Get("Story_Make_Notice_1");
}

void UI_Page_MakeNovel_Notice::Set(const std::string& worldName, const std::string& novelTitle,
                                   std::function<void()> onClickRegist, std::function<void()> onClickBack) {
  // The header is filled before the test for the bar, so it gets its names even on a page without
  // one.
  if (uiHead) uiHead->SetContents(eMakeNovelSteps::Notice, worldName, novelTitle);
  if (!uiTopBar) return;
  // The actions are moved into the bar and replace those of an earlier Set; the page keeps no
  // copy.
  uiTopBar->onClickAddNovel = std::move(onClickRegist);
  uiTopBar->onClickBack = std::move(onClickBack);
}

std::unique_ptr<platform::GameObject> UI_Page_MakeNovel_Notice::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_MakeNovel_Notice>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->uiHead = UI_Contents_MakeNovel_Head::BuildUnder(root.get(), "Head");
  if (page->uiHead) {
    platform::RectTransform& head = page->uiHead->CachedRectTransform();
    // Anchor and pivot are both the middle of the top edge, so the offset below measures from the
    // top of the page to the top of the header: -140 puts it right under the bar.
    head.anchorMin = {0.5f, 1};
    head.anchorMax = {0.5f, 1};
    head.pivot = {0.5f, 1};
    head.anchoredPosition = {0, -kTopBarHeight};
  }
  page->txtTitle = parts::Label("TxtTitle", root.get(), kTitlePos);
  page->txtDesc = parts::Label("TxtDesc", root.get(), kDescPos);
  return root;
}

}  // namespace UI
