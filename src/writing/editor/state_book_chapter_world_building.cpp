/*
 * Runs the step of the chapter flow where world entries are linked to a chapter, one section per
 * key in Catalog_Keys. Loading fills two lists per section: the choice being edited and the
 * synchronised choice, which is what edits are compared with or rolled back to. Picker edits are
 * turned into a difference and sent at once as deletes and then inserts, while a unit removed on
 * the page takes its own shorter path. Both lists share the same record objects, so a field
 * written through one is seen through the other. Keys newly linked here collect in the param's
 * notiSent until Next passes the param on to the notifier and the following state.
 */
#include "writing/editor/state_book_chapter_world_building.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "kit/pages/request_cover.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "kit/writing/ui_popup_character_title_link_edit.h"
#include "net/reading_requests.h"
#include "net/request_result.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "writing/editor/chapter_flow_leave.h"
#include "writing/editor/state_book_chapter_situation.h"
#include "writing/editor/ui_page_chapter_writing_world_building.h"
#include "writing/editor/world_building_noti.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_ChapterWriting_WorldBuilding;
using UI::WorldEntryList;

namespace {

// A reply's records as the section's choice: the first page only, each entry once.
WorldEntryList ChoiceOf(const std::vector<StudioWorldBuildingData>& records, bool asUnsaved) {
  // Works on copies, so clearing a link key here leaves the reply untouched. Order is kept and the
  // first of two equal entries wins: detail keys 7, 7, 9 give 7, 9. The limit counts entries kept,
  // so skipped duplicates do not use up a place.
  WorldEntryList choice;
  for (const StudioWorldBuildingData& record : records) {
    if (choice.size() >= StateBookChapterWorldBuilding::kLinkPageSize) break;
    const bool known = std::any_of(choice.begin(), choice.end(), [&](const auto& held) {
      return held->world_list_detail_key == record.world_list_detail_key;
    });
    if (known) continue;
    auto held = std::make_shared<StudioWorldBuildingData>(record);
    // A book's link is not yet a link of this chapter.
    if (asUnsaved) held->chapter_plot_key = 0;
    choice.push_back(std::move(held));
  }
  return choice;
}

void EraseKey(std::vector<int32_t>& keys, int32_t key) { std::erase(keys, key); }

}  // namespace

// The cast is unchecked and relies on OnLoad, which sets only this page type as the state's own
// UI. The result can be null before loading, so callers test it, and test it again after a wait.
UI_Page_ChapterWriting_WorldBuilding* StateBookChapterWorldBuilding::uiPage() const {
  return static_cast<UI_Page_ChapterWriting_WorldBuilding*>(uiOwn());
}

void StateBookChapterWorldBuilding::Init(IGame& game) {
  AbstractGameState::Init(game);
  host_ = &game;
}

void StateBookChapterWorldBuilding::OnChangedState() {
  AbstractGameState::OnChangedState();
  ActiveEvt();
}

// Runs its body once: the flag keeps the handlers from being attached a second time when the state
// changes again. Without a page it returns before setting the flag, so a later call, such as the
// one OnResume makes after OnLoad, can still do the work.
void StateBookChapterWorldBuilding::ActiveEvt() {
  UI_Page_ChapterWriting_WorldBuilding* page = uiPage();
  if (!page || isEvtActive) return;
  isEvtActive = true;
  AbstractGameState::ActiveEvt();
  if (page->uiTopBar) {
    page->uiTopBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
    page->uiTopBar->onClickNext = platform::BindToOwner<>(Ref(), [this] { OnClickNext(); });
  }
  page->onRemove = platform::BindToOwner<Unit*>(Ref(), [this](Unit* unit) { RemoveWorldBuildingUnit(unit); });
  for (eWorldDetailCategory category : Catalog_Keys)
    if (platform::Button* button = page->GetButton(category))
      button->onClick().Subscribe(page->lifetime(),
                                  platform::BindToOwner<>(Ref(), [this, category] { OpenPicker(category); }));
}

