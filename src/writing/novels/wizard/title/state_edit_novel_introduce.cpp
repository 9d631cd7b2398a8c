/*
 * Runs the edit of a saved novel's introduction, from loading its page to saving or cancelling.
 * OnLoad copies the pushed record, and the page's complete and back buttons lead to the two click
 * handlers. Complete starts JobComplete on the page, which sends the text and finishes the edit
 * only if Saved returns true.
 */
#include "writing/novels/wizard/title/state_edit_novel_introduce.h"

#include "kit/pages/request_cover.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "writing/novels/settings/novel_edit_flow.h"
#include "writing/novels/wizard/title/novel_edit_save.h"
#include "writing/novels/wizard/title/ui_page_edit_novel_introduce.h"

namespace GameState {

using platform::Routine;

Routine StateEditNovel_Introduce::OnLoad(IGame& game) {
  Set(game);
  // A copy of its own: the settings screen's record stays as the server has it until the text is saved.
  if (auto pushed = std::dynamic_pointer_cast<NovelEditStateParam>(StateParam))
    cachedStateParam = std::dynamic_pointer_cast<NovelEditStateParam>(pushed->DeepCopy(-1));
  if (!iUI) co_return;
  UI::UI_Page_EditNovel_Introduce* page = co_await iUI->GetUIAsyc<UI::UI_Page_EditNovel_Introduce>();
  // The state may have been disposed during the wait, so this is checked before any member is
  // touched.
  if (disposed || !page) co_return;
  stateUI = page;
  SetUiOwn(page);
  page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  page->OnClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page->OnClickComplete = platform::BindToOwner<>(Ref(), [this] { OnClickComplete(); });
  page->InitPage(*this);
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateEditNovel_Introduce::Resume() {
  // The page is null until the load has it, and a resume may come before that.
  if (stateUI) stateUI->Show();
}

std::string StateEditNovel_Introduce::SavedIntroduce() const {
  return cachedStateParam ? cachedStateParam->novelInfo.book.book_summary : std::string();
}

void StateEditNovel_Introduce::OnClickComplete() {
  if (!stateUI || !stateUI->IsNextActive() || !cachedStateParam) return;
  // An empty result from the latch means this tap starts nothing. The text is taken at the tap, so
  // typing on during the save changes neither what is sent nor what is recorded.
  if (auto save = completeLatch_.Guard(JobComplete(stateUI->InputString()))) stateUI->StartRoutine(std::move(*save));
}

Routine StateEditNovel_Introduce::JobComplete(std::string intro) {
  UI::RequestCover cover(iUI);
  const int32_t bookKey = cachedStateParam->novelInfo.book.book_key;
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqBookIntroEdit, bookKey, intro);
  // The cover goes before the answer is judged, so that it does not lie over the refusal Saved may
  // show.
  cover.Lift();
  if (!NovelEditSave::Saved(*this, answer)) co_return;
  // Only the edit's own copy changes here; the pushed record keeps the old text.
  if (cachedStateParam) cachedStateParam->novelInfo.book.book_summary = intro;
  // Once saved the step only goes back; a second tap would save it again.
  completeLatch_.Close();
  NovelEditFlow::FinishEdit(*this);
}

void StateEditNovel_Introduce::OnClickBack() { NovelEditFlow::AskCancel(*this); }

}  // namespace GameState
