/*
 * Gathers a book's record from the server, shows it on the settings page and brings the page up to
 * date after edits. JobOpen collects the pieces and pushes the screen; OnLoad takes the record and
 * binds the page's buttons to the handlers here. Edit screens are pushed with a copy of the
 * record, and a BookEdit message only raises needRefresh, which the next resume turns into a
 * reload. Image edits, chapter openings and deletions run as routines on the host under one shared
 * latch, so they exclude one another.
 */
#include "writing/novels/settings/state_edit_novel.h"

#include <algorithm>
#include <utility>

#include "app/host/i_game.h"
#include "app/pools/pool_units.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"
#include "writing/editor/book_chapter_state_param.h"
#include "writing/editor/state_book_chapter_editor.h"
#include "writing/editor/state_book_chapter_situation.h"
#include "writing/editor/state_book_chapter_world_building.h"
#include "writing/novels/settings/novel_edit_flow.h"
#include "writing/novels/settings/ui_contents_edit_novel_v2.h"
#include "writing/novels/settings/ui_page_novel_edit.h"
#include "writing/novels/wizard/character/state_edit_novel_character.h"
#include "writing/novels/wizard/cover/state_edit_novel_image.h"
#include "writing/novels/wizard/cover/state_edit_novel_image_with.h"
#include "writing/novels/wizard/genre/state_edit_novel_genre.h"
#include "writing/novels/wizard/title/state_edit_novel_introduce.h"
#include "writing/novels/wizard/title/state_edit_novel_title.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_NovelEdit;

namespace {

// A load without its record or its page has nothing to show: the opener stays.
constexpr int kNothingToShow = -1;

HttpConnector& Net() { return HttpConnector::Instance(); }

}  // namespace

// ---- opening ------------------------------------------------------------------------------------

std::vector<GenreInfo> StateEditNovel::GenreSlots(const std::vector<std::string>& tags,
                                                  const std::vector<GenreInfo>& genres) {
  // Slots keep the position of their tag. With tags Drama, Nope, Horror, Comedy and no genre
  // called Nope, the result is Drama, empty, Horror, and Comedy is not read.
  std::vector<GenreInfo> slots(kGenreSlots);
  for (size_t i = 0; i < slots.size() && i < tags.size(); ++i) {
    const auto match =
        std::find_if(genres.begin(), genres.end(), [&](const GenreInfo& genre) { return genre.genre_nm == tags[i]; });
    if (match != genres.end()) slots[i] = match->Clone();
  }
  return slots;
}

// The pieces come by value because the routine is suspended at each request and must own them
// until the screen is pushed.
Routine StateEditNovel::JobOpen(IGame& game, OpenPieces pieces) {
  const int32_t bookKey = pieces.bookKey;
  // Every answer ends the wait, so the cover never stays; meanwhile a second tap on the opener opens nothing more.
  UI::RequestCover cover(dynamic_cast<IGameUI*>(&game));
  if (!pieces.chapters) {
    const ChapterList_Ack chapters = co_await Net().AwaitReply(&ReadingRequests::ReqChapterList, bookKey);
    if (chapters.result.err != 0) co_return;
    pieces.chapters = chapters.chapter;
  }
  // The paid status is asked for on every opening; OpenPieces has no field in which an opener
  // could hand it over.
  const MyBookPaidStatus_Ack paid = co_await Net().AwaitReply(&ServiceRequests::ReqMyBookPaidStatus_V1, bookKey);
  if (paid.result.err != 0) co_return;
  if (!pieces.novelInfo) {
    const BookPage_Ack book = co_await Net().AwaitReply(&ReadingRequests::ReqBookPage, bookKey);
    if (book.result.err != 0) co_return;
    pieces.novelInfo = book;
  }
  const GenreList_Ack genres = co_await Net().AwaitReply(&BookRequests::ReqGenreList);
  if (genres.result.err != 0) co_return;
  auto param = std::make_shared<NovelEditStateParam>();
  param->book_status = paid.book;
  param->chapterList = std::move(*pieces.chapters);
  param->novelInfo = std::move(*pieces.novelInfo);
  param->genreInfos = genres.genrelist;
  // The tags are read from param, so this has to come after novelInfo has been moved into it.
  // Slots handed over by the opener win over the tags.
  param->genreList =
      pieces.genreSlots ? std::move(*pieces.genreSlots) : GenreSlots(param->novelInfo.tag, genres.genrelist);
  // An opener's own slots may be fewer or more than three; the record leaves here with exactly
  // kGenreSlots of them.
  param->genreList.resize(kGenreSlots);
  param->coverImage = std::move(pieces.coverImage);
  // Lifted by hand before the push, since OnLoad of the new screen puts up a cover of its own.
  cover.Lift();
  PushOverCurrent<StateEditNovel>(game, param);
}

