/*
 * Runs a sheet viewer from entry to exit: it gets a popup, loads the sheet's units into it one by
 * one, and answers the reader's taps with requests, messages or further screens. Viewers of one
 * kind share a single popup, and the latest to call TakeOver holds it; a covered viewer that lost
 * it loads everything again in OnResume. Because loading is spread over coroutines, the popup and
 * the disposed flag are checked again after waits. Subclasses choose the popup type and the
 * editor.
 */
#include "world/sheets/view/state_world_sheet_view.h"

#include <algorithm>

#include "account/profile/state_other_user_info.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_h.h"
#include "content/config/client_settings.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_state_param.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/world/world_add_category_comment_message.h"
#include "kit/world/world_category_changed_like_message.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "net/world_requests.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/world_common_state_param.h"
#include "world/categories/state_report.h"
#include "world/home/home/state_world_home.h"
#include "world/sheets/character_component_types.h"
#include "world/sheets/components_by_key.h"
#include "world/sheets/sheet_loader.h"
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"
#include "world/sheets/view/worl_category_result_message.h"

namespace GameState {

using platform::Routine;

namespace {

constexpr float kToastSeconds = 1.0f;
// The reply codes of the block reason: shown, and a reason the server words itself.
constexpr int kBlockReasonShown = 0;
constexpr int kBlockReasonWorded = 240;
// HTTP statuses whose message the server words itself.
constexpr int kClientErrorFirst = 400;
constexpr int kClientErrorLast = 499;

}  // namespace

// The typed pointer is handed out only while the object field is set. AcquirePopup fills the two
// together and OnResume clears them together; other code should come through here.
UI::UI_Popup_World_Category_Detail_V2* StateWorldSheetView::Popup() const {
  return uiPopupDetailObject ? uiPopupDetail : nullptr;
}

// The test to repeat after a wait in a loading routine, since the screen may have been disposed or
// lost its popup in the meantime.
bool StateWorldSheetView::PopupAlive() const { return !disposed && Popup() != nullptr; }

// Having a popup is not enough: a viewer opened later may have taken it over. Showing, hiding and
// subscribing are allowed only to the current holder.
bool StateWorldSheetView::HoldsPopup() const {
  UI::UI_Popup_World_Category_Detail_V2* popup = Popup();
  return popup && popup->Holder() == this;
}

void StateWorldSheetView::Init(IGame& game) {
  AbstractGameState::Init(game);
  // Has an effect only once AcquirePopup has made this viewer the holder; before that ActiveEvt
  // returns at once.
  ActiveEvt();
}

// ---- loading ------------------------------------------------------------------------------------

Routine StateWorldSheetView::OnLoad(IGame& g) {
  Set(g);
  // Kept so that OnResume can run the whole load again.
  game = &g;
  if (iUI) iUI->ShowLoadingUI(true, true);
  co_await AcquirePopup();
  UI::UI_Popup_World_Category_Detail_V2* popup = Popup();
  if (!popup) {
    Debug::LogError("the sheet viewer has no popup");
    // The cover was raised before the popup was sought, so this early exit has to lower it.
    if (iUI) iUI->HideLoadingUI();
    co_return;
  }
  // Null when the parameter is absent or of another type. The popup is still shown then, but no
  // units are loaded and the reader's actions do nothing.
  entryParam = std::dynamic_pointer_cast<ManageWorldCategoryDetailStateParam>(StateParam);
  if (StateParam) {
    platform::GameObject& go = popup->gameObject();
    if (StateParam->Has(FIRST_SIBLING)) {
      go.SetAsFirstSibling();
    } else if (StateParam->Has(FIND_SIBLING) && iUI) {
      // Aims one place below the current page: from index 4 it gives 3, and from index 0 the clamp
      // keeps it at 0 instead of -1.
      if (UI::Base* current = iUI->CurPage())
        go.SetSiblingIndex(std::max(0, current->gameObject().GetSiblingIndex() - 1));
    }
  }
  popup->Show();
  popup->SetData(entryParam);
  if (entryParam && popup->commentButton) popup->commentButton->Bind(*entryParam, *this, iGameState);
  // The entry slide runs beside the loading of the units.
  if (!HasCmd(StateParam, STOP_TWEENING))
    popup->StartRoutine(popup->Play_TP(UI::ETweenDirection::Right_Left, kEntryTweenSeconds, false));
  if (entryParam) {
    co_await JobCheckNetwork();
    // A screen closed during the load is not logged as a visit.
    if (disposed) co_return;
    LogDetailPage();
  }
  if (iUI) iUI->HideLoadingUI();
}

// Leaves this viewer as the holder of a popup placed at the start of its slide, or leaves both
// popup fields null when none could be created.
Routine StateWorldSheetView::AcquirePopup() {
  if (UI::UI_Popup_World_Category_Detail_V2* loaded = LoadedPopup()) {
    // Another viewer of this kind below: its popup is taken over, and that viewer rebuilds when it is back.
    loaded->TakeOver(this);
    // A popup taken over has to end up on top. With these flags left in, OnLoad would move it down
    // again after SetAsLastSibling.
    if (StateParam) StateParam->cmd &= ~(FIRST_SIBLING | FIND_SIBLING);
    loaded->gameObject().SetAsLastSibling();
    loaded->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
    loaded->InitAfterCreation(iUI);
    uiPopupDetail = loaded;
  } else {
    // The slot is shared, so it stays valid for the creating routine however long that is
    // suspended. It still holds null if nothing was created.
    auto into = std::make_shared<UI::UI_Popup_World_Category_Detail_V2*>(nullptr);
    co_await CreatePopup(into);
    uiPopupDetail = *into;
    if (uiPopupDetail) {
      uiPopupDetail->TakeOver(this);
      uiPopupDetail->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
    }
  }
  uiPopupDetailObject = uiPopupDetail ? &uiPopupDetail->gameObject() : nullptr;
  SetUiOwn(uiPopupDetail);
}

// Picks the source of the units: the type table when no order was saved, otherwise the server's
// component list. The order string decides this, so a page with an empty one never sends the
// request.
Routine StateWorldSheetView::JobCheckNetwork() {
  if (!entryParam) co_return;
  if (entryParam->data.positionInfo.empty()) {
    // No saved sheet: the table's rows marked for this category, with their defaults.
    for (WorldCharacterComponent& component : DefaultComponents()) {
      // Each unit's load may suspend, so the popup is checked before every one and not just once
      // ahead of the loop.
      if (!PopupAlive()) co_return;
      co_await Popup()->JobLoad(std::move(component));
    }
    if (!PopupAlive()) co_return;
    co_await JobFinishUnits();
    co_return;
  }
  // The component list is a signed-in request, which for a guest would never be answered: a guest sees the
  // page's header without its units.
  if (!iUser || !iUser->HasToken()) co_return;
  const RequestAnswer<WorldCharacterComponents_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldCharacterComponentList, entryParam->data.world_list_detail_key);
  if (!PopupAlive()) co_return;
  if (!answer.ok()) {
    const Http_Ack_Error& error = *answer.error;
    // Both ends count: a 404 gets the title "message(404)" from the server's own wording, while a
    // 500 gets the table text with "(500)".
    const bool worded = error.result_code >= kClientErrorFirst && error.result_code <= kClientErrorLast;
    const std::string title =
        worded ? platform::text::Format("{0}({1})", error.message, error.result_code)
               : TxtMgr::Get("Character_Comonent_Check_Failed", platform::text::Format("({0})", error.result_code));
    std::shared_ptr<Default_Ack> failed;
    ProcNetworkException(error.result_code, worded ? error.message : error.exception, title, failed, true);
    co_return;
  }
  const WorldCharacterComponents_Ack& reply = *answer.reply;
  if (reply.result.err != 0) {
    // Here the server did answer, so its reply goes along as a Default_Ack; the failed request
    // above has none and passes a null pointer.
    std::shared_ptr<Default_Ack> failed = std::make_shared<Default_Ack>(reply);
    ProcNetworkException(
        reply.result.err, reply.exception,
        TxtMgr::Get("Character_Comonent_Check_Failed", platform::text::Format("({0})", reply.result.err)), failed,
        true);
  }
  if (reply.components.empty()) co_return;
  // The reply is const, and JobLoadUnits wants a list it can point into, so it gets a copy that
  // lives in this routine's frame.
  std::vector<WorldCharacterComponent> components = reply.components;
  const platform::Result<SheetOrder> order = SheetOrder::Read(entryParam->data.positionInfo);
  // An order that can't be read loads no units, but the layout and the approval step below still
  // run.
  if (order) co_await JobLoadUnits(&components, *order);
  if (!PopupAlive()) co_return;
  co_await JobFinishUnits();
}

