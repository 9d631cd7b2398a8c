/*
 * Turns the server's pages of records into rows of a recycling scroll view and keeps rows and
 * visible cards in step. The load's SetData stores the keys and the role first, because the row
 * filling and the later requests read them. First loads and tab changes meet in SetData(datas),
 * which resets paging before the rows go in; NextPage then appends to them. A like or a comment
 * change is written to the row's record and then pushed to the cards on screen. Order mode
 * rearranges the same rows locally and sends the whole order when the user completes it.
 */
#include "world/categories/ui_page_world_category_detail_list.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/game_manager.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "kit/world/world_category_detail_state_param.h"
#include "kit/world/world_join_offer.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/world_requests.h"
#include "platform/device/analytics.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"
#include "services/world/world_building_edit_state_param.h"
#include "world/categories/loading_cover.h"
#include "world/categories/state_world_category_comment.h"
#include "world/categories/world_comment_state_param.h"

namespace UI {

using platform::GameObject;
using platform::Routine;
using Record = WorldCategoryDetailStructure;

namespace {

// The category key that makes ShowAddDetail choose the character editor and its own param; other
// keys get the page editor.
constexpr int kCharacterCategory = 2;
constexpr int kOrderMenuItem = 0;
// Speeds for programmed scrolling: a slow glide to a selected or moved card, a faster run for a
// tap on the top bar, and close to a jump for the top button.
constexpr float kSelectScrollSpeed = 5;
constexpr float kTopBarScrollSpeed = 100;
constexpr float kTopButtonScrollSpeed = 100000;
constexpr float kTopBarHeight = 140;
constexpr float kTabBarHeight = 96;
constexpr platform::Vector2 kEmptySize{800, 200};
constexpr platform::Vector2 kBottomButtonSize{960, UI_Page_World_Category_Detail_List::BOTTOM_BUTTON_HEIGHT};
constexpr platform::Vector2 kTopButtonSize{96, 96};
constexpr char kEditorOfCharacters[] = "StateWorldCharacterEdit";
constexpr char kEditorOfPages[] = "StateWorldBuildingEdit";

// The index order must match the tab texts set in Awake and the mapping in TabOfSort. An unknown
// index gives nullopt, which OnClickTab takes as "keep the present sort".
std::optional<eListSortType> SortOfTab(int index) {
  switch (index) {
    case 0:
      return eListSortType::Create;
    case 1:
      return eListSortType::Recent;
    case 2:
      return eListSortType::Like;
    default:
      return std::nullopt;
  }
}

// The way back from SortOfTab, used to put the tab bar right after a failed change. Create and
// sorts without a tab of their own fall to tab 0.
int TabOfSort(eListSortType sort) {
  if (sort == eListSortType::Recent) return 1;
  if (sort == eListSortType::Like) return 2;
  return 0;
}

CellRow BlankRow() { return std::make_shared<CellDataContainer>(); }

// Gives null for a missing row and for a blank one. The rest of the code tells records from
// leading rows by this null, so a new kind of row must not carry a Record unless it is to be
// counted, moved and saved like one.
std::shared_ptr<Record> RecordOf(const CellRow& row) { return row ? row->Data<Record>() : nullptr; }

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void UI_Page_World_Category_Detail_List::Awake() {
  Base::Awake();
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  for (platform::Button* button : {btnAdd, btnRequest}) {
    if (button) button->gameObject().transform().sizeDelta.y = BOTTOM_BUTTON_HEIGHT;
  }
  if (tabBar) {
    // Three texts for the three tabs made in BuildTemplate, in the order SortOfTab reads them.
    tabBar->SetText({TxtMgr::Get("Sort_Created"), TxtMgr::Get("Sort_Recent"), TxtMgr::Get("Sort_Like")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prevIndex, std::function<void()> done) {
          OnClickTab(index, prevIndex, std::move(done));
        });
  }
  if (textAddBtn) textAddBtn->text = TxtMgr::Get("World_Category_Add");
  if (textRequestBtn) textRequestBtn->text = TxtMgr::Get("World_Category_Add_Request");
  if (textEmpty) textEmpty->text = TxtMgr::Get("World_Detail_Empty");
  if (btnAdd) btnAdd->onClick().Subscribe(lifetime(), [this] { ShowAddDetail(); });
  if (btnRequest) btnRequest->onClick().Subscribe(lifetime(), [this] { OnClickRequest(); });
  if (btnTop)
    btnTop->onClick().Subscribe(lifetime(), [this] {
      // Cell 0 is the blank row under the tab bar, so this brings the tabs back into view, not
      // just the first record.
      if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
        list->ScrollToCell(0, kTopButtonScrollSpeed);
    });
  if (topBar) {
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
    topBar->onClickMenu = platform::BindToOwner<>(Ref(), [this] {
      if (modalMenu) modalMenu->Show();
    });
    topBar->onClickComplete = platform::BindToOwner<>(Ref(), [this] { DeactiveEditMode(); });
  }
  // Connects the list both ways: new cells get their callbacks in OnAddScrollUnit, and reaching
  // the end asks for the next page.
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& cell) { OnAddScrollUnit(cell); }, [this] { OnReachEndOfScroll(); });
}

