/*
 * Runs the step that changes the genres of an existing novel. OnLoad copies the slots, wires the
 * bar and fills the grid; taps go through OnClickHashTag into the copies, and OnFrame carries the
 * resulting flag to the forward button. OnClickComplete sends the slots as a tag and writes them
 * back to the parameters only after the server has accepted them.
 */
#include "writing/novels/wizard/genre/state_edit_novel_genre.h"

#include "net/book_requests.h"
#include "net/http_connector.h"
#include "writing/novels/settings/novel_edit_flow.h"
#include "writing/novels/wizard/genre/novel_genre_slots.h"
#include "writing/novels/wizard/genre/ui_contents_make_novel_genre.h"
#include "writing/novels/wizard/genre/ui_page_edit_novel_genre.h"

namespace GameState {

UI::UI_Page_EditNovel_Genre* StateEditNovel_Genre::Page() const {
  return dynamic_cast<UI::UI_Page_EditNovel_Genre*>(StepPage());
}

platform::Routine StateEditNovel_Genre::OnLoad(IGame& game) {
  Set(game);
  UI::UI_Page_EditNovel_Genre* page = nullptr;
  co_await AcquireStepPage(page);
  std::shared_ptr<NovelEditStateParam> param = EditParam();
  if (!page || !param) co_return;
  // The step's own records: the settings screen's slots change only once the server took the edit.
  slots = novel_genre_slots::CopiedSlots(param->genreList);
  // Starts false even when the copied slots hold genres, so forward becomes active only after an
  // accepted tap that leaves at least one chosen.
  isHashTagSelected = false;
  WireBar([this] { return OnClickComplete(); });
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  page->Show();
  if (UI::UI_Contents_MakeNovel_Genre* grid = page->contents) {
    platform::OwnerRef self = Ref();
    // The grid takes true as a refusal. The owner is tested first, so that a tap arriving after
    // the step has gone is refused without touching this.
    grid->InitContents(param->genreInfos, [self, this](int32_t key) { return !self.Alive() || OnClickHashTag(key); });
    const std::vector<int32_t> keys = novel_genre_slots::Keys(slots);
    // The marks come after InitContents, which builds the rows they are set on.
    grid->InitStateParamData(keys);
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

bool StateEditNovel_Genre::OnClickHashTag(int32_t key) {
  std::shared_ptr<NovelEditStateParam> param = EditParam();
  // Nothing changes while the edit is on its way.
  if (!param || IsSaving()) return true;
  if (novel_genre_slots::Toggle(slots, param->genreInfos, key)) return true;
  // Taking out the last genre turns the flag off again, so an empty choice does not keep forward
  // active.
  isHashTagSelected = novel_genre_slots::AnyChosen(slots);
  return false;
}

void StateEditNovel_Genre::OnFrame() {
  if (UI::UI_Page_EditNovel_Genre* page = Page()) page->SetForwardActive(isHashTagSelected);
}

platform::Routine StateEditNovel_Genre::OnClickComplete() {
  std::shared_ptr<NovelEditStateParam> param = EditParam();
  if (!param) co_return;
  const int32_t bookKey = param->novelInfo.book.book_key;
  const std::string tag = novel_genre_slots::Tag(slots);
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqBookTagEdit, bookKey, tag);
  // Both a failed request and a reply with a non-zero err end here with the refusal shown, before
  // the genre lists in the parameters are touched.
  if (!answer.ok()) {
    NovelEditFlow::ShowRefusal(*this, *answer.error);
    co_return;
  }
  if (answer.reply->result.err != 0) {
    NovelEditFlow::ShowRefusal(*this, *answer.reply);
    co_return;
  }
  std::vector<GenreInfo> saved;
  // A null slot is stored as a default record, so the list keeps its length and the genres their
  // positions.
  for (const std::shared_ptr<GenreInfo>& slot : slots) saved.push_back(slot ? *slot : GenreInfo{});
  param->genreList = saved;
  if (std::shared_ptr<NovelEditStateParam> settings = SettingsParam()) settings->genreList = saved;
  saveLatch.Close();
  NovelEditFlow::FinishEdit(*this, STOP_TWEENING | FIRST_SIBLING);
}

}  // namespace GameState