// ---- loading ------------------------------------------------------------------------------------

void StateEditNovel::SetOwnUI() { SetUiOwn(uiPage()); }

Routine StateEditNovel::OnLoad(IGame& game) {
  Set(game);
  game_ = &game;
  // A param of another type leaves param_ as it was; on a first load that means null, which the
  // check below turns into a failed load.
  if (auto param = std::dynamic_pointer_cast<NovelEditStateParam>(StateParam)) {
    param_ = param;
    SetCachedStateParam(param);
  }
  // The page is taken and bound only while none is held, so a later load reuses the page with its
  // bindings.
  if (!uiPage() && iUI) {
    page_.Take(iUI->GetUI<UI_Page_NovelEdit>());
    if (UI_Page_NovelEdit* page = uiPage()) BindPage(*page);
  }
  UI_Page_NovelEdit* page = uiPage();
  SetUiOwn(page);
  if (!page || !param_) {
    Debug::LogError("StateEditNovel - no book record or no UI_Page_NovelEdit");
    ErrorWhenLoad = kNothingToShow;
    co_return;
  }
  {
    // The inner block ends the cover's life as soon as the page has slid in, before the count is
    // started.
    UI::RequestCover cover(iUI);
    page->Show();
    page->InitPage(*param_, param_->book_status, param_->chapterList);
    co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
  }
  // The first count comes after the load, so that a count that fails or never comes holds neither the screen nor
  // a cover over it; later counts come with a reload.
  StartOnHost(JobCharacterCount(true));
}

void StateEditNovel::BindPage(UI_Page_NovelEdit& page) {
  const platform::OwnerRef owner = Ref();
  page.onClickBack = platform::BindToOwner<>(owner, [this] { OnClickBack(); });
  page.onClickEditName = platform::BindToOwner<>(owner, [this] { PushEdit<StateEditNovel_Title>(); });
  // The image edit may have to ask the server before it can push, so it runs as a latched routine.
  // The other four edits push at once through PushEdit.
  page.onClickEditImage = platform::BindToOwner<>(owner, [this] {
    if (auto send = requestLatch_.Guard(JobEditImage())) StartOnHost(std::move(*send));
  });
  page.onClickEditHashTag = platform::BindToOwner<>(owner, [this] { PushEdit<StateEditNovel_Genre>(); });
  page.onClickEditIntro = platform::BindToOwner<>(owner, [this] { PushEdit<StateEditNovel_Introduce>(); });
  page.onClickEditCharacter = platform::BindToOwner<>(owner, [this] { PushEdit<StateEditNovel_Character>(); });
  page.onClickChapter = platform::BindToOwner<const ChapterStructure&, int32_t, const std::string&>(
      owner, [this](const ChapterStructure& chapter, int32_t bookKey, const std::string& bookName) {
        OnClickChapter(chapter, bookKey, bookName);
      });
  page.onClickDelete = platform::BindToOwner<int32_t>(owner, [this](int32_t chapterKey) { OnClickDelete(chapterKey); });
}

void StateEditNovel::OnChangedState() {
  AbstractGameState::OnChangedState();
  UI_Page_NovelEdit* page = uiPage();
  if (!page) return;
  // The page goes last among its siblings unless the state's param carries FIRST_SIBLING.
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
}

// ---- leaving and coming back --------------------------------------------------------------------

