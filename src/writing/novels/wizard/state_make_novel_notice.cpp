/*
 * Creates the novel on the server from the wizard's record, then leads the writer to a first
 * chapter or back to the main screen. JobNetwork uploads the cover, inserts the book and links the
 * characters in that order, since the insert sends the picture's address and the link needs the
 * new book's key. Each part reports through ok and remembers its success in fields, so a repeated
 * register skips what is done. Work that may outlast this screen runs on the host's runner and
 * tests an owner reference after its waits.
 */
#include "writing/novels/wizard/state_make_novel_notice.h"

#include <utility>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "app/popups/popup_types.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/refresh_world_message.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "kit/reading/novel_state_param.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/upload_requests.h"
#include "platform/runtime/owner.h"
#include "platform/text/format.h"
#include "services/world/screen_routes.h"
#include "writing/editor/book_chapter_state_param.h"
#include "writing/editor/state_book_chapter_world_building.h"
#include "writing/novels/wizard/make_novel_flow.h"
#include "writing/novels/wizard/ui_page_make_novel_notice.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_MakeNovel_Notice;

UI_Page_MakeNovel_Notice* StateMakeNovel_Notice::uiPage() const {
  return static_cast<UI_Page_MakeNovel_Notice*>(uiOwn());
}

Routine StateMakeNovel_Notice::OnLoad(IGame& game) {
  Set(game);
  host_ = &game;
  UI_Page_MakeNovel_Notice* page = nullptr;
  co_await TakePage(page);
  if (!page) co_return;
  // Moved to the tween's start before Show(), so that the page does not first appear in its final
  // place.
  if (!HasCmd(StateParam, STOP_TWEENING)) page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateMakeNovel_Notice::OnChangedState() {
  StateMakeNovelStep::OnChangedState();
  // Caches the record that the texts below and the registration read. Without one the texts are
  // empty and a tap on register does nothing.
  TakeRecord();
  UI_Page_MakeNovel_Notice* page = uiPage();
  if (!page) return;
  const std::string world = cachedStateParam ? cachedStateParam->worldName : std::string();
  const std::string title = cachedStateParam ? cachedStateParam->novelTitle : std::string();
  page->Set(world, title, platform::BindToOwner<>(Ref(), [this] { OnClickRegist(); }),
            platform::BindToOwner<>(Ref(), [this] { OnClickBack(); }));
}

void StateMakeNovel_Notice::OnBackKey() {
  if (isRunningNetwork || createdNovelKey != -1) return;
  StateMakeNovelStep::OnBackKey();
}

void StateMakeNovel_Notice::OnClickRegist() {
  // The parts of the creation use cachedStateParam without testing it, so this test is their
  // precondition.
  if (isRunningNetwork || !cachedStateParam || !host_) return;
  // Set before the routine starts, so a second tap finds it set; it also makes IgnoresBackKey()
  // true, which holds off prev, back and cancel.
  isRunningNetwork = true;
  // Handed to the routine as a parameter, not a capture: a coroutine keeps its parameters in its
  // own frame, while captures would go with the temporary lambda.
  platform::OwnerRef self = Ref();
  // On the host's runner, so that the creation is not cut short by a change of screens; it checks after every
  // answer that this step is still there.
  host_->SurrogateMono().StartRoutine([](platform::OwnerRef self, StateMakeNovel_Notice* step) -> Routine {
    if (!self.Alive()) co_return;
    co_await step->JobNetwork();
  }(self, this));
}

Routine StateMakeNovel_Notice::JobNetwork() {
  platform::OwnerRef self = Ref();
  UI::RequestCover cover(iUI);
  bool ok = false;
  co_await UploadCover(ok);
  // Tested after each part, before any member is touched: the step may have gone during the wait,
  // and this routine is not stopped with it.
  if (!self.Alive()) co_return;
  if (ok) co_await InsertBook(ok);
  if (!self.Alive()) co_return;
  if (ok) co_await LinkCharacters(ok);
  if (!self.Alive()) co_return;
  cover.Lift();
  // Cleared after a failure too, so that the writer can register again.
  isRunningNetwork = false;
  if (!ok) co_return;
  // Told before the question is asked, so the other screens learn of the novel whatever the writer
  // answers.
  Notify();
  AskCompletion();
}

Routine StateMakeNovel_Notice::UploadCover(bool& ok) {
  ok = false;
  MakeNovelStateParam& record = *cachedStateParam;
  // Only the writer's own picture is uploaded. For any other cover the address already in the
  // record stays as it is and goes out with the insert.
  if (record.coverImageType != SelectCoverType::MyImage || !record.coverImage) {
    ok = true;
    co_return;
  }
  // Compares the texture objects, not their pixels: the same picture loaded again as a new object
  // is uploaded again.
  if (uploadedTexture_ == record.coverImage && !uploadedUrl_.empty()) {
    record.strCoverImageUrl = uploadedUrl_;
    ok = true;
    co_return;
  }
  platform::OwnerRef self = Ref();
  std::shared_ptr<const platform::Texture> picture = record.coverImage;
  // The cast picks one overload of ReqUploadImage, whose name alone would be ambiguous here.
  const auto answer = co_await HttpConnector::Instance().Await(
      static_cast<void (*)(int32_t, std::shared_ptr<const platform::Texture>, const std::string&,
                           std::function<void(const Upload_Ack&)>, HttpConnector::ErrorHandler)>(
          &UploadRequests::ReqUploadImage),
      kCoverUploadType, picture, std::string());
  if (!self.Alive()) co_return;
  // A refused upload and one that failed for good stop alike, without a word of their own.
  if (!answer.ok() || answer.reply->result.err != 0 || answer.reply->img_url.empty()) co_return;
  uploadedTexture_ = record.coverImage;
  uploadedUrl_ = answer.reply->img_url;
  record.strCoverImageUrl = uploadedUrl_;
  ok = true;
}

Routine StateMakeNovel_Notice::InsertBook(bool& ok) {
  ok = false;
  // The key doubles as the mark that the book exists. If linking the characters failed after the
  // insert gave key 57, the next register passes here and links to 57 instead of inserting a
  // second book.
  if (createdNovelKey != -1) {
    ok = true;
    co_return;
  }
  const MakeNovelStateParam& record = *cachedStateParam;
  BookInsert_Req req(HttpConnector::Instance().Token());
  req.world_key = record.worldKey;
  req.book_type = kBookType;
  req.book_nm = record.novelTitle;
  req.book_one_intro = kBookOneIntro;
  req.book_summary = record.introduce;
  req.illust_img_url = record.strCoverImageUrl;
  req.link_url = record.isWith ? record.withUrl : std::string();
  req.tag = GenreTagJson(record.GenreSlots());
  req.adult_type = record.isAdult ? 1 : 0;
  platform::OwnerRef self = Ref();
  const auto answer = co_await HttpConnector::Instance().Await(
      static_cast<void (*)(BookInsert_Req, std::function<void(const BookInsert_Ack&)>, HttpConnector::ErrorHandler)>(
          &BookRequests::ReqBookInsert),
      std::move(req));
  if (!self.Alive()) co_return;
  // A request can fail in two ways: no usable reply, with the reason in answer.error, or a reply
  // whose result carries an error code. Both show the refusal and leave ok false.
  if (!answer.ok()) {
    const Http_Ack_Error& e = *answer.error;
    ShowRefusal(e.message, e.result_code);
    co_return;
  }
  if (answer.reply->result.err != 0) {
    ShowRefusal(answer.reply->result.msg, answer.reply->result.err);
    co_return;
  }
  // Reached once per created novel, as a retry after a successful insert returns above.
  MakeNovelFlow::LogEvent("make_story_register", iUser, iApp, &record.novelTitle);
  createdNovelKey = answer.reply->book_key;
  createdNovelName = answer.reply->book_nm;
  ok = true;
}

Routine StateMakeNovel_Notice::LinkCharacters(bool& ok) {
  ok = false;
  const MakeNovelStateParam& record = *cachedStateParam;
  // No characters counts as success, without a request.
  if (charactersLinked_ || !record.characters || record.characters->empty()) {
    ok = true;
    co_return;
  }
  std::vector<StudioWorldBuildingData> characters;
  // Empty entries are left out: of three entries with one null, two are sent.
  for (const auto& character : *record.characters)
    if (character) characters.push_back(*character);
  platform::OwnerRef self = Ref();
  const auto answer = co_await HttpConnector::Instance().Await(&ReadingRequests::ReqStudioBookWorldBuildingInsert,
                                                               createdNovelKey, StudioPlotText(characters));
  if (!self.Alive()) co_return;
  if (!answer.ok()) {
    const Http_Ack_Error& e = *answer.error;
    ShowRefusal(e.message, e.result_code);
    co_return;
  }
  if (answer.reply->result.err != 0) {
    ShowRefusal(answer.reply->result.msg, answer.reply->result.err);
    co_return;
  }
  // Set only after the server accepted the list, so a failed link is tried again by the next
  // register.
  charactersLinked_ = true;
  ok = true;
}

void StateMakeNovel_Notice::ShowRefusal(const std::string& message, int code) {
  // Message "Denied" with code 12 reads "Denied(12)".
  ShowErrorPopup(platform::text::Format("{0}({1})", message, code));
}

void StateMakeNovel_Notice::Notify() {
  if (!iGameState) return;
  iGameState->SendMessage(RefreshWorldMessage(cachedStateParam->worldKey), false);
  iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), false);
}