Routine StateBookChapterWorldBuilding::OnLoad(IGame& game) {
  Set(game);
  host_ = &game;
  UI::RequestCover cover(iUI);
  UI_Page_ChapterWriting_WorldBuilding* page = uiPage();
  if (!page && iUI) {
    if (auto* loaded = iUI->GetUILoaded<UI_Page_ChapterWriting_WorldBuilding>()) {
      // A page left by an earlier visit starts over on top.
      loaded->Dispose();
      // With these flags left in place, the sibling handling further down would move the page away
      // from the top again.
      if (StateParam) StateParam->cmd &= ~(FIRST_SIBLING | FIND_SIBLING);
      loaded->gameObject().SetAsLastSibling();
      loaded->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
      loaded->InitAfterCreation(iUI);
      page = loaded;
    } else {
      page = co_await iUI->GetUIAsyc<UI_Page_ChapterWriting_WorldBuilding>();
      if (disposed) co_return;
    }
    SetUiOwn(page);
  }
  // The cast shares ownership with StateParam, so both point at one object, and a change to cmd
  // through either is seen by the other.
  bcsParam = std::dynamic_pointer_cast<BookChapterStateParam>(StateParam);
  if (!page || !bcsParam) {
    Debug::LogError("StateBookChapterWorldBuilding - no page or no BookChapterStateParam");
    co_return;
  }
  SetCachedStateParam(StateParam);
  platform::GameObject& go = page->gameObject();
  if (HasCmd(StateParam, FIRST_SIBLING)) {
    go.SetAsFirstSibling();
  } else if (HasCmd(StateParam, FIND_SIBLING)) {
    // Directly beneath the page now shown, which leaves over it.
    UI::Base* current = iUI ? iUI->CurPage() : nullptr;
    if (current && current != page) {
      // The target depends on which side the page comes from, because taking it out shifts those
      // above it down by one. With the shown page at 3, a page at 5 goes to 3 and pushes the shown
      // one to 4; a page at 1 goes to 2 and the shown one stays at 3.
      const int at = current->gameObject().GetSiblingIndex();
      go.SetSiblingIndex(go.GetSiblingIndex() > at ? at : std::max(0, at - 1));
    }
  }
  if (!HasCmd(StateParam, STOP_TWEENING)) page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  // The sections are filled before the slide starts, so the page comes in with its units already
  // placed.
  co_await JobCheckNetwork();
  if (disposed || !uiPage()) co_return;
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

Routine StateBookChapterWorldBuilding::OnResume() {
  UI::RequestCover cover(iUI);
  if (!uiPage()) {
    // Pushed without a load: the page is built now, beneath the one that leaves, without a slide.
    if (StateParamPtr cached = cachedStateParam ? cachedStateParam : StateParam) {
      // FIND_SIBLING takes effect in OnLoad only when FIRST_SIBLING is absent, hence the clearing
      // first. STOP_TWEENING stays on the shared param until JobNext takes it off.
      cached->cmd = (cached->cmd & ~(FIRST_SIBLING | LAST_SIBLING)) | STOP_TWEENING | FIND_SIBLING;
      StateParam = cached;
    }
    if (host_) co_await OnLoad(*host_);
    if (disposed) co_return;
    OnChangedState();
    co_return;
  }
  uiPage()->Show();
  co_await JobCheckNetwork();
}

Routine StateBookChapterWorldBuilding::JobCheckNetwork() {
  UI_Page_ChapterWriting_WorldBuilding* page = uiPage();
  if (!page || !bcsParam) co_return;
  // All sections are reset before the first request, because the loop below can stop early and
  // later methods still need a list for each category.
  for (eWorldDetailCategory category : Catalog_Keys) {
    selected[category] = std::make_shared<WorldEntryList>();
    original[category] = std::make_shared<WorldEntryList>();
    // A section the load does not reach shows empty, not what an earlier load left.
    page->RemoveUnits(category);
  }
  // This local reference keeps the param alive and the same across the waits, even if bcsParam is
  // set anew meanwhile.
  const std::shared_ptr<BookChapterStateParam> param = bcsParam;
  for (eWorldDetailCategory category : Catalog_Keys) {
    const int32_t catalog = static_cast<int32_t>(category);
    auto listed = co_await AskQuietly(&ReadingRequests::ReqStudioChapterWorldBuildingList, param->chapter_key, catalog,
                                      std::string(), 1, kLinkPageSize);
    if (disposed || !(page = uiPage())) co_return;
    // The first refusal ends the whole load: sections already filled stay, and the remaining ones
    // are left empty by the reset above.
    if (!listed.ok()) {
      ShowRefusal(listed.error(), listed.code());
      co_return;
    }
    WorldEntryList choice = ChoiceOf(listed->book_chapter_plot.data, false);
    if (choice.empty() && param->finish_yn == -1) {
      // A chapter begun in this flow starts from the book's own links.
      auto booked = co_await AskQuietly(&ReadingRequests::ReqStudioBookWorldBuildingList, param->book_key, catalog,
                                        std::string(), 1, kLinkPageSize);
      if (disposed || !(page = uiPage())) co_return;
      // This ends the load too, but without a popup, unlike a refused chapter list.
      if (!booked.ok()) co_return;
      choice = ChoiceOf(booked->book_plot.data, true);
    }
    *selected[category] = std::move(choice);
    AddUnits(category);
    Synchronize(category);
  }
}

void StateBookChapterWorldBuilding::AddUnits(eWorldDetailCategory category) {
  UI_Page_ChapterWriting_WorldBuilding* page = uiPage();
  if (!page) return;
  page->RemoveUnits(category);
  for (const auto& record : *Selected(category)) page->AddUnit(category, *record);
}

// Makes the current choice the new baseline. Only the pointers are copied, so the sort value
// written here shows in both lists. Call it once the choice is settled, since whatever was in the
// old baseline can no longer be recovered.
void StateBookChapterWorldBuilding::Synchronize(eWorldDetailCategory category) {
  WorldEntryList& synced = *Original(category);
  synced.clear();
  for (const auto& record : *Selected(category)) {
    record->sort = 1;
    synced.push_back(record);
  }
}

// Restores which records are in the choice and their order, but not their fields, since both lists
// point at the same records.
void StateBookChapterWorldBuilding::RecoverCharacters(eWorldDetailCategory category) {
  // In place: the picker and the setting lists hold this very list.
  *Selected(category) = *Original(category);
}

// An insert is recognised by its zero link key, not by absence from the baseline, because links
// taken over from the book sit in both lists before they are saved. A delete needs a saved link
// that is no longer chosen. With a baseline of A (link 11) and B (link 12) and a choice of B and C
// (link 0), C is inserted and A is deleted.
StateBookChapterWorldBuilding::Difference StateBookChapterWorldBuilding::HasDifference(eWorldDetailCategory category) {
  Difference difference;
  const WorldEntryList& choice = *Selected(category);
  for (const auto& record : choice)
    if (record->chapter_plot_key == 0) difference.inserted.push_back(record);
  for (const auto& record : *Original(category)) {
    const bool kept = std::any_of(choice.begin(), choice.end(), [&](const auto& chosen) {
      return chosen->world_list_detail_key == record->world_list_detail_key;
    });
    if (!kept && record->chapter_plot_key >= 1) difference.deleted.push_back(record);
  }
  return difference;
}

void StateBookChapterWorldBuilding::OpenPicker(eWorldDetailCategory category) {
  if (isPopupClicked || !iUI || !bcsParam) return;
  // Blocks a second picker until this one is done. Each way out of the picker's callbacks has to
  // clear it, or the section buttons would stop responding.
  isPopupClicked = true;
  // Characters come with the world's Custom entries; places and events are their own kind only.
  std::vector<int32_t> catalog_keys{static_cast<int32_t>(category)};
  if (category == eWorldDetailCategory::Character)
    catalog_keys.push_back(static_cast<int32_t>(eWorldDetailCategory::Custom));
  const int32_t world_key = bcsParam->world_key;
  // The picker gets the live choice rather than a copy, which is why a closed picker still needs
  // RecoverCharacters.
  UI::WorldEntryListPtr list = Selected(category);
  iUI->GetUIAsyc<UI::UI_Popup_Character_TitleLink_Edit>(platform::BindToOwner<UI::UI_Popup_Character_TitleLink_Edit*>(
      Ref(), [this, category, catalog_keys, world_key, list](UI::UI_Popup_Character_TitleLink_Edit* picker) {
        if (!picker) {
          isPopupClicked = false;
          return;
        }
        picker->Show(world_key, list, true,
                     platform::BindToOwner<bool>(
                         Ref(), [this, category](bool confirmed) { OnCompletePicker(category, confirmed); }),
                     catalog_keys);
      }));
}

void StateBookChapterWorldBuilding::OnCompletePicker(eWorldDetailCategory category, bool confirmed) {
  UI_Page_ChapterWriting_WorldBuilding* page = uiPage();
  if (!page) {
    isPopupClicked = false;
    return;
  }
  page->StartRoutine(OnPickerResult(category, confirmed));
}

Routine StateBookChapterWorldBuilding::OnPickerResult(eWorldDetailCategory category, bool confirmed) {
  Difference difference = confirmed ? HasDifference(category) : Difference{};
  if (!difference.Any()) {
    // Closed, or confirmed as it stood (perhaps in another order): the synchronised choice holds the same records.
    RecoverCharacters(category);
    isPopupClicked = false;
    co_return;
  }
  // The difference is moved into the routine, which owns it across its waits. The popup latch is
  // held until the save has ended, so the choice is not opened for editing while requests are
  // running.
  const bool saved = co_await JobInsertOrDelete(category, std::move(difference));
  if (disposed) co_return;
  if (saved) {
    AddUnits(category);
    Synchronize(category);
  } else {
    // Back to what the backend holds; links it dropped before a refusal stay dropped.
    RecoverCharacters(category);
    AddUnits(category);
  }
  isPopupClicked = false;
}

// Sends deletes before inserts and returns true only if every request needed was accepted. A
// refused delete stops before anything is inserted. A refused insert returns false with the
// deletes already taken out of the baseline, so the caller's recovery does not bring them back.
platform::RoutineOf<bool> StateBookChapterWorldBuilding::JobInsertOrDelete(eWorldDetailCategory category,
                                                                           Difference difference) {
  const std::shared_ptr<BookChapterStateParam> param = bcsParam;
  if (!param) co_return false;
  UI::RequestCover cover(iUI, false);
  if (!difference.deleted.empty()) {
    std::vector<int32_t> keys;
    for (const auto& record : difference.deleted) keys.push_back(record->chapter_plot_key);
    auto removed = co_await AskQuietly(&ReadingRequests::ReqStudioChapterWorldBuildingDelete, param->chapter_key,
                                       StudioKeyText(keys));
    if (disposed) co_return false;
    if (!removed.ok()) {
      ShowRefusal(removed.error(), removed.code());
      co_return false;
    }
    // Gone on the backend: they leave the synchronised choice and the owners to tell, whatever comes next.
    WorldEntryList& synced = *Original(category);
    for (const auto& record : difference.deleted) {
      // Matches by pointer, which works because the deleted records were taken from this same
      // list.
      std::erase(synced, record);
      EraseKey(*param->notiSent, record->world_list_detail_key);
    }
  }
  if (!difference.inserted.empty()) {
    std::vector<StudioWorldBuildingData> records;
    for (const auto& record : difference.inserted) records.push_back(*record);
    auto added = co_await AskQuietly(&ReadingRequests::ReqStudioChapterWorldBuildingInsert, param->chapter_key,
                                     static_cast<int32_t>(category), StudioPlotText(records, msg::EmptyText::AsNull));
    if (disposed) co_return false;
    if (!added.ok()) {
      ShowRefusal(added.error(), added.code());
      co_return false;
    }
    WorldEntryList& choice = *Selected(category);
    std::vector<int32_t>& pending = *param->notiSent;
    // The request was built from copies, so the new link keys are written back to the choice's own
    // records, matched by detail key. Without that they would still hold 0 and be inserted again
    // at the next comparison.
    for (const StudioWorldBuildingData& linked : added->data) {
      auto found = std::find_if(choice.begin(), choice.end(), [&](const auto& record) {
        return record->world_list_detail_key == linked.world_list_detail_key;
      });
      if (found == choice.end()) continue;
      (*found)->chapter_plot_key = linked.chapter_plot_key;
      if (std::find(pending.begin(), pending.end(), linked.world_list_detail_key) == pending.end())
        pending.push_back(linked.world_list_detail_key);
    }
  }
  co_return true;
}

void StateBookChapterWorldBuilding::OnClickNext() {
  UI_Page_ChapterWriting_WorldBuilding* page = uiPage();
  if (!page || !bcsParam) return;
  if (auto next = nextLatch_.Guard(JobNext())) page->StartRoutine(std::move(*next));
}

Routine StateBookChapterWorldBuilding::JobNext() {
  const std::shared_ptr<BookChapterStateParam> param = bcsParam;
  if (param->finish_yn == -1) {
    // A failed section has shown its popup; the others are saved all the same.
    for (eWorldDetailCategory category : Catalog_Keys) {
      // For a begun chapter this is where book links that were never touched get saved. Three such
      // links hold key 0 and go out as three inserts; once they carry link keys, pressing Next
      // again finds no difference and sends nothing.
      Difference difference = HasDifference(category);
      if (!difference.Any()) continue;
      co_await JobInsertOrDelete(category, std::move(difference));
      if (disposed) co_return;
    }
  }
  if (param->isRegistered) SendNoti();
  // The same param goes to the next state, so the flag OnResume may have set must not travel with
  // it.
  param->cmd &= ~STOP_TWEENING;
  if (iGameState) iGameState->PushStateAsync<StateBookChapterSituation>(param);
}

void StateBookChapterWorldBuilding::SendNoti() { WorldBuildingNoti::Send(bcsParam); }

void StateBookChapterWorldBuilding::RemoveWorldBuildingUnit(Unit* unit) {
  UI_Page_ChapterWriting_WorldBuilding* page = uiPage();
  if (!page || !unit || !unit->Data()) return;
  // A link key of 0 means the backend has no such link for this chapter, so the unit is dropped
  // locally without a request.
  const int32_t chapter_plot_key = unit->Data()->chapter_plot_key;
  if (chapter_plot_key == 0) {
    RemoveUnit(unit);
    return;
  }
  if (auto send = isRemoved.Guard(JobRemoveSaved(unit, chapter_plot_key))) page->StartRoutine(std::move(*send));
}

Routine StateBookChapterWorldBuilding::JobRemoveSaved(Unit* unit, int32_t chapter_plot_key) {
  const std::shared_ptr<BookChapterStateParam> param = bcsParam;
  if (!param) co_return;
  UI::RequestCover cover(iUI);
  auto removed = co_await AskQuietly(&ReadingRequests::ReqStudioChapterWorldBuildingDelete, param->chapter_key,
                                     std::to_string(chapter_plot_key));
  if (disposed) co_return;
  if (!removed.ok()) {
    ShowRefusal(removed.error(), removed.code());
    co_return;
  }
  // The page and the lists change only after the backend reports a removal; an accepted reply with
  // an update of 0 leaves them as they were.
  if (removed->update > 0) RemoveUnit(unit);
}

void StateBookChapterWorldBuilding::RemoveUnit(Unit* unit) {
  UI_Page_ChapterWriting_WorldBuilding* page = uiPage();
  if (!page || !unit || !unit->Data()) return;
  // The section that shows the unit: a Custom entry sits among the characters with a catalog key of its own.
  for (eWorldDetailCategory category : Catalog_Keys) {
    const auto& shown = page->Units(category);
    if (std::find(shown.begin(), shown.end(), unit) == shown.end()) continue;
    // Copied first, because the key is still needed after the page has dropped the unit.
    const int32_t key = unit->Data()->world_list_detail_key;
    WorldEntryList& choice = *Selected(category);
    auto found = std::find_if(choice.begin(), choice.end(),
                              [key](const auto& record) { return record->world_list_detail_key == key; });
    if (found == choice.end()) return;
    choice.erase(found);
    // The baseline must lose the entry as well, or the next comparison would see a saved link
    // missing from the choice and request its deletion again.
    Synchronize(category);
    page->RemoveUnit(category, unit);
    if (bcsParam) EraseKey(*bcsParam->notiSent, key);
    return;
  }
}

void StateBookChapterWorldBuilding::ShowRefusal(const std::string& message, int code) {
  ShowErrorPopup(platform::text::Format("{0}({1})", {message, code}));
}

void StateBookChapterWorldBuilding::Back() {
  if (!iGameState) return;
  // The callback holds only a weak reference, so it does not keep this state alive; if the state
  // has gone by then, an empty routine is returned.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  const EGameState sender = bcsParam ? bcsParam->senderStateId : EGameState::None;
  ChapterFlowLeave::Leave(*iGameState, GameState(), sender, [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

}  // namespace GameState