void StateEditNovel::OnClickBack() {
  // Nothing happens while another state is in front or a change is still running, so a double tap
  // cannot pop twice.
  if (!iGameState || !iGameState->IsCurrent(this) || iGameState->IsChanging()) return;
  // The callback holds the state weakly, so a waiting pop does not keep it alive. If the state is
  // gone, an empty routine stands in for its exit.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kBackCmd), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

void StateEditNovel::Back() { OnClickBack(); }

void StateEditNovel::Pause() {
  AbstractGameState::Pause();
  if (UI_Page_NovelEdit* page = uiPage()) page->Hide();
}

void StateEditNovel::OnReceiveMessage(const AbstractStateMessage& message) {
  // The message only raises the flag. However many edits report before this screen resumes, one
  // reload serves them all.
  if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
    if (refresh->target == eRefreshType::BookEdit) needRefresh = true;
}

Routine StateEditNovel::OnResume() {
  // The count must come before Resume: it runs only while needRefresh is up, and the reload that
  // Resume starts lowers the flag. With a change pending, the page therefore shows again only
  // after the count request has ended.
  co_await JobCharacterCount(false);
  Resume();
}

void StateEditNovel::Resume() {
  if (UI_Page_NovelEdit* page = uiPage()) page->Show();
  if (!needRefresh) return;
  // The reload has its own latch, so it does not block the taps guarded by requestLatch_, and a
  // second resume does not start another one beside it.
  if (auto reload = reloadLatch_.Guard(JobReload())) StartOnHost(std::move(*reload));
}

Routine StateEditNovel::JobReload() {
  if (!param_) co_return;
  // Lowered before the first request, so a change reported while the answers are out raises it
  // again and is picked up by the next resume.
  needRefresh = false;
  const int32_t bookKey = param_->novelInfo.book.book_key;
  ChapterList_Ack chapters;
  {
    // Up while the first answer is out; the refills come with the answers.
    UI::RequestCover cover(iUI);
    chapters = co_await Net().AwaitReply(&ReadingRequests::ReqChapterList, bookKey);
  }
  // Each refusal returns before param_ is touched, so the page and the record stay as they were.
  if (chapters.result.err != 0) co_return;
  const MyBookPaidStatus_Ack paid = co_await Net().AwaitReply(&ServiceRequests::ReqMyBookPaidStatus_V1, bookKey);
  if (paid.result.err != 0) co_return;
  const BookPage_Ack book = co_await Net().AwaitReply(&ReadingRequests::ReqBookPage, bookKey);
  if (book.result.err != 0) co_return;

  // The new record is built apart and swapped in whole once all three answers are there; the page
  // never sees chapters of one load with the book data of another.
  auto record = std::make_shared<NovelEditStateParam>();
  record->senderState = weak_from_this();
  record->book_status = paid.book;
  record->chapterList = chapters.chapter;
  record->novelInfo = book;
  record->genreInfos = param_->genreInfos;
  // The genre list is not asked for again: the new tags are matched against the list gathered when
  // the screen was opened.
  record->genreList = GenreSlots(book.tag, param_->genreInfos);
  // The cover texture of the last record stays until the new cover arrives.
  record->coverImage = param_->coverImage;
  param_ = record;
  SetCachedStateParam(record);
  // Both blocks show the book as the server has it now, whether or not its cover picture comes.
  if (UI_Page_NovelEdit* page = uiPage()) {
    page->RefreshContentEdit(*param_);
    page->RefreshContentMyStats(*param_, param_->book_status, param_->chapterList);
  }
  const std::string& coverPath = book.book.illust_img_url;
  // For a path that IsOfferedCover accepts, or without a storage, no picture is rented and the job
  // ends here.
  if (UI::UI_Contents_Edit_Novel_V2::IsOfferedCover(coverPath) || !iStorage) co_return;
  iStorage->RentAsync(
      Common::Globals::ImageUrl() + coverPath, Ref(),
      [this](IWorldStorage::SpriteUnit unit) { KeepCover(std::move(unit)); }, kCoverMaxSize);
}

void StateEditNovel::KeepCover(IWorldStorage::SpriteUnit unit) {
  // An empty unit means no picture came; the unit and texture held so far stay.
  if (!unit) return;
  // The old unit goes back before the new one takes its place, so the screen holds one rented
  // cover at most. Dispose returns the last.
  if (coverUnit_ && iStorage) iStorage->Return(coverUnit_);
  coverUnit_ = std::move(unit);
  // The texture goes into the record that is current when the picture arrives.
  if (param_) param_->coverImage = coverUnit_->texture;
}

// ---- the character count ------------------------------------------------------------------------

Routine StateEditNovel::JobCharacterCount(bool always) {
  // OnLoad passes true to count regardless; OnResume passes false, so coming back without a change
  // sends no request.
  if ((!always && !needRefresh) || !param_) co_return;
  // Await is used here instead of AwaitReply because two failures are told apart: a request
  // without a usable reply, checked first, and a reply that carries an error code of its own.
  const auto answer = co_await Net().Await(&ReadingRequests::ReqStudioBookWorldBuildingCount,
                                           param_->novelInfo.book.book_key, kCharacterCatalog);
  // A count that cannot be had is told, and the screen goes on without it.
  if (!answer.ok()) {
    // The error may be absent even when the answer is not ok; an empty Http_Ack_Error then takes
    // its place.
    NovelEditFlow::ShowRefusal(*this, answer.error ? *answer.error : Http_Ack_Error{});
    co_return;
  }
  if (answer.reply->result.err != 0) {
    NovelEditFlow::ShowRefusal(*this, answer.reply->result.msg, answer.reply->result.err);
    co_return;
  }
  if (UI_Page_NovelEdit* page = uiPage()) page->SetCharacterCount(answer.reply->book_plot_cnt);
}

// ---- the edits ----------------------------------------------------------------------------------

std::shared_ptr<NovelEditStateParam> StateEditNovel::EditCopy() {
  if (!param_) return nullptr;
  // Null when there is no record or the copy is not a NovelEditStateParam; PushEdit then opens
  // nothing.
  auto copy = std::dynamic_pointer_cast<NovelEditStateParam>(param_->DeepCopy(-1));
  // The copy names this screen as its sender, through a weak pointer that does not keep it alive.
  if (copy) copy->senderState = weak_from_this();
  return copy;
}

// The body can stay in this file because only BindPage instantiates it.
template <class Edit>
void StateEditNovel::PushEdit() {
  // The latch is only looked at, not taken: a name or genre edit sends nothing itself, but must
  // not open over an image, chapter or deletion request still under way.
  if (!iGameState || !iGameState->IsCurrent(this) || iGameState->IsChanging() || requestLatch_.IsHeld()) return;
  if (auto copy = EditCopy()) iGameState->PushStateAsync<Edit>(copy);
}

Routine StateEditNovel::JobEditImage() {
  if (!param_ || !iGameState) co_return;
  // Copied before the request, so the image screen gets the record as it stood at the tap.
  std::shared_ptr<NovelEditStateParam> copy = EditCopy();
  if (!param_->novelInfo.book.link_url.empty()) {
    // An outside-link novel's cover is its own picture: nothing to offer.
    iGameState->PushStateAsync<StateEditNovel_Image_With>(copy);
    co_await WaitForSettledChange();
    co_return;
  }
  const IllustList_Ack illusts =
      co_await Net().AwaitReply(&ReadingRequests::ReqIllustList, kCoverIllustType, kCoverIllustSubtype);
  // The writer may have left while the list was on its way; pushing now would put the image screen
  // over some other one.
  if (!iGameState || !iGameState->IsCurrent(this)) co_return;
  for (const IllustUrlStructure& illust : illusts.illustlist)
    copy->illustUrls.push_back(std::make_shared<IllustUrlStructure>(illust));
  iGameState->PushStateAsync<StateEditNovel_Image>(copy);
  co_await WaitForSettledChange();
}

// The latched jobs that push a screen end with this wait, so they keep the latch until the
// transition is over and a tap during it starts nothing new.
Routine StateEditNovel::WaitForSettledChange() {
  // The condition captures the state machine's pointer and not this, so polling it reads no member
  // of the screen.
  IGameState* states = iGameState;
  if (!states) co_return;
  platform::Until settled{[states] { return !states->IsChanging(); }};
  co_await settled;
}

void StateEditNovel::StartOnHost(Routine routine) {
  // game_ is set at the start of OnLoad; before that the routine is dropped without being handed
  // to the host.
  if (game_) game_->SurrogateMono().StartRoutine(std::move(routine));
}

// ---- chapters -----------------------------------------------------------------------------------

void StateEditNovel::OnClickChapter(const ChapterStructure& chapter, int32_t bookKey, const std::string& bookName) {
  if (!iGameState || !iGameState->IsCurrent(this) || iGameState->IsChanging()) return;
  if (auto open = requestLatch_.Guard(JobOpenChapter(chapter, bookKey, bookName))) StartOnHost(std::move(*open));
}

// The chapter and the name are taken by value: the job runs on after the tap, while a reload or
// deletion may change the list that the references came from.
Routine StateEditNovel::JobOpenChapter(ChapterStructure chapter, int32_t bookKey, std::string bookName) {
  // A chapter with finish_yn 1 is fetched and opened on the world-building stage alone. Any other
  // value asks for the book's draft and goes straight to the editor.
  if (chapter.finish_yn == 1) {
    const ChapterView_Ack view = co_await Net().AwaitReply(&ReadingRequests::ReqChapterView, chapter.chapter_key);
    if (view.result.err != 0 || !iGameState || !iGameState->IsCurrent(this)) co_return;
    auto param = std::make_shared<BookChapterStateParam>();
    param->SetSender(this);
    param->world_key = view.page.world_key;
    param->chapter_key = view.page.chapter_key;
    param->chapter_no = view.page.chapter_no;
    param->chapter_title = view.page.chapter_title;
    param->content = view.page.content;
    param->writer_word = view.page.writer_word;
    // Book key and name come from the tapped list, not from the answer.
    param->book_key = bookKey;
    param->book_nm = bookName;
    param->isRegistered = true;
    param->isPublished = false;
    param->finish_yn = chapter.finish_yn;
    param->cmd = 0;
    iGameState->PushStateAsync<StateBookChapterWorldBuilding>(param);
    co_await WaitForSettledChange();
    co_return;
  }
  const EmptyChapter_Ack draft = co_await Net().AwaitReply(&BookRequests::ReqEmptyChapter, bookKey);
  // A refused draft opens nothing: the editor would write into a chapter the server did not give.
  if (draft.result.err != 0 || !iGameState || !iGameState->IsCurrent(this)) co_return;
  // All three states pushed below share this one param object, so a change to it is seen by each
  // of them.
  std::shared_ptr<BookChapterStateParam> param =
      BookChapterStateParam::FromEmptyChapter(draft, bookKey, bookName, this);
  param->finish_yn = chapter.finish_yn;
  param->cmd = IGNORE_PAUSE;
  // The two stages stand under the editor without pages; each builds its page when the writer steps back to it.
  IGameState* states = iGameState;
  // The order is the way back: leaving the editor uncovers the situation stage, then world
  // building, then this screen.
  states->PushState<StateBookChapterWorldBuilding>(param);
  states->PushState<StateBookChapterSituation>(param);
  // Changed only after the two stages are pushed: they go in with IGNORE_PAUSE, the editor with
  // HIDE_SENDER_STATE_UI.
  param->cmd = HIDE_SENDER_STATE_UI;
  states->PushStateAsync<StateBookChapterEditor>(param);
  co_await WaitForSettledChange();
}

void StateEditNovel::OnClickDelete(int32_t chapterKey) {
  if (!iUI || !iGameState || !iGameState->IsCurrent(this) || requestLatch_.IsHeld()) return;
  iUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Alert_Delete_Title"), TxtMgr::Get("Popup_yes"), TxtMgr::Get("Popup_no"),
                                 platform::BindToOwner<UI::ePopupResult>(Ref(), [this, chapterKey](UI::ePopupResult r) {
                                   if (r != UI::ePopupResult::Yes) return;
                                   // The popup does not hold the latch, so it is taken only on
                                   // Yes; if another request has begun in the meantime, nothing is
                                   // sent.
                                   if (auto send = requestLatch_.Guard(JobDelete(chapterKey)))
                                     StartOnHost(std::move(*send));
                                 }));
}