// Reads entryParam unchecked, so the caller must have made sure it is set, as JobCheckNetwork does
// on entry.
std::vector<WorldCharacterComponent> StateWorldSheetView::DefaultComponents() const {
  std::vector<WorldCharacterComponent> out;
  const int32_t category = entryParam->categoryKey;
  // A page without an MBTI value tells the filter so, as the choice of rows depends on it.
  const bool hasMbti = !entryParam->data.mbti.empty();
  for (const auto& [id, row] : CharacterComponentTypes::Loaded()) {
    if (!row || !CharacterComponentTypes::IsShownWithoutOrder(*row, category, hasMbti)) continue;
    // Keyed 0, with the row's pairs as they stand.
    out.push_back(CharacterComponentTypes::MakeComponent(*row, category, 0, false));
  }
  return out;
}

// The order drives the loop, not the list: keys 7, 3, 9 with components 3 and 7 load 7 and then 3,
// and a component the order doesn't name is not shown. Both arguments are only borrowed across the
// waits, so the caller must await this routine while they live.
Routine StateWorldSheetView::JobLoadUnits(std::vector<WorldCharacterComponent>* components, const SheetOrder& order) {
  ComponentsByKey byKey(*components);
  for (const int32_t key : order.Keys()) {
    const std::optional<size_t> at = byKey.Take(key);
    // A key with no component behind it is skipped and the rest of the sheet still loads.
    if (!at) continue;
    WorldCharacterComponent component = (*components)[*at];
    // The contents are read into the copy before it is moved into the popup, and the caller's list
    // stays as it was.
    SheetLoader::ReadContents(component);
    if (!PopupAlive()) co_return;
    co_await Popup()->JobLoad(std::move(component));
    if (!PopupAlive()) co_return;
  }
}