// ---- after the creation -------------------------------------------------------------------------

void StateMakeNovel_Notice::AskCompletion() {
  if (!iUI) return;
  // A novel with isWith set is not offered a first chapter: whatever the popup's result, it leads
  // to the main screen.
  if (cachedStateParam->isWith) {
    UI::UI_Popup_Common_AB* popup = iUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Book_With_Insert_Completed"));
    if (popup)
      popup->onResult = platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult) { ReturnToMain(); });
    return;
  }
  iUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Alert_Book_Insert_Completed"), TxtMgr::Get("Popup_yes"),
                                 TxtMgr::Get("Popup_no"),
                                 platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                                   // Anything but Yes, not just No, returns to the main screen.
                                   if (result == UI::ePopupResult::Yes)
                                     OpenFirstChapter();
                                   else
                                     ReturnToMain();
                                 }));
}

void StateMakeNovel_Notice::OpenFirstChapter() {
  if (isOpeningChapter_ || !host_) return;
  // Keeps a second request from going out while the first is unanswered. It is cleared before the
  // answer is judged, so a refusal does not block the next try.
  isOpeningChapter_ = true;
  platform::OwnerRef self = Ref();
  host_->SurrogateMono().StartRoutine([](platform::OwnerRef self, StateMakeNovel_Notice* step) -> Routine {
    if (!self.Alive()) co_return;
    const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqEmptyChapter, step->createdNovelKey);
    if (!self.Alive()) co_return;
    step->isOpeningChapter_ = false;
    // A refused first chapter leaves the writer on the step; registering again offers it again.
    if (!answer.ok() || answer.reply->result.err != 0) co_return;
    IGameState* states = step->iGameState;
    if (!states) co_return;
    const EmptyChapter_Ack chapter = *answer.reply;
    const int32_t bookKey = step->createdNovelKey;
    const std::string bookName = step->createdNovelName;
    states->PopAllState(false, false, false);
    // The step is gone now; only what was copied above is used.
    AbstractGameState* root = states->CurrentState();
    // The root left after the pop is handed over here, because this step can no longer serve as
    // the one that opened the chapter.
    auto param = BookChapterStateParam::FromEmptyChapter(chapter, bookKey, bookName, root);
    // The flow knows it was opened by the novel's creation, whose stages leave by their own rule.
    param->senderStateId = EGameState::NewBookNotice;
    states->PushStateAsync<StateBookChapterWorldBuilding>(param);
  }(self, this));
}