Routine StateEditNovel::JobDelete(int32_t chapterKey) {
  if (!param_) co_return;
  const Default_Ack deleted =
      co_await Net().AwaitReply(&BookRequests::ReqDeleteTemporaryChapter, param_->novelInfo.book.book_key, chapterKey);
  // param_ is checked again because the state may have changed during the wait.
  if (deleted.result.err != 0 || !param_) co_return;
  std::vector<ChapterStructure>& chapters = param_->chapterList;
  const auto gone = std::find_if(chapters.begin(), chapters.end(),
                                 [chapterKey](const ChapterStructure& c) { return c.chapter_key == chapterKey; });
  // A reload during the wait may already have replaced the list with one that lacks the chapter;
  // there is no row left to take out.
  if (gone == chapters.end()) co_return;
  chapters.erase(gone);
  // The page is refilled from the shortened list at once, without asking the server.
  if (UI_Page_NovelEdit* page = uiPage()) page->InitPage(*param_, param_->book_status, param_->chapterList);
  if (!iGameState) co_return;
  // BookEdit is also the target OnReceiveMessage listens for, so if the message reaches this
  // state, its next resume reloads the book.
  for (eRefreshType target : {eRefreshType::Workroom, eRefreshType::BookEdit, eRefreshType::NovelReload})
    iGameState->SendMessage(RefreshMessage(target), true);
}

void StateEditNovel::Dispose(bool disposing) {
  if (coverUnit_ && iStorage) iStorage->Return(coverUnit_);
  // Cleared after the return, so a second Dispose has no unit to give back twice.
  coverUnit_ = nullptr;
  AbstractGameState::Dispose(disposing);
}

}  // namespace GameState
