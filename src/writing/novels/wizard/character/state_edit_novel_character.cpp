/*
 * Runs the edit screen for a novel's linked characters on two lists that share their records: the
 * working list behind the cells and the picker, and the saved list that mirrors the backend.
 * OnLoad fills both, a confirmed picker sends their difference, and a cell's remove button deletes
 * one link. After each wait on a request the routines check disposed before they touch the screen.
 * A successful write sets isChanged, which decides on leaving whether the screens below are
 * refreshed.
 */
#include "writing/novels/wizard/character/state_edit_novel_character.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "kit/pages/request_cover.h"
#include "kit/world/e_world_detail_category.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "net/reading_requests.h"
#include "net/request_result.h"
#include "platform/log/debug.h"
#include "platform/scene/widgets.h"
#include "writing/novels/settings/novel_edit_flow.h"
#include "writing/novels/wizard/character/ui_page_edit_novel_character.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_EditNovel_Character;
using UI::WorldEntryList;

namespace {

constexpr int32_t kCharacterCatalog = static_cast<int32_t>(eWorldDetailCategory::Character);

// The reply's links as the saved set: the first page only, each entry once.
WorldEntryList SavedOf(const std::vector<StudioWorldBuildingData>& records) {
  WorldEntryList saved;
  for (const StudioWorldBuildingData& record : records) {
    // The cap counts the entries kept, not the records read, so a repeated entry takes none of the
    // 100 places.
    if (saved.size() >= static_cast<size_t>(StateEditNovel_Character::kLinkPageSize)) break;
    const bool known = std::any_of(saved.begin(), saved.end(), [&](const auto& held) {
      return held->world_list_detail_key == record.world_list_detail_key;
    });
    if (!known) saved.push_back(std::make_shared<StudioWorldBuildingData>(record));
  }
  return saved;
}

}  // namespace

// The cast is unchecked; it holds because OnLoad sets this page type as the state's own. Before
// that the result is null, which callers test for.
UI_Page_EditNovel_Character* StateEditNovel_Character::stateUI() const {
  return static_cast<UI_Page_EditNovel_Character*>(uiOwn());
}

void StateEditNovel_Character::Init(IGame& game) {
  AbstractGameState::Init(game);
  ActiveEvt();
}

void StateEditNovel_Character::ActiveEvt() {
  UI_Page_EditNovel_Character* page = stateUI();
  // Init, OnLoad and OnChangedState all call this, and the first call that finds a page does the
  // wiring. Without the flag the character button would be subscribed again on later calls.
  if (!page || isEvtActive_) return;
  isEvtActive_ = true;
  if (page->uiTopBar) {
    page->uiTopBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
    page->uiTopBar->onClickComplete = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  }
  if (page->btnCharacter)
    page->btnCharacter->onClick().Subscribe(page->lifetime(),
                                            platform::BindToOwner<>(Ref(), [this] { OnClickCharacter(); }));
  page->onRemove = platform::BindToOwner<Unit*>(Ref(), [this](Unit* unit) { RemoveCharacter(unit); });
}

void StateEditNovel_Character::OnChangedState() {
  AbstractGameState::OnChangedState();
  if (UI_Page_EditNovel_Character* page = stateUI()) page->gameObject().SetAsLastSibling();
  ActiveEvt();
}

void StateEditNovel_Character::Pause() { HideUI(); }

Routine StateEditNovel_Character::OnResume() {
  co_await platform::NextFrame();
  if (disposed) co_return;
  if (UI_Page_EditNovel_Character* page = stateUI()) page->Show();
}

Routine StateEditNovel_Character::OnLoad(IGame& game) {
  Set(game);
  if (!iUI) co_return;
  // The cover lives as long as this routine, so it also comes down on the early returns. JobLoad
  // is awaited below, which keeps the cover up until the links are in.
  UI::RequestCover cover(iUI);
  UI_Page_EditNovel_Character* page = co_await iUI->GetUIAsyc<UI_Page_EditNovel_Character>();
  if (disposed) co_return;
  SetUiOwn(page);
  nesParam = std::dynamic_pointer_cast<NovelEditStateParam>(StateParam);
  // The cast gives null both for a missing parameter and for one of another type. Without the
  // novel's keys there is nothing to load.
  if (!page || !nesParam) {
    Debug::LogError("StateEditNovel_Character - no page or no NovelEditStateParam");
    co_return;
  }
  SetCachedStateParam(StateParam);
  if (!HasCmd(StateParam, STOP_TWEENING)) page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  ActiveEvt();
  co_await platform::NextFrame();
  if (disposed || !stateUI()) co_return;
  // The slide runs beside the load.
  page->StartRoutine(JobPlayTween(page, UI::ETweenDirection::Right_Left));
  co_await JobLoad();
}

