#include "writing/novels/wizard/title/state_edit_novel_title.h"

#include "kit/pages/request_cover.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "writing/novels/settings/novel_edit_flow.h"
#include "writing/novels/wizard/title/novel_edit_save.h"
#include "writing/novels/wizard/title/novel_name_check.h"
#include "writing/novels/wizard/title/ui_page_edit_novel_title.h"

namespace GameState {

using platform::Routine;

Routine StateEditNovel_Title::OnLoad(IGame& game) {
  Set(game);
  // A copy of its own: the settings screen's record stays as the server has it until the rename is saved.
  if (auto pushed = std::dynamic_pointer_cast<NovelEditStateParam>(StateParam))
    cachedStateParam = std::dynamic_pointer_cast<NovelEditStateParam>(pushed->DeepCopy(-1));
  if (!iUI) co_return;
  UI::UI_Page_EditNovel_Title* page = co_await iUI->GetUIAsyc<UI::UI_Page_EditNovel_Title>();
  if (disposed || !page) co_return;
  stateUI = page;
  SetUiOwn(page);
  page->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page->onClickComplete = platform::BindToOwner<>(Ref(), [this] { OnClickComplete(); });
  page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  page->InitPage(*this);
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateEditNovel_Title::Resume() {
  if (stateUI) stateUI->Show();
}

std::string StateEditNovel_Title::BookName() const {
  return cachedStateParam ? cachedStateParam->novelInfo.book.book_nm : std::string();
}

void StateEditNovel_Title::OnClickCheckDub(const std::string& text, std::function<void()> onSuccessDubCheck) {
  if (!stateUI || text.empty()) return;
  if (auto check = checkLatch_.Guard(JobCheckName(text, std::move(onSuccessDubCheck))))
    stateUI->StartRoutine(std::move(*check));
}

// No loading cover: the writer may type on while the name is checked.
Routine StateEditNovel_Title::JobCheckName(std::string text, std::function<void()> onSuccessDubCheck) {
  if (!stateUI || !stateUI->content) co_return;
  // Named first: a lambda made inside a co_await expression is not safe with every compiler.
  std::function<void(bool)> onAnswer = [this, &text, &onSuccessDubCheck](bool isFree) {
    isNameChecked = isFree;
    if (!isFree) return;
    checkedName_ = text;
    if (onSuccessDubCheck) onSuccessDubCheck();
  };
  co_await NovelNameCheck::Run(*this, iUI, *stateUI->content, text, std::move(onAnswer));
}

void StateEditNovel_Title::OnClickComplete() {
  if (!isNameChecked || !stateUI || !cachedStateParam) return;
  if (auto save = completeLatch_.Guard(JobComplete(checkedName_))) stateUI->StartRoutine(std::move(*save));
}

Routine StateEditNovel_Title::JobComplete(std::string name) {
  UI::RequestCover cover(iUI);
  const int32_t bookKey = cachedStateParam->novelInfo.book.book_key;
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqBookNameEdit, bookKey, name);
  cover.Lift();
  if (!NovelEditSave::Saved(*this, answer)) co_return;
  if (cachedStateParam) cachedStateParam->novelInfo.book.book_nm = name;
  // Once saved the step only goes back; a second tap would rename it again.
  completeLatch_.Close();
  NovelEditFlow::FinishEdit(*this);
}

void StateEditNovel_Title::OnClickBack() { NovelEditFlow::AskCancel(*this); }

}  // namespace GameState