Routine StateWorldSheetView::JobFinishUnits() {
  if (!PopupAlive()) co_return;
  // The units are laid out before the approval unit is loaded.
  Popup()->LayOutUnits();
  co_await LoadApprovalUnit();
}

Routine StateWorldSheetView::LoadApprovalUnit() {
  // Pages already approved get no approval unit.
  if (!entryParam || entryParam->isApproved || !PopupAlive()) co_return;
  // The popup can pass to another viewer and outlive this one. The callback therefore owns a share
  // of the flag, which Dispose sets to false, and tests it before touching this.
  std::shared_ptr<const bool> alive = alive_;
  Popup()->onApproval = [this, alive](bool isApproved) {
    if (*alive) OnApproval(isApproved);
  };
  co_await Popup()->JobLoadApproval();
}

void StateWorldSheetView::UnloadUnits() {
  if (UI::UI_Popup_World_Category_Detail_V2* popup = Popup()) popup->Unloads();
}

void StateWorldSheetView::LogDetailPage() {
  std::string preState;
  std::string tabName;
  // The sender is held weakly, so both names stay empty if it has already gone. The tab is filled
  // in only for a reader who came from the main screen.
  if (auto sender = StateParam ? StateParam->senderState.lock() : nullptr) {
    preState = std::string(ToString(sender->GameState()));
    if (sender->GameState() == EGameState::Main && iFunction)
      tabName = std::to_string(iFunction->GetMainTabCurrentIndex());
  }
  FirebaseAgent::Instance().LogEvent("wmc_detail_page", {{"user", iUser ? iUser->NickNameForTracking() : ""},
                                                         {"title", entryParam->data.title},
                                                         {"pre_state", preState},
                                                         {"tab_name", tabName},
                                                         {"fm_from", iApp ? iApp->InflowRoute() : ""}});
}

