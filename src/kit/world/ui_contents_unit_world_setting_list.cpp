/*
 * Runs a searchable, paged list of world entries from which the user picks one or several.
 * Initialize supplies the chosen and the saved entries, and must come before a JobSet call, whose
 * rows are built against both lists. JobSet shows the first page and records whether the list
 * belongs to a world or a book; reaching the end of the scroll then asks for the next page from
 * the matching request. Pager tickets tie each answer to the rows it was asked for. Taps edit the
 * chosen list in place and report whether there is something to confirm.
 */
#include "kit/world/ui_contents_unit_world_setting_list.h"

#include <algorithm>
#include <optional>

#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v2.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kSize{1080, 1200};
constexpr platform::Vector2 kSearchSize{800, 100};
constexpr platform::Vector2 kSearchButtonSize{120, 100};
constexpr float kSearchHeight = 120;

// These kinds allow one entry at a time, whatever Initialize was told.
bool IsSingleChoiceKind(eWorldDetailCategory category) {
  return category == eWorldDetailCategory::Place || category == eWorldDetailCategory::Event;
}

}  // namespace

void UI_ContentsUnit_World_SettingList::Awake() {
  Base::Awake();
  if (txtEmpty) {
    txtEmpty->text = TxtMgr::Get("Wcategory_Empty");
    // Hidden until a JobSet call, so the list does not claim to be empty before it has been given
    // data.
    txtEmpty->gameObject().SetActive(false);
  }
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& cell) { OnAddUnit(cell); }, [this] { OnReachEndOfScroll(); });
  if (btnSearch)
    btnSearch->onClick().Subscribe(lifetime(), [this] { CheckSearch(inpSearch ? inpSearch->Text() : ""); });
  // Ending the edit and pressing the button can both deliver the same text; CheckSearch drops the
  // second.
  if (inpSearch)
    inpSearch->OnEndEdit().Subscribe(lifetime(),
                                     [this](const std::string& text, platform::EndEditReason) { CheckSearch(text); });
}

void UI_ContentsUnit_World_SettingList::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

// The lists are shared, not copied, so taps change the caller's selected list directly. A null
// list is replaced by an empty one, because the other methods dereference both without a check.
void UI_ContentsUnit_World_SettingList::Initialize(WorldEntryListPtr selectedList, WorldEntryListPtr originalList,
                                                   bool isMultiSelection) {
  selected = selectedList ? std::move(selectedList) : std::make_shared<WorldEntryList>();
  original = originalList ? std::move(originalList) : std::make_shared<WorldEntryList>();
  allowMultiSelection = isMultiSelection;
}

void UI_ContentsUnit_World_SettingList::CheckSearch(const std::string& text) {
  if (text == searchWord) return;
  // Stored before the callback, so the same word arriving again while the search is being handled
  // is ignored.
  searchWord = text;
  if (onSearch) onSearch(world_list_key, text);
}

void UI_ContentsUnit_World_SettingList::JobSet(int32_t world, int32_t listKey, eWorldDetailCategory kind,
                                               const std::string&, const StudioWorldBuilding& page, int32_t size,
                                               WorldChoiceSubject confirm) {
  // The empty notice goes up first and Fill takes it down; an empty page returns in between and
  // leaves it showing.
  if (txtEmpty) txtEmpty->gameObject().SetActive(true);
  if (scrollView) scrollView->Clear();
  if (page.data.empty()) return;
  if (IsSingleChoiceKind(kind)) allowMultiSelection = false;
  // Has to be set before Fill, since RowsOf reads it to decide where a custom list ends.
  category = kind;
  worldKey = world;
  world_list_key = listKey;
  paginate = size;
  subject = std::move(confirm);
  // Clears the key of an earlier book list; otherwise the next page would be requested from that
  // book.
  book_key = 0;
  Fill(page, false);
}

void UI_ContentsUnit_World_SettingList::JobSet(int32_t book, eWorldDetailCategory kind, const StudioWorldBuilding& page,
                                               int32_t size, WorldChoiceSubject confirm) {
  if (txtEmpty) txtEmpty->gameObject().SetActive(true);
  if (scrollView) scrollView->Clear();
  if (page.data.empty()) return;
  book_key = book;
  category = kind;
  paginate = size;
  subject = std::move(confirm);
  Fill(page, true);
}

void UI_ContentsUnit_World_SettingList::Fill(const StudioWorldBuilding& page, bool isBookList) {
  const std::vector<CellRow> rows = RowsOf(page.data, isBookList);
  if (scrollView) scrollView->SetData(rows, iGameUI);
  if (txtEmpty) txtEmpty->gameObject().SetActive(false);
  // A page still out belongs to the rows these replace.
  pager.SetFirstPage(static_cast<int>(page.data.size()));
  // A list of one page has current and last page equal and is closed at once, so scrolling asks
  // for nothing more.
  pager.SetEndOfData(page.current_page == page.last_page);
}

