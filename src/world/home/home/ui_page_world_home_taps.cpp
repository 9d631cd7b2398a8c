/*
 * Turns a tap on a home widget into its effect: a screen pushed over the home, an overlay on it,
 * or a request whose answer is written back into the widget. OnClickWidget picks the route from
 * the widget's table row, while the vote widget's choices and end button come in through their own
 * handlers. The routes share the page's role, world data and signed-in state, and these decide who
 * gets through. The request routines hold a reference to the widget's object across the wait and
 * touch the widget afterwards only if that object still exists.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/i_game.h"
#include "app/popups/popup_types.h"
#include "app/popups/ui_popup_media_player.h"
#include "content/tables/data_rows.h"
#include "content/tables/e_widget_action_type.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "kit/world/world_category_add_select_state_param.h"
#include "kit/world/world_category_detail_state_param.h"
#include "kit/world/world_image_address.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/world_manage_requests.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"
#include "world/categories/state_world_category_detail_list.h"
#include "world/categories/state_world_manage_category_list.h"
#include "world/community/members/state_world_member_rank.h"
#include "world/community/members/world_member_rank_state_param.h"
#include "world/community/talk/state_world_talk.h"
#include "world/home/home/i_world_widget_manage.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/home/ui_world_home_button_collection.h"
#include "world/home/members/state_world_daily_members.h"
#include "world/home/members/state_world_vote_members.h"
#include "world/home/members/world_vote_members_state_param.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_widget_daily.h"
#include "world/home/widgets/ui_widget_icon2.h"
#include "world/home/widgets/ui_widget_image.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/widgets/ui_widget_text.h"
#include "world/home/widgets/ui_widget_vote.h"
#include "world/home/widgets/widget_text_style.h"
#include "world/home/world_common_state_param.h"
#include "writing/novels/state_novel_list.h"

// The world home page's tap half: where a widget's tap leads, and the vote widget's choices and end button.

namespace UI {
namespace {

using platform::Routine;
using platform::text::Format;

// The screens a widget opens stop the home's tweening and come to the front.
constexpr int kCmdOverHome = 9;
// The character category's fixed key.
constexpr int32_t kCharacterCategoryKey = 2;
constexpr float kToastSeconds = 1.0f;

}  // namespace

// Routes by the row's action_type, so what a tap does is set by the widget table and not by the
// widget's class. A widget without a row does nothing. The checks on who may act sit in the single
// cases or in the methods they call, so a new action has to bring its own.
void UI_Page_World_Home::OnClickWidget(AbstractWidget* widget) {
  if (!widget) return;
  // In edit mode a tap selects and never opens anything. Each page gets the call, also those that
  // do not hold the widget, so that a selection on another page does not have to be tracked here.
  if (isEditMode) {
    for (UI_Widget_Page* page : pages) page->SetSelected(widget);
    return;
  }
  const std::shared_ptr<const WorldWidgetData>& row = widget->TableData();
  if (!row || !iGame) return;
  // The cast does not check the number: a row value without a case of its own lands in default,
  // which logs the raw number and leaves the screen as it is.
  const auto action = static_cast<eWidgetActionType>(row->action_type);
  switch (action) {
    case eWidgetActionType::None:
      break;
    case eWidgetActionType::CharacterList: {
      auto param = std::make_shared<WorldCategoryDetailStateParam>();
      // Without a widget manager the screen still opens, with list key 0 and an empty category
      // name.
      param->worldListKey = iWidgetMgr ? iWidgetMgr->WorldListKey() : 0;
      param->categoryName = iWidgetMgr ? iWidgetMgr->CharCategoryTitle() : std::string();
      param->worldRole = role;
      param->categoryKey = kCharacterCategoryKey;
      param->worldKey = WorldKey();
      param->isOriginal = isOriginalWorld;
      param->worldTitle = data.title;
      param->isPersonal = isPersonalWorld;
      param->textureWorldBg = CurrentBgPicture();
      PushOverCurrent<GameState::StateWorldCategoryDetailList>(*iGame, param);
      break;
    }
    case eWidgetActionType::WorldCategory: {
      auto param = std::make_shared<WorldCategoryAddSelectStateParam>();
      param->worldKey = WorldKey();
      param->worldRole = role;
      param->isOriginal = isOriginalWorld;
      param->worldTitle = data.title;
      param->isPersonal = isPersonalWorld;
      param->world_type_for_ga = GetWorlType_ForGA();
      param->isExcludeCharacter = true;
      param->isAutoAdd = data.autotype == 1;
      param->textureWorldBg = CurrentBgPicture();
      PushOverCurrent<GameState::StateWorldManage_CategoryList>(*iGame, param);
      break;
    }
    case eWidgetActionType::StoryList: {
      auto param = std::make_shared<NovelListStateParam>();
      param->cmd = kCmdOverHome;
      param->worldKey = WorldKey();
      // Everyone but a visitor who has not joined is offered the create button.
      param->isShowCreateBtn = role != eWorldRole::Not_Joined;
      param->textureWorldBg = CurrentBgPicture();
      PushOverCurrent<GameState::StateNovelList>(*iGame, param);
      break;
    }
    case eWidgetActionType::Like:
      // A like needs an account but no membership: a signed-out user is sent to the login screen,
      // and the tap is not repeated after it.
      if (!IsSignedIn()) {
        PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
        break;
      }
      StartRoutine(LikeImpl(widget));
      break;
    case eWidgetActionType::SeeMore:
      if (buttonCollection) buttonCollection->Show(role, TxtMgr::Get(std::string(row->name)));
      break;
    case eWidgetActionType::Talk: {
      auto param = std::make_shared<WorldTalkStateParam>();
      param->cmd = kCmdOverHome;
      param->worldKey = WorldKey();
      param->worldRole = role;
      param->isOriginalWorld = isOriginalWorld;
      param->isPersonal = isPersonalWorld;
      param->isOwner = isOwner;
      param->ownerName = data.nick_nm;
      param->worldTitle = data.title;
      param->textureWorldBg = CurrentBgPicture();
      param->world_type_for_ga = GetWorlType_ForGA();
      PushOverCurrent<GameState::StateWorldTalk>(*iGame, param);
      break;
    }
    case eWidgetActionType::EidtMode:
      SetEditMode(true);
      break;
    case eWidgetActionType::UserRank: {
      auto param = std::make_shared<WorldMemberRankStateParam>();
      param->world_key = WorldKey();
      param->textureWorldBg = CurrentBgPicture();
      PushOverCurrent<GameState::StateWorldMemberRank>(*iGame, param);
      break;
    }
    case eWidgetActionType::ShowText:
      ShowTextDetail(widget);
      break;
    case eWidgetActionType::Attendance:
      OpenAttendance(widget);
      break;
    case eWidgetActionType::VoteUserList:
      OpenVoteMembers(widget);
      break;
    case eWidgetActionType::ShowImage:
      ShowImage(widget);
      break;
    default:
      Debug::LogError(Format("{0} is not managed!!!!!", row->action_type));
      break;
  }
}

// TextStyle doubles as the type check: a widget that gives no style has no text to show, and the
// tap ends here.
void UI_Page_World_Home::ShowTextDetail(AbstractWidget* widget) {
  const std::optional<WidgetTextStyle> style = widget->TextStyle();
  if (!style || !objTextDetail) return;
  if (txtTextDetail) txtTextDetail->text = style->text;
  objTextDetail->SetActive(true);
  if (tweenTextDetail) {
    // The rewind comes before the play so that a second opening runs the animation from its start
    // and not from where the last one ended.
    tweenTextDetail->ResetToBeginning();
    tweenTextDetail->PlayForward();
  }
}

// A widget without a detail picture gives no value and the tap is ignored. An address that
// WorldImageAddress rejects is logged and the player is not opened.
void UI_Page_World_Home::ShowImage(AbstractWidget* widget) {
  const std::optional<std::string> url = widget->DetailImageUrl();
  if (!url || !iGameUI) return;
  // Only a plain relative path is fetched from the image storage.
  std::optional<std::string> address = WorldImageAddress::Of(*url);
  if (!address) {
    Debug::Log("not a stored picture - [" + *url + "]");
    return;
  }
  if (auto* player = iGameUI->ShowUI<UI_Popup_MediaPlayer>()) player->Show(std::string(), *address, CurrentBgPicture());
}

// Signed-out users and visitors who have not joined get no reaction, unlike with a vote, where
// they are led to the login or the join question.
void UI_Page_World_Home::OpenAttendance(AbstractWidget* widget) {
  if (!IsSignedIn() || role == eWorldRole::Not_Joined || !iGame) return;
  // The first tap of the day attends; the next ones open the list of who attended.
  if (!widget->OnClickAttendance()) return;
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = WorldKey();
  param->worldTitle = data.title;
  PushOverCurrent<GameState::StateWorldDailyMembers>(*iGame, param);
}

// Only the owner may see who voted. A null list means the widget has no vote data and is passed
// over silently; an empty list is logged as an error, and in both cases no screen opens.
void UI_Page_World_Home::OpenVoteMembers(AbstractWidget* widget) {
  const std::vector<WorldVoteItemStructure>* datas = widget->VoteDatas();
  if (!datas || role != eWorldRole::Owner || !iGame) return;
  if (datas->empty()) {
    Debug::LogError("invalid vote_widget.Datas!!!");
    return;
  }
  auto param = std::make_shared<WorldVoteMembersStateParam>();
  param->cmd = kCmdOverHome;
  param->datas = *datas;
  PushOverCurrent<GameState::StateWorldVoteMembers>(*iGame, param);
}

// The widget is changed only from the backend's answer, so a failed or refused like leaves the
// mark and count as they were.
Routine UI_Page_World_Home::LikeImpl(AbstractWidget* widget) {
  platform::ObjectRef widgetObject(&widget->gameObject());
  RequestCover cover(iGameUI);
  const RequestAnswer<WorldLike_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldLike, WorldKey());
  // The cover goes before the result is looked at, so that it is gone by the time an error toast
  // or the new count appears.
  cover.Lift();
  if (!answer.ok()) co_return;
  // The request can succeed while the backend refuses the like: answer.ok() covers the first, err
  // the second, and only the second is shown as a toast here.
  if (answer.reply->result.err != 0) {
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Error_Code", answer.reply->result.err), kToastSeconds);
    co_return;
  }
  // The new state comes from the reply: status 1 means liked, any other value not liked, so the
  // page need not know which way the tap switched it.
  if (widgetObject) widget->SetLike(answer.reply->status == 1, answer.reply->like_cnt);
}

// The checks run from the user to the vote: account, membership, end of the vote, then the choice
// itself. A visitor therefore gets the join question even on an expired vote.
void UI_Page_World_Home::OnClickVoteItem(UI_Widget_Vote* widget, int index) {
  if (!widget || !iGame || !iGameUI) return;
  if (!IsSignedIn()) {
    PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  if (role == eWorldRole::Not_Joined) {
    // A visitor joins as the page's join button does, by the world's own original mark.
    iGameUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Alert_Vote_2"), TxtMgr::Get("Btn_Req_Join"),
                                       TxtMgr::Get("Btn_Permission_Close"),
                                       platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                                         if (result == ePopupResult::Yes)
                                           OnClickRequestJoin(isOriginalWorld, data.title);
                                       }));
    return;
  }
  if (widget->IsExpired()) {
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Vote_Expired_3"));
    return;
  }
  UI_Widget_Vote::VoteItem* item = widget->GetVoteItem(index);
  if (!item) return;
  // This stands before the single-vote check so that a user can take back the one vote they have.
  // Without MultipleVote and with choice 0 voted, tapping 1 gives the alert, while tapping 0
  // cancels; once the widget counts as not voted, tapping 1 votes.
  if (item->isVoted) {
    StartRoutine(VoteImpl(widget, index, true));
    return;
  }
  if (UI_Widget_Vote::HasOption(widget->Option(), UI_Widget_Vote::eOption::MultipleVote) || !widget->IsVoted()) {
    StartRoutine(VoteImpl(widget, index, false));
    return;
  }
  iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Vote_1"));
}

// Sends a vote or its cancellation. The index must name an existing choice, which OnClickVoteItem
// has checked, because the item is read at once without a null check.
Routine UI_Page_World_Home::VoteImpl(UI_Widget_Vote* widget, int index, bool cancel) {
  platform::ObjectRef widgetObject(&widget->gameObject());
  // The key is kept by value, since the item behind the index may be a different one after the
  // wait.
  const int32_t listKey = widget->GetVoteItem(index)->world_vote_list_key;
  RequestCover cover(iGameUI);
  // The request goes out in the branch; the one await waits for whichever was sent.
  auto sent = cancel ? Ask(&WorldManageRequests::ReqWorldVoteCancel, WorldKey(), listKey)
                     : Ask(&WorldManageRequests::ReqWorldVote, WorldKey(), listKey);
  CO_TRY(const WorldVote_Ack answer, co_await sent);
  cover.Lift();
  // The item is looked up afresh, because a pointer taken before the wait could point into a list
  // that has since been replaced.
  UI_Widget_Vote::VoteItem* item = widgetObject ? widget->GetVoteItem(index) : nullptr;
  // The widget may have been rebuilt with other choices while the answer was on its way.
  if (!item || item->world_vote_list_key != listKey) co_return;
  // The item's mark is set before IsVoted() is asked for SetState below. The count is the
  // backend's and not one added or taken off here, so votes cast by others meanwhile are included.
  item->isVoted = !cancel;
  item->voted_count = answer.vote_cnt;
  widget->SetState(isOwner, false, widget->IsVoted());
  widget->RefreshProgress();
}

// Only the owner may end a vote early; others leave just a log line. An already expired vote is
// answered with a toast, before any question is asked.
void UI_Page_World_Home::OnClickVoteForceClose(UI_Widget_Vote* widget) {
  if (!widget || !iGameUI) return;
  if (role != eWorldRole::Owner) {
    Debug::Log(Format("[{0}] is not allowed this!", static_cast<int>(role)));
    return;
  }
  if (widget->IsExpired()) {
    Debug::Log("vote is already expired!");
    iGameUI->ShowToastMessage(TxtMgr::Get("Vote_Expired_2"), kToastSeconds);
    return;
  }
  // The question can stay open for any length of time. Binding to the page covers the page going
  // away, and this reference covers the widget alone being removed, in which case a Yes does
  // nothing.
  platform::ObjectRef widgetObject(&widget->gameObject());
  iGameUI->OpenPopupOnlyTitleYesOrNo(
      TxtMgr::Get("Ask_Vote_Expire"), TxtMgr::Get("Btn_Vote_Expire"), TxtMgr::Get("Popup_cancel"),
      platform::BindToOwner<ePopupResult>(Ref(), [this, widget, widgetObject](ePopupResult result) {
        if (result == ePopupResult::Yes && widgetObject) StartRoutine(EndVoteImpl(widget));
      }));
}

// Ends the vote at the backend first and marks the widget as ended only after the answer.
Routine UI_Page_World_Home::EndVoteImpl(UI_Widget_Vote* widget) {
  platform::ObjectRef widgetObject(&widget->gameObject());
  RequestCover cover(iGameUI);
  CO_TRY(const auto answer, co_await Ask(&WorldManageRequests::ReqWorldVoteEnd, WorldKey(), widget->VoteKey()));
  cover.Lift();
  // If the widget is gone the toast is left out too, though the request has already been answered.
  if (!widgetObject) co_return;
  // The end time shown is the device's local time when the answer arrives; nothing is read from
  // the answer itself. SetState then gets true as its second argument, where VoteImpl passes false
  // for a vote still running.
  widget->SetEndTime(platform::Runtime::Instance().LocalNow());
  widget->SetState(isOwner, true, widget->IsVoted());
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Vote_Expired"), kToastSeconds);
}

}  // namespace UI
