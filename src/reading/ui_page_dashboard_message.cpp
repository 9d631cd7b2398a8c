/*
 * Lists the messages readers sent about one book and lets the user block a sender. SetData stores
 * the book's key and shows the first page; later pages come through OnReachEndOfScroll, the
 * pager's ticket and NextPage, which reads that key. A tap on a message's menu remembers the cell
 * and opens the modal menu, whose choice leads to OpenBlock. The block comes back as a
 * ReportStoryDM message, and MarkBlocked writes it into the rows' records.
 */
#include "reading/ui_page_dashboard_message.h"

#include <string>
#include <utility>

#include "app/controls/ui_contents_modal_menu.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_story_dm.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "platform/rx/message_broker.h"
#include "reading/ui_contents_unit_message.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr platform::Vector2 kGuideSize{1000, 160};
}  // namespace

void UI_Page_Dashboard_Message::Awake() {
  Base::Awake();
  if (topBar) topBar->SetData_TextWithMessageIcon(TxtMgr::Get("Story_DM_Title"));
  if (txtGuide) txtGuide->text = TxtMgr::Get("Story_DM_Guide");
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& cell) { OnAddUnit(cell); }, [this] { OnReachEndOfScroll(); });
  // The guide takes the first row of the list, which SetData reserves with a placeholder.
  if (scrollView && objGuide) scrollView->AddPrecedeCell(objGuide);
  // Rows no cell shows at the moment keep the blocked look too.
  platform::MessageBroker::Default().Receive<ReportStoryDM>(
      lifetime(), [this](const ReportStoryDM& m) { MarkBlocked(m.whisper_key); });
}

void UI_Page_Dashboard_Message::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  if (topBar) topBar->Initialize(ui);
  if (modalMenu) {
    modalMenu->Init(ui);
    // Entry 0 is the only one, matching the BuildTemplate(1) that creates the menu and the index
    // test in OnClickModalMenu.
    modalMenu->SetData(0, UI_ContentsUnit_Modal_Menu::eType::icon_warn, TxtMgr::Get("Alert_Report_Title"),
                       platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); }));
  }
}

std::vector<CellRow> UI_Page_Dashboard_Message::MessageRows(const std::vector<StoryMessageStructure>& messages) {
  std::vector<CellRow> rows;
  for (const StoryMessageStructure& m : messages) {
    // Each row gets its own shared copy of the message, so the rows don't depend on the caller's
    // vector and MarkBlocked can change a record in place.
    auto record = std::make_shared<StoryMessageStructure>(m);
    // The shown date is worked out once per record, before the row reaches the list.
    record->date_Mod = UI_ContentsUnit_Message::DateOf(m.create_dt);
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::move(record));
    rows.push_back(std::move(row));
  }
  return rows;
}

void UI_Page_Dashboard_Message::SetData(int32_t key,
                                        const std::optional<std::vector<StoryMessageStructure>>& messages) {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  // Set after the old routines are stopped and before a new page can be requested, so that pages
  // of two books don't mix.
  book_key = key;
  // A refused first page and an empty one both count as 0 and show the same text.
  const int count = messages ? static_cast<int>(messages->size()) : 0;
  std::vector<CellRow> rows;
  if (count > 0) {
    if (txtEmpty) txtEmpty->text.clear();
    // The guide's row exists only together with messages: 30 messages make 31 rows, while an empty
    // or refused page makes none.
    rows.push_back(std::make_shared<CellDataContainer>());
    for (CellRow& row : MessageRows(*messages)) rows.push_back(std::move(row));
  } else if (txtEmpty) {
    txtEmpty->text = TxtMgr::Get("Story_DM_Empty");
  }
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  // Counts messages without the guide's row, since the pager compares in messages.
  pager.SetFirstPage(count);
}

void UI_Page_Dashboard_Message::OnReachEndOfScroll() {
  // No ticket, no request.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_Dashboard_Message::NextPage(Pager::Ticket ticket) {
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqDashboard_StoryMessageList, book_key,
                                                               ticket.page, kPageSize);
  // A failed page is asked again, under the same number, at the next end.
  if (!answer.ok() || answer.reply->result.err != 0) {
    // Handles a failed request as well as an answer with an error code, and leaves the rows
    // already shown as they are.
    pager.Fail(ticket);
    co_return;
  }
  // A reference into answer; MessageRows copies the messages before the routine ends.
  const std::vector<StoryMessageStructure>& messages = answer.reply->whisper.data;
  if (pager.Accept(ticket, static_cast<int>(messages.size())) && !messages.empty() && scrollView)
    scrollView->AddData(MessageRows(messages));
}

void UI_Page_Dashboard_Message::OnAddUnit(GameObject& cell) {
  auto* unit = cell.GetComponent<UI_ContentsUnit_Message>();
  if (!unit) return;
  unit->InitAfterCreation(iGameUI);
  // The callback names the cell that was tapped, so one handler serves all cells.
  unit->onClickMenu = platform::BindToOwner<UI_ContentsUnit_Message&>(
      Ref(), [this](UI_ContentsUnit_Message& u) { OnClickUnitMenu(u); });
}

void UI_Page_Dashboard_Message::OnClickUnitMenu(UI_ContentsUnit_Message& unit) {
  selectedMessageUnit = &unit;
  // Kept beside the raw pointer so that OnClickModalMenu can check the cell's object before it
  // follows the pointer: the menu may stay open for a while after the tap.
  selectedObject_ = platform::ObjectRef(&unit.gameObject());
  if (modalMenu) modalMenu->Show();
}

void UI_Page_Dashboard_Message::OnClickModalMenu(int index) {
  if (index != 0 || !selectedObject_ || !selectedMessageUnit || !iGame) return;
  // The record is read at the moment of the choice, not when the menu was opened.
  UI_ContentsUnit_Message::OpenBlock(*iGame, selectedMessageUnit->Data.get());
}

void UI_Page_Dashboard_Message::MarkBlocked(int32_t whisper_key) {
  if (!scrollView) return;
  // Goes through the data and not the cells, so rows out of view are reached as well. Rows without
  // a message record, such as the guide's, are skipped, and the search does not stop at the first
  // match. Nothing is redrawn here.
  for (const CellRow& row : scrollView->Datas())
    if (std::shared_ptr<StoryMessageStructure> m = row ? row->Data<StoryMessageStructure>() : nullptr)
      if (m->whisper_key == whisper_key) m->isBlocked = true;
}

std::unique_ptr<GameObject> UI_Page_Dashboard_Message::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Dashboard_Message>();
  page->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root,
      {.listName = "Scroll", .dragSurface = true, .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Message>()});
  page->scrollView = list.view;
  page->objGuide = parts::Place("ObjGuide", list.content, {}, kGuideSize);
  page->txtGuide = parts::Label("TxtGuide", page->objGuide);
  // Placed under the page itself and not in the list's content, so it can show while the list has
  // no rows.
  page->txtEmpty = parts::Label("TxtEmpty", root.get());
  std::unique_ptr<GameObject> menu = UI_Contents_Modal_Menu::BuildTemplate(1);
  menu->SetName("ModalMenu");
  // The tree moves to the page, which owns it from then on; the component is fetched from the
  // adopted object because menu is empty after the move.
  page->modalMenu = root->Adopt(std::move(menu))->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

}  // namespace UI
