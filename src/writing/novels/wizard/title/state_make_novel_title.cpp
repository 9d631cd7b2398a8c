#include "writing/novels/wizard/title/state_make_novel_title.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "net/book_requests.h"
#include "net/reading_requests.h"
#include "net/request_result.h"
#include "platform/text/format.h"
#include "writing/novels/wizard/cover/state_make_novel_image.h"
#include "writing/novels/wizard/cover/state_make_novel_image_with.h"
#include "writing/novels/wizard/title/novel_name_check.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_title.h"
#include "writing/novels/wizard/title/ui_page_make_novel_title.h"

namespace GameState {

using platform::Routine;

namespace {

// The offered covers: novel covers, every kind.
constexpr int32_t kCoverIllustType = 1;
constexpr int32_t kCoverIllustSubType = 0;

}  // namespace

Routine StateMakeNovel_Title::OnLoad(IGame& game) {
  Set(game);
  co_await TakePage(stateUI);
  if (!stateUI) co_return;
  TakeRecord();
  BindBar(stateUI->topBar, [this] { OnClickNext(); });
  stateUI->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  stateUI->Show();
  InitPage();
  co_await JobPlayTween(stateUI, UI::ETweenDirection::Right_Left);
}

Routine StateMakeNovel_Title::OnResume() {
  co_await StateMakeNovelStep::OnResume();
  // A later step may have written back to the record; the form shows what it holds now.
  if (!disposed && stateUI) InitPage();
}

void StateMakeNovel_Title::InitPage() {
  if (!stateUI || !cachedStateParam) return;
  stateUI->InitPage(*this);
  // Opened for a known world the title step is the first one: there is no step to go back to.
  if (cachedStateParam->isFromWorldView && stateUI->topBar) stateUI->topBar->onClickPrev = nullptr;
  if (stateUI->header)
    FillHead(*stateUI->header, eMakeNovelSteps::Title, cachedStateParam->worldName,
             TxtMgr::Get("Alert_MakeNovel_Title_Desc"));
}

int StateMakeNovel_Title::UserMinor() const {
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  return user ? user->minor : 0;
}

void StateMakeNovel_Title::OnCloseTip() {
  WriteBack([](MakeNovelStateParam& record) { record.isTitleTipClosed = true; });
}

void StateMakeNovel_Title::OnClickCheckDub(const std::string& text, std::function<void()> onSuccessDubCheck) {
  if (!stateUI || text.empty()) return;
  if (auto check = checkLatch_.Guard(JobCheckName(text, std::move(onSuccessDubCheck))))
    stateUI->StartRoutine(std::move(*check));
}

// No loading cover: the writer may type on while the name is checked.
Routine StateMakeNovel_Title::JobCheckName(std::string text, std::function<void()> onSuccessDubCheck) {
  if (!stateUI || !stateUI->content) co_return;
  // Named first: a lambda made inside a co_await expression is not safe with every compiler.
  std::function<void(bool)> onAnswer = [this, &text, &onSuccessDubCheck](bool isFree) {
    isNameChecked = isFree;
    if (!isFree) return;
    WriteBack([&text](MakeNovelStateParam& record) { record.novelTitle = text; });
    if (onSuccessDubCheck) onSuccessDubCheck();
  };
  co_await NovelNameCheck::Run(*this, iUI, *stateUI->content, text, std::move(onAnswer));
}

void StateMakeNovel_Title::OnClickNext() {
  if (!isNameChecked || !stateUI) return;
  if (auto next = nextLatch_.Guard(JobNext())) stateUI->StartRoutine(std::move(*next));
}

Routine StateMakeNovel_Title::JobNext() {
  if (!cachedStateParam || !stateUI) co_return;
  cachedStateParam->isAdult = stateUI->IsAdultGrade();
  if (cachedStateParam->isWith) {
    PushNext<StateMakeNovel_Image_With>();
    co_return;
  }
  UI::RequestCover cover(iUI);
  const RequestResult<IllustList_Ack> illusts =
      co_await Ask(&ReadingRequests::ReqIllustList, kCoverIllustType, kCoverIllustSubType);
  // Refused: the step stays, and Next may be tapped again.
  if (!illusts || !cachedStateParam) co_return;
  std::shared_ptr<MakeNovelStateParam> copy = cachedStateParam->Copy();
  copy->illustUrls.clear();
  for (const IllustUrlStructure& illust : illusts->illustlist)
    copy->illustUrls.push_back(std::make_shared<IllustUrlStructure>(illust));
  cover.Lift();
  PushNext<StateMakeNovel_Image>(std::move(copy));
}

}  // namespace GameState
