/*
 * Runs the picker as a chain of routines over two panels: an overview of short lists and one full
 * list. Opening stores the caller's list and a copy of it, chooses a panel, slides the picker in
 * and then requests entries, which are handed to the current panel. The panels do not move between
 * each other themselves; they call back here, and this code starts the next, back or search
 * routine. A confirm from the shared subject and a close from the top bar meet in one completion
 * path, which reports once and then slides the picker out.
 */
#include "kit/writing/ui_popup_character_title_link_edit.h"

#include <algorithm>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "kit/writing/ui_contents_character_title_link_step.h"
#include "net/reading_requests.h"
#include "net/request_result.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kTopBarHeight = 140;
// The caller's single key that stands for the template's categories.
constexpr int32_t kTemplateCategories = -1;

}  // namespace

// Panels and modal start hidden, so nothing shows until a routine enables a panel. The top bar's
// close reports false, while the confirm reports whatever the panels send through the subject.
void UI_Popup_Character_TitleLink_Edit::Awake() {
  Base::Awake();
  for (UI_Contents_Character_TitleLink_Step* step : uiStep)
    if (step) step->gameObject().SetActive(false);
  if (goModal) goModal->SetActive(false);
  if (uiTop) {
    uiTop->SetData_LeftTextTitleOnly(TxtMgr::Get("Title_Get_Category"), true);
    uiTop->onClose = platform::BindToOwner<>(Ref(), [this] { Complete(false); });
  }
  // The subject is handed to the panels with each list, so one subscription here serves both of
  // them. Tying it to the view's lifetime ends it with the view.
  subject->Subscribe(lifetime(), [this](bool confirmed) { Complete(confirmed); });
  WireSteps();
}

void UI_Popup_Character_TitleLink_Edit::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (uiTop) uiTop->Initialize(ui);
  for (UI_Contents_Character_TitleLink_Step* step : uiStep)
    if (step) step->InitAfterCreation(ui);
}

// The panels call back into the popup, which owns the moves between them; every call is dropped once it has gone.
void UI_Popup_Character_TitleLink_Edit::WireSteps() {
  for (UI_Contents_Character_TitleLink_Step* step : uiStep) {
    if (!step) continue;
    step->onNext = platform::BindToOwner<int32_t>(Ref(), [this](int32_t key) { StartRoutine(JobNext(key)); });
    step->onBack = platform::BindToOwner<>(Ref(), [this] { StartRoutine(JobBack()); });
    step->onSearch = platform::BindToOwner<int32_t, const std::string&>(
        Ref(), [this](int32_t key, const std::string& word) { StartRoutine(JobSearch(key, word)); });
    // A tap in one panel sets the indicator on both, so the choice still counts after moving
    // between them.
    step->onClichUnit = platform::BindToOwner<bool>(Ref(), [this](bool flag) {
      for (UI_Contents_Character_TitleLink_Step* each : uiStep)
        if (each) each->Select(flag);
    });
  }
}

std::string UI_Popup_Character_TitleLink_Edit::CategoryText(const std::vector<int32_t>& catalog_keys,
                                                            const std::vector<eWorldDetailCategory>& templateKeys) {
  std::vector<int32_t> keys = catalog_keys;
  if (keys.size() == 1 && keys[0] == kTemplateCategories) {
    keys.clear();
    for (eWorldDetailCategory kind : templateKeys) keys.push_back(static_cast<int32_t>(kind));
  }
  std::string text;
  for (int32_t key : keys) {
    if (!text.empty()) text += ",";
    text += std::to_string(key);
  }
  return text;
}

void UI_Popup_Character_TitleLink_Edit::Open(WorldEntryListPtr selectedList, bool isMultiSelection,
                                             std::function<void(bool)> onDone) {
  Base::Show();
  // The caller's list is kept by pointer, so choices made in the rows reach the caller directly. A
  // null list is replaced by a new one, which the copy on the next line relies on. That copy holds
  // the list as it stood on opening, and the panels get both.
  selected = selectedList ? std::move(selectedList) : std::make_shared<WorldEntryList>();
  original = std::make_shared<WorldEntryList>(*selected);
  allowMultiSelection = isMultiSelection;
  onComplete = std::move(onDone);
  isNextStep = false;
  isClosing_ = false;
}

void UI_Popup_Character_TitleLink_Edit::Show(int32_t worldKey, WorldEntryListPtr selectedList, bool isMultiSelection,
                                             std::function<void(bool)> onDone, std::vector<int32_t> catalog_keys) {
  Open(std::move(selectedList), isMultiSelection, std::move(onDone));
  // Set before the routine starts, because the routine reads the world key from the member. The
  // category text is passed by value, since the routine goes on after this call returns.
  world_key = worldKey;
  StartRoutine(JobShowWorld(CategoryText(catalog_keys, catalogKeys)));
}

