/*
 * Fills a world's page from records handed to it and turns taps into pushed states, server
 * requests and broadcast messages. Awake wires the widgets, InitAfterCreation fetches the
 * services, and SetData copies the record into fields that later actions read. The role arrives
 * separately: BuildMenu, run by SetData, picks rows and buttons from worldRole, so SetRole has to
 * come first. Menu rows and their actions share one index. Join answers check that the page is
 * still alive before touching it, and changes are announced by messages so other screens can
 * reload.
 */
#include "world/community/legacy/ui_page_world_view.h"

#include <map>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/refresh_world_message.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_state_param.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/shop_requests.h"
#include "net/world_manage_requests.h"
#include "net/world_requests.h"
#include "platform/device/analytics.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/utilities/utilities.h"
#include "services/world/screen_routes.h"
#include "services/world/world_common_state_param.h"
#include "world/categories/state_report.h"
#include "world/community/legacy/ui_contents_original_world_view.h"
#include "world/community/legacy/ui_contents_unit_discuss.h"
#include "world/community/legacy/ui_world_page_category.h"
#include "world/community/legacy/ui_world_page_member_rank.h"
#include "world/community/legacy/ui_world_page_novel.h"
#include "world/community/legacy/ui_world_page_talk.h"
#include "world/community/legacy/world_share_sheet_part.h"
#include "world/community/make/edit/edit_world_state_param.h"
#include "world/community/make/edit/state_edit_world.h"
#include "world/community/make/wizard/state_make_world_name.h"
#include "world/community/members/state_world_manage_apply_detail.h"
#include "world/community/members/state_world_member_rank.h"
#include "world/community/members/state_world_members.h"
#include "world/community/members/world_member_rank_state_param.h"
#include "world/community/members/world_members_state_param.h"
#include "world/community/talk/state_world_talk.h"
#include "world/community/talk/world_talk_state_param.h"
#include "world/community/world_new_state_param.h"
#include "writing/novels/state_novel_list.h"
#include "writing/novels/wizard/state_make_novel_world.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Routine;
using platform::text::Format;
using MenuType = UI_ContentsUnit_Modal_Menu::eType;

// BuildTemplate keeps the scroll area clear of these bars: 140 at the top, and 120 plus the 60 of
// BOTTOM_BUTTON_HEIGHT, so 180, at the bottom.
constexpr float kTopBarHeight = 140;
constexpr float kTabBarHeight = 120;
constexpr platform::Vector2 kWidth{960, 0};

}  // namespace

// The order of the tests settles overlaps. A record with original_type 1 and personal_type 1 gives
// 2, since the personal flag is looked at last. Before SetData has run the flags are false and the
// result is 1.
int UI_Page_World_View::GetWorlType_ForGA() const {
  if (isOriginalWorld) return 2;
  if (isContractUser) return 3;
  return isPersonalWorld ? 0 : 1;
}

// Wires taps once for the page's life. The handlers capture the page rather than values, so they
// act on whatever world SetData stored last, and a part that is missing is skipped.
void UI_Page_World_View::Awake() {
  Base::Awake();
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  using T = UI_Contents_MainMenuBar::eType;
  if (topBar) {
    topBar->SetType(T::Type_WorldView);
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
    topBar->onClickMenu = platform::BindToOwner<>(Ref(), [this] {
      if (modalMenu) modalMenu->Show();
    });
  }
  if (header) header->onClickWithdraw = [this] { OnClickWithdraw(); };
  // The title and the original flag are read at the tap, not here, where they are still unset.
  // Contract worlds count as original in this call.
  if (btnJoin)
    btnJoin->onClick().Subscribe(lifetime(), [this] { OnClickRequestJoin(isOriginalWorldType, worldTitle); });
  if (btnWrite) btnWrite->onClick().Subscribe(lifetime(), [this] { OnClickWrite(); });
  // The index is captured by value, so each button keeps its own number after the loop variable is
  // gone.
  for (int i = 0; i < kTabCount; ++i)
    if (btnTabs[i]) btnTabs[i]->onClick().Subscribe(lifetime(), [this, i] { OnClickTab(i, 0); });
  if (talk)
    talk->onClickSeeMore = [this] {
      if (!iGame) return;
      // A new param is built at each tap from the current fields, so the talk screen gets the role
      // and owner as they stand then, not as they were when the handler was set.
      auto param = std::make_shared<WorldTalkStateParam>();
      param->cmd = kTalkCmd;
      param->worldKey = worldKey;
      param->worldRole = worldRole;
      param->isOriginalWorld = isOriginalWorld;
      param->isPersonal = isPersonalWorld;
      param->isOwner = isOwner;
      param->ownerName = ownerName;
      param->worldTitle = worldTitle;
      param->world_type_for_ga = GetWorlType_ForGA();
      PushOverCurrent<GameState::StateWorldTalk>(*iGame, param);
    };
  if (novel)
    novel->onClickSeeMore = [this] {
      if (!iGame) return;
      auto param = std::make_shared<NovelListStateParam>();
      // The novel list is opened with the same command value as the talk list.
      param->cmd = kTalkCmd;
      param->worldKey = worldKey;
      PushOverCurrent<GameState::StateNovelList>(*iGame, param);
    };
  if (memberRank)
    memberRank->onClickSeeMore = [this] {
      if (!iGame) return;
      auto param = std::make_shared<WorldMemberRankStateParam>();
      param->world_key = worldKey;
      PushOverCurrent<GameState::StateWorldMemberRank>(*iGame, param);
    };
}

