/*
 * Keeps the wizard's stored introduction equal to the typed one by comparing the two each frame
 * instead of listening for changes. InitPage loads the form from the step's record; after that
 * Update carries text the other way, from form to record, through the step. The same pass sets
 * Next, which depends on the text alone. Each access to the step first asks whether it is still
 * alive.
 */
#include "writing/novels/wizard/title/ui_page_make_novel_introduce.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/views/extension_methods.h"
#include "kit/writing/ui_contents_make_novel_head.h"
#include "writing/novels/wizard/title/state_make_novel_introduce.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_introduce.h"

namespace UI {

namespace {

// The form starts below the bar and the step header.
constexpr float kFormTop = 140 + 220;

}  // namespace

using platform::GameObject;

void UI_Page_MakeNovel_Introduce::InitPage(GameState::StateMakeNovel_Introduce& state) {
  currentState = &state;
  stateRef_ = state.Ref();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_MakeNovel);
    topBar->SetPrevActive(true);
    // Next starts dark even when the record already holds text; the first Update that finds text
    // in the form lights it.
    SetNextActive(false);
  }
  const MakeNovelStateParam* record = state.Record().get();
  if (contents && record) {
    // The form gets the action for closing its tip, which records the closing in the step, before
    // it is filled from the record.
    contents->InitContents(platform::BindToOwner<>(stateRef_, [this] { SyncTipClosed(true); }));
    contents->InitStateParamData(*record);
  }
}

void UI_Page_MakeNovel_Introduce::Update() {
  if (!StateAlive() || !contents) return;
  const MakeNovelStateParam* record = currentState->Record().get();
  if (!record) return;
  const std::string text = contents->InputString();
  // Blank text over an empty record is not stored: with "" stored and two spaces typed nothing is
  // written. With "abc" stored, the same two spaces replace it. Next is dark in both cases.
  if (ETCExtension::IsNullOrWhiteSpace(text)) {
    if (isNextActive) SetNextActive(false);
    // Clearing the field clears the stored text too.
    if (!record->introduce.empty() && record->introduce != text) SyncParamData(text);
    return;
  }
  // Writing only on a difference spares the step a call on each frame without typing.
  if (record->introduce != text) SyncParamData(text);
  if (!isNextActive) SetNextActive(true);
}

void UI_Page_MakeNovel_Introduce::SyncParamData(const std::string& introduceString) {
  if (StateAlive()) currentState->SyncIntroduce(introduceString);
}

void UI_Page_MakeNovel_Introduce::SyncTipClosed(bool isTipClosed) {
  if (StateAlive()) currentState->SyncTipClosed(isTipClosed);
}

void UI_Page_MakeNovel_Introduce::SetNextActive(bool active) {
  isNextActive = active;
  if (topBar) topBar->SetNextActive(active);
}

std::unique_ptr<GameObject> UI_Page_MakeNovel_Introduce::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_MakeNovel_Introduce>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->header = UI_Contents_MakeNovel_Head::BuildUnder(root.get(), "Header");
  page->contents = UI_Contents_MakeNovel_Introduce::BuildUnder(root.get(), "Contents");
  page->contents->gameObject().transform().SetOffsetMax({0, -kFormTop});
  return root;
}

}  // namespace UI
