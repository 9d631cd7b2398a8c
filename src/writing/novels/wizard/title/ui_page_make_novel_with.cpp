/*
 * Decides when the writer may leave the link step, from two sources: the choice comes from the
 * step's record, the address straight from the form. InitPage ties both to the page, and Update
 * works the answer out anew each frame.
 */
#include "writing/novels/wizard/title/ui_page_make_novel_with.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "kit/writing/ui_contents_make_novel_head.h"
#include "writing/novels/wizard/title/state_make_novel_with.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_with.h"

namespace UI {

namespace {

// The form starts below the bar and the step header.
constexpr float kFormTop = 140 + 220;

}  // namespace

using platform::GameObject;

void UI_Page_MakeNovel_With::InitPage(GameState::StateMakeNovel_With& state) {
  currentState = &state;
  stateRef_ = state.Ref();
  const MakeNovelStateParam* record = state.Record().get();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_MakeNovel);
    topBar->SetNextActive(false);
    topBar->SetPrevActive(!record || !record->isFromWorldView);
  }
  if (content) content->InitContents(state);
}

std::string UI_Page_MakeNovel_With::withURL() const { return content ? content->Address() : std::string(); }

// This only turns the wrong-address look on; nothing in the page turns it off again.
void UI_Page_MakeNovel_With::SetInvalid() {
  if (content) content->SetValidUrl(false);
}

// No choice made gives false. A choice of no link gives true whatever the field holds. A choice of
// a link gives false for an empty address and true from the first character on, since the form of
// the address is not examined here.
bool UI_Page_MakeNovel_With::IsNextShown() const {
  if (!currentState || !stateRef_.Alive()) return false;
  const MakeNovelStateParam* record = currentState->Record().get();
  return record && record->isCheckedWithSelect && (!record->isWith || !withURL().empty());
}

// There is no early return for a step that is gone: IsNextShown is false then, so Next goes dark.
void UI_Page_MakeNovel_With::Update() {
  if (topBar) topBar->SetNextActive(IsNextShown());
}

std::unique_ptr<GameObject> UI_Page_MakeNovel_With::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_MakeNovel_With>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->header = UI_Contents_MakeNovel_Head::BuildUnder(root.get(), "Header");
  page->content = UI_Contents_MakeNovel_With::BuildUnder(root.get(), "Content");
  page->content->gameObject().transform().SetOffsetMax({0, -kFormTop});
  return root;
}

}  // namespace UI