// The logo is returned before the base class tears down, while the image it was loaded into can
// still be handed over.
void UI_Page_World_View::OnDestroy() {
  logo_.Return(imgContractLogo);
  Base::OnDestroy();
}

// Base runs first, and iGame is read right after it. Without a game the service pointers stay
// null, and the actions that need them test for that and do nothing.
void UI_Page_World_View::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser_ = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  iFunction_ = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
  logo_.SetStorage(iGame ? iGame->GetWorld<IWorldStorage>() : nullptr);
  if (header) header->Initialize(iGame);
  if (memberRank) memberRank->Initialize(ui);
  // The cell parameter selects the OnClickReport overload that reports one post; the overload
  // without arguments reports the whole world.
  if (talk)
    talk->Initialize(
        ui, [this](const std::string& nick) { OnClickUserPortrait(nick); },
        [this](UI_ContentsUnit_Discuss* cell) { OnClickReport(cell); });
  if (novel) novel->Initialize(iGame);
  if (modalMenu) modalMenu->Init(ui);
}

void UI_Page_World_View::ScrollToTop() {
  // Vertical position 1 is the top of the content and 0 the bottom.
  if (scroll) scroll->SetNormalizedPosition({0, 1});
}

// Loads nothing itself: the message carries the world key, and new data has to come back through
// SetData. Returns true even when there is no state to send the message to.
bool UI_Page_World_View::OnPullToRefresh() {
  ReloadMessage message(eReloadTarget::WorldView);
  message.targetKey = worldKey;
  if (iGameState) iGameState->SendMessage(message, true);
  return true;
}

// ---- data ----------------------------------------------------------------------------------------

void UI_Page_World_View::SetData(int key, const WorldViewHomeStructure& record,
                                 const std::vector<WorldTagStructure>& tags) {
  // The record and tags are copied, because editing, sharing and leaving read them long after this
  // call has returned.
  worldKey = key;
  tagData = tags;
  data = record;
  // New data ends a pending tab change. OnClickTab ignores taps while this flag is set, so without
  // the reset the tab bar would stay dead on a page that is filled again.
  isProcessingTab = false;
  // original_type 1 means original and 2 contract, so the two flags exclude each other;
  // isOriginalWorldType joins them for the rules that treat both alike. With 0, none of the three
  // is set.
  isOriginalWorld = data.original_type == 1;
  isContractUser = data.original_type == 2;
  isOriginalWorldType = isOriginalWorld || isContractUser;
  isPersonalWorld = data.personal_type == 1;
  ownerName = data.nick_nm;
  worldTitle = data.title;
  worldContent = data.content;
  imgUrl = data.img_url;
  // Ownership is judged by nickname and kept apart from worldRole. BuildMenu goes by the role,
  // while OnClickEdit goes by this flag, so the two can differ. Without a user service it is
  // false.
  isOwner = iUser_ && iUser_->IsMyNickName(data.nick_nm);
  if (topBar) topBar->SetTitle(TxtMgr::Get("Page_World_View_Title"));
  // Has to follow the flags above, since GetWorlType_ForGA reads them.
  if (header) header->SetData(data, tagData, worldKey, worldTitle, GetWorlType_ForGA());
  BuildMenu();
  ShowContractLogo();

  auto* routing = iGame ? iGame->GetWorld<IWorldRouting>() : nullptr;
  // Lights the tab of the first listed state that belongs to a main tab and stops there. A result
  // of 2 turns on marker 2 and turns off the other four. If no state maps to a tab, the markers
  // keep what they showed before. curTabIndex is left alone.
  if (routing && iGameState)
    for (const StatePtr& state : iGameState->GetAllStates(true))
      if (std::optional<int> tab = state ? routing->Routes().MainTab(*state) : std::nullopt) {
        for (int i = 0; i < kTabCount; ++i)
          if (objTabOn[i]) objTabOn[i]->SetActive(i == *tab);
        break;
      }
  if (header) header->SetLike(data.world_like_status == 1, data.world_like_cnt);
}