// The part of the editor's parameter that both kinds of sheet need. It marks the visit as an edit
// of an existing page; subclasses add what is their own.
void StateWorldSheetView::FillEditParam(const ManageWorldCategoryDetailStateParam& param,
                                        WorldCharacterEditStateParam& edit) {
  edit.world_key = param.worldKey;
  edit.world_list_key = param.worldListKey;
  edit.world_list_detail_key = param.worldListDetailKey;
  edit.isEditMode = true;
  edit.isAutoAdd = param.isAutoAdd;
  edit.categoryKey = param.categoryKey;
}

// ---- what the reader does -----------------------------------------------------------------------

void StateWorldSheetView::ActiveEvt() {
  UI::UI_Popup_World_Category_Detail_V2* popup = Popup();
  if (!popup || !HoldsPopup()) return;
  // ActiveEvt runs from Init and again after a reload. Dropping the old subscriptions first keeps
  // one tap from being handled twice.
  popup->ReleaseHolderSubscriptions();
  if (popup->topBar) popup->topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
  popup->AddHolderSubscription(
      popup->OnClickAsObservable()->SubscribeUntil(Ref(), [this](eWorldDetailAction action) { OnAction(action); }));
  if (popup->BtnLike())
    popup->AddHolderSubscription(popup->BtnLike()->onClick().SubscribeUntil(Ref(), [this] { OnClickLike(); }));
}

void StateWorldSheetView::OnAction(eWorldDetailAction action) {
  if (!entryParam || !iGameState) return;
  // Handed to the pushed screens as their sender, weakly, so that they can find this one without
  // keeping it alive.
  const std::weak_ptr<AbstractGameState> self = weak_from_this();
  switch (action) {
    case eWorldDetailAction::Report: {
      // A guest is sent to sign in and the report ends there; it is not taken up again after the
      // login.
      if (!iUser || !iUser->HasToken()) {
        auto login = std::make_shared<LoadStateParam>();
        login->senderState = self;
        iGameState->PushStateAsync<StateLogin>(login);
        return;
      }
      auto report = std::make_shared<ReportStateParam>();
      report->senderState = self;
      report->reportType = eReportType::World_Category;
      report->targetKey = entryParam->worldListDetailKey;
      report->strTarget = entryParam->data.title;
      iGameState->PushStateAsync<StateReport>(report);
      return;
    }
    case eWorldDetailAction::Edit:
      PushEditor(*entryParam);
      return;
    case eWorldDetailAction::Delete:
      AskDelete();
      return;
    case eWorldDetailAction::GoToWorld: {
      auto home = std::make_shared<WorldCommonStateParam>();
      home->senderState = self;
      home->worldKey = entryParam->worldKey;
      iGameState->PushStateAsync<StateWorldHome>(home);
      return;
    }
    case eWorldDetailAction::Ask:
      if (iApp) platform::Runtime::Instance().device().OpenURL(iApp->Settings().supportChannelUrl);
      return;
    case eWorldDetailAction::BlockReson:
      ShowBlockReason();
      return;
    case eWorldDetailAction::Writer: {
      auto writer = std::make_shared<OtherUserInfoStateParam>();
      writer->senderState = self;
      writer->nickName = entryParam->data.nick_nm;
      iGameState->PushStateAsync<StateOtherUserInfo>(writer);
      return;
    }
  }
}