// Turns entries into list rows. Each row gets its own copy of the entry, takes over the plot keys
// from the saved entry with the same detail key, and is marked if that key is among the chosen
// ones. For example, if entry 12 was saved with chapter plot key 7, its row carries 7 again, and
// HasDifference will not count it as new.
std::vector<CellRow> UI_ContentsUnit_World_SettingList::RowsOf(std::span<const StudioWorldBuildingData> entries,
                                                               bool isBookList) const {
  std::vector<CellRow> rows;
  rows.reserve(entries.size());
  for (const StudioWorldBuildingData& entry : entries) {
    // A custom category's list ends at its first entry of no kind.
    if (!isBookList && category == eWorldDetailCategory::Custom && entry.catalog_key == 0) break;
    auto record = std::make_shared<StudioWorldBuildingData>(entry);
    for (const auto& saved : *original) {
      if (!saved || saved->world_list_detail_key != entry.world_list_detail_key) continue;
      record->book_plot_key = saved->book_plot_key;
      record->chapter_plot_key = saved->chapter_plot_key;
      // The first saved entry with this key wins; later duplicates are not looked at.
      break;
    }
    auto row = std::make_shared<CellDataContainer>();
    // Taken from the chosen list for every page, so a choice is still marked when its row is
    // loaded again.
    row->isSelected = Holds(*selected, entry.world_list_detail_key);
    row->SetData(std::move(record));
    rows.push_back(std::move(row));
  }
  return rows;
}

void UI_ContentsUnit_World_SettingList::OnReachEndOfScroll() {
  const std::optional<Pager::Ticket> ticket = pager.Begin();
  // No ticket means there is no page to ask for now.
  if (!ticket) return;
  const std::string text = inpSearch ? inpSearch->Text() : std::string();
  // The ticket is captured by value, so a late failure is reported for its own page and not for a
  // newer one.
  const auto failed = [this, at = *ticket](const Http_Ack_Error&) { pager.Fail(at); };
  // A book key below 1 marks a world list, which is asked for by its list key; a book list is
  // asked for by book and category.
  if (book_key < 1) {
    ReadingRequests::ReqStudioWorldBuildingList(
        world_list_key, text, ticket->page, paginate,
        [this, at = *ticket](const StudioWorldBuildingList_Ack& ack) {
          AddPage(at, ack.result.err, ack.character, false);
        },
        failed, HttpReceiver::Of(this));
    return;
  }
  ReadingRequests::ReqStudioBookWorldBuildingList(
      book_key, static_cast<int32_t>(category), text, ticket->page, paginate,
      [this, at = *ticket](const StudioBookWorldBuildingList_Ack& ack) {
        AddPage(at, ack.result.err, ack.book_plot, true);
      },
      failed, HttpReceiver::Of(this));
}

void UI_ContentsUnit_World_SettingList::AddPage(const Pager::Ticket& ticket, int32_t err,
                                                const StudioWorldBuilding& page, bool isBookList) {
  // A refused page takes its number back, so the next end of the list asks it again.
  if (err != 0) {
    pager.Fail(ticket);
    return;
  }
  // A page the pager turns away is dropped whole, so an answer meant for replaced rows does not
  // mix with the new ones.
  if (!pager.Accept(ticket, static_cast<int>(page.data.size()))) return;
  // Checked before the empty test, so a last page without entries still closes the list.
  if (page.current_page == page.last_page) pager.SetEndOfData(true);
  if (page.data.empty() || !scrollView) return;
  const std::vector<CellRow> rows = RowsOf(page.data, isBookList);
  scrollView->AddData(rows);
}

void UI_ContentsUnit_World_SettingList::OnAddUnit(GameObject& view) {
  auto* cell = view.GetComponent<UI_ContentsUnit_World_CategoryDetail_Simple_V2>();
  if (!cell) return;
  cell->InitAfterCreation(iGameUI);
  // Assigned rather than added, so a cell that passes here again still has one handler.
  cell->onClickDetail = platform::BindToOwner<UI_ContentsUnit_World_CategoryDetail_Simple_V2*>(
      Ref(), [this](UI_ContentsUnit_World_CategoryDetail_Simple_V2* tapped) { OnClickUnit(tapped); });
}

// Compares keys, not pointers: rows hold copies, so the same entry from a reloaded page is a
// different object. Null entries are skipped.
bool UI_ContentsUnit_World_SettingList::Holds(const WorldEntryList& list, int32_t key) const {
  return std::any_of(list.begin(), list.end(), [key](const auto& e) { return e && e->world_list_detail_key == key; });
}