// Rebuilds the rows and bottom buttons from worldRole and the flags SetData derived, so both must
// be current. Anything but Not_Joined counts as a member here.
void UI_Page_World_View::BuildMenu() {
  using T = UI_Contents_MainMenuBar::eType;
  const bool member = worldRole != eWorldRole::Not_Joined;
  // Hiding the menu button does not stop the rows from being built: a visitor of an original or
  // contract world still has the share row at index 0.
  if (topBar) topBar->SetType(isOriginalWorldType && !member ? T::Type_WorldView_No_Menu : T::Type_WorldView);
  // A visitor of a personal world sees neither bottom button, since joining is not offered there
  // and writing needs membership.
  if (btnJoin) btnJoin->gameObject().SetActive(!isPersonalWorld && !member);
  if (btnWrite) btnWrite->gameObject().SetActive(member);

  // The key is looked up in the text table when the row is placed, so rows hold no translated
  // text.
  struct Row {
    MenuType icon;
    const char* key;
    std::function<void()> action;
  };
  std::vector<Row> rows;
  const auto share = Row{MenuType::icon_share, "Modal_Share", [this] { OnClickShare(); }};
  const auto report = Row{MenuType::icon_warn, "Alert_Report_Title", [this] { OnClickReport(); }};
  // The owner gets neither a leave nor a report row. The braces fix the order, and with it the
  // indexes: edit 0, manage 1, share 2, delete 3.
  if (worldRole == eWorldRole::Owner) {
    rows = {{MenuType::icon_edit, "Title_Edit_World", [this] { OnClickEdit(); }},
            {MenuType::icon_setting, "Modal_Category", [this] { OnClickManageDetail(); }},
            share,
            {MenuType::icon_delete_modal, "Modal_Del_World", [this] { OnClickDelete(); }}};
  } else if (member) {
    // Share is 0 and leave 1; report becomes 2 only where the world is neither original nor
    // contract.
    rows = {share, {MenuType::icon_out, "Do_Leave", [this] { OnClickWithdraw(); }}};
    if (!isOriginalWorldType) rows.push_back(report);
  } else {
    rows = {share};
    if (!isOriginalWorldType) rows.push_back(report);
  }
  // The old actions go before the new ones are added, and the modal menu's index is reset with
  // them. If only one side were cleared, a tap on a row could run the action of an earlier role.
  menuActions_.clear();
  if (modalMenu) modalMenu->ResetIndex();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Stored even without a modal menu, so MenuActions still tells which rows apply.
    menuActions_.push_back(rows[i].action);
    if (modalMenu)
      modalMenu->SetData(static_cast<int>(i), rows[i].icon, TxtMgr::Get(rows[i].key),
                         [this](int index) { OnClickModalMenu(index); });
  }
}

// The sign is tested before the cast, because a negative index turned into size_t would become a
// huge number. An index outside the list is logged unless the viewer is a visitor of an original
// or contract world.
void UI_Page_World_View::OnClickModalMenu(int index) {
  if (index >= 0 && static_cast<size_t>(index) < menuActions_.size()) {
    menuActions_[index]();
    return;
  }
  // A visitor of an original world has no menu to tap.
  if (isOriginalWorldType && worldRole == eWorldRole::Not_Joined) return;
  Debug::LogError(Format("[{0}] is not managed!", index));
}

