/*
 * Gives the novel choice steps a common frame that works as a wizard page or as an edit page.
 * BuildChoiceParts settles which by setting isEditPage, and must run before the forward action is
 * bound, since the flag selects the Next or the Complete button. BindActions then connects the
 * step, whose frame action runs on each Update. SetForwardActive sets both the button's look and
 * the flag that the forward action obeys.
 */
#include "writing/novels/wizard/ui_page_novel_choice_step.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "kit/writing/ui_contents_make_novel_head.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/rect_transform.h"

namespace {

constexpr float kTopBarHeight = 140;
constexpr float kHeadHeight = 160;
constexpr float kContentSpacing = 30;

using Bar = UI::UI_Contents_MainMenuBar;

// Joins the flags bit by bit, starting from none: parts with the values 1 and 4 would give 5. A
// part named twice changes nothing.
constexpr Bar::eType Parts(std::initializer_list<Bar::eType> parts) {
  int32_t bits = 0;
  for (Bar::eType p : parts) bits |= static_cast<int32_t>(p);
  return static_cast<Bar::eType>(bits);
}

constexpr Bar::eType kMakeBar = Parts({Bar::eType::Btn_Back, Bar::eType::Btn_Prev, Bar::eType::Btn_Next});
constexpr Bar::eType kEditBar = Parts({Bar::eType::Btn_Back, Bar::eType::Txt_Title, Bar::eType::Btn_Complete});

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Page_NovelChoiceStep::SetBackEvent(std::function<void()> action) {
  if (topBar) topBar->onClickBack = std::move(action);
}

// The action is stored in the page and the bar calls it from there, so a later call replaces it;
// an empty one makes the tap do nothing.
void UI_Page_NovelChoiceStep::SetPrevEvent(std::function<void()> action) {
  onPrev_ = std::move(action);
  if (topBar)
    topBar->onClickPrev = platform::BindToOwner<>(Ref(), [this] {
      if (onPrev_) onPrev_();
    });
}

void UI_Page_NovelChoiceStep::SetForwardEvent(std::function<void()> action) {
  onForward_ = std::move(action);
  // The steps' forward actions do not test their conditions again.
  auto forward = platform::BindToOwner<>(Ref(), [this] {
    // isNextActive is read at the tap, not at binding, so the same bound action is refused or let
    // through as the choice changes.
    if (isNextActive && onForward_) onForward_();
  });
  if (!topBar) return;
  if (isEditPage)
    topBar->onClickComplete = std::move(forward);
  else
    topBar->onClickNext = std::move(forward);
}

void UI_Page_NovelChoiceStep::BindActions(std::function<void()> back, std::function<void()> prev,
                                          std::function<void()> forward, std::function<void()> frame) {
  SetBackEvent(std::move(back));
  // An empty prev leaves the earlier binding in place, whereas an empty back or forward replaces
  // what was there.
  if (prev) SetPrevEvent(std::move(prev));
  SetForwardEvent(std::move(forward));
  SetFrameEvent(std::move(frame));
}

void UI_Page_NovelChoiceStep::SetForwardActive(bool active) {
  // Repeated calls with the same value, such as from a frame action, stop here and do not reach
  // the bar.
  if (active == isNextActive) return;
  // The flag is set before the test for a bar because the forward action depends on it, not on the
  // button's look.
  isNextActive = active;
  if (!topBar) return;
  if (isEditPage)
    topBar->SetCompleteActive(active);
  else
    topBar->SetNextActive(active);
}

void UI_Page_NovelChoiceStep::ScrollToTop() {
  if (scrollRect) {
    // Movement is stopped first, or a list still gliding from a swipe could drift away from the
    // top again; position 1 is the top.
    scrollRect->StopMovement();
    scrollRect->SetVerticalNormalizedPosition(1);
  }
}

namespace {

// Goes through the whole tree below node, each object's views before those of its children. The
// components of node itself are left out: the page sits on the node it passes in, and calling it
// here would bring InitAfterCreation back into itself without end.
void InitViewsBelow(GameObject& node, IGameUI* ui) {
  for (size_t i = 0; i < node.childCount(); ++i) {
    GameObject& child = *node.child(i);
    for (size_t c = 0; c < child.componentCount(); ++c)
      if (auto* view = dynamic_cast<Base*>(child.component(c))) view->InitAfterCreation(ui);
    InitViewsBelow(child, ui);
  }
}

}  // namespace

void UI_Page_NovelChoiceStep::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  InitViewsBelow(gameObject(), ui);
}

void UI_Page_NovelChoiceStep::Awake() {
  Base::Awake();
  if (topBar) topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
}

void UI_Page_NovelChoiceStep::Update() {
  if (onFrame_) onFrame_();
}

void UI_Page_NovelChoiceStep::BuildChoiceParts(GameObject& root, UI_Page_NovelChoiceStep& page,
                                               const char* editTitleKey) {
  root.transform().Stretch();
  root.AddComponent<platform::Image>();
  // Any key makes an edit page; only a null pointer makes a wizard page. This has to be known
  // before the bar's type and the header are chosen below.
  page.isEditPage = editTitleKey != nullptr;
  page.topBar = UI_Contents_MainMenuBar::BuildUnder(&root, "TopBar");
  if (page.topBar) {
    page.topBar->SetType(page.isEditPage ? kEditBar : kMakeBar);
    if (page.isEditPage) {
      page.topBar->SetTitle(TxtMgr::Get(editTitleKey));
      page.topBar->SetCompleteActive(false);
    } else {
      page.topBar->SetNextActive(false);
      page.topBar->SetPrevActive(true);
    }
  }
  // The scroll area starts at 140 on an edit page, which has no header, and at 140 + 160 = 300 on
  // a wizard page.
  float top = kTopBarHeight;
  if (!page.isEditPage) {
    page.header = UI_Contents_MakeNovel_Head::BuildUnder(&root, "Header");
    if (page.header) page.header->transform().anchoredPosition = {0, -kTopBarHeight};
    top += kHeadHeight;
  }
  GameObject* scroll = GameObject::Create("ScrollRect", &root);
  scroll->transform().Stretch();
  scroll->transform().SetOffsetMax({0, -top});
  page.scrollRect = scroll->AddComponent<platform::ScrollRect>();
  page.scrollRect->horizontal = false;
  // The column is both what the scroll area moves and the page's scrollContentRoot, so what is
  // placed under that root scrolls with it.
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(scroll, kContentSpacing);
  page.scrollRect->SetContent(&column->gameObject());
  page.scrollContentRoot = &column->gameObject();
}

}  // namespace UI