void UI_Popup_Character_TitleLink_Edit::Show(int32_t book_key, int32_t catalog_key, WorldEntryListPtr selectedList,
                                             bool isMultiSelection, std::function<void(bool)> onDone) {
  Open(std::move(selectedList), isMultiSelection, std::move(onDone));
  StartRoutine(JobShowBook(book_key, catalog_key));
}

UI_Contents_Character_TitleLink_Step* UI_Popup_Character_TitleLink_Edit::StepAt(size_t index) const {
  return index < uiStep.size() ? uiStep[index] : nullptr;
}

// An index without a panel hides them all and leaves no current panel, in which case the list
// routines drop their reply.
void UI_Popup_Character_TitleLink_Edit::Enable(size_t index) {
  for (size_t i = 0; i < uiStep.size(); ++i)
    if (uiStep[i]) uiStep[i]->gameObject().SetActive(i == index);
  curStep = StepAt(index);
}

platform::Routine UI_Popup_Character_TitleLink_Edit::JobShowWorld(std::string categories) {
  // The cover lives in the routine, so it is lifted however the routine ends, including when the
  // picker is destroyed while a request is out.
  RequestCover cover(iGameUI);
  // A failed item list goes on as a world with no categories: the full panel, empty.
  std::vector<int32_t> keys;
  const auto items =
      co_await Ask(&ReadingRequests::ReqStudioWorldItemList, world_key, categories, std::string(kDetailCatalogKey));
  if (items)
    for (const StudioWorldItemList& item : items->worldlist)
      // A category named twice is listed once: two lists of it would mark its rows apart.
      if (std::find(keys.begin(), keys.end(), item.world_list_key) == keys.end()) keys.push_back(item.world_list_key);
  // Two or more categories open the overview. One opens the full panel, and so does none, where
  // the loop below asks for nothing and the panel stays empty.
  Enable(keys.size() > 1 ? 0 : 1);
  co_await Play_TP(ETweenDirection::Bottom_Top, kTweenSeconds, true);
  const int32_t paginate = keys.size() == 1 ? kFullPageSize : kRowPageSize;
  // One after another, so the rows stand in the order of the keys.
  for (int32_t key : keys) co_await JobList(key, paginate, std::string());
}

platform::Routine UI_Popup_Character_TitleLink_Edit::JobList(int32_t world_list_key, int32_t paginate,
                                                             std::string word) {
  // The panel is noted before the request goes out, so the reply fills the panel that asked even
  // if the current one changes meanwhile. A failed request leaves that panel as it was.
  UI_Contents_Character_TitleLink_Step* step = curStep;
  const auto reply = co_await Ask(&ReadingRequests::ReqStudioWorldBuildingList, world_list_key, word, 1, paginate);
  if (!reply || !step) co_return;
  // The panel needs the chosen entries before it gets its rows, so that it can mark those already
  // chosen.
  step->Initialize(selected, original, allowMultiSelection);
  co_await step->JobSet(isNextStep, world_key, world_list_key, static_cast<eWorldDetailCategory>(reply->catalog_key),
                        reply->title, reply->character, paginate, subject);
}

platform::Routine UI_Popup_Character_TitleLink_Edit::JobShowBook(int32_t book_key, int32_t catalog_key) {
  RequestCover cover(iGameUI);
  Enable(1);
  co_await Play_TP(ETweenDirection::Bottom_Top, kTweenSeconds, true);
  co_await JobBookList(book_key, static_cast<eWorldDetailCategory>(catalog_key), std::string());
}

// The book counterpart of the world list: it asks by book and kind, and gives the panel the book
// key that a later search reads back. It always asks for a full page, as the book form has no
// overview.
platform::Routine UI_Popup_Character_TitleLink_Edit::JobBookList(int32_t book_key, eWorldDetailCategory kind,
                                                                 std::string word) {
  UI_Contents_Character_TitleLink_Step* step = curStep;
  const auto reply = co_await Ask(&ReadingRequests::ReqStudioBookWorldBuildingList, book_key,
                                  static_cast<int32_t>(kind), word, 1, kFullPageSize);
  if (!reply || !step) co_return;
  step->Initialize(selected, original, allowMultiSelection);
  co_await step->JobSet(book_key, kind, reply->book_plot, kFullPageSize, subject);
}