// Returns the last picture first, so that a page filled with another world does not keep the
// former logo. The frame stays hidden until the load callback runs, which avoids showing an empty
// box while the picture is on its way.
void UI_Page_World_View::ShowContractLogo() {
  logo_.Return(imgContractLogo);
  // Both conditions count: a contract world without a logo address shows nothing, and an address
  // on another kind of world is ignored.
  const bool shown = isContractUser && !data.logo_img_url.empty();
  if (objContractLogo) objContractLogo->SetActive(false);
  if (!shown) return;
  logo_.Load(imgContractLogo, data.logo_img_url, Ref(), kLogoMaxSize, [this] {
    if (objContractLogo) objContractLogo->SetActive(true);
    // Fitted after the picture has arrived, since the width follows from the picture's own
    // proportions.
    if (fitterContractLogo) fitterContractLogo->SetAspectRatioFitter_HeightControlsWidth();
  });
}

// Changes the stored role, the header and the top bar. The menu rows and the join and write
// buttons follow at the next SetData, which is why a screen sets the role before the data and why
// a completed join asks for a refresh.
void UI_Page_World_View::SetRole(eWorldRole role, bool isRefresh) {
  worldRole = role;
  if (header) header->SetRole(role, isRefresh);
  using T = UI_Contents_MainMenuBar::eType;
  if (topBar)
    topBar->SetType(isOriginalWorldType && role == eWorldRole::Not_Joined ? T::Type_WorldView_No_Menu
                                                                          : T::Type_WorldView);
}

// Standby greys the button out and blocks taps while a request waits for approval. SetData does
// not touch these three settings, so they last until the next call here.
void UI_Page_World_View::SetJoinState(bool isStandby) {
  if (btnJoin) btnJoin->interactable = !isStandby;
  if (imgJoin) imgJoin->color = isStandby ? kJoinDisabledColor : kJoinColor;
  if (txtJoin) txtJoin->text = TxtMgr::Get(isStandby ? "World_Join_Stanby" : "World_Join_Req");
}

void UI_Page_World_View::SendRefreshWorld() {
  if (iGameState) iGameState->SendMessage(RefreshWorldMessage(worldKey), true);
}

// Takes over a join result reached elsewhere, and also ends a pending tab change whatever the
// result is. Joined sets the role and announces the change, Requested shows the waiting button,
// and AlreadyJoined corrects the role without a message.
void UI_Page_World_View::RefreshUi(WorldJoinMessage::eResult result) {
  isProcessingTab = false;
  switch (result) {
    case WorldJoinMessage::eResult::Joined:
      SetRole(eWorldRole::Creator, false);
      SendRefreshWorld();
      break;
    case WorldJoinMessage::eResult::Requested:
      SetJoinState(true);
      break;
    case WorldJoinMessage::eResult::AlreadyJoined:
      SetRole(eWorldRole::Creator, false);
      break;
  }
}

// The owner name comes from the last SetData, so calling this first would compare the writers with
// an empty name or the former world's owner.
void UI_Page_World_View::SetTalkData(const std::vector<WorldCommentStructure>& posts) {
  if (talk) talk->SetData(posts, ownerName);
}

void UI_Page_World_View::SetCategoryData(const std::vector<WorldCategoryDetailTopScrollData>& categories, IGameUI* iUI,
                                         std::function<void()> onClickSeeMore) {
  // The callback is moved into the section; the page keeps no copy to call.
  if (category) category->SetData(categories, iUI, std::move(onClickSeeMore));
}

void UI_Page_World_View::SetNovelData(const std::vector<BookMainStructure>& books) {
  // Recorded even when the page has no novel section to fill.
  hasNovel = !books.empty();
  if (novel) novel->SetData(books);
}

void UI_Page_World_View::SetWeeklyRankData(const std::vector<WorldMemberRankStructure>* ranks) {
  if (!memberRank) return;
  // Null and empty differ: null hides the section, while an empty list keeps it active and is
  // passed on.
  memberRank->gameObject().SetActive(ranks != nullptr);
  if (ranks) memberRank->SetData(*ranks);
}