void StateWorldSheetView::OnClickLike() {
  if (!entryParam || !iGameState) return;
  if (!iUser || !iUser->HasToken()) {
    auto login = std::make_shared<LoadStateParam>();
    login->senderState = weak_from_this();
    iGameState->PushStateAsync<StateLogin>(login);
    return;
  }
  if (iUI) iUI->ShowLoadingUI(true, true);
  // Tells Dispose that the cover raised above is still waiting for this reply.
  likePending = true;
  // Copied now, so that the reply handler names the page that was tapped without reading
  // entryParam again.
  const int32_t key = entryParam->worldListDetailKey;
  platform::AmbientOwner::Scope scope(Ref());
  WorldRequests::ReqWorldCategoryLike(
      key, platform::BindToOwner<const WorldCategoryLike_Ack&>(Ref(), [this, key](const WorldCategoryLike_Ack& ack) {
        // Cleared on success and failure alike, so that Dispose doesn't lower the cover a second
        // time.
        likePending = false;
        if (ack.result.err == 0) {
          // State and count both come from the server's answer; nothing on the popup changes
          // before it arrives or when it is an error.
          const bool liked = ack.status == 1;
          if (UI::UI_Popup_World_Category_Detail_V2* popup = Popup()) popup->SetLike(liked, ack.like_cnt);
          if (iGameState) iGameState->SendMessage(WorldCategoryChangedLikeMessage(key, liked, ack.like_cnt), false);
          FirebaseAgent::Instance().LogEvent("like_world_category",
                                             {{"user", iUser ? iUser->NickNameForTracking() : ""},
                                              {"world_list_detail_key", key},
                                              {"like", liked ? "true" : "false"},
                                              {"fm_from", iApp ? iApp->InflowRoute() : ""}});
        }
        // Outside the success branch, because a refused like must lower the cover too.
        if (iUI) iUI->HideLoadingUI();
      }));
}

// Asks for confirmation, submits the decision and leaves the screen once the server has accepted
// it. Any answer but Yes sends nothing.
void StateWorldSheetView::OnApproval(bool isApproved) {
  if (!iUI || !entryParam) return;
  iUI->OpenPopupYesOrNo(
      "", TxtMgr::Get(isApproved ? "Req_World_Detail_Apply" : "Req_World_Detail_Refuse"), TxtMgr::Get("Popup_yes"),
      TxtMgr::Get("Popup_no"), platform::BindToOwner<UI::ePopupResult>(Ref(), [this, isApproved](UI::ePopupResult r) {
        if (r != UI::ePopupResult::Yes || !entryParam) return;
        // The latch is shared with AskDelete, so while one decision is out neither a repeat nor a
        // deletion can be sent.
        const UI::TapLatch::Hold hold = decisionLatch_.TryHold();
        if (!hold) return;
        const int32_t key = entryParam->worldListDetailKey;
        platform::AmbientOwner::Scope scope(Ref());
        WorldManageRequests::ReqWorldDetailSubmit(
            key, isApproved,
            platform::BindToOwner<const WorldDetailSubmit_Ack&>(
                Ref(),
                [this, key, isApproved, hold](const WorldDetailSubmit_Ack& ack) {
                  // Released before the result is looked at, so after a refusal the reader can try
                  // again from the same screen.
                  hold.Release();
                  if (ack.result.err != 0 || !entryParam) return;
                  // Sent after the server has agreed, so a refused request announces no result.
                  if (iGameState) iGameState->SendMessage(WorlCategoryResultMessage(isApproved, key), false);
                  if (iUI)
                    iUI->ShowToastMessage(TxtMgr::Get(isApproved ? "Alert_Apply" : "Alert_Reject"), kToastSeconds);
                  if (isApproved)
                    FirebaseAgent::Instance().LogEvent("allow_add_world_detail",
                                                       {{"user", iUser ? iUser->NickNameForTracking() : ""},
                                                        {"world_list_key", entryParam->worldListKey},
                                                        {"world_list_detail_key", key},
                                                        {"world_title", entryParam->worldTitle},
                                                        {"world_key", entryParam->worldKey},
                                                        {"fm_from", iApp ? iApp->InflowRoute() : ""}});
                  // Comes last, after the message, the toast and the log entry have used this
                  // screen's data.
                  Back();
                }),
            nullptr);
      }));
}

