/*
 * Shows a world's ranking as one scrolling list: a leading cell with the podium, a row for each
 * further member, and the user's own rank pinned at the bottom. SetData replaces the ranking with
 * a first page and resets the pager; reaching the end of the list takes a ticket from the pager
 * and starts NextPage, which appends the next page. The ranks of podium and rows are counted from
 * positions, so the number of rows in the list carries the numbering from one page to the next. A
 * pull to refresh fetches nothing here and only sends the state a reload message.
 */
#include "world/community/members/ui_page_user_ranking.h"

#include <optional>
#include <utility>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/state_messages.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/cells/ui_contents_unit_memberlist.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kEmptySize{900, 200};
constexpr float kPodiumHeight = 420;
constexpr float kMyRankHeight = 160;
constexpr Vector2 kLeadingSize{1000, 120};
constexpr float kPlaceGap = 320;

// One row per entry, each ranked from first on.
std::vector<CellRow> Rows(std::vector<WorldMemberRankStructure>& entries, size_t from, int32_t firstRank) {
  std::vector<CellRow> rows;
  // A start at or past the end gives no rows, as when two entries both fit on the podium.
  for (size_t i = from; i < entries.size(); ++i) {
    // With from 3 and firstRank 4, entry 3 is ranked 4 and entry 5 is ranked 6. The rank goes into
    // the caller's entry first, because the row below takes its copy from there.
    entries[i].rank_Mod = firstRank + static_cast<int32_t>(i - from);
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<WorldMemberRankStructure>(entries[i]));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void UI_Page_UserRanking::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
    topBar->SetTitle(TxtMgr::Get("UserRank_Title"));
    topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickBack) onClickBack();
    });
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (txtEmpty) txtEmpty->text = TxtMgr::Get("UserRank_Empy");
  if (txtGuide) txtGuide->text = TxtMgr::Get("UserRank_Guide");
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& row) { OnAddUnit(row); }, [this] { OnReachEndOfScroll(); });
  // This cell takes up the first data row: SetData adds an empty row for it, and NextPage counts
  // that row in.
  if (scrollView && objLeading) scrollView->AddPrecedeCell(objLeading);
}

void UI_Page_UserRanking::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  for (TopRank& place : topRanks)
    if (place.unitProfile) place.unitProfile->InitAfterCreation(ui);
  if (unitMyRank) unitMyRank->InitAfterCreation(ui);
  ListPage::BindRefresh(Ref(), iGame, topChecker, [this] { return OnRefresh(); });
}

// Replaces the whole ranking. The entries are taken by value because their ranks are written into
// them before the rows copy them.
void UI_Page_UserRanking::SetData(int32_t key, std::vector<WorldMemberRankStructure> entries,
                                  std::shared_ptr<platform::Texture> background) {
  // A page still out belongs to the ranking this one replaces.
  StopAllRoutines();
  world_key = key;
  if (imgBg) {
    // Has to be tested before the move below, which leaves background null.
    const bool hasBg = background != nullptr;
    imgBg->texture = std::move(background);
    imgBg->gameObject().SetActive(hasBg);
    if (hasBg && fitterBg) fitterBg->SetAspectRatioFitter();
  }
  std::vector<CellRow> rows;
  // The leading cell's row first.
  if (!entries.empty()) rows.push_back(std::make_shared<CellDataContainer>());
  const size_t places = topRanks.size();
  // Places without an entry are visited too, so a shorter ranking hides the profiles and blanks
  // the points left by the one before. With two entries, places 0 and 1 get ranks 1 and 2, and
  // place 2 is hidden.
  for (size_t j = 0; j < places; ++j) {
    TopRank& place = topRanks[j];
    const bool shown = j < entries.size();
    if (place.unitProfile) place.unitProfile->gameObject().SetActive(shown);
    if (shown) entries[j].rank_Mod = static_cast<int32_t>(j) + 1;
    if (shown && place.unitProfile) place.unitProfile->SetData(entries[j]);
    if (place.txtPoint)
      place.txtPoint->text = shown ? TxtMgr::Get("Point_value", entries[j].world_user_exp) : std::string();
  }
  // The rows go on where the podium stops: with three places, entry 3 becomes the first member
  // row, ranked 4.
  for (CellRow& row : Rows(entries, places, static_cast<int32_t>(places) + 1)) rows.push_back(std::move(row));
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  if (objEmpty) objEmpty->SetActive(entries.empty());
  // Counts the whole reply, podium included: 30 entries give only 27 member rows but are still a
  // page of 30.
  pager.SetFirstPage(static_cast<int>(entries.size()));
}

void UI_Page_UserRanking::SetMyData(const std::optional<WorldMemberRankStructure>& entry) {
  // No entry and an entry with role 0 are treated alike: the pinned row is hidden.
  const bool shown = entry && entry->role != 0;
  // The padding leaves room below the last row for the pinned one and goes back to 0 without it.
  // It is set ahead of the early returns so that hiding the row also takes the room back.
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->padding.bottom = shown ? kMyRankInset : 0;
  if (!unitMyRank) return;
  unitMyRank->gameObject().SetActive(shown);
  if (!shown) return;
  unitMyRank->SetData(*entry);
  // The pinned row is always the user's own.
  if (unitMyRank->txtRank) unitMyRank->txtRank->color = UI_ContentsUnit_Memberlist::COLOR_MY_RANK;
}