void StateMakeNovel_Notice::ReturnToMain() {
  if (!iGameState || !host_) return;
  auto* routing = iGameState->GetWorld<IWorldRouting>();
  const StateType* main = routing ? routing->Routes().Target(eScreenTarget::Main) : nullptr;
  if (!main) return;
  IGame* game = host_;
  const int32_t bookKey = createdNovelKey;
  // Captures the host and the key by value and not this step, which is popped on the way to the
  // main screen.
  ChangeStateCallback onActive = [game, bookKey]() -> Routine {
    // Started as a routine of its own while an empty one is returned, so the change of screens
    // does not wait for the book page's request.
    game->SurrogateMono().StartRoutine(OnEndCreateNovel(*game, bookKey));
    return Routine();
  };
  iGameState->PopAllStateAsync(*main, std::make_shared<LoadStateParam>(kReturnCmd), onActive, nullptr);
}

Routine StateMakeNovel_Notice::OnEndCreateNovel(IGame& game, int32_t bookKey) {
  co_await platform::NextFrame();
  auto* states = dynamic_cast<IGameState*>(&game);
  auto* routing = game.GetWorld<IWorldRouting>();
  const StateType* mainType = routing ? routing->Routes().Target(eScreenTarget::Main) : nullptr;
  if (!states || !mainType) co_return;
  AbstractGameState* main = nullptr;
  // Looks the main screen up by its type among the states, and gives up quietly if it is not
  // there.
  for (const StatePtr& state : states->GetAllStates(true))
    if (mainType->isInstance(state.get())) {
      main = state.get();
      break;
    }
  if (!main) co_return;
  platform::OwnerRef mainRef = main->Ref();
  // The lambda limits the ambient owner to the making of the request. With the scope in the
  // routine's own body, it would stay in force across the co_await, while other code runs.
  platform::Task<RequestAnswer<BookPage_Ack>> asked = [&] {
    platform::AmbientOwner::Scope scope(mainRef);
    return HttpConnector::Instance().Await(&ReadingRequests::ReqBookPage, bookKey);
  }();
  const auto answer = co_await std::move(asked);
  // A failure here shows nothing: the novel exists already, and the writer simply stays on the
  // main screen.
  if (!mainRef.Alive() || !answer.ok() || answer.reply->result.err != 0) co_return;
  auto param = std::make_shared<NovelStateParam>();
  param->data = *answer.reply;
  param->senderState = main->weak_from_this();
  PushOverCurrent(game, eScreenTarget::Novel, param);
}

}  // namespace GameState
