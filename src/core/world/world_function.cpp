// The routing facet of World: reserved screens, home-module actions, the world-join flow, the world-page opener
// and the entries to world and novel creation.

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "account/state_mission.h"
#include "account/state_notification.h"
#include "account/state_setting_notice.h"
#include "account/ui_popup_tutorial.h"
#include "aiimage/state_ai_image_intro.h"
#include "app/host/i_game.h"
#include "core/agents/firebase_agent.h"
#include "core/agents/reward_ad_watcher.h"
#include "core/sign_in/state_login.h"
#include "core/texts/txt_mgr.h"
#include "core/world/world.h"
#include "economy/state_support_history.h"
#include "home/state_main.h"
#include "home/state_world_tag_search.h"
#include "home/ui_popup_contest_1.h"
#include "net/http_connector.h"
#include "platform/device/attribution.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "reading/state_chapter_viewer.h"
#include "reading/state_novel.h"
#include "reading/state_novel_comment.h"
#include "reading/state_novel_reply.h"
#include "world/categories/state_world_category_comment.h"
#include "world/categories/state_world_category_reply.h"
#include "world/community/state_make_world_name.h"
#include "world/community/state_world_mailbox.h"
#include "world/community/state_world_manage_apply_detail.h"
#include "world/community/state_world_manage_apply_member.h"
#include "world/community/state_world_reply.h"
#include "world/community/state_world_talk.h"
#include "world/community/ui_popup_apply_world.h"
#include "world/home/state_world_home.h"
#include "world/sheets/state_world_building_view.h"
#include "world/sheets/state_world_character_view.h"
#include "writing/novels/state_make_novel_world.h"
#include "writing/novels/state_novel_list.h"
#include "writing/novels/state_writer_register.h"

using platform::Routine;

