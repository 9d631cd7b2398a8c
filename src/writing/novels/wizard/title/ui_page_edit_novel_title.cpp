/*
 * Puts the title form under a bar with Back, a title and Complete, and leaves the judging of the
 * name to the step. InitPage remembers the step and hands it to the form. From then on Update
 * copies the step's check result to the Complete button each frame, so the form and the bar never
 * talk to each other directly.
 */
#include "writing/novels/wizard/title/ui_page_edit_novel_title.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "content/texts/txt_mgr.h"
#include "writing/novels/wizard/title/state_edit_novel_title.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_title.h"

namespace UI {

namespace {

constexpr float kFormTop = 140;
constexpr auto kBarType = UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title |
                          UI_Contents_MainMenuBar::eType::Btn_Complete;

}  // namespace

using platform::GameObject;

void UI_Page_EditNovel_Title::InitPage(GameState::StateEditNovel_Title& state) {
  currentState = &state;
  // The plain pointer cannot tell whether the step still exists, so this reference is kept beside
  // it and asked before each use in Update.
  stateRef_ = state.Ref();
  if (topBar) {
    topBar->SetType(kBarType);
    topBar->SetTitle(TxtMgr::Get("Title_Edit_Novel_Title"));
    topBar->SetCompleteActive(false);
    topBar->onClickBack = [this] {
      if (onClickBack) onClickBack();
    };
    topBar->onClickComplete = [this] {
      if (onClickComplete) onClickComplete();
    };
  }
  if (content) content->InitContents(state);
}

void UI_Page_EditNovel_Title::Update() {
  // Once the step is gone its pointer must not be followed; Complete then keeps the look it last
  // had.
  if (!topBar || !currentState || !stateRef_.Alive()) return;
  topBar->SetCompleteActive(currentState->IsNameChecked());
}

std::unique_ptr<GameObject> UI_Page_EditNovel_Title::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_EditNovel_Title>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->content = UI_Contents_MakeNovel_Title::BuildUnder(root.get(), "Content");
  // The negative top offset lowers the form's upper edge by 140, the height left for the bar.
  page->content->gameObject().transform().SetOffsetMax({0, -kFormTop});
  return root;
}

}  // namespace UI
