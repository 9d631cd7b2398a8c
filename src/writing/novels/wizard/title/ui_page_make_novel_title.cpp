/*
 * Joins the wizard's title form to the bar above it, with the step in between. InitPage hands the
 * step to the form, and Update reads the step's check result each frame to light or darken Next.
 * The page keeps no result of its own, so a title that stops being checked darkens Next on the
 * following frame.
 */
#include "writing/novels/wizard/title/ui_page_make_novel_title.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "kit/writing/ui_contents_make_novel_head.h"
#include "writing/novels/wizard/title/state_make_novel_title.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_title.h"

namespace UI {

namespace {

// The form starts below the bar and the step header.
constexpr float kFormTop = 140 + 220;

}  // namespace

using platform::GameObject;

void UI_Page_MakeNovel_Title::InitPage(GameState::StateMakeNovel_Title& state) {
  currentState = &state;
  stateRef_ = state.Ref();
  const MakeNovelStateParam* record = state.Record().get();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_MakeNovel);
    topBar->SetNextActive(false);
    // Prev is dark only when there is a record and it says the novel was started from a world
    // view; without a record it stays available.
    topBar->SetPrevActive(!record || !record->isFromWorldView);
  }
  if (content) content->InitContents(state);
}

// Without a form the answer is false.
bool UI_Page_MakeNovel_Title::IsAdultGrade() const { return content && content->IsAdultGrade(); }

void UI_Page_MakeNovel_Title::Update() {
  // The alive test must come before the pointer is used, as the page does not own the step and may
  // outlast it.
  if (!topBar || !currentState || !stateRef_.Alive()) return;
  topBar->SetNextActive(currentState->IsNameChecked());
}

std::unique_ptr<GameObject> UI_Page_MakeNovel_Title::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_MakeNovel_Title>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->header = UI_Contents_MakeNovel_Head::BuildUnder(root.get(), "Header");
  page->content = UI_Contents_MakeNovel_Title::BuildUnder(root.get(), "Content");
  page->content->gameObject().transform().SetOffsetMax({0, -kFormTop});
  return root;
}

}  // namespace UI