Routine StateEditNovel_Character::JobLoad() {
  // The local pointer keeps the parameter alive while the request is out.
  const std::shared_ptr<NovelEditStateParam> param = nesParam;
  auto listed = co_await AskQuietly(&ReadingRequests::ReqStudioBookWorldBuildingList, param->novelInfo.book.book_key,
                                    kCharacterCatalog, std::string(), 1, kLinkPageSize);
  if (disposed) co_return;
  if (listed.ok()) {
    originalCharacters = std::make_shared<WorldEntryList>(SavedOf(listed->book_plot.data));
  } else {
    // The saved set stays unknown, and the picker stays shut: a save would compare against nothing.
    NovelEditFlow::ShowRefusal(*this, listed.error(), listed.code());
  }
  // A second list over the same records, so the picker can add and drop entries without touching
  // the saved set. After a failed load it is an empty list, not null, and the screen shows no
  // cells.
  characters = std::make_shared<WorldEntryList>(originalCharacters ? *originalCharacters : WorldEntryList{});
  BuildUnits();
}

void StateEditNovel_Character::BuildUnits() {
  UI_Page_EditNovel_Character* page = stateUI();
  if (!page || !characters) return;
  page->RemoveUnits();
  for (const auto& record : *characters) page->AddUnit(*record);
}

void StateEditNovel_Character::Synchronize() {
  // Does nothing while the saved set is unknown, so a failed load does not turn into an empty
  // saved set.
  if (characters && originalCharacters) NovelCharacterLinks::Synchronize(*characters, *originalCharacters);
}

void StateEditNovel_Character::AddCharacters() {
  BuildUnits();
  Synchronize();
}

void StateEditNovel_Character::RecoverCharacters() {
  // In place: the picker and its setting lists hold this very list.
  if (characters && originalCharacters) *characters = *originalCharacters;
}

void StateEditNovel_Character::OnClickCharacter() {
  // isPopupClicked stays set from the tap until the answer is fully handled, saving included, so a
  // second tap cannot open another picker.
  if (isPopupClicked || !iUI || !nesParam || !originalCharacters || !characters) return;
  isPopupClicked = true;
  NovelCharacterLinks::OpenPicker(
      *iUI, Ref(), nesParam->novelInfo.book.world_key, characters,
      platform::BindToOwner<bool>(Ref(), [this](bool confirmed) { OnCompletePicker(confirmed); }));
}

void StateEditNovel_Character::OnCompletePicker(bool confirmed) {
  UI_Page_EditNovel_Character* page = stateUI();
  // The save runs as a routine of the page. With no page to run it, the flag is released here
  // instead.
  if (!page || !characters || !originalCharacters) {
    isPopupClicked = false;
    return;
  }
  page->StartRoutine(OnPickerResult(confirmed));
}

Routine StateEditNovel_Character::OnPickerResult(bool confirmed) {
  if (!confirmed) {
    // The cells need no rebuild: the picker changed the working list, not the cells, and they
    // still show the saved set.
    RecoverCharacters();
    isPopupClicked = false;
    co_return;
  }
  const bool saved = co_await JobInsertOrDelete(NovelCharacterLinks::Of(*characters, *originalCharacters));
  if (disposed) co_return;
  if (saved) {
    AddCharacters();
  } else {
    // Back to what the backend holds; links it dropped before a refusal stay dropped.
    RecoverCharacters();
    BuildUnits();
  }
  isPopupClicked = false;
}