void UI_Page_World_Category_Detail_List::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) {
    scrollView->iUI = ui;
    // The tab bar is registered here, ahead of the ad banner that LeadingRows may add later. This
    // order matches the blank rows: the first belongs to the tabs, the second to the ad.
    if (tabBar) scrollView->AddPrecedeCell(&tabBar->gameObject());
  }
  if (modalMenu) {
    modalMenu->Init(ui);
    modalMenu->ResetIndex();
    modalMenu->SetData(kOrderMenuItem, UI_ContentsUnit_Modal_Menu::eType::icon_change,
                       TxtMgr::Get("Modal_Category_Order_0"),
                       platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); }));
  }
}

// ---- filling ------------------------------------------------------------------------------------

void UI_Page_World_Category_Detail_List::SetData(const std::vector<Record>& datas,
                                                 const WorldCategoryDetailStateParam& param, bool autoAdd) {
  // These values must be in place before the rows are filled: Decorate copies the category key,
  // the title and the owner flag into the records.
  categoryKey = param.categoryKey;
  worldKey = param.worldKey;
  worldListKey = param.worldListKey;
  contentName = param.categoryName;
  worldRole = param.worldRole;
  isOriginalWorld = param.isOriginal;
  isPersonal = param.isPersonal;
  worldTitle = param.worldTitle;
  isOwner = worldRole == eWorldRole::Owner;
  isAutoAdd = autoAdd;
  if (imgWorldBg) {
    imgWorldBg->texture = param.textureWorldBg;
    imgWorldBg->gameObject().SetActive(param.textureWorldBg != nullptr);
    if (param.textureWorldBg)
      if (auto* fitter = imgWorldBg->gameObject().GetComponent<ImageAspectRatioFitter>())
        fitter->SetAspectRatioFitter();
  }
  // Runs before the rows because FillRows looks at which bottom buttons are active to choose the
  // inset under the last card.
  ShowBottomButtons();
  ShowNormalTopBar();
  SetData(datas);
}

void UI_Page_World_Category_Detail_List::SetData(const std::vector<Record>& datas) {
  // A page still out belongs to the list these rows replace.
  nextPageRoutine_.Stop();
  // Set before the rows: a short list reaches its end while it is being filled.
  totalDataLength = static_cast<int32_t>(datas.size());
  pager.SetFirstPage(totalDataLength);
  // From here the rows belong to this sort, so it becomes the one a failed tab change returns to.
  shownSort_ = sortType;
  FillRows(datas);
}

void UI_Page_World_Category_Detail_List::FillRows(const std::vector<Record>& datas) {
  // Leading rows come first so that list positions are the same for the scroll view, the cards and
  // order mode.
  std::vector<CellRow> rows = LeadingRows();
  std::vector<CellRow> records = RecordRows(datas);
  rows.insert(rows.end(), records.begin(), records.end());
  if (scrollView) {
    scrollView->Clear();
    // An empty result gets no rows at all, not even the leading blanks. The scroll area is then
    // hidden, with the tab bar inside it, and the empty notice takes its place.
    if (!datas.empty()) scrollView->SetData(rows, iGameUI);
  }
  if (objEmpty) objEmpty->SetActive(datas.empty());
  if (rtfScrollView) rtfScrollView->SetActive(!datas.empty());
  // Keeps the last card clear of the add or request button. An owner outside order mode gets 60; a
  // visitor to a personal world has neither button and gets 0.
  SetBottomInset(AnyBottomButton() && !isModifyOrderMode ? BOTTOM_BUTTON_HEIGHT : 0);
}