void StateWorldSheetView::AskDelete() {
  if (!iUI || !entryParam) return;
  iUI->OpenPopupYesOrNo(
      TxtMgr::Get("Title_World_Detail_Delete"), TxtMgr::Get("Desc_World_Detail_Delete"), TxtMgr::Get("Popup_yes"),
      TxtMgr::Get("Popup_no"), platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult r) {
        if (r != UI::ePopupResult::Yes || !entryParam) return;
        // The same latch as in OnApproval: a page can't be deleted while its approval is still on
        // the way.
        const UI::TapLatch::Hold hold = decisionLatch_.TryHold();
        if (!hold) return;
        platform::AmbientOwner::Scope scope(Ref());
        WorldRequests::ReqWorldCharacterDel(
            entryParam->worldListDetailKey,
            platform::BindToOwner<const Default_Ack&>(
                Ref(),
                [this, hold](const Default_Ack& ack) {
                  // Released first, so that a failed deletion leaves the screen open and the
                  // button usable.
                  hold.Release();
                  if (ack.result.err != 0) return;
                  if (iUI)
                    iUI->ShowToastMessage(UI::eToastIconType::SadFace, TxtMgr::Get("Toast_Character_Delete_Complete"),
                                          kToastSeconds);
                  // Announced before leaving, and only after a deletion that succeeded.
                  if (iGameState) iGameState->SendMessage(RefreshMessage(eRefreshType::WorldCategoryDetail), false);
                  Back();
                }),
            nullptr);
      }));
}

void StateWorldSheetView::ShowBlockReason() {
  if (!entryParam) return;
  platform::AmbientOwner::Scope scope(Ref());
  HomeRequests::ReqBlockDesc(eReportType::World_Category, entryParam->worldListDetailKey,
                             platform::BindToOwner<const BlockDesc_Ack&>(Ref(), [this](const BlockDesc_Ack& ack) {
                               // Checked when the reply arrives, since the answer comes later than
                               // the tap.
                               if (!iUI) return;
                               // Code 0 opens the popup with the reason, 240 shows the server's
                               // own message, and any other code is shown as a number.
                               if (ack.result.err == kBlockReasonShown) {
                                 auto* popup = iUI->ShowUI<UI::UI_Popup_Common_H>();
                                 if (!popup) return;
                                 popup->Set(TxtMgr::Get("Title_Block_Reason_Title"), ack.block.content,
                                            UI::ePopupBtnType::Confirm);
                                 if (popup->Title()) popup->Title()->text = TxtMgr::Get("Title_Block_Reason_Title");
                                 if (popup->TextAdditionalDesc())
                                   popup->TextAdditionalDesc()->text = TxtMgr::Get("Title_Block_Reason_Popup_Desc");
                               } else if (ack.result.err == kBlockReasonWorded) {
                                 iUI->OpenPopupNormal("", ack.result.msg);
                               } else {
                                 iUI->OpenPopupNormal("", platform::text::Format("Error Code {0}", ack.result.err));
                               }
                             }));
}

// ---- messages, pausing, resuming, leaving -------------------------------------------------------

