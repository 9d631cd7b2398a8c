#include "writing/editor/state_book_chapter_editor.h"

#include "content/texts/txt_mgr.h"
#include "writing/editor/chapter_flow_leave.h"
#include "writing/editor/ui_page_writing_editor.h"

namespace GameState {

using platform::Routine;

Routine StateBookChapterEditor::OnLoad(IGame& game) {
  param = std::dynamic_pointer_cast<BookChapterStateParam>(StateParam);
  if (param) SetCachedStateParam(param);
  co_await LoadOwnPage<UI::UI_Page_Writing_Editor>(game);
  // A resumed chapter comes over the book pick, whose page still shows: the sender's page goes out of sight.
  if (param && param->Has(HIDE_SENDER_STATE_UI))
    if (StatePtr sender = param->senderState.lock()) sender->HideUI();
}

void StateBookChapterEditor::Resume() { ReshowOwnPage(); }

void StateBookChapterEditor::OnBackKey() {
  if (!iUI) return;
  // No leaves without saving. Yes would save first; until the editor saves, it keeps the writer here.
  iUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Editor_Cancel"), TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                                 platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                                   if (result == UI::ePopupResult::No) Back();
                                 }));
}

void StateBookChapterEditor::Back() {
  if (!iGameState) return;
  const EGameState sender = param ? param->senderStateId : EGameState::None;
  ChapterFlowLeave::Leave(*iGameState, GameState(), sender, ChapterFlowLeave::EndLoadOf(*this));
}

void StateBookChapterEditor::Previous() {
  if (iGameState)
    iGameState->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING), ChapterFlowLeave::EndLoadOf(*this));
}

Routine StateBookChapterEditor::OnEndLoad() {
  if (UI::Base* page = uiOwn()) co_await page->PlayReverse_TP(false);
}

}  // namespace GameState