// Besides building the blank rows, this registers or removes the ad banner, so a changed ad
// setting takes effect at the next fill. Each blank row holds the place of one leading cell: with
// ads the records start at list position 2, without them at 1.
std::vector<CellRow> UI_Page_World_Category_Detail_List::LeadingRows() {
  std::vector<CellRow> rows{BlankRow()};
  const bool ads = iApp && iApp->IsShowAdsNative();
  if (scrollView && objAdBanner) {
    if (ads)
      scrollView->AddPrecedeCell(objAdBanner);
    else
      scrollView->RemovePrecedeCell(objAdBanner);
  }
  if (objAdBanner) objAdBanner->SetActive(ads);
  if (ads) rows.push_back(BlankRow());
  return rows;
}

std::vector<CellRow> UI_Page_World_Category_Detail_List::RecordRows(const std::vector<Record>& datas) const {
  std::vector<CellRow> rows;
  for (const Record& data : datas) {
    // The row gets its own copy, so later changes to likes, counts or order flags do not reach the
    // caller's vector.
    auto record = std::make_shared<Record>(data);
    Decorate(*record);
    CellRow row = std::make_shared<CellDataContainer>();
    row->SetData(record);
    rows.push_back(row);
  }
  return rows;
}

// Also sets the order-mode flags, so that a page arriving while the order is being edited shows
// its cards in the same mode as the rest.
void UI_Page_World_Category_Detail_List::Decorate(Record& record) const {
  record.isOwner = isOwner;
  record.categoryKey = categoryKey;
  record.listTitle = contentName;
  record.editMode = isModifyOrderMode;
  record.editModeSelectIndex = selectIndex_;
}

void UI_Page_World_Category_Detail_List::ShowBottomButtons() {
  // At most one of the two buttons shows: add for the owner, request for others in a world that is
  // not personal. Visitors to a personal world see neither.
  if (btnAdd) btnAdd->gameObject().SetActive(isOwner);
  if (btnRequest) btnRequest->gameObject().SetActive(!isPersonal && !isOwner);
  if (btnTop) {
    btnTop->gameObject().SetActive(true);
    // Must follow the two calls above, since AnyBottomButton reads their active flags. The top
    // button sits at 80 above a bottom button and at 35 without one.
    btnTop->gameObject().transform().anchoredPosition.y =
        AnyBottomButton() ? TOP_BUTTON_POS_WITH_ADD : TOP_BUTTON_POS_WITHOUT_ADD;
  }
}

bool UI_Page_World_Category_Detail_List::AnyBottomButton() const {
  return (btnAdd && btnAdd->gameObject().activeSelf()) || (btnRequest && btnRequest->gameObject().activeSelf());
}

void UI_Page_World_Category_Detail_List::SetBottomInset(float inset) {
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->padding.bottom = inset;
}

void UI_Page_World_Category_Detail_List::ShowNormalTopBar() {
  if (!topBar) return;
  using T = UI_Contents_MainMenuBar::eType;
  // The owner's bar has the menu, and the menu is the way into order mode.
  topBar->SetType(isOwner ? T::Type_WorldViewCategory_WithMenu : T::Type_WorldViewCategory);
  topBar->SetTitle(contentName);
}

// Changes the role without redrawing. After a join the role is Creator, which is not Owner, so the
// buttons stay as they are and the next tap on request goes straight to the editor.
void UI_Page_World_Category_Detail_List::SetRole(eWorldRole role) {
  worldRole = role;
  isOwner = role == eWorldRole::Owner;
}

void UI_Page_World_Category_Detail_List::ChangeCommentCount(int32_t key, int32_t changedCount) {
  // Takes a difference, not a total: a count of 5 with a change of -1 becomes 4. Passing the same
  // change twice counts it twice, unlike ChangeLike, which stores the final values.
  ForEachRecord(key, [changedCount](Record& record) { record.comment_cnt += changedCount; });
  ForEachShownCard(key, [](UI_ContentsUnit_World_Detail_Info& card, const Record& record) {
    // Reads the new count from the card's own data, so this relies on the card holding the same
    // record object as the row changed just above.
    card.SetCommentCount(record.comment_cnt);
  });
}

void UI_Page_World_Category_Detail_List::ChangeLike(int32_t key, bool isLike, int32_t likeCount) {
  ForEachRecord(key, [isLike, likeCount](Record& record) {
    record.like_status = isLike ? 1 : 0;
    record.like_cnt = likeCount;
  });
  ForEachShownCard(key, [](UI_ContentsUnit_World_Detail_Info& card, const Record& record) {
    card.SetLike(record.like_status == 1, record.like_cnt);
  });
}