// ---- actions -------------------------------------------------------------------------------------

bool UI_Page_World_View::SignedInOrLogin() {
  // On false the login screen has been pushed if there is a game, and the caller must stop. The
  // action is not remembered here, so it takes another tap after signing in.
  if (iUser_ && iUser_->HasToken()) return true;
  if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
  return false;
}

void UI_Page_World_View::OnClickUserPortrait(const std::string& nickName) {
  if (iGame) UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*iGame, nickName);
}

void UI_Page_World_View::OnClickReport(UI_ContentsUnit_Discuss* cell) {
  // Data is empty in a cell that has not been given a post, and reading the key without this test
  // would be undefined.
  if (!iGame || !cell || !cell->Data) return;
  auto param = std::make_shared<ReportStateParam>();
  param->reportType = eReportType::World_Talk;
  param->targetKey = cell->Data->comment_key;
  param->strTarget = cell->Data->nick_nm;
  PushOverCurrent<GameState::StateReport>(*iGame, param);
}

void UI_Page_World_View::OnClickReport() {
  // iUser_ is obtained through iGame, so passing this check also means iGame is there for the push
  // below.
  if (!SignedInOrLogin()) return;
  auto param = std::make_shared<ReportStateParam>();
  param->reportType = eReportType::World;
  param->targetKey = worldKey;
  param->strTarget = worldTitle;
  PushOverCurrent<GameState::StateReport>(*iGame, param);
}

// Two screens serve one menu row. The nickname match opens the full edit screen with the record
// and tags; anyone else with the row gets the name step, limited to the main information.
void UI_Page_World_View::OnClickEdit() {
  if (!iGame) return;
  if (isOwner) {
    auto param = std::make_shared<EditWorldStateParam>();
    param->worldKey = worldKey;
    param->worldInfo = data.Clone();
    param->worldTags = tagData;
    PushOverCurrent<GameState::StateEditWorld>(*iGame, param);
    return;
  }
  auto param = std::make_shared<WorldNewStateParam>();
  param->modifyType = eWorldModifyType::MainInfo;
  param->worldKey = worldKey;
  param->worldName = worldTitle;
  param->worldIntroduce = worldContent;
  // Hands over the cover texture the header holds together with its address; the texture is null
  // if there is no header.
  param->worldImage = header ? header->ImgCoverTexture() : nullptr;
  param->worldImageUrl = imgUrl;
  PushOverCurrent<GameState::StateMakeWorld_Name>(*iGame, param);
}

void UI_Page_World_View::OnClickManageDetail() {
  if (!iGame) return;
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = worldKey;
  param->worldTitle = worldTitle;
  param->world_type_for_ga = GetWorlType_ForGA();
  PushOverCurrent<GameState::StateWorldManage_ApplyDetail>(*iGame, param);
}

void UI_Page_World_View::OnClickManageMember() {
  if (!iGame) return;
  auto param = std::make_shared<WorldMembersStateParam>();
  param->worldKey = worldKey;
  param->role = worldRole;
  param->world_title = worldTitle;
  param->world_type_for_ga = GetWorlType_ForGA();
  PushOverCurrent<GameState::StateWorldMembers>(*iGame, param);
}

void UI_Page_World_View::OnClickShare() {
  // World 101 gives "world_key%7C101", where %7C is the URL-encoded vertical bar.
  const std::string link = Utilities::GetShareLink(Format(kShareLinkFormat, worldKey));
  // With no link there is nothing to share, so the sheet is not opened. Otherwise the same link
  // serves as text and address.
  if (link.empty()) return;
  // The answer says nothing the page acts on.
  (void)WorldShareSheetPart::Sheet().Share(platform::ShareContent{TxtMgr::Get("App_Name"), link, link});
}

