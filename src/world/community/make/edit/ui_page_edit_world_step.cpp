/*
 * Supplies the common frame and behaviour of the step pages. BuildStepParts makes the bar and the
 * content root, a page then adds its contents and settings, Awake acts on those settings, and the
 * setters connect outside actions to the bar. Whether completing is allowed is not stored here but
 * read back from the bar's objCompleteOn.
 */
#include "world/community/make/edit/ui_page_edit_world_step.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/layout_group.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;
constexpr float kContentSpacing = 30;

}  // namespace

using platform::GameObject;

void UI_Page_EditWorld_Step::SetBackEvent(std::function<void()> action) {
  if (topBar) topBar->onClickBack = std::move(action);
}

// The wrapper checks the active state at tap time, so SetCompleteActive may be called before or
// after this.
void UI_Page_EditWorld_Step::SetCompleteEvent(std::function<void()> action) {
  onComplete_ = std::move(action);
  // The steps' complete actions do not test their conditions again.
  if (topBar)
    topBar->onClickComplete = platform::BindToOwner<>(Ref(), [this] {
      if (IsCompleteActive() && onComplete_) onComplete_();
    });
}

void UI_Page_EditWorld_Step::SetCompleteActive(bool active) {
  if (topBar) topBar->SetCompleteActive(active);
}

// False when the bar or its objCompleteOn is missing.
bool UI_Page_EditWorld_Step::IsCompleteActive() const {
  return topBar && topBar->objCompleteOn && topBar->objCompleteOn->activeSelf();
}

// Puts back the position that BuildStepParts gave the content root.
void UI_Page_EditWorld_Step::ScrollToTop() {
  if (contentRoot) contentRoot->transform().anchoredPosition = {0, -kTopBarHeight};
}

// scrollsOnTopTap is read once, here, so a page must set it before Awake.
void UI_Page_EditWorld_Step::Awake() {
  Base::Awake();
  if (topBar && scrollsOnTopTap) topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
}

void UI_Page_EditWorld_Step::Update() {
  if (onFrame_) onFrame_();
}

void UI_Page_EditWorld_Step::BuildStepParts(GameObject& root, UI_Page_EditWorld_Step& page, const char* titleKey) {
  root.transform().Stretch();
  root.AddComponent<platform::Image>();
  page.topBar = UI_Contents_MainMenuBar::BuildUnder(&root, "TopBar");
  if (page.topBar) {
    page.topBar->SetType(UI_Contents_MainMenuBar::eType::Type_EditWorld_Name);
    page.topBar->SetTitle(TxtMgr::Get(titleKey));
    // Completing stays blocked until SetCompleteActive(true) is called.
    page.topBar->SetCompleteActive(false);
  }
  GameObject* content = GameObject::Create("Content", &root);
  content->transform().anchoredPosition = {0, -kTopBarHeight};
  content->AddComponent<platform::VerticalLayoutGroup>()->spacing = kContentSpacing;
  page.contentRoot = content;
}

}  // namespace UI