void UI_Page_World_Category_Detail_List::ForEachRecord(int32_t key, const std::function<void(Record&)>& change) {
  if (!scrollView) return;
  // Does not stop at the first match. The same page can sit in two rows if the server's order
  // shifted between two page requests, and both must show the same values.
  for (const CellRow& row : scrollView->Datas())
    if (auto record = RecordOf(row); record && record->world_list_detail_key == key) change(*record);
}

void UI_Page_World_Category_Detail_List::ForEachShownCard(
    int32_t key, const std::function<void(UI_ContentsUnit_World_Detail_Info&, const Record&)>& show) {
  platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr;
  GameObject* content = list ? list->content() : nullptr;
  if (!content) return;
  for (size_t i = 0; i < content->childCount(); ++i) {
    GameObject* child = content->child(i);
    auto* card = child ? child->GetComponent<UI_ContentsUnit_World_Detail_Info>() : nullptr;
    // A cell that is switched off may still carry the key of the page it showed last, so inactive
    // ones are passed over.
    if (card && card->CategoryDetailData && card->world_list_detail_key == key && child->activeSelf())
      show(*card, *card->CategoryDetailData);
  }
}

// Returns copies in row order, which is the order SortUpdateJson numbers them in.
std::vector<Record> UI_Page_World_Category_Detail_List::Records() const {
  std::vector<Record> records;
  if (!scrollView) return records;
  for (const CellRow& row : scrollView->Datas())
    if (auto record = RecordOf(row)) records.push_back(*record);
  return records;
}

// ---- tabs and paging ----------------------------------------------------------------------------

void UI_Page_World_Category_Detail_List::OnClickTab(int index, int, std::function<void()> onFinish) {
  const std::optional<eListSortType> sort = SortOfTab(index);
  if (sort && !isModifyOrderMode) {
    sortType = *sort;
    // Drops the answer of an earlier tab that is still out, so that it cannot replace the rows of
    // the tab tapped last.
    tabRoutine_.Stop();
    tabRoutine_ = StartRoutine(ChangeSort(*sort));
  }
  // Runs even when the tap is ignored, and does not wait for the new rows.
  if (onFinish) onFinish();
}

Routine UI_Page_World_Category_Detail_List::ChangeSort(eListSortType sort) {
  // Page numbers count from 1. A new sort begins at the first page and replaces the old rows
  // instead of adding to them.
  const RequestAnswer<WorldCategoryDetailList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldCategoryDetailList_V2, worldListKey, sort, 1, kPageSize);
  if (answer.ok() && answer.reply->result.err == 0) {
    SetData(answer.reply->world_detail.data);
    co_return;
  }
  // The old rows stay, and so do the tab and the sort they were asked in: later pages follow what is shown.
  sortType = shownSort_;
  if (tabBar) tabBar->SetIndex(TabOfSort(shownSort_), false);
}

void UI_Page_World_Category_Detail_List::OnReachEndOfScroll() {
  // The pager decides whether a page may be asked for; without a ticket, reaching the end does
  // nothing.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) nextPageRoutine_ = StartRoutine(NextPage(*ticket));
}

Routine UI_Page_World_Category_Detail_List::NextPage(Pager::Ticket ticket) {
  const RequestAnswer<WorldCategoryDetailList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldCategoryDetailList_V2, worldListKey, sortType, ticket.page, kPageSize);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // The ticket is handed back on failure too, so the pager knows this request is over.
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<Record>& datas = answer.reply->world_detail.data;
  // Accept must come before the check for empty: an empty page is what ends this list, so the
  // pager has to hear of it. If the pager turns the ticket down, the rows are dropped.
  if (!pager.Accept(ticket, static_cast<int>(datas.size())) || datas.empty()) co_return;
  if (scrollView) scrollView->AddData(RecordRows(datas));
}

// ---- cards --------------------------------------------------------------------------------------

