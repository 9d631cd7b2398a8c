/*
 * Runs the genre step of the wizard for a new novel. OnLoad takes the record, shows the page and
 * marks the genres chosen so far; an accepted tap changes the record's slots and is written back
 * to the earlier steps at once. Going forward opens the character step.
 */
#include "writing/novels/wizard/genre/state_make_novel_genre.h"

#include "writing/novels/wizard/character/state_make_novel_character.h"
#include "writing/novels/wizard/genre/novel_genre_slots.h"
#include "writing/novels/wizard/genre/ui_contents_make_novel_genre.h"
#include "writing/novels/wizard/genre/ui_page_make_novel_genre.h"

namespace GameState {

UI::UI_Page_MakeNovel_Genre* StateMakeNovel_Genre::Page() const {
  return dynamic_cast<UI::UI_Page_MakeNovel_Genre*>(uiOwn());
}

platform::Routine StateMakeNovel_Genre::OnLoad(IGame& game) {
  Set(game);
  UI::UI_Page_MakeNovel_Genre* page = nullptr;
  co_await TakePage(page);
  TakeRecord();
  if (!page || !cachedStateParam) co_return;
  // Unlike the edit step, this one opens with forward active when the record already holds a
  // genre.
  isHashTagSelected = novel_genre_slots::AnyChosen(cachedStateParam->genre);
  ShowStepPage(
      *page, eMakeNovelSteps::Genre, [this] { OnClickNext(); }, [this] { OnFrame(); });
  if (UI::UI_Contents_MakeNovel_Genre* grid = page->contents) {
    platform::OwnerRef self = Ref();
    // The record keeps its genre list as shared pointers, while the grid takes plain values.
    grid->InitContents(novel_genre_slots::Values(cachedStateParam->genreInfos),
                       [self, this](int32_t key) { return !self.Alive() || OnClickHashTag(key); });
    const std::vector<int32_t> keys = novel_genre_slots::Keys(cachedStateParam->genre);
    grid->InitStateParamData(keys);
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

bool StateMakeNovel_Genre::OnClickHashTag(int32_t key) {
  if (!cachedStateParam) return true;
  // A refused tap returns here, before the write back, and leaves the earlier steps' arrays alone.
  if (novel_genre_slots::Toggle(cachedStateParam->genre, cachedStateParam->genreInfos, key)) return true;
  isHashTagSelected = novel_genre_slots::AnyChosen(cachedStateParam->genre);
  // The earlier steps get a new array of the same slot records.
  const auto slots = cachedStateParam->genre;
  // An addition depends on this: it puts a new record into this step's array, which the earlier
  // arrays do not hold yet. A removal clears a record in place, so the steps sharing it see that
  // already.
  WriteBack([&slots](MakeNovelStateParam& record) { record.genre = slots; });
  return false;
}

void StateMakeNovel_Genre::OnFrame() {
  if (UI::UI_Page_MakeNovel_Genre* page = Page()) page->SetForwardActive(isHashTagSelected);
}

void StateMakeNovel_Genre::OnClickNext() { PushNext<StateMakeNovel_Character>(); }

}  // namespace GameState
