/*
 * Lays out the frame shared by the step pages and routes top bar clicks to actions supplied from
 * outside. Whether next and previous are enabled is not stored in the page: it is read from the
 * bar's own objects at click time, so what is shown and what is accepted agree. BuildStepParts
 * must run before the setters, which cannot reach the bar while topBar is null.
 */
#include "world/community/make/wizard/ui_page_make_world_step.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "kit/cells/build_under.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/rect_transform.h"
#include "world/community/make/wizard/ui_contents_make_world_head.h"

namespace {

constexpr float kTopBarHeight = 140;
constexpr float kHeadHeight = 160;
constexpr float kContentSpacing = 30;

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Page_MakeWorld_Step::SetBackEvent(std::function<void()> action) {
  // Back has no enabled check, and the page keeps no copy of the action: without a bar it is
  // dropped.
  if (topBar) topBar->onClickBack = std::move(action);
}

void UI_Page_MakeWorld_Step::SetPrevEvent(std::function<void()> action) {
  onPrev_ = std::move(action);
  if (topBar)
    topBar->onClickPrev = [this] {
      // An empty action is allowed; the click then does nothing.
      if (IsPrevActive() && onPrev_) onPrev_();
    };
}

void UI_Page_MakeWorld_Step::SetNextEvent(std::function<void()> action) {
  onNext_ = std::move(action);
  // A next button shown disabled takes no action: the steps' next actions do not check again.
  if (topBar)
    topBar->onClickNext = [this] {
      if (IsNextActive() && onNext_) onNext_();
    };
}

void UI_Page_MakeWorld_Step::SetNextActive(bool active) {
  if (topBar) topBar->SetNextActive(active);
}

void UI_Page_MakeWorld_Step::SetPrevActive(bool active) {
  if (topBar) topBar->SetPrevActive(active);
}

bool UI_Page_MakeWorld_Step::IsNextActive() const {
  // A missing bar or button object counts as inactive, so clicks are ignored.
  return topBar && topBar->objNextOn && topBar->objNextOn->activeSelf();
}

bool UI_Page_MakeWorld_Step::IsPrevActive() const {
  return topBar && topBar->objPrevOn && topBar->objPrevOn->activeSelf();
}

void UI_Page_MakeWorld_Step::ScrollToTop() {
  // The same offset BuildStepParts gives the contents, 140 + 160 = 300 below the top; change both
  // together.
  if (contentRoot) contentRoot->transform().anchoredPosition = {0, -(kTopBarHeight + kHeadHeight)};
}

namespace {

// Goes depth first through the descendants, a parent's views before those of its children. The
// starting node's own components are left out, since the page has already initialised itself
// through Base.
void InitViewsBelow(GameObject& node, IGameUI* ui) {
  for (size_t i = 0; i < node.childCount(); ++i) {
    GameObject& child = *node.child(i);
    for (size_t c = 0; c < child.componentCount(); ++c)
      if (auto* view = dynamic_cast<Base*>(child.component(c))) view->InitAfterCreation(ui);
    InitViewsBelow(child, ui);
  }
}

}  // namespace

void UI_Page_MakeWorld_Step::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  InitViewsBelow(gameObject(), ui);
}

void UI_Page_MakeWorld_Step::Update() {
  if (onFrame_) onFrame_();
}

void UI_Page_MakeWorld_Step::BuildStepParts(GameObject& root, UI_Page_MakeWorld_Step& page) {
  root.transform().Stretch();
  root.AddComponent<platform::Image>();
  page.topBar = UI_Contents_MainMenuBar::BuildUnder(&root, "TopBar");
  if (page.topBar) {
    page.topBar->SetType(UI_Contents_MainMenuBar::eType::Type_MakeWorld);
    // Next starts disabled, so its handler ignores clicks until SetNextActive(true) is called.
    page.topBar->SetNextActive(false);
  }
  page.head = BuildUnderParent<UI_Contents_MakeWorld_Head>(&root, "Head");
  if (page.head) page.head->transform().anchoredPosition = {0, -kTopBarHeight};
  GameObject* content = GameObject::Create("Content", &root);
  content->transform().anchoredPosition = {0, -(kTopBarHeight + kHeadHeight)};
  content->AddComponent<platform::VerticalLayoutGroup>()->spacing = kContentSpacing;
  page.contentRoot = content;
}

}  // namespace UI