void UI_Page_World_Category_Detail_List::OnAddScrollUnit(GameObject& obj) {
  auto* card = obj.GetComponent<UI_ContentsUnit_World_Detail_Info>();
  if (!card) return;
  card->InitAfterCreation(iGameUI);
  card->SetActiveManageInfo(true);
  card->SetActiveConfirm(false);
  card->onClickSeeMore = platform::BindToOwner<UI_ContentsUnit_World_Detail_Info*>(
      Ref(), [this](UI_ContentsUnit_World_Detail_Info* unit) { OnClickUnitSeeMore(unit); });
  card->onClickLike = platform::BindToOwner<UI_ContentsUnit_World_Detail_Info*, bool>(
      Ref(), [this](UI_ContentsUnit_World_Detail_Info* unit, bool isLike) { OnClickUnitLike(unit, isLike); });
  card->onClickComment = platform::BindToOwner<UI_ContentsUnit_World_Detail_Info*>(
      Ref(), [this](UI_ContentsUnit_World_Detail_Info* unit) { OnClickUnitComment(unit); });
  card->onClickEditOrderSelect =
      platform::BindToOwner<int>(Ref(), [this](int index) { OnClickEditOrderSelect(index); });
  card->onClickMoveUp = platform::BindToOwner<int>(Ref(), [this](int index) { OnClickMoveUp(index); });
  card->onClickMoveDown = platform::BindToOwner<int>(Ref(), [this](int index) { OnClickMoveDown(index); });
  // This callback has to return a value, so it checks by hand that the page still exists and
  // otherwise answers with default edges.
  card->getListEdges = [owner = Ref(), this](int index) {
    return owner.Alive() ? EdgesOf(index) : UI_ContentsUnit_World_Detail_Info::ListEdges{};
  };
}

// Tells a card whether it is the first or last record. The index is a list position that counts
// the blank rows: with one blank and three records the first is 1 and the last is 3; with an ad
// row they are 2 and 4.
UI_ContentsUnit_World_Detail_Info::ListEdges UI_Page_World_Category_Detail_List::EdgesOf(int index) const {
  UI_ContentsUnit_World_Detail_Info::ListEdges edges;
  if (!scrollView) return edges;
  const std::vector<CellRow>& rows = scrollView->Datas();
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    if (!RecordOf(rows[static_cast<size_t>(i)])) continue;
    if (first < 0) first = i;
    last = i;
  }
  edges.isFirst = index == first;
  edges.isLast = index == last;
  return edges;
}

void UI_Page_World_Category_Detail_List::OnClickUnitSeeMore(UI_ContentsUnit_World_Detail_Info* unit) {
  if (!unit || !unit->CategoryDetailData || !iGame) return;
  auto* routing = iGame->GetWorld<IWorldRouting>();
  if (!routing) return;
  WorldPageContext at;
  at.worldKey = worldKey;
  at.role = static_cast<int>(worldRole);
  at.worldTitle = worldTitle;
  at.pageKey = unit->CategoryDetailData->world_list_detail_key;
  at.categoryKey = categoryKey;
  at.isAutoAdd = isAutoAdd;
  // A copy, so that the title and list key filled in for the viewer do not change the row's
  // record.
  Record page = *unit->CategoryDetailData;
  page.listTitle = contentName;
  page.world_list_key = worldListKey;
  routing->Routes().OpenPageViewer(*routing, page, at);
}

void UI_Page_World_Category_Detail_List::OnClickUnitLike(UI_ContentsUnit_World_Detail_Info* unit, bool) {
  // Signing in comes first: a visitor without a token is sent to the login screen and no like is
  // sent.
  if (!SignedInOrAsked()) return;
  if (!unit || !unit->CategoryDetailData) {
    Debug::LogError("OnClickUnitLike - CategoryDetailData is null!!!!!");
    return;
  }
  // A second tap while the first like is out changes nothing.
  if (auto send = likeLatch_.Guard(Like(unit->CategoryDetailData->world_list_detail_key)))
    StartRoutine(std::move(*send));
}