// Sends the join request and takes one of three answers: joined, waiting for approval, or an error
// code. The first two update the page and tell the other screens to reload.
void UI_Page_World_View::OnClickRequestJoin(bool original, const std::string& title) {
  if (!SignedInOrLogin() || !iFunction_) return;
  // Copied into the callbacks, because an answer may come after the page is gone. Each tests it
  // before touching any member through the captured page pointer.
  platform::OwnerRef self = Ref();
  iFunction_->RequestWorldJoin(
      worldKey, original, title,
      [this, self] {
        if (!self.Alive()) return;
        SetRole(eWorldRole::Creator, false);
        SendRefreshWorld();
      },
      [this, self] {
        if (!self.Alive()) return;
        SetJoinState(true);
        SendRefreshWorld();
      },
      [this, self](int err, int allow_yn) {
        if (!self.Alive()) return;
        // With err 1 the viewer becomes a Creator. With err 0 and allow_yn 0 the button goes to
        // waiting, and with err 0 and another allow_yn nothing changes here; these cases end in a
        // refresh. A different code, such as 3, leaves both page and other screens as they are.
        if (err == 1) {
          SetRole(eWorldRole::Creator, false);
        } else if (err == 0) {
          if (allow_yn == 0) SetJoinState(true);
        } else {
          return;
        }
        SendRefreshWorld();
      });
}

void UI_Page_World_View::OnClickWrite() {
  if (!iGame) return;
  // The latch yields a routine only while no earlier one is out, so a quick second tap does not
  // open a second wizard.
  if (auto open = writeLatch_.Guard(GameState::StateMakeNovel_World::OpenWizard(*iGame, {worldKey, worldTitle})))
    StartRoutine(std::move(*open));
}

void UI_Page_World_View::OnClickWithdraw() {
  if (!iGameUI) return;
  // The request is not made until the user says yes; any other answer just closes the matter. The
  // latch is shared with deleting, so a withdrawal cannot overlap a deletion.
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Exit_World"), TxtMgr::Get("Alert_Exit_World_Desc"),
                            TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                              if (result != ePopupResult::Yes) return;
                              if (auto send = leaveOrDeleteLatch_.Guard(WithdrawImpl())) StartRoutine(std::move(*send));
                            }));
}

Routine UI_Page_World_View::WithdrawImpl() {
  CO_TRY(const auto answer, co_await AskQuietly(&WorldRequests::ReqWorldWithdraw, worldKey));
  // Tested again after the wait, along with the other services below, since the routine was
  // suspended while the server answered.
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Success_Exit_World"), kToastSeconds);
  const std::string user = iUser_ ? iUser_->NickNameForTracking() : "";
  FirebaseAgent::Instance().LogEvent(
      "join_world_allow", std::vector<platform::AnalyticsParameter>{{"user", user},
                                                                    {"world_title", worldTitle},
                                                                    {"world_key", int64_t{worldKey}},
                                                                    {"world_type", int64_t{GetWorlType_ForGA()}},
                                                                    {"fm_from", iApp ? iApp->InflowRoute() : ""}});
  // The refresh goes out before the page is left, while its state is still there to send it.
  if (iGameState) iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), false);
  // Comes last, because the back handler may close this page and nothing of it should be used
  // afterwards.
  if (topBar && topBar->onClickBack) topBar->onClickBack();
}

// Same steps as leaving: ask first, then send behind the shared latch.
void UI_Page_World_View::OnClickDelete() {
  if (!iGameUI) return;
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Del_World"), TxtMgr::Get("Alert_Del_World_Desc"),
                            TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                              if (result != ePopupResult::Yes) return;
                              if (auto send = leaveOrDeleteLatch_.Guard(DeleteImpl())) StartRoutine(std::move(*send));
                            }));
}

// Keeps the whole answer rather than just the reply, because a failure has to be shown to the user
// in a popup.
Routine UI_Page_World_View::DeleteImpl() {
  const RequestAnswer<Default_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldDelete, worldKey);
  // A failed request is no deletion either: the world stays and the user is told.
  if (!answer.ok() || answer.reply->result.err != 0) {
    if (iGameUI) iGameUI->OpenPopupNormal(TxtMgr::Get("Alert_Del_World_0"), TxtMgr::Get("Alert_Del_World_0_Desc"));
    co_return;
  }
  if (iGameState) iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), false);
  if (iGameUI) iGameUI->ShowToastMessage(eToastIconType::Book, TxtMgr::Get("Toast_Del_World"), kToastSeconds);
  if (topBar && topBar->onClickBack) topBar->onClickBack();
}

