#include "writing/novels/state_workroom_novel_list.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/novel_state_param.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "services/world/screen_routes.h"
#include "writing/novels/settings/state_edit_novel.h"
#include "writing/novels/ui_page_workroom_novel_list.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Workroom_Novel_List;

UI_Page_Workroom_Novel_List* StateWorkroomNovelList::uiNovelList() const {
  return static_cast<UI_Page_Workroom_Novel_List*>(uiOwn());
}

Routine StateWorkroomNovelList::OnLoad(IGame& game) {
  Set(game);
  host_ = &game;
  auto* page = iUI ? iUI->GetUI<UI_Page_Workroom_Novel_List>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWorkroomNovelList - UI_Page_Workroom_Novel_List is missing!");
    co_return;
  }
  if (page->topBar) page->topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page->onClickBook = platform::BindToOwner<int32_t>(Ref(), [this](int32_t bookKey) { OnClickBook(bookKey); });
  page->onClickEdit = platform::BindToOwner<int32_t, std::shared_ptr<platform::Texture>>(
      Ref(), [this](int32_t bookKey, std::shared_ptr<platform::Texture> cover) { OnClickEdit(bookKey, cover); });
  if (StateParam) SetCachedStateParam(StateParam);
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else if (HasCmd(StateParam, LAST_SIBLING))
    page->gameObject().SetAsLastSibling();

  if (auto param = std::dynamic_pointer_cast<WorkroomNovelListStateParam>(StateParam)) {
    platform::ObjectRef pageObject(&page->gameObject());
    const bool writing = param->isWritingNovel;
    std::optional<std::vector<BookStructure>> books;
    co_await UI_Page_Workroom_Novel_List::RequestPage(writing, 1, books);
    if (!pageObject) co_return;
    // A refused first page leaves the list as it was (unfilled on an opening, and nothing asked at its end), but
    // the page shows all the same, so that its back button leaves it.
    if (books) page->SetData(*books, TxtMgr::Get(writing ? "MyWritingBook" : "MyTotalBook"), writing);
  }
  page->Show();
  StateParam.reset();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorkroomNovelList::OnReceiveMessage(const AbstractStateMessage& message) {
  if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
    if (refresh->target == eRefreshType::BookEdit) needReload = true;
}

void StateWorkroomNovelList::Resume() { ReshowOwnPage(); }

void StateWorkroomNovelList::Back() { OnClickBack(); }

void StateWorkroomNovelList::OnClickBack() {
  // The back button and the back key can both fire in one frame: only the first one leaves.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

void StateWorkroomNovelList::OnClickBook(int32_t bookKey) {
  if (!iGameState || !iGameState->IsCurrent(this) || iGameState->IsChanging()) return;
  UI_Page_Workroom_Novel_List* page = uiNovelList();
  // On the page's own runner, so that an answer after the screen went opens nothing.
  if (auto open = bookLatch_.Guard(JobOpenBook(bookKey)); open && page) page->StartRoutine(std::move(*open));
}

Routine StateWorkroomNovelList::JobOpenBook(int32_t bookKey) {
  const auto answer = co_await HttpConnector::Instance().Await(&ReadingRequests::ReqBookPage, bookKey);
  if (!answer.ok() || answer.reply->result.err != 0 || !host_) co_return;
  if (!iGameState || !iGameState->IsCurrent(this)) co_return;
  auto param = std::make_shared<NovelStateParam>();
  param->data = *answer.reply;
  PushOverCurrent(*host_, eScreenTarget::Novel, param);
}

void StateWorkroomNovelList::OnClickEdit(int32_t bookKey, std::shared_ptr<platform::Texture> coverImage) {
  if (!host_ || !iGameState || !iGameState->IsCurrent(this) || iGameState->IsChanging()) return;
  UI_Page_Workroom_Novel_List* page = uiNovelList();
  StateEditNovel::OpenPieces pieces;
  pieces.bookKey = bookKey;
  pieces.coverImage = std::move(coverImage);
  // The gathering ends with the page: a screen left while it is out opens no settings over another one.
  if (auto open = editLatch_.Guard(StateEditNovel::JobOpen(*host_, std::move(pieces))); open && page)
    page->StartRoutine(std::move(*open));
}

}  // namespace GameState