// With saved {A, B} and working {B, C}, A's link is deleted first and C is inserted second. If the
// insert is refused, the saved set is already {B}, and the caller goes back to that. An empty
// difference sends nothing and returns true.
platform::RoutineOf<bool> StateEditNovel_Character::JobInsertOrDelete(NovelCharacterLinks::Difference difference) {
  const std::shared_ptr<NovelEditStateParam> param = nesParam;
  const int32_t book_key = param->novelInfo.book.book_key;
  UI::RequestCover cover(iUI);
  std::vector<int32_t> keys;
  for (const auto& record : difference.removed)
    if (record->book_plot_key >= 1) keys.push_back(record->book_plot_key);
  if (!keys.empty()) {
    auto removed =
        co_await AskQuietly(&ReadingRequests::ReqStudioBookWorldBuildingDelete, book_key, StudioKeyText(keys));
    if (disposed) co_return false;
    if (!removed.ok()) {
      NovelEditFlow::ShowRefusal(*this, removed.error(), removed.code());
      co_return false;
    }
    // Set before the insert is tried, because the delete stands even if the insert is then
    // refused.
    isChanged = true;
  }
  // Gone on the backend (or never linked): they leave the saved set whatever the insert answers.
  for (const auto& record : difference.removed) std::erase(*originalCharacters, record);
  if (!difference.added.empty()) {
    std::vector<StudioWorldBuildingData> records;
    for (const auto& record : difference.added) records.push_back(*record);
    auto added = co_await AskQuietly(&ReadingRequests::ReqStudioBookWorldBuildingInsert, book_key,
                                     StudioPlotText(records, msg::EmptyText::AsNull));
    if (disposed) co_return false;
    if (!added.ok()) {
      NovelEditFlow::ShowRefusal(*this, added.error(), added.code());
      co_return false;
    }
    // The new link keys are written into the shared records. Without them a later removal would
    // take the entry for an unlinked one and drop it on the screen without asking the backend.
    for (const StudioWorldBuildingData& linked : added->data) {
      for (const auto& record : *characters)
        if (record->world_list_detail_key == linked.world_list_detail_key) record->book_plot_key = linked.book_plot_key;
    }
    isChanged = true;
  }
  co_return true;
}

void StateEditNovel_Character::RemoveCharacter(Unit* unit) {
  UI_Page_EditNovel_Character* page = stateUI();
  if (!page || !unit || !unit->Data() || !characters) return;
  const int32_t detail_key = unit->Data()->world_list_detail_key;
  const int32_t book_plot_key = unit->Data()->book_plot_key;
  if (book_plot_key < 1) {
    // Never linked on the backend: nothing to ask.
    if (!isRemoved.IsHeld()) DropEntry(unit, detail_key);
    return;
  }
  // Guard hands back no routine while the latch is held, so a repeated tap is ignored.
  if (auto send = isRemoved.Guard(JobRemove(unit, detail_key, book_plot_key))) page->StartRoutine(std::move(*send));
}

Routine StateEditNovel_Character::JobRemove(Unit* unit, int32_t world_list_detail_key, int32_t book_plot_key) {
  const std::shared_ptr<NovelEditStateParam> param = nesParam;
  UI::RequestCover cover(iUI);
  auto removed = co_await AskQuietly(&ReadingRequests::ReqStudioBookWorldBuildingDelete, param->novelInfo.book.book_key,
                                     std::to_string(book_plot_key));
  if (disposed) co_return;
  if (!removed.ok()) {
    NovelEditFlow::ShowRefusal(*this, removed.error(), removed.code());
    co_return;
  }
  // The reply can be err 0 and still have deleted nothing. The entry then stays, and the screen
  // does not count as changed.
  if (removed->update <= 0) co_return;
  isChanged = true;
  DropEntry(unit, world_list_detail_key);
}

void StateEditNovel_Character::DropEntry(Unit* unit, int32_t world_list_detail_key) {
  // Copying the working list over the saved one takes the entry out of both. The line after covers
  // an entry that the saved set alone still holds.
  if (NovelCharacterLinks::RemoveEntry(*characters, world_list_detail_key)) Synchronize();
  if (originalCharacters) NovelCharacterLinks::RemoveEntry(*originalCharacters, world_list_detail_key);
  if (UI_Page_EditNovel_Character* page = stateUI()) page->RemoveUnit(unit);
}

void StateEditNovel_Character::OnClickBack() {
  if (isLeaving_ || !iGameState) return;
  isLeaving_ = true;
  // Changes are saved already: after one, the settings screen, the workroom and the book page reload.
  if (isChanged)
    NovelEditFlow::FinishEdit(*this);
  else
    NovelEditFlow::PopEdit(*this);
}

}  // namespace GameState