platform::Routine UI_Popup_Character_TitleLink_Edit::JobNext(int32_t world_list_key) {
  UI_Contents_Character_TitleLink_Step* full = StepAt(1);
  if (!full) co_return;
  RequestCover cover(iGameUI);
  // The rows of a category seen before go first, so a refused list shows none rather than the wrong one's.
  full->DisposeUnits();
  full->gameObject().SetActive(true);
  // The full panel becomes current before the list is asked, because the list routine takes its
  // target from this field.
  curStep = full;
  co_await full->Play_TP(ETweenDirection::Right_Left, kTweenSeconds, true);
  // Must be set before the list is requested: it is passed on with the rows and makes the panel
  // offer the previous button instead of the lone confirm.
  isNextStep = true;
  co_await JobList(world_list_key, kFullPageSize, std::string());
  // The overview stays active under the sliding panel and is hidden once the list request has
  // ended, whether it succeeded or not.
  if (UI_Contents_Character_TitleLink_Step* overview = StepAt(0)) overview->gameObject().SetActive(false);
}

platform::Routine UI_Popup_Character_TitleLink_Edit::JobBack() {
  UI_Contents_Character_TitleLink_Step* overview = StepAt(0);
  UI_Contents_Character_TitleLink_Step* full = StepAt(1);
  if (!overview || !full) co_return;
  RequestCover cover(iGameUI);
  overview->gameObject().SetActive(true);
  curStep = overview;
  // The overview keeps its rows while the full panel is open, so no request is needed here. The
  // refresh runs before the slide, so choices made in the full list are already marked when the
  // overview is uncovered.
  overview->Refresh();
  co_await full->PlayReverse_TP(true);
  full->gameObject().SetActive(false);
}

platform::Routine UI_Popup_Character_TitleLink_Edit::JobSearch(int32_t world_list_key, std::string word) {
  UI_Contents_Character_TitleLink_Step* full = StepAt(1);
  if (!full) co_return;
  full->DisposeUnits();
  curStep = full;
  // The panel's book key tells the two forms apart: below 1 means the rows came from a world. It
  // is read after the units are disposed, so disposing them must leave the key and the category in
  // place.
  if (full->book_key < 1) {
    co_await JobList(world_list_key, kFullPageSize, std::move(word));
    co_return;
  }
  // The book form has no world list to search: its search goes to the book's own links.
  co_await JobBookList(full->book_key, full->category, std::move(word));
}

void UI_Popup_Character_TitleLink_Edit::Complete(bool confirmed) {
  // A close and a confirm in one frame report once.
  if (isClosing_) return;
  // The caller hears the result before the picker starts to slide out. Hiding then raises the
  // closing flag, which turns away later reports. Hiding the picker directly reports nothing.
  if (onComplete) onComplete(confirmed);
  Hide();
}

void UI_Popup_Character_TitleLink_Edit::Hide() {
  if (isClosing_) return;
  isClosing_ = true;
  // Running list routines are stopped first, so no late reply fills a panel that is sliding away.
  // The order matters: stopping after the start would end the hide routine too.
  StopAllRoutines();
  StartRoutine(JobHide());
}

platform::Routine UI_Popup_Character_TitleLink_Edit::JobHide() {
  co_await PlayReverse_TP(true);
  // The rows are given back after the slide, so the lists stay visible while the picker moves.
  for (UI_Contents_Character_TitleLink_Step* step : uiStep)
    if (step) step->DisposeUnits();
  // Calls the base directly, since the picker's own hide returns at once when the closing flag is
  // up.
  Base::Hide();
  // Destroying the view ends this routine with it.
  if (iGameUI) iGameUI->DestroyUI(this);
}

// Covers a picker destroyed without being hidden first. After a normal hide the units are disposed
// a second time here, so disposing a panel must tolerate a repeat.
void UI_Popup_Character_TitleLink_Edit::Dispose(bool disposing) {
  if (Disposed()) return;
  if (disposing)
    for (UI_Contents_Character_TitleLink_Step* step : uiStep)
      if (step) step->DisposeUnits();
  Base::Dispose(disposing);
}

std::unique_ptr<GameObject> UI_Popup_Character_TitleLink_Edit::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* popup = root->AddComponent<UI_Popup_Character_TitleLink_Edit>();
  popup->uiTop = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  GameObject* steps = GameObject::Create("Steps", root.get());
  steps->transform().Stretch();
  // The stretched area is made 140 shorter and its centre moved down by 70, which frees the top
  // 140 for the bar and keeps the bottom edge in place.
  steps->transform().sizeDelta = {0, -kTopBarHeight};
  steps->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  // The order of creation is the meaning of the index: the routines take panel 0 as the overview
  // and panel 1 as the full list.
  for (int32_t index : {0, 1}) {
    GameObject* panel = steps->Adopt(UI_Contents_Character_TitleLink_Step::BuildTemplate(index));
    popup->uiStep.push_back(panel->GetComponent<UI_Contents_Character_TitleLink_Step>());
  }
  GameObject* modal = GameObject::Create("GoModal", root.get());
  modal->transform().Stretch();
  modal->AddComponent<platform::Image>();
  popup->goModal = modal;
  return root;
}

}  // namespace UI
