/*
 * Joins the top bar and the hub contents into one page and passes their taps to the page's public
 * callbacks. The bar and the contents get small forwarding functions that read a callback at tap
 * time, so the callbacks may be set or replaced after Awake or InitPage, and an empty one is
 * ignored.
 */
#include "world/community/make/edit/ui_page_edit_world.h"

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "content/texts/txt_mgr.h"
#include "world/community/make/edit/ui_contents_edit_world.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;

}  // namespace

void UI_Page_Edit_World::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_EditWorld);
    topBar->SetTitle(TxtMgr::Get("Title_Edit_World"));
    topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickBack) onClickBack();
    });
  }
}

void UI_Page_Edit_World::InitPage(const WorldViewHomeStructure& info, const std::vector<WorldTagStructure>& tags) {
  if (!contents) return;
  // Takes a pointer to member rather than the callback itself, so one lambda serves the four
  // actions and still sees later assignments.
  auto forward = [this](std::function<void()> UI_Page_Edit_World::*action) {
    return platform::BindToOwner<>(Ref(), [this, action] {
      if (this->*action) (this->*action)();
    });
  };
  contents->InitContent(
      info, tags, forward(&UI_Page_Edit_World::onClickEditName), forward(&UI_Page_Edit_World::onClickEditImage),
      forward(&UI_Page_Edit_World::onClickEditHashTag), forward(&UI_Page_Edit_World::onClickEditIntro));
}

std::unique_ptr<platform::GameObject> UI_Page_Edit_World::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Edit_World>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  std::unique_ptr<GameObject> contents = UI_Contents_Edit_World::BuildTemplate();
  contents->SetName("Contents");
  // The contents stretch with the page, so a size delta of -140 leaves the bar's height free;
  // moving the centre down by 70 puts that gap wholly at the top.
  contents->transform().sizeDelta = {0, -kTopBarHeight};
  contents->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  view->contents = root->Adopt(std::move(contents))->GetComponent<UI_Contents_Edit_World>();
  return root;
}

}  // namespace UI