bool UI_Page_UserRanking::IsMyRankShown() const { return unitMyRank && unitMyRank->gameObject().activeSelf(); }

void UI_Page_UserRanking::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

void UI_Page_UserRanking::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

bool UI_Page_UserRanking::OnRefresh() {
  if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::UserRank), true);
  return true;
}

void UI_Page_UserRanking::OnReachEndOfScroll() {
  // Without a ticket nothing is requested. The ticket travels with the routine, so the pager can
  // tell which request an answer or failure belongs to.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_UserRanking::NextPage(Pager::Ticket ticket) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldWeeklyRank, world_key, ticket.page, kPageSize);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // A failure is not shown to the user: the ticket is given back as failed and the list stays as
    // it is.
    pager.Fail(ticket);
    co_return;
  }
  // A copy, because Rows writes the ranks into the entries and the answer is const.
  std::vector<WorldMemberRankStructure> page = answer.reply->worldweekrank.data;
  // Accept stands first so that the pager also gets the count of an empty page; a page it turns
  // down adds no rows.
  if (!pager.Accept(ticket, static_cast<int>(page.size())) || page.empty()) co_return;
  // The rows hold the leading one and every place after the podium.
  const int32_t base =
      (scrollView ? static_cast<int32_t>(scrollView->Datas().size()) : 0) + static_cast<int32_t>(topRanks.size());
  if (scrollView) scrollView->AddData(Rows(page, 0, base));
}

void UI_Page_UserRanking::OnAddUnit(GameObject& cell) {
  auto* row = cell.GetComponent<UI_ContentsUnit_Memberlist>();
  if (!row) return;
  row->InitAfterCreation(iGameUI);
  row->onClickProfile = platform::BindToOwner<UI_ContentsUnit_Memberlist&>(
      Ref(), [this](UI_ContentsUnit_Memberlist& r) { OnClickUnit(r); });
}

void UI_Page_UserRanking::OnClickUnit(UI_ContentsUnit_Memberlist& row) {
  if (iGame) UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*iGame, row.NickName());
}

std::vector<WorldMemberRankStructure> UI_Page_UserRanking::ListEntries() const {
  std::vector<WorldMemberRankStructure> entries;
  if (!scrollView) return entries;
  // The leading cell's row carries no record and so drops out here.
  for (const CellRow& row : scrollView->Datas())
    if (std::shared_ptr<WorldMemberRankStructure> member = row ? row->Data<WorldMemberRankStructure>() : nullptr)
      entries.push_back(*member);
  return entries;
}

std::unique_ptr<GameObject> UI_Page_UserRanking::BuildTemplate() {
  using parts::Place;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  GameObject* r = root.get();
  auto* view = root->AddComponent<UI_Page_UserRanking>();
  GameObject* bg = GameObject::Create("ImgBg", r);
  bg->transform().Stretch();
  view->imgBg = bg->AddComponent<platform::RawImage>();
  view->fitterBg = bg->AddComponent<ImageAspectRatioFitter>();
  bg->SetActive(false);
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  const ListPage::List list =
      ListPage::BuildList(*r, {.listName = "InfinityScroll",
                               .dragSurface = true,
                               .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Memberlist>()});
  GameObject* content = list.content;
  view->scrollView = list.view;
  view->topChecker = ListPage::AddPullToRefresh(*list.view);
  // The fixed leading cell: the podium and the guide.
  view->objLeading = Place("ObjLeading", content, {}, {kLeadingSize.x, kPodiumHeight + kLeadingSize.y});
  // The leading cell is 420 + 120 = 540 high; the guide is shifted down by half the podium's
  // height, 210.
  view->txtGuide = parts::Label("TxtGuide", view->objLeading, {0, -kPodiumHeight / 2});
  for (int j = 0; j < kPodiumPlaces; ++j) {
    // Puts the middle place at the centre: places 0, 1 and 2 stand at x -320, 0 and 320.
    const float x = (static_cast<float>(j) - 1) * kPlaceGap;
    auto* unit =
        BuildViewUnder<UI_ContentsUnit_UserProfile_Horizontal>(view->objLeading, "TopRank_" + std::to_string(j));
    unit->transform().anchoredPosition = {x, 80};
    unit->gameObject().SetActive(false);
    platform::Text* point = parts::Label(("TxtPoint_" + std::to_string(j)).c_str(), view->objLeading, {x, -60});
    // The size topRanks gets here is what SetData and NextPage number by, so a change in the
    // number of places carries through to the ranks.
    view->topRanks.push_back({point, unit});
  }
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*r, "ObjEmpty", "TxtEmpty", kEmptySize);
  view->objEmpty = empty.obj;
  view->txtEmpty = empty.text;
  auto* mine = BuildViewUnder<UI_ContentsUnit_Memberlist>(r, "UnitMyRank");
  // A child of the page and not of the scroll content, anchored to the middle of the bottom edge,
  // so it stays put while the list moves.
  mine->transform().anchorMin = mine->transform().anchorMax = {0.5f, 0};
  mine->transform().anchoredPosition = {0, kMyRankHeight / 2};
  mine->gameObject().SetActive(false);
  view->unitMyRank = mine;
  return root;
}

}  // namespace UI