void UI_ContentsUnit_World_SettingList::UnmarkAll() {
  // Every row, not only the cells on screen: a row scrolled away comes back unmarked too.
  if (!scrollView) return;
  for (const CellRow& row : scrollView->Datas())
    if (row) row->isSelected = false;
  platform::LoopScrollRect* scroll = scrollView->RecyclingScrollRect();
  GameObject* content = scroll ? scroll->content() : nullptr;
  if (!content) return;
  // The cells on screen are already drawn, so changing their rows is not enough and each is
  // unmarked directly.
  for (size_t i = 0; i < content->childCount(); ++i)
    if (auto* cell = content->child(i)->GetComponent<UI_ContentsUnit_World_CategoryDetail_Simple_V2>())
      cell->Select(false);
}

// Applies a tap to the chosen list and the cell's mark together. With several choices allowed, a
// tap adds or removes just that entry. With one allowed, tapping the marked entry clears the
// choice, and tapping another replaces it.
void UI_ContentsUnit_World_SettingList::OnClickUnit(UI_ContentsUnit_World_CategoryDetail_Simple_V2* cell) {
  if (!cell || !cell->CellData) return;
  std::shared_ptr<StudioWorldBuildingData> entry = cell->CellData->Data<StudioWorldBuildingData>();
  if (!entry) return;
  const int32_t key = entry->world_list_detail_key;
  WorldEntryList& choice = *selected;
  if (allowMultiSelection) {
    if (cell->IsChoice()) {
      auto found = std::find_if(choice.begin(), choice.end(),
                                [key](const auto& e) { return e && e->world_list_detail_key == key; });
      if (found != choice.end()) {
        choice.erase(found);
        cell->Select(false);
      }
    } else if (!Holds(choice, key)) {
      choice.push_back(entry);
      cell->Select(true);
    }
  } else if (cell->IsChoice()) {
    choice.clear();
    cell->Select(false);
  } else {
    if (!choice.empty()) {
      choice.clear();
      // Runs before the new cell is marked, since it would wipe that mark too.
      UnmarkAll();
    }
    choice.push_back(entry);
    cell->Select(true);
  }
  if (!onClickUnit) return;
  // Equal counts need a closer look, as entries may have been swapped. Otherwise a non-empty
  // choice is enough: with two saved entries, one chosen reports true, none reports false, and the
  // same two report what HasDifference finds.
  onClickUnit(choice.size() == original->size() ? HasDifference() : !choice.empty());
}

// A chosen entry with chapter plot key 0 counts as a change, as does a saved entry that is no
// longer chosen. Two empty lists give false.
bool UI_ContentsUnit_World_SettingList::HasDifference() const {
  for (const auto& e : *selected)
    if (e && e->chapter_plot_key == 0) return true;
  for (const auto& e : *original)
    if (e && !Holds(*selected, e->world_list_detail_key)) return true;
  return false;
}

void UI_ContentsUnit_World_SettingList::Clear() {
  if (scrollView) scrollView->Clear();
  // Resets the paging along with the rows, since its position refers to the rows just removed.
  pager.Clear();
}

void UI_ContentsUnit_World_SettingList::Dispose(bool disposing) {
  // Destruction also comes through here, so a list disposed earlier is not cleared a second time.
  if (Disposed()) return;
  if (disposing) Clear();
  Base::Dispose(disposing);
}

void UI_ContentsUnit_World_SettingList::OnDestroy() { Dispose(true); }

void UI_ContentsUnit_World_SettingList::BuildParts(GameObject& root, UI_ContentsUnit_World_SettingList& list,
                                                   bool searchable) {
  // Without a search row the list takes the full height from the top.
  float top = 0;
  if (searchable) {
    GameObject* field =
        parts::Place("InpSearch", &root, {-kSearchButtonSize.x / 2, kSize.y / 2 - kSearchHeight / 2}, kSearchSize);
    list.inpSearch = ZRInputField::Build(*field);
    GameObject* button =
        parts::Place("BtnSearch", &root, {kSearchSize.x / 2, kSize.y / 2 - kSearchHeight / 2}, kSearchButtonSize);
    button->AddComponent<platform::Image>();
    list.btnSearch = button->AddComponent<platform::Button>();
    top = kSearchHeight;
  }
  ListPage::Layout layout;
  layout.topBarHeight = top;
  layout.cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_World_CategoryDetail_Simple_V2>();
  list.scrollView = ListPage::BuildList(root, layout).view;
  list.txtEmpty = parts::Label("TxtEmpty", &root);
}

std::unique_ptr<GameObject> UI_ContentsUnit_World_SettingList::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* list = root->AddComponent<UI_ContentsUnit_World_SettingList>();
  BuildParts(*root, *list, true);
  return root;
}

}  // namespace UI