Routine UI_Page_World_Category_Detail_List::Like(int32_t key) {
  // Kept in an optional so that the cover can be taken away as soon as the answer is in, before
  // the cards are updated and the event is logged. If the request fails, it goes when the routine
  // ends.
  std::optional<LoadingCover> cover(std::in_place, iGameUI);
  CO_TRY(const auto answer, co_await AskQuietly(&WorldRequests::ReqWorldCategoryLike, key));
  cover.reset();
  const bool liked = answer.status == 1;
  // The server's answer, not what the card showed before the tap.
  ChangeLike(key, liked, answer.like_cnt);
  auto* user = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  FirebaseAgent::Instance().LogEvent(
      "like_world_category",
      std::vector<platform::AnalyticsParameter>{{"user", user ? user->NickNameForTracking() : std::string()},
                                                {"world_list_detail_key", int64_t{key}},
                                                {"like", std::string(liked ? "true" : "false")},
                                                {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
}

void UI_Page_World_Category_Detail_List::OnClickUnitComment(UI_ContentsUnit_World_Detail_Info* unit) {
  if (!unit || !iGame) return;
  auto param = std::make_shared<WorldCommentStateParam>();
  const auto& record = unit->CategoryDetailData;
  // A card without a record can still open its comments, from the key and writer name it holds
  // itself.
  param->worldListDetailKey = record ? record->world_list_detail_key : unit->world_list_detail_key;
  param->writerName = record ? record->nick_nm : unit->WriterName;
  PushOverCurrent<GameState::StateWorldCategoryComment>(*iGame, param);
}

// On false the login screen has been pushed and the caller must stop. The action is not taken up
// again after signing in; the user has to tap once more.
bool UI_Page_World_Category_Detail_List::SignedInOrAsked() {
  auto* user = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  if (user && user->HasToken()) return true;
  if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
  return false;
}

// ---- adding a page ------------------------------------------------------------------------------

void UI_Page_World_Category_Detail_List::OnClickRequest() {
  if (!SignedInOrAsked()) return;
  if (worldRole != eWorldRole::Not_Joined) {
    ShowAddDetail();
    return;
  }
  // A successful join changes the role but does not open the editor; the next tap does, because
  // the role is no longer Not_Joined.
  OfferWorldJoin(iGameUI, iGameState, iGame ? iGame->GetWorld<IWorldFunction>() : nullptr, Ref(), worldKey,
                 isOriginalWorld, worldTitle, [this] { SetRole(eWorldRole::Creator); });
}

void UI_Page_World_Category_Detail_List::ShowAddDetail() {
  // The editors live in a folder that builds on this one: they are opened by their registered names.
  auto* host = dynamic_cast<GameManager*>(iGame);
  if (!host) return;
  std::shared_ptr<WorldCharacterEditStateParam> param;
  // The param built here must fit the editor chosen at the end by the same test. Both go through
  // the character param type, so the compiler would not notice a mismatch.
  if (categoryKey == kCharacterCategory) {
    param = std::make_shared<WorldCharacterEditStateParam>();
  } else {
    auto building = std::make_shared<WorldBuildingEditStateParam>();
    building->createType = eWorldDetailAddType::Add;
    building->title = contentName;
    param = building;
  }
  param->world_key = worldKey;
  param->world_list_key = worldListKey;
  // No page exists yet, so there is no key to pass on, and edit mode is off.
  param->world_list_detail_key = 0;
  param->isEditMode = false;
  param->isAutoAdd = isAutoAdd;
  param->categoryKey = categoryKey;
  param->worldRole = worldRole;
  // A weak link: the editor can reach the state that opened it without keeping it alive.
  if (GameState::AbstractGameState* current = host->CurrentState()) param->senderState = current->weak_from_this();
  host->PushStateAsync(categoryKey == kCharacterCategory ? kEditorOfCharacters : kEditorOfPages, param, nullptr);
}

// ---- order editing ------------------------------------------------------------------------------

void UI_Page_World_Category_Detail_List::OnClickModalMenu(int index) {
  if (modalMenu) modalMenu->Hide();
  if (index == kOrderMenuItem) {
    ActiveEditMode();
    return;
  }
  Debug::LogError(platform::text::Format("[{0}] is not managed!", index));
}

void UI_Page_World_Category_Detail_List::ActiveEditMode() {
  // An order is edited under the created sort alone; under the others the user gets a notice.
  // OnClickTab ignores taps during order mode, so the sort cannot change before the order is
  // saved.
  if (sortType != eListSortType::Create) {
    if (iGameUI) iGameUI->OpenPopupNormal("", TxtMgr::Get("Alert_ModifyOrder"));
    return;
  }
  OnClickEditOrderMode(true);
}

void UI_Page_World_Category_Detail_List::OnClickEditOrderMode(bool active) {
  if (active) {
    EnterOrderMode();
    return;
  }
  // With one record or none there is nothing to reorder, so the mode ends without a request.
  if (totalDataLength <= 1) {
    LeaveOrderMode();
    return;
  }
  // A second tap on complete while the save is out must not send the order again.
  if (saveRoutine_.IsRunning()) return;
  saveRoutine_ = StartRoutine(SaveOrder(SortUpdateJson(Records())));
}

void UI_Page_World_Category_Detail_List::EnterOrderMode() {
  if (tabBar) tabBar->SetDisable(true);
  if (btnTop) btnTop->gameObject().SetActive(false);
  // The request button needs no hiding here: the menu that leads to this mode is on the owner's
  // bar, and the owner has no request button.
  if (btnAdd) btnAdd->gameObject().SetActive(false);
  SetBottomInset(0);
  auto turnOn = [this] {
    isModifyOrderMode = true;
    selectIndex_ = -1;
    RedrawRecords();
    if (topBar) {
      topBar->SetType(UI_Contents_MainMenuBar::eType::Type_WorldViewCategory_EditOrderMode);
      topBar->SetTitle(contentName);
    }
  };
  // Whatever the user answers, the mode starts once the popup closes; there is no cancel. If no
  // popup could be opened it starts at once, since the tabs are already off and nothing else would
  // go on from here.
  UI_Popup_Common_A* popup = iGameUI ? iGameUI->OpenPopupNormal("", TxtMgr::Get("Desc_ModifyDetailOrder")) : nullptr;
  if (!popup) {
    turnOn();
    return;
  }
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [turnOn](ePopupResult) { turnOn(); });
}

// The text is taken by value because the routine outlives the call that started it.
Routine UI_Page_World_Category_Detail_List::SaveOrder(std::string order) {
  const RequestAnswer<Default_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldItemDetailSortUpdate, worldKey, order);
  // An order not stored is not shown as saved: the list stays wholly in order mode, tabs off, with the order the
  // user made; a refusal says why.
  if (!answer.ok()) co_return;
  if (answer.reply->result.err != 0) {
    // A refusal that comes while the screen is being left tells nobody.
    if (iGame && !(iGameState && iGameState->IsChanging())) iGame->HandleCommonError(answer.reply->result.err);
    co_return;
  }
  LeaveOrderMode();
}

void UI_Page_World_Category_Detail_List::LeaveOrderMode() {
  if (tabBar) tabBar->SetDisable(false);
  // Both fields are reset before RedrawRecords, which copies them into the records; the other way
  // round the cards would stay in order mode.
  isModifyOrderMode = false;
  selectIndex_ = -1;
  RedrawRecords();
  ShowNormalTopBar();
  if (btnAdd) btnAdd->gameObject().SetActive(isOwner);
  ShowBottomButtons();
  // Comes after the buttons are back, because the inset depends on which of them is active.
  SetBottomInset(AnyBottomButton() ? BOTTOM_BUTTON_HEIGHT : 0);
}

void UI_Page_World_Category_Detail_List::OnClickEditOrderSelect(int index) {
  if (!isModifyOrderMode || totalDataLength < 2) return;
  ScrollTowards(index);
  selectIndex_ = index;
  RedrawRecords();
}

void UI_Page_World_Category_Detail_List::OnClickMoveUp(int index) { MoveRecord(index, -1); }

void UI_Page_World_Category_Detail_List::OnClickMoveDown(int index) { MoveRecord(index, +1); }

// Moves a record one place by taking its row out and putting it back at the target. With [blank,
// A, B, C], moving C up from 3 leaves [blank, A, B] and inserts at 2: [blank, A, C, B]. Moving A
// down from 1 leaves [blank, B, C] and inserts at 2: [blank, B, A, C]. A step of one needs no
// index correction in either direction.
void UI_Page_World_Category_Detail_List::MoveRecord(int index, int step) {
  if (!scrollView || !isModifyOrderMode) return;
  const std::vector<CellRow>& rows = scrollView->Datas();
  const int target = index + step;
  auto isRecord = [&rows](int i) {
    return i >= 0 && i < static_cast<int>(rows.size()) && RecordOf(rows[static_cast<size_t>(i)]) != nullptr;
  };
  // Records only trade places with records: the leading blank rows stay ahead of them.
  if (!isRecord(index) || !isRecord(target)) return;
  // Holds on to the row before Remove, since rows refers to the scroll view's own list, which is
  // about to change.
  CellRow row = rows[static_cast<size_t>(index)];
  scrollView->Remove(index);
  scrollView->InsertData(row, target);
  // The selection follows the moved card, so repeated taps keep moving the same record.
  selectIndex_ = target;
  RedrawRecords();
  ScrollTowards(target);
}

void UI_Page_World_Category_Detail_List::RedrawRecords() {
  if (!scrollView) return;
  // Writes to the records off screen as well, so that cards scrolled into view later show the
  // right mode and selection.
  for (const CellRow& row : scrollView->Datas()) {
    if (auto record = RecordOf(row)) {
      record->editMode = isModifyOrderMode;
      record->editModeSelectIndex = selectIndex_;
    }
  }
  scrollView->Refresh();
}

void UI_Page_World_Category_Detail_List::ScrollTowards(int index) {
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(index, kSelectScrollSpeed);
}

// Keys 7 and 9 give [{"world_list_detail_key":7,"sort":1},{"world_list_detail_key":9,"sort":2}];
// no records give []. Both values are integers, so no escaping is needed.
std::string UI_Page_World_Category_Detail_List::SortUpdateJson(const std::vector<Record>& records) {
  std::string json = "[";
  int sort = 1;
  for (const Record& record : records) {
    if (sort > 1) json += ",";
    json += "{\"world_list_detail_key\":" + std::to_string(record.world_list_detail_key) +
            ",\"sort\":" + std::to_string(sort) + "}";
    ++sort;
  }
  return json + "]";
}

void UI_Page_World_Category_Detail_List::ScrollToTop() { ListPage::ScrollToTop(scrollView, kTopBarScrollSpeed); }

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_World_Category_Detail_List::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  GameObject* bg = GameObject::Create("ImgWorldBg", root.get());
  bg->transform().Stretch();
  auto* bgImage = bg->AddComponent<platform::RawImage>();
  bg->AddComponent<ImageAspectRatioFitter>();
  // Stays off until a load brings a background texture.
  bg->SetActive(false);
  auto* view = root->AddComponent<UI_Page_World_Category_Detail_List>();
  view->imgWorldBg = bgImage;
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  GameObject* area = GameObject::Create("RtfScrollView", root.get());
  area->transform().Stretch();
  // Leaves room for the top bar: the area is 140 shorter and its centre moves down by 70, so the
  // upper edge drops by 140 and the lower edge stays where it was.
  area->transform().sizeDelta = {0, -kTopBarHeight};
  area->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  view->rtfScrollView = area;
  GameObject* list = GameObject::Create("Scroll", area);
  list->transform().Stretch();
  list->AddComponent<platform::LoopScrollRect>();
  GameObject::Create("Content", list);
  view->scrollView = list->AddComponent<InfinityScrollView>();
  view->scrollView->cellTemplate = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_World_Detail_Info::kTypeName), &UI_ContentsUnit_World_Detail_Info::BuildTemplate});
  std::unique_ptr<GameObject> tabs =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, 3);
  tabs->SetName("TabBar");
  tabs->transform().sizeDelta = {0, kTabBarHeight};
  // Placed under the scroll object because the tab bar serves as a leading cell of the list; it
  // therefore hides with the list when there are no records.
  view->tabBar = list->Adopt(std::move(tabs))->GetComponent<UI_Common_Tab_Bar>();
  std::unique_ptr<GameObject> native = Native_Small_Static_Ad_Format_ForTmp::BuildTemplate();
  native->SetName("AdBanner");
  native->transform().sizeDelta = {0, Native_Small_Static_Ad_Format_ForTmp::kCellHeight};
  view->objAdBanner = list->Adopt(std::move(native));
  // Off until LeadingRows finds native ads switched on.
  view->objAdBanner->SetActive(false);

  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TextEmpty", kEmptySize);
  view->objEmpty = empty.obj;
  view->textEmpty = empty.text;
  // The add and request buttons share one position, which works because ShowBottomButtons shows at
  // most one of them. Both start hidden, as the role is not known before the load.
  view->btnAdd = parts::TextButton("BtnAdd", root.get(), {0, -900}, kBottomButtonSize, view->textAddBtn);
  view->btnAdd->gameObject().SetActive(false);
  view->btnRequest = parts::TextButton("BtnRequest", root.get(), {0, -900}, kBottomButtonSize, view->textRequestBtn);
  view->btnRequest->gameObject().SetActive(false);
  GameObject* top = parts::Place("BtnTop", root.get(), {420, TOP_BUTTON_POS_WITHOUT_ADD}, kTopButtonSize);
  top->AddComponent<platform::Image>();
  view->btnTop = top->AddComponent<platform::Button>();
  GameObject* menu = root->Adopt(UI_Contents_Modal_Menu::BuildTemplate());
  view->modalMenu = menu->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

}  // namespace UI