void UI_Page_World_View::OnClickTab(int index, int /*callbackType*/) {
  // Blocks both the tab already chosen and taps during a change. After 2 is taken, 3 is dropped;
  // once data or a join result clears the flag, 2 is still dropped as the current tab and 1 goes
  // through.
  if (index == curTabIndex || isProcessingTab) return;
  curTabIndex = index;
  // Set before publishing, so that a listener which leads straight back here finds the change
  // already under way.
  isProcessingTab = true;
  platform::MessageBroker::Default().Publish(GoToHomeMessage(index));
}

// ---- template ------------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_World_View::BuildTemplate() {
  // Assembles the page in code and returns the root, which owns what is created below it. The
  // order in which parts are added is also their order on screen, so moving a call moves a
  // section.
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* view = root->AddComponent<UI_Page_World_View>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  GameObject* body = GameObject::Create("Scroll", root.get());
  body->transform().Stretch();
  // Measured inward from the stretched edges, hence the negative top value.
  body->transform().SetOffsetMax({0, -kTopBarHeight});
  body->transform().SetOffsetMin({0, kTabBarHeight + BOTTOM_BUTTON_HEIGHT});
  view->scroll = body->AddComponent<platform::ScrollRect>();
  view->scroll->horizontal = false;
  GameObject* content = parts::Place("Content", body, {}, kWidth);
  // Anchored along the top edge with the pivot there as well, so the content hangs from the top
  // and grows downward as sections are filled.
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};
  content->AddComponent<platform::VerticalLayoutGroup>();
  view->scroll->SetContent(content);
  view->header = BuildViewUnder<UI_Contents_Original_World_View>(content, "Header");
  view->objContractLogo = parts::Place("ObjContractLogo", content, {}, {300, 100});
  view->imgContractLogo =
      parts::WebPicture("ImgContractLogo", view->objContractLogo, {}, {300, 100}, view->fitterContractLogo);
  // Stays hidden until ShowContractLogo has a picture to put in it.
  view->objContractLogo->SetActive(false);
  view->memberRank = BuildViewUnder<UI_WorldPage_MemberRank>(content, "MemberRank");
  view->talk = BuildViewUnder<UI_WorldPage_TALK>(content, "Talk");
  view->category = BuildViewUnder<UI_WorldPage_Category>(content, "Category");
  view->novel = BuildViewUnder<UI_WorldPage_Novel>(content, "Novel");

  view->btnJoin = parts::TextButton("BtnJoin", root.get(), {0, -830}, {960, BOTTOM_BUTTON_HEIGHT}, view->txtJoin);
  // The button's own image is kept so that SetJoinState can recolour it.
  view->imgJoin = view->btnJoin->gameObject().GetComponent<platform::Image>();
  view->imgJoin->color = kJoinColor;
  view->txtJoin->text = TxtMgr::Get("World_Join_Req");
  // Takes the same place as the join button. They do not collide, because BuildMenu shows one to
  // members and the other to visitors.
  view->btnWrite = parts::TextButton("BtnWrite", root.get(), {0, -830}, {960, BOTTOM_BUTTON_HEIGHT}, view->txtWrite);
  GameObject* tabs = parts::Place("TabBar", root.get(), {0, -900}, {960, kTabBarHeight});
  for (int i = 0; i < kTabCount; ++i) {
    // Centres the row around the third tab: index 0 lies at -384, 2 at 0 and 4 at 384, so five
    // tabs of 192 fill the 960 width.
    GameObject* tab =
        parts::Place(("BtnTab_" + std::to_string(i)).c_str(), tabs, {(i - 2) * 192.f, 0}, {192, kTabBarHeight});
    tab->AddComponent<platform::Image>();
    view->btnTabs[i] = tab->AddComponent<platform::Button>();
    view->objTabOn[i] = parts::Place("ObjOn", tab, {}, {192, 8});
    view->objTabOn[i]->SetActive(false);
  }
  // Added last so that the menu lies over the other parts. Adopt takes over the built object, and
  // Awake hides it until it is asked for.
  GameObject* menu = root->Adopt(UI_Contents_Modal_Menu::BuildTemplate());
  view->modalMenu = menu->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

}  // namespace UI