namespace {

// Codes of the join-state and sign-up replies.
constexpr int kJoinPending = 0;
constexpr int kJoinApplied = 1;
constexpr int kJoinRejected = 2;
// Answered with the same popup as a pending state whose allow_yn is kAllowRejected.
constexpr int kJoinRequestAlready = 46;
// Both the join-state check and the sign-up handle this code, each with its own text.
constexpr int kWorldMemberFull = 47;
constexpr int kWorldQuitMember = 60;
constexpr int kWorldBanMember = 61;
// allow_yn of a pending join state: the last application was rejected.
constexpr int kAllowRejected = 2;
constexpr float kToastSeconds = 1;
constexpr float kApplyPopupTweenSeconds = 0.25f;
// The one category OpenPageViewer shows in the character viewer; the others go to the building
// viewer.
constexpr int kCharacterCategory = 2;
// Lies outside the 0 to 3 that WorldTypeForGa yields, so the manage screens stay distinct from a
// world's own class.
constexpr int kManageWorldTypeForGa = 100;
constexpr int kWorldTalkCmd = 9;
constexpr int kGenreListCmd = 9;
constexpr int kNoticePageSize = 50;
constexpr int kInvolvedWorldsListType = 5;
constexpr int kInvolvedWorldsPageSize = 20;
// The maker's web site, opened by an external-link action without a link.
constexpr const char* kMakerSiteUrl = "https://www.lumendeck.com/";

// Pushes State over the current screen, which becomes the parameter's sender.
template <class State, class Param>
void PushOverCurrent(IGame& game, std::shared_ptr<Param> param) {
  // A game object that keeps no screen stack opens nothing, and the parameter is dropped.
  auto* states = dynamic_cast<IGameState*>(&game);
  if (!states) return;
  // The sender is held weakly, so a parameter does not keep the screen below it alive. With no
  // current screen, senderState stays as the caller left it.
  if (GameState::AbstractGameState* current = states->CurrentState()) param->senderState = current->weak_from_this();
  states->PushStateAsync<State>(std::move(param));
}

// The analytics class of a world: 2 and 3 for the two kinds of original world, 0 for a personal world, else 1.
int WorldTypeForGa(int original_type, int personal_type) {
  // The original type wins over the personal flag: (1, 1) gives 2, (2, 0) gives 3, (0, 1) gives 0
  // and (0, 0) gives 1.
  if (original_type == 1) return 2;
  if (original_type == 2) return 3;
  return personal_type == 1 ? 0 : 1;
}

// Only web addresses leave the app: a link from server data could otherwise start any handler of the device.
bool IsWebAddress(const std::string& link) {
  auto startsWith = [&link](std::string_view prefix) {
    if (link.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(link[i])) != prefix[i]) return false;
    return true;
  };
  // One control character anywhere, such as a line break or a tab, refuses the whole link.
  const bool controls = std::any_of(link.begin(), link.end(), [](char c) {
    // A plain char may be signed. Without the cast the bytes of non-ASCII letters could turn
    // negative, fall below 0x20 and count as control characters.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
  return !controls && (startsWith("http://") || startsWith("https://"));
}

// Takes text keys, not finished texts. An empty titleKey gives an empty title without a lookup,
// and a null ui shows nothing.
void ShowPopup(IGameUI* ui, const std::string& titleKey, const std::string& textKey) {
  if (ui) ui->OpenPopupNormal(titleKey.empty() ? std::string() : TxtMgr::Get(titleKey), TxtMgr::Get(textKey));
}

}  // namespace

// ---- reserved screens ---------------------------------------------------------------------------

void World::MovePushNotificationState() {
  // Counts each call, also those that find nothing reserved.
  ++movePushNotificationRequests_;
  FirebaseAgent& agent = FirebaseAgent::Instance();
  if (agent.ReserveState == EGameState::None) return;
  std::vector<int32_t> keys;
  // Emptying the queue keeps its order, so the key reserved first becomes content[0]. MoveState
  // reads the keys by position.
  while (!agent.ReserveStateContent.empty()) {
    keys.push_back(agent.ReserveStateContent.front());
    agent.ReserveStateContent.pop();
  }
  MoveState(agent.ReserveState, keys);
}

void World::MoveState(EGameState state, const std::vector<int32_t>& content) {
  // This first switch only filters: a state not listed returns here and leaves ReserveState as it
  // was. A new screen needs a case here as well as in the switch below, or its code there is never
  // reached.
  switch (state) {
    case EGameState::MyInfoEdit:
    case EGameState::Mission:
    case EGameState::Novel:
    case EGameState::ChapterViewer:
    case EGameState::NovelComment:
    case EGameState::NovelReply:
    case EGameState::WorldView:
    case EGameState::WorldCategoryDetailList:
    case EGameState::WorldManageApplyDetail:
    case EGameState::WorldManageApplyMember:
    case EGameState::WorldTalk:
    case EGameState::WorldTalkReply:
    case EGameState::WorldCategoryReply:
    case EGameState::WorldMailbox:
    case EGameState::WorkroomNovelList:
    case EGameState::SettingNotice:
    case EGameState::Notification:
    case EGameState::SupportHistory:
      break;
    default:
      return;
  }
  // Cleared before any request, so a reservation opens its screen at most once however many views ask.
  FirebaseAgent::Instance().ReserveState = EGameState::None;
  platform::AmbientOwner::Scope scope(Ref());
  // The cases below check this count before they index content. With too few keys the screen does
  // not open, and the reservation is already used up.
  const size_t keys = content.size();
  auto& net = HttpConnector::Instance();

  switch (state) {
    case EGameState::MyInfoEdit:
      PopAllToMain(&World::JobOnFinishmyinfo);
      break;
    case EGameState::Mission: {
      auto param = std::make_shared<MissionStateParam>();
      param->tabIndex = 1;
      PushOverCurrent<GameState::StateMission>(game_, param);
      break;
    }
    case EGameState::Novel:
      // The novel is requested first, so the screen opens only when its reply arrives.
      if (keys >= 1) OpenNovel(content[0]);
      break;
    case EGameState::ChapterViewer: {
      if (keys < 1) break;
      auto param = std::make_shared<PageViewStateParam>();
      param->chapterKey = content[0];
      PushOverCurrent<GameState::StateChapterViewer>(game_, param);
      break;
    }
    case EGameState::NovelComment: {
      if (keys < 1) break;
      auto param = std::make_shared<NovelCommentStateParam>();
      param->chapterKey = content[0];
      PushOverCurrent<GameState::StateNovelComment>(game_, param);
      break;
    }
    case EGameState::NovelReply: {
      if (keys < 2) break;
      // Copied out because content belongs to the caller and may be gone when the reply arrives.
      const int chapterKey = content[0];
      // The reply screen needs the whole comment, while the reservation holds only keys: content
      // is {chapter, comment}. So the comment is fetched first, and an error or an empty list
      // opens nothing.
      net.ReqComment(
          chapterKey, content[1],
          platform::BindToOwner<const CommentList_Ack&>(Ref(), [this, chapterKey](const CommentList_Ack& ack) {
            if (ack.result.err != 0 || ack.comment.data.empty()) return;
            auto param = std::make_shared<NovelReplyStateParam>();
            param->data = ack.comment.data.front();
            param->chapterKey = chapterKey;
            PushOverCurrent<GameState::StateNovelReply>(game_, param);
          }));
      break;
    }
    case EGameState::WorldView: {
      if (keys < 1) break;
      auto param = std::make_shared<WorldCommonStateParam>();
      param->worldKey = content[0];
      PushOverCurrent<GameState::StateWorldHome>(game_, param);
      break;
    }
    case EGameState::WorldCategoryDetailList: {
      if (keys < 2) break;
      // content is {world, page}. Three requests run in a row, role, world home and page, and the
      // callbacks are built last to first because each one captures the next.
      const int worldKey = content[0];
      const int pageKey = content[1];
      auto onPage = platform::BindToOwner<const WorldCategoryDetail_Ack&>(
          Ref(), [this, pageKey](const WorldCategoryDetail_Ack& ack) {
            if (ack.result.err != 0) return;
            auto param = std::make_shared<WorldCommentStateParam>();
            param->worldListDetailKey = pageKey;
            param->writerName = ack.world_detail.nick_nm;
            PushOverCurrent<GameState::StateWorldCategoryComment>(game_, param);
          });
      // The home reply is only a gate: an error or an empty world list ends the chain before the
      // page is requested, and none of its data is passed on.
      auto onHome =
          platform::BindToOwner<const WorldViewHome_Ack&>(Ref(), [pageKey, onPage](const WorldViewHome_Ack& ack) {
            if (ack.result.err != 0 || ack.worldlist.empty()) return;
            HttpConnector::Instance().ReqWorldCategoryDetail(pageKey, onPage);
          });
      // Here a role error stops the chain, whereas OpenWorldTalk goes on as a non-member.
      net.ReqWorldRole(worldKey,
                       platform::BindToOwner<const WorldRole_Ack&>(Ref(), [worldKey, onHome](const WorldRole_Ack& ack) {
                         if (ack.result.err != 0) return;
                         HttpConnector::Instance().ReqWorldViewHome(worldKey, onHome);
                       }));
      break;
    }
    case EGameState::WorldManageApplyDetail:
    case EGameState::WorldManageApplyMember: {
      if (keys < 1) break;
      // Both manage screens take the same parameter; only the state type pushed below differs.
      auto param = std::make_shared<WorldCommonStateParam>();
      param->worldKey = content[0];
      param->world_type_for_ga = kManageWorldTypeForGa;
      if (state == EGameState::WorldManageApplyDetail)
        PushOverCurrent<GameState::StateWorldManage_ApplyDetail>(game_, param);
      else
        PushOverCurrent<GameState::StateWorldManage_ApplyMember>(game_, param);
      break;
    }
    case EGameState::WorldTalk:
      // Without a comment key the talk board itself opens; the next case passes the second key and
      // opens the replies to that entry.
      if (keys >= 1) OpenWorldTalk(content[0], std::nullopt);
      break;
    case EGameState::WorldTalkReply:
      if (keys >= 2) OpenWorldTalk(content[0], content[1]);
      break;
    case EGameState::WorldCategoryReply: {
      if (keys < 2) break;
      // content is {page, comment}; unlike the WorldCategoryDetailList case, the page key comes
      // first and no world key is needed.
      const int pageKey = content[0];
      net.ReqWorldCategoryComment(pageKey, content[1], 1, 1,
                                  platform::BindToOwner<const WorldCategoryCommentList_Ack&>(
                                      Ref(), [this, pageKey](const WorldCategoryCommentList_Ack& ack) {
                                        if (ack.result.err != 0 || ack.comment.data.empty()) return;
                                        auto param = std::make_shared<WorldCategoryReplyStateParam>();
                                        param->data = ack.comment.data.front();
                                        param->worldListDetailKey = pageKey;
                                        PushOverCurrent<GameState::StateWorldCategoryReply>(game_, param);
                                      }));
      break;
    }
    case EGameState::WorldMailbox:
      PushOverCurrent<GameState::StateWorldMailbox>(game_, std::make_shared<LoadStateParam>());
      break;
    case EGameState::WorkroomNovelList:
      if (keys < 1) break;
      // 0 and 1 choose which message follows the return to the main screen. Any other value opens
      // nothing.
      if (content[0] == 0)
        PopAllToMain(&World::JobOnFinishWorld);
      else if (content[0] == 1)
        PopAllToMain(&World::JobOnFinishdetail);
      break;
    case EGameState::SettingNotice:
      OpenNoticeList();
      break;
    case EGameState::Notification:
      // This state lives in the global namespace, unlike the other screens pushed here.
      PushOverCurrent<::StateNotification>(game_, std::make_shared<LoadStateParam>());
      break;
    case EGameState::SupportHistory:
      PushOverCurrent<GameState::StateSupportHistory>(game_, std::make_shared<LoadStateParam>());
      break;
    default:
      break;
  }
}

// Returns to the main screen and then runs one of the JobOnFinish routines of World. The routine
// is passed as a member pointer, so that it is called only after the check that World still
// exists.
void World::PopAllToMain(Routine (World::*onFinish)()) {
  auto* states = dynamic_cast<IGameState*>(&game_);
  if (!states) return;
  // The pop finishes later, when World may be gone. The reference is asked before this is touched,
  // and a dead World gives an empty routine.
  platform::OwnerRef self = Ref();
  states->PopAllStateAsync<GameState::StateMain>(std::make_shared<LoadStateParam>(GameState::StateMain::kReturnCmd),
                                                 nullptr, [self, this, onFinish]() -> Routine {
                                                   if (!self.Alive()) return Routine();
                                                   return (this->*onFinish)();
                                                 });
}

// MyInfoEdit ends here: MoveState clears the screens through PopAllToMain, and this routine then
// sends the message that moves the main screen on. Waiting a frame keeps the message out of the
// pop's own callback.
Routine World::JobOnFinishmyinfo() {
  co_await platform::NextFrame();
  platform::MessageBroker::Default().Publish(GoToHomeMessage(2));
}

// Follows a WorkroomNovelList reservation whose first key is 0.
Routine World::JobOnFinishWorld() {
  co_await platform::NextFrame();
  platform::MessageBroker::Default().Publish(GoToWorkRoomMessage(0));
}

// Differs from JobOnFinishWorld only in the value it sends, and follows a first key of 1.
Routine World::JobOnFinishdetail() {
  co_await platform::NextFrame();
  platform::MessageBroker::Default().Publish(GoToWorkRoomMessage(1));
}

// Shared by the reserved Novel screen and the NovelView action of the home module. The caller gets
// no answer when the novel does not open.
void World::OpenNovel(int bookKey) {
  platform::AmbientOwner::Scope scope(Ref());
  HttpConnector::Instance().ReqBookPage(
      bookKey, platform::BindToOwner<const BookPage_Ack&>(Ref(), [this](const BookPage_Ack& ack) {
        if (ack.result.err != 0) return;
        // The adult rating and the writer's name come with the book, so this check can only run
        // after the reply. A refusal ends here without pushing a screen.
        if (!game_.IsAllowAdultContents(ack.book.adult_type > 0, ack.book.nick_nm)) return;
        auto param = std::make_shared<NovelStateParam>();
        // The screen receives the entire reply, not just the book key.
        param->data = ack;
        PushOverCurrent<GameState::StateNovel>(game_, param);
      }));
}

// Serves both the reserved SettingNotice screen and the Notice action. It makes a single request,
// so the screen starts with at most what that one reply holds; an empty list still opens it.
void World::OpenNoticeList() {
  platform::AmbientOwner::Scope scope(Ref());
  HttpConnector::Instance().ReqInquiryList(
      TxtMgr::GetCountryCode(), kNoticePageSize, 1,
      platform::BindToOwner<const InquiryList_Ack&>(Ref(), [this](const InquiryList_Ack& ack) {
        if (ack.result.err != 0) return;
        auto param = std::make_shared<SettingNoticeStateParam>();
        param->datas = ack.notice.data;
        PushOverCurrent<GameState::StateSettingNotice>(game_, param);
      }));
}

// The talk board of a world, or with a comment key the replies to one of its entries. The role and world
// requests fail silently: a notification about a world one cannot see shows nothing.
void World::OpenWorldTalk(int worldKey, std::optional<int> replyCommentKey) {
  // Passed as the error handler of the role and home requests, in place of whatever they do
  // without one.
  auto ignore = [](const Http_Ack_Error&) {};
  // Builds the home callback once the role is known: the role arrives with the first reply and is
  // needed in the second, so it is captured by value here.
  auto onHome = [this, worldKey, replyCommentKey, ignore](int role) {
    return platform::BindToOwner<const WorldViewHome_Ack&>(
        Ref(), [this, worldKey, replyCommentKey, role](const WorldViewHome_Ack& ack) {
          if (ack.result.err != 0 || ack.worldlist.empty()) return;
          const WorldViewHomeStructure& world = ack.worldlist.front();
          const auto worldRole = static_cast<eWorldRole>(role);
          const bool isOwner = worldRole == eWorldRole::Owner;
          const int typeForGa = WorldTypeForGa(world.original_type, world.personal_type);
          // The two branches fill different parameter types with much the same world data, so a
          // new world field usually belongs in both.
          if (!replyCommentKey) {
            auto param = std::make_shared<WorldTalkStateParam>();
            param->cmd = kWorldTalkCmd;
            param->worldKey = worldKey;
            param->worldRole = worldRole;
            // Only type 1 counts as original here. A world of type 2 gets analytics class 3 from
            // WorldTypeForGa, yet this flag stays false.
            param->isOriginalWorld = world.original_type == 1;
            param->isPersonal = world.personal_type == 1;
            param->ownerName = world.nick_nm;
            param->worldTitle = world.title;
            param->isOwner = isOwner;
            param->world_type_for_ga = typeForGa;
            PushOverCurrent<GameState::StateWorldTalk>(game_, param);
            return;
          }
          // Filled in now, while the world reply is at hand, and completed with the comment in the
          // next callback. The shared pointer keeps it alive between the two.
          auto param = std::make_shared<WorldReplyStateParam>();
          param->worldKey = worldKey;
          param->worldRole = worldRole;
          param->isOriginalWorld = world.original_type == 1;
          param->isPersonalWorld = world.personal_type == 1;
          param->ownerName = world.nick_nm;
          param->worldTitle = world.title;
          param->isOwner = isOwner;
          param->world_type_for_ga = typeForGa;
          HttpConnector::Instance().ReqWorldTalk(worldKey, eListSortType::Create, *replyCommentKey, 1, 1,
                                                 platform::BindToOwner<const WorldCommentList_Ack&>(
                                                     Ref(), [this, param](const WorldCommentList_Ack& talk) {
                                                       // An entry that cannot be found, perhaps because it
                                                       // was deleted, opens nothing, not even the board.
                                                       if (talk.result.err != 0 || talk.world_comment.data.empty())
                                                         return;
                                                       param->data = talk.world_comment.data.front();
                                                       PushOverCurrent<GameState::StateWorldReply>(game_, param);
                                                     }));
        });
  };
  platform::AmbientOwner::Scope scope(Ref());
  HttpConnector::Instance().ReqWorldRole(
      worldKey,
      platform::BindToOwner<const WorldRole_Ack&>(
          Ref(),
          [worldKey, onHome, ignore](const WorldRole_Ack& ack) {
            // A reply with an error code counts as not joined and the chain goes on. A failed
            // request takes the other handler and ends it.
            const int role = ack.result.err == 0 ? ack.role : static_cast<int>(eWorldRole::Not_Joined);
            HttpConnector::Instance().ReqWorldViewHome(worldKey, onHome(role), ignore);
          }),
      ignore);
}

// ---- home-module actions ------------------------------------------------------------------------

void World::ExcuteHomeModuleAction(eHomeModuleActionType actionType, const std::string& link, int path_key,
                                   int world_key, const std::string& strParam0) {
  platform::AmbientOwner::Scope scope(Ref());
  // Null when the game has no UI interface; the popup cases below then show nothing.
  auto* ui = dynamic_cast<IGameUI*>(&game_);
  switch (actionType) {
    case eHomeModuleActionType::WorldView: {
      // Keys start at 1, so 0 or a negative value is logged and no screen opens.
      if (path_key < 1) {
        Debug::LogErrorFormat("[{0}] is invalid!", path_key);
        return;
      }
      auto param = std::make_shared<WorldCommonStateParam>();
      param->worldKey = path_key;
      PushOverCurrent<GameState::StateWorldHome>(game_, param);
      return;
    }
    case eHomeModuleActionType::NovelView:
      if (path_key < 1) {
        Debug::LogErrorFormat("[{0}] is invalid!", path_key);
        return;
      }
      OpenNovel(path_key);
      return;
    case eHomeModuleActionType::ExternalLink:
      OpenExternalLink(link);
      return;
    case eHomeModuleActionType::Contest:
      // ShowUI may yield no popup, so the pointer is tested before it is filled with the key, the
      // link and the text.
      if (auto* popup = ui ? ui->ShowUI<UI::UI_Popup_Contest_1>() : nullptr) popup->SetPopup(path_key, link, strParam0);
      return;
    case eHomeModuleActionType::WorldView_Detail:
      if (world_key == 0 || path_key == 0) {
        Debug::LogErrorFormat("eHomeModuleActionType.WorldView_Setting - Invalid Key -> world_key:{0}, path_key:{1}",
                              world_key, path_key);
        return;
      }
      // This action needs both keys: the world for the role and title, the page for the content.
      OpenWorldViewDetail(world_key, path_key);
      return;
    case eHomeModuleActionType::Tutorial:
      if (auto* popup = ui ? ui->ShowUI<UI::UI_Popup_Tutorial>() : nullptr) popup->SetBackKey(ui);
      return;
    case eHomeModuleActionType::Notice:
      OpenNoticeList();
      return;
    case eHomeModuleActionType::WorldView_Making:
      GotoMakeWorld();
      return;
    case eHomeModuleActionType::Novel_Making:
      GotoMakeNovel();
      return;
    case eHomeModuleActionType::Genre: {
      // The novel list screen also serves as the genre list: cmd and isGenreList switch it over,
      // strParam0 becomes the title and path_key the genre.
      auto param = std::make_shared<NovelListStateParam>();
      param->cmd = kGenreListCmd;
      param->isGenreList = true;
      param->title = strParam0;
      param->tag_genre_key = path_key;
      PushOverCurrent<GameState::StateNovelList>(game_, param);
      return;
    }
    case eHomeModuleActionType::Tag: {
      if (path_key < 1) {
        Debug::LogErrorFormat("ExcuteHomeModuleAction - [{0}] is invalid path_key!", ToString(actionType));
        return;
      }
      // The tag travels as text and as key, and only the key was checked above.
      auto param = std::make_shared<TagSearchStateParam>();
      param->tag = strParam0;
      param->tagKey = path_key;
      PushOverCurrent<GameState::StateWorldTagSearch>(game_, param);
      return;
    }
    default:
      // An action type without a case is only logged, so data that names a newer type does no more
      // than leave a log entry.
      Debug::LogErrorFormat("ExcuteHomeModuleAction - [{0}] is not managed!", ToString(actionType));
      return;
  }
}

void World::OpenExternalLink(const std::string& link) {
  // The fallback address takes the same check as a link from outside.
  const std::string address = link.empty() ? std::string(kMakerSiteUrl) : link;
  if (!IsWebAddress(address)) {
    // The refused link itself is left out of the log entry.
    Debug::LogError("ExcuteHomeModuleAction - ExternalLink opens only http and https addresses");
    return;
  }
  platform::Runtime::Instance().device().OpenURL(address);
}

// Asks for the role, the world and the page in turn and carries the earlier results along. The
// viewer opens only if all three replies succeed.
void World::OpenWorldViewDetail(int worldKey, int pageKey) {
  auto onHome = [this, worldKey, pageKey](int role) {
    return platform::BindToOwner<const WorldViewHome_Ack&>(
        Ref(), [this, worldKey, pageKey, role](const WorldViewHome_Ack& ack) {
          if (ack.result.err != 0 || ack.worldlist.empty()) return;
          // A copy, not a reference: the reply is only borrowed during this callback, while the
          // title and image are needed when the page arrives.
          const WorldViewHomeStructure world = ack.worldlist.front();
          HttpConnector::Instance().ReqWorldCategoryDetail(
              pageKey, platform::BindToOwner<const WorldCategoryDetail_Ack&>(
                           Ref(), [this, worldKey, pageKey, role, world](const WorldCategoryDetail_Ack& page) {
                             if (page.result.err != 0) return;
                             // Category 0 is not the character category, so this path opens the
                             // building viewer.
                             OpenPageViewer(page.world_detail, worldKey, role, world.title, world.img_url, pageKey, 0,
                                            true, world.autotype == 1);
                           }));
        });
  };
  HttpConnector::Instance().ReqWorldRole(
      worldKey, platform::BindToOwner<const WorldRole_Ack&>(Ref(), [worldKey, onHome](const WorldRole_Ack& ack) {
        // Unlike JobGoToWorldCategoryDetail, an error here ends the request instead of falling
        // back to a non-member role.
        if (ack.result.err != 0) return;
        HttpConnector::Instance().ReqWorldViewHome(worldKey, onHome(ack.role));
      }));
}

// ---- world pages --------------------------------------------------------------------------------

void World::GoToWorldCategoryDetail(const HomeModuleWorldDetailStructure* homeModule_data) {
  // While one page is being fetched, further calls are ignored, so repeated taps do not stack
  // several viewers.
  if (!homeModule_data || isRecevingWorldCategoryData) return;
  isRecevingWorldCategoryData = true;
  crtWorldCategoryData_.Stop();
  platform::AmbientOwner::Scope scope(Ref());
  // Hands over the data by value, so the caller's structure may go away while the routine waits.
  crtWorldCategoryData_ = game_.SurrogateMono().StartRoutine(JobGoToWorldCategoryDetail(*homeModule_data));
}

Routine World::JobGoToWorldCategoryDetail(HomeModuleWorldDetailStructure data) {
  // However the routine ends, run through or stopped while a reply is withheld, the opener is free again.
  struct ClearBusyOnExit {
    World* world;
    // The routine can be destroyed after World, so the destructor asks this reference before it
    // writes to the raw pointer.
    platform::OwnerRef alive;
    ~ClearBusyOnExit() {
      if (alive.Alive()) world->isRecevingWorldCategoryData = false;
    }
  } clearBusy{this, Ref()};

  // Shared with the callback: a reply that arrives after the routine was stopped still writes into
  // memory the callback co-owns, not into a destroyed frame.
  auto role = std::make_shared<std::optional<int>>();
  HttpConnector::Instance().ReqWorldRole(data.world_key, [role](const WorldRole_Ack& ack) {
    *role = ack.result.err == 0 ? ack.role : static_cast<int>(eWorldRole::Not_Joined);
  });
  // The inner optional stays empty until the reply handler has run, which tells "no reply yet"
  // apart from every role value, 0 included.
  platform::Until roleArrived{[role] { return role->has_value(); }};
  co_await roleArrived;

  // Holds the whole reply, errors included, so a refused page also ends the wait below. The
  // request starts only after the role has arrived.
  auto page = std::make_shared<std::optional<WorldCategoryDetail_Ack>>();
  HttpConnector::Instance().ReqWorldCategoryDetail(data.world_list_detail_key,
                                                   [page](const WorldCategoryDetail_Ack& ack) { *page = ack; });
  platform::Until pageArrived{[page] { return page->has_value(); }};
  co_await pageArrived;
  // The role is dereferenced twice, through the shared pointer and then the optional; the first
  // wait guarantees that it holds a value. A page error opens nothing, and the busy flag is
  // cleared on the way out.
  if ((*page)->result.err == 0)
    OpenPageViewer((*page)->world_detail, data.world_key, **role, data.worldnm, data.worldimg_url,
                   data.world_list_detail_key, data.catalog_key, true, false);
}

// The common end of both ways to a world page. What the page reply knows comes from page; the
// role, world title, world image and category come from the caller, who learned them elsewhere.
void World::OpenPageViewer(const WorldCategoryDetailStructure& page, int worldKey, int role,
                           const std::string& worldTitle, const std::string& worldImgUrl, int pageKey, int categoryKey,
                           bool isShowWorldShortcut, bool isAutoAdd) {
  auto param = std::make_shared<ManageWorldCategoryDetailStateParam>();
  // A reference into param, so the assignments below fill the parameter itself.
  WorldCategoryDetailUiParam& ui = param->data;
  ui.listTitle = page.listTitle;
  ui.world_list_detail_key = page.world_list_detail_key;
  ui.img_url = page.img_url;
  ui.nick_nm = page.nick_nm;
  ui.lv = page.lv;
  ui.title = page.title;
  ui.intro = page.intro;
  ui.content = page.content;
  ui.positionInfo = page.position_info;
  ui.like_cnt = page.like_cnt;
  ui.comment_cnt = page.comment_cnt;
  // The reply spells this field nbti; the screen's parameter calls it mbti.
  ui.mbti = page.nbti;
  ui.like_status = page.like_status;
  // The key the caller asked for, while the nested data above keeps the key the reply reported.
  param->worldListDetailKey = pageKey;
  param->isApproved = true;
  param->worldRole = static_cast<eWorldRole>(role);
  param->worldKey = worldKey;
  param->categoryKey = categoryKey;
  param->worldListKey = page.world_list_key;
  param->worldTitle = worldTitle;
  param->block_type = page.block_type;
  param->world_block_type = page.world_block_type;
  param->user_block_type = page.user_block_type;
  param->original_type = page.original_type;
  param->world_lv = page.world_lv;
  param->create_dt = page.create_dt;
  param->isAutoAdd = isAutoAdd;
  param->isShowWorldShortcut = isShowWorldShortcut;
  param->worldimg_url = worldImgUrl;
  // The caller's category decides, not the page reply: 2 opens the character viewer, 0 or 5 the
  // building viewer.
  if (categoryKey == kCharacterCategory)
    PushOverCurrent<GameState::StateWorldCharacterView>(game_, param);
  else
    PushOverCurrent<GameState::StateWorldBuildingView>(game_, param);
}

// ---- joining a world ----------------------------------------------------------------------------

void World::RequestWorldJoin(int worldKey, bool isOriginalWorld, const std::string& worldTitle,
                             std::function<void()> onCompleted, std::function<void()> onRequested,
                             std::function<void(int err, int allow_yn)> onResultJoinState) {
  platform::AmbientOwner::Scope scope(Ref());
  // Original worlds take no application: the join happens at once and only onCompleted is used.
  // For other worlds it is the reverse, and onCompleted is never called.
  if (isOriginalWorld) {
    JoinAtOnce(worldKey, worldTitle, std::move(onCompleted));
    return;
  }
  auto* ui = dynamic_cast<IGameUI*>(&game_);
  auto onReply = [this, ui, worldKey, worldTitle, onRequested, onResultJoinState](const WorldJoinState_Ack& ack) {
    const int err = ack.result.err;
    // Told first and with the raw codes, before any popup, so the caller can update its own view
    // whatever the code is.
    if (onResultJoinState) onResultJoinState(err, ack.allow_yn);
    switch (err) {
      case kJoinPending:
        // Code 0 covers two cases: with allow_yn 2 the last application was rejected, with any
        // other value it is still being looked at.
        if (ack.allow_yn == kAllowRejected)
          ShowPopup(ui, "Alert_Join_Rejected", "Alert_Rejoin_Desc");
        else
          ShowPopup(ui, "", "Alert_Join_Request_Progressing");
        return;
      case kJoinApplied:
        if (ui) ui->ShowToastMessage(TxtMgr::Get("Alert_Join_Applied"), kToastSeconds);
        return;
      case kJoinRejected:
        ShowPopup(ui, "Alert_Join_Rejected", "Alert_Rejoin_Desc");
        return;
      case kWorldMemberFull:
        ShowPopup(ui, "Alert_World_Member_Full", "Alert_World_Level_MemberCnt_Noti");
        return;
      case kWorldQuitMember:
        ShowPopup(ui, "Alert_World_Quit_Member_Title", "Alert_World_Quit_Member");
        return;
      case kWorldBanMember:
        ShowPopup(ui, "Alert_World_Ban_Member_Title", "Alert_World_Ban_Member");
        return;
      // Any code not named above leads to the application popup, so a new blocking code from the
      // server needs its own case here.
      default:
        ShowApplyWorldPopup(worldKey, worldTitle, onRequested);
        return;
    }
  };
  // When the state cannot be fetched the user may still apply. In this case onResultJoinState is
  // not called.
  auto onError = [this, worldKey, worldTitle, onRequested](const Http_Ack_Error&) {
    ShowApplyWorldPopup(worldKey, worldTitle, onRequested);
  };
  HttpConnector::Instance().ReqWorldJoinState(worldKey,
                                              platform::BindToOwner<const WorldJoinState_Ack&>(Ref(), onReply),
                                              platform::BindToOwner<const Http_Ack_Error&>(Ref(), onError));
}

void World::JoinAtOnce(int worldKey, const std::string& worldTitle, std::function<void()> onCompleted) {
  // Logged before the request, so an original world counts the attempt even when the sign-up is
  // refused. The application path logs only after a request was made.
  LogJoinWorld(worldKey, worldTitle);
  auto* ui = dynamic_cast<IGameUI*>(&game_);
  HttpConnector::Instance().ReqWorldSignup(
      worldKey, TxtMgr::Get("Noti_Original_Request_Default_Ment"),
      platform::BindToOwner<const WorldSignup_Ack&>(
          Ref(),
          [ui, onCompleted](const WorldSignup_Ack& ack) {
            switch (ack.result.err) {
              case 0:
                // The caller's update runs before the toast and does not depend on a UI being
                // there.
                if (onCompleted) onCompleted();
                if (ui) ui->ShowToastMessage(TxtMgr::Get("Alert_Join_Completed"), kToastSeconds);
                return;
              // Only the sign-up has a case for this code.
              case kJoinRequestAlready:
                ShowPopup(ui, "", "Alert_World_Join_Request_Already");
                return;
              case kWorldMemberFull:
                ShowPopup(ui, "", "Alert_World_Member_Count_Full");
                return;
              case kWorldQuitMember:
                ShowPopup(ui, "Alert_World_Quit_Member_Title", "Alert_World_Quit_Member");
                return;
              case kWorldBanMember:
                ShowPopup(ui, "Alert_World_Ban_Member_Title", "Alert_World_Ban_Member");
                return;
              // Unknown codes end without a message, and onCompleted is not called.
              default:
                return;
            }
          }),
      nullptr);
}

void World::ShowApplyWorldPopup(int worldKey, const std::string& worldTitle, std::function<void()> onRequested) {
  auto* ui = dynamic_cast<IGameUI*>(&game_);
  auto* popup = ui ? ui->ShowUI<UI::UI_Popup_Apply_World>() : nullptr;
  if (!popup) return;
  // The raw pointer is only valid while the object reference beside it is alive, so both are set
  // together and read through popupApplyWorld().
  popupApplyWorld_ = popup;
  popupApplyWorldObject_ = &popup->gameObject();
  popup->SetData(worldKey, worldTitle);
  // The slide runs on the game's own routine host, as does the closing one below.
  game_.SurrogateMono().StartRoutine(popup->Play_TP(UI::ETweenDirection::Bottom_Top, kApplyPopupTweenSeconds, false));
  // Bound to World because the popup keeps this handler and may call it later. The flag tells
  // whether the user sent an application or merely closed the popup.
  popup->onClickClose = platform::BindToOwner<bool>(Ref(), [this, worldKey, worldTitle, onRequested](bool isRequested) {
    // Closing starts in both cases. The caller's callback and the log entry follow only when an
    // application was sent.
    game_.SurrogateMono().StartRoutine(JobCloseApplyWorldPopup());
    if (!isRequested) return;
    if (onRequested) onRequested();
    LogJoinWorld(worldKey, worldTitle);
  });
}

// Yields null once the popup's object is destroyed, even if the stored pointer was never reset.
UI::UI_Popup_Apply_World* World::popupApplyWorld() const { return popupApplyWorldObject_ ? popupApplyWorld_ : nullptr; }

Routine World::JobCloseApplyWorldPopup() {
  UI::UI_Popup_Apply_World* popup = popupApplyWorld();
  if (!popup) co_return;
  // A local copy, because another popup may replace the member while the closing animation runs.
  platform::ObjectRef object = popupApplyWorldObject_;
  co_await popup->PlayReverse_TP(false);
  // The popup may have been destroyed by someone else during the animation; popup must not be used
  // after that.
  if (!object) co_return;
  if (auto* ui = dynamic_cast<IGameUI*>(&game_)) ui->DestroyUI(popup);
  // If a new application popup was opened meanwhile, the members describe that one and must stay.
  if (popupApplyWorld_ == popup) {
    popupApplyWorld_ = nullptr;
    popupApplyWorldObject_ = platform::ObjectRef();
  }
}

void World::LogJoinWorld(int worldKey, const std::string& worldTitle) {
  auto* app = dynamic_cast<IGameApplication*>(&game_);
  // A user without a nickname is logged as "guest".
  const std::string user = NickNameForTracking();
  // Empty when the game does not offer the application interface; the event is still sent.
  const std::string inflow = app ? app->InflowRoute() : std::string();
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("join_world", {{"user", user},
                                {"world_title", worldTitle},
                                {"world_key", static_cast<int64_t>(worldKey)},
                                {"fm_from", inflow}});
  // The same event goes to the attribution service too, with the world key as text instead of a
  // 64-bit number. A changed field has to be changed in both calls.
  agent.attribution().LogEvent(
      "join_world",
      {{"user", user}, {"world_title", worldTitle}, {"world_key", std::to_string(worldKey)}, {"fm_from", inflow}});
}

// ---- entries ------------------------------------------------------------------------------------

int World::GetMainTabCurrentIndex() {
  // Without a main screen this logs an error and answers 0, so the result alone does not show that
  // the lookup failed.
  auto* states = dynamic_cast<IGameState*>(&game_);
  if (auto* main = states ? states->FindState<GameState::StateMain>(true) : nullptr) return main->CurrentTabIndex();
  Debug::LogError("GetMainTabCurrentIndex - cannot find StateMain!");
  return 0;
}

void World::GoToAIimage() {
  auto* states = dynamic_cast<IGameState*>(&game_);
  if (!states) return;
  // Has to be read before the push, which makes the intro the current screen.
  enterStateAiImage_ = states->CurrentStateId();
  PushOverCurrent<GameState::StateAIimageIntro>(game_, std::make_shared<LoadStateParam>());
}

void World::GoToWriterRegister() {
  PushOverCurrent<GameState::StateWriterRegister>(game_, std::make_shared<LoadStateParam>());
}

void World::GotoMakeWorld() {
  // Without a token the login screen opens instead. Its plain parameter does not carry the wish to
  // make a world.
  if (HasToken())
    PushOverCurrent<GameState::StateMakeWorld_Name>(game_, std::make_shared<WorldNewStateParam>());
  else
    PushOverCurrent<GameState::StateLogin>(game_, std::make_shared<LoadStateParam>());
}

void World::GotoMakeNovel() {
  // Three conditions are checked in turn: a token, writer status and at least one world to write
  // in. The first one that fails decides what the user sees.
  if (!HasToken()) {
    PushOverCurrent<GameState::StateLogin>(game_, std::make_shared<LoadStateParam>());
    return;
  }
  auto* ui = dynamic_cast<IGameUI*>(&game_);
  // User() cannot be null here, since HasToken is false without a user.
  if (!User()->IsWriter()) {
    if (!ui) return;
    ui->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Popup_Title_Regist_Writer_MakeNovel"),
                                  TxtMgr::Get("Popup_Select_Register_Writer"), TxtMgr::Get("Popup_Select_Later"),
                                  platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                                    // Any other answer just leaves the user where they are.
                                    if (result == UI::ePopupResult::Yes) GoToWriterRegister();
                                  }));
    return;
  }
  platform::AmbientOwner::Scope scope(Ref());
  HttpConnector::Instance().ReqWorldViewList(
      kInvolvedWorldsListType, false, 1, kInvolvedWorldsPageSize,
      platform::BindToOwner<const WorldViewList_Ack&>(Ref(), [this, ui](const WorldViewList_Ack& ack) {
        // An error reply ends silently; only a successful but empty list brings up the popup.
        if (ack.result.err != 0) return;
        if (ack.worldlist.data.empty()) {
          ShowPopup(ui, "Alert_No_Involved_Worlds", "Alert_No_Involved_Worlds_Desc");
          return;
        }
        auto param = std::make_shared<MakeNovelStateParam>();
        // The worlds just fetched go along, so the next screen has its choices from the start.
        param->worldList = ack.worldlist.data;
        PushOverCurrent<GameState::StateMakeNovel_World>(game_, param);
      }));
}

void World::WatchRewardAds(int itemKey, int world_key, std::function<void()> onComplete) {
  // Made on first use and kept, so later calls go through the same watcher.
  if (!rewardAdWatcher_) rewardAdWatcher_ = std::make_shared<RewardAdWatcher>(game_);
  rewardAdWatcher_->WatchRewardAds(itemKey, world_key, std::move(onComplete));
}