void StateWorldSheetView::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (const auto* comment = dynamic_cast<const WorldAddCategoryCommentMessage*>(&message)) {
    // The count is applied at once, even while another screen covers this one.
    if (UI::UI_Popup_World_Category_Detail_V2* popup = Popup())
      popup->ChangeCommentCount(comment->worldListDetailKey, comment->changedCommentCount);
  } else if (const auto* refresh = dynamic_cast<const RefreshWorldCharacterDetailMessage*>(&message)) {
    // Only noted here; OnResume loads it. A second refresh before then replaces the first, so only
    // the newest sheet is built.
    refreshData = *refresh;
    needRefresh = true;
  }
}

void StateWorldSheetView::Pause() {
  // When another viewer has taken the popup over, hiding it here would blank that viewer's page.
  if (HoldsPopup()) Popup()->Hide();
}

void StateWorldSheetView::Resume() {
  if (HoldsPopup()) Popup()->Show();
}

// Goes one of two ways: a viewer that lost its popup loads again from the start, and one that
// still holds it shows it and applies a waiting refresh.
Routine StateWorldSheetView::OnResume() {
  if (!HoldsPopup()) {
    // The popup went while this viewer was covered: the whole load again, in place and without the slide.
    if (cachedStateParam) {
      // OnLoad tests FIRST_SIBLING before FIND_SIBLING, so the old placement flags must go for the
      // new one to count.
      cachedStateParam->cmd &= ~(FIRST_SIBLING | LAST_SIBLING | FIND_SIBLING);
      cachedStateParam->cmd |= STOP_TWEENING | FIND_SIBLING;
      StateParam = cachedStateParam;
    }
    // Both fields are emptied before the load, so nothing reaches the lost popup through Popup
    // while the new one is being made.
    uiPopupDetail = nullptr;
    uiPopupDetailObject = nullptr;
    if (game) co_await OnLoad(*game);
    // The earlier subscriptions don't carry over to the popup just acquired, so the handlers are
    // attached again.
    ActiveEvt();
    co_return;
  }
  Popup()->Show();
  if (needRefresh && refreshData) {
    if (iUI) iUI->ShowLoadingUI(true, true);
    // The old units go first; otherwise the refreshed ones would be added beside them.
    UnloadUnits();
    // Moved into a local and both fields reset before the first wait. The list and order then stay
    // alive for JobLoadUnits, and a refresh that arrives meanwhile is kept for the next resume
    // instead of being wiped.
    RefreshWorldCharacterDetailMessage refresh = std::move(*refreshData);
    refreshData.reset();
    needRefresh = false;
    co_await JobLoadUnits(&refresh.components, refresh.dicOrder);
    if (!PopupAlive()) co_return;
    co_await JobFinishUnits();
    if (iUI) iUI->HideLoadingUI();
  }
}

void StateWorldSheetView::Back() {
  // Cmd 5 and the popup's reverse slide, as every screen leaves.
  AbstractGameState::Back();
}

Routine StateWorldSheetView::OnOutState() {
  // The slide is awaited, so this routine ends only when the popup has finished moving out.
  if (UI::UI_Popup_World_Category_Detail_V2* popup = Popup()) co_await popup->PlayReverse_TP(false);
}

void StateWorldSheetView::Dispose(bool disposing) {
  // A second call does nothing, so the cover and the subscriptions are released once.
  if (disposed) return;
  *alive_ = false;
  // A like still out ends with the screen: its cover goes too.
  if (likePending && iUI) iUI->HideLoadingUI();
  likePending = false;
  if (!HoldsPopup()) {
    // Another viewer shows the popup now: it stays.
    SetUiOwn(nullptr);
    // This path returns before the base Dispose, so the flag is set by hand: it stops routines
    // that are still waiting and turns away a repeated call.
    disposed = true;
    return;
  }
  UI::UI_Popup_World_Category_Detail_V2* popup = Popup();
  // HoldsPopup has just proved the popup is there. Its handlers are detached before the base class
  // disposes of the screen they belong to.
  popup->ReleaseHolderSubscriptions();
  AbstractGameState::Dispose(disposing);
}

}  // namespace GameState
