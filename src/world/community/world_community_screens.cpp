/*
 * Connects the community screens to the rest of the program by registering state types under
 * names, adding page views and installing routes. A route receives a list of integer keys, fills a
 * state parameter and pushes a state over the current one. Opening talk or a reply first chains
 * server requests for the role, the world and, for a reply, the entry; the push happens in the
 * last answer's handler. Nothing here keeps mutable state of its own, so the callbacks carry what
 * they need in their captures.
 */
#include "world/community/world_community_screens.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/host/i_world.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_registration.h"
#include "world/community/legacy/ui_page_world_view.h"
#include "world/community/lists/state_world_list.h"
#include "world/community/lists/state_world_new.h"
#include "world/community/lists/state_world_request_list.h"
#include "world/community/lists/ui_page_world_add_new.h"
#include "world/community/lists/ui_page_world_list.h"
#include "world/community/lists/ui_page_world_request_list.h"
#include "world/community/lists/ui_popup_world_full_list.h"
#include "world/community/lists/world_list_state_param.h"
#include "world/community/make/edit/state_edit_world.h"
#include "world/community/make/edit/state_edit_world_hash_tag.h"
#include "world/community/make/edit/state_edit_world_image.h"
#include "world/community/make/edit/state_edit_world_introduce.h"
#include "world/community/make/edit/state_edit_world_name.h"
#include "world/community/make/edit/ui_page_edit_world.h"
#include "world/community/make/edit/ui_page_edit_world_hash_tag.h"
#include "world/community/make/edit/ui_page_edit_world_image.h"
#include "world/community/make/edit/ui_page_edit_world_introduce.h"
#include "world/community/make/edit/ui_page_edit_world_name.h"
#include "world/community/make/wizard/state_make_world_hash_tag.h"
#include "world/community/make/wizard/state_make_world_image.h"
#include "world/community/make/wizard/state_make_world_introduce.h"
#include "world/community/make/wizard/state_make_world_name.h"
#include "world/community/make/wizard/ui_page_make_world_hash_tag.h"
#include "world/community/make/wizard/ui_page_make_world_image.h"
#include "world/community/make/wizard/ui_page_make_world_introduce.h"
#include "world/community/make/wizard/ui_page_make_world_name.h"
#include "world/community/members/state_world_manage_apply_detail.h"
#include "world/community/members/state_world_manage_apply_member.h"
#include "world/community/members/state_world_member_rank.h"
#include "world/community/members/state_world_members.h"
#include "world/community/members/ui_page_user_ranking.h"
#include "world/community/members/ui_page_world_manage_apply_detail.h"
#include "world/community/members/ui_page_world_manage_apply_member.h"
#include "world/community/members/ui_page_world_members.h"
#include "world/community/members/ui_popup_apply_world.h"
#include "world/community/postbox/state_world_mailbox.h"
#include "world/community/postbox/ui_page_mailbox.h"
#include "world/community/talk/state_world_reply.h"
#include "world/community/talk/state_world_talk.h"
#include "world/community/talk/ui_page_world_reply.h"
#include "world/community/talk/ui_page_world_talk.h"

namespace {

// The manage routes pass this instead of a computed type, as they do not fetch the world. It lies
// outside the 0 to 3 that WorldTypeForGa returns.
constexpr int kManageWorldTypeForGa = 100;
constexpr int kWorldTalkCmd = 9;

// The analytics class of a world: 2 and 3 for the two kinds of original world, 0 for a personal world, else 1.
int WorldTypeForGa(int original_type, int personal_type) {
  // The original type is tested first, so a world with original_type 1 and personal_type 1 gives
  // 2, not 0.
  if (original_type == 1) return 2;
  if (original_type == 2) return 3;
  return personal_type == 1 ? 0 : 1;
}

// The talk board of a world, or with a comment key the replies to one of its entries. The role and world
// requests fail silently: a notification about a world one cannot see shows nothing.
void OpenWorldTalk(IWorldRouting& routing, int worldKey, std::optional<int> replyCommentKey) {
  // The nested callbacks copy this pointer, because they can run after the function has returned
  // and its reference parameter is gone.
  IWorldRouting* w = &routing;
  platform::OwnerRef owner = routing.RoutingOwner();
  auto ignore = [](const Http_Ack_Error&) {};
  // Called with the role, this returns the handler for the world's answer. That is how the first
  // request's result reaches the second one's callback without shared state.
  auto onHome = [w, owner, worldKey, replyCommentKey](int role) {
    return platform::BindToOwner<const WorldViewHome_Ack&>(
        owner, [w, owner, worldKey, replyCommentKey, role](const WorldViewHome_Ack& ack) {
          if (ack.result.err != 0 || ack.worldlist.empty()) return;
          const WorldViewHomeStructure& world = ack.worldlist.front();
          const auto worldRole = static_cast<eWorldRole>(role);
          const bool isOwner = worldRole == eWorldRole::Owner;
          const int typeForGa = WorldTypeForGa(world.original_type, world.personal_type);
          // The optional is tested for presence, not value: a missing key opens the board, while
          // any given key, even 0, takes the reply path below.
          if (!replyCommentKey) {
            auto param = std::make_shared<WorldTalkStateParam>();
            param->cmd = kWorldTalkCmd;
            param->worldKey = worldKey;
            param->worldRole = worldRole;
            // Only original_type 1 sets this flag; a world with original_type 2 has it false
            // although its analytics type is 3.
            param->isOriginalWorld = world.original_type == 1;
            param->isPersonal = world.personal_type == 1;
            param->ownerName = world.nick_nm;
            param->worldTitle = world.title;
            param->isOwner = isOwner;
            param->world_type_for_ga = typeForGa;
            PushOverCurrent<GameState::StateWorldTalk>(w->RoutingGame(), param);
            return;
          }
          auto param = std::make_shared<WorldReplyStateParam>();
          param->worldKey = worldKey;
          param->worldRole = worldRole;
          param->isOriginalWorld = world.original_type == 1;
          param->isPersonalWorld = world.personal_type == 1;
          param->ownerName = world.nick_nm;
          param->worldTitle = world.title;
          param->isOwner = isOwner;
          param->world_type_for_ga = typeForGa;
          // The world's details are already in param, and the captured shared pointer keeps it
          // alive until the answer adds the entry. Only then is the screen pushed, so it never
          // opens without its entry.
          WorldRequests::ReqWorldTalk(
              worldKey, eListSortType::Create, *replyCommentKey, 1, 1,
              platform::BindToOwner<const WorldCommentList_Ack&>(owner, [w, param](const WorldCommentList_Ack& talk) {
                if (talk.result.err != 0 || talk.world_comment.data.empty()) return;
                param->data = talk.world_comment.data.front();
                PushOverCurrent<GameState::StateWorldReply>(w->RoutingGame(), param);
              }));
        });
  };
  // The named scope object lives until this function returns, so it covers the sending of the role
  // request but not the callbacks that run later.
  platform::AmbientOwner::Scope scope(owner);
  WorldRequests::ReqWorldRole(worldKey,
                              platform::BindToOwner<const WorldRole_Ack&>(
                                  owner,
                                  [worldKey, onHome, ignore](const WorldRole_Ack& ack) {
                                    // An answer that carries an error code counts as not joined
                                    // and the chain goes on to fetch the world; only a failure
                                    // sent to the ignore handler ends it here.
                                    const int role =
                                        ack.result.err == 0 ? ack.role : static_cast<int>(eWorldRole::Not_Joined);
                                    WorldRequests::ReqWorldViewHome(worldKey, onHome(role), ignore);
                                  }),
                              ignore);
}

// One body serves both manage routes, and the State argument alone picks the screen. keys[0] is
// the world key, further keys are not read, and an empty list opens nothing.
template <class State>
void OpenManage(IWorldRouting& world, const std::vector<int32_t>& keys) {
  if (keys.size() < 1) return;
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = keys[0];
  param->world_type_for_ga = kManageWorldTypeForGa;
  PushOverCurrent<State>(world.RoutingGame(), param);
}

// World creation asks a guest to sign in first.
void GotoMakeWorld(IWorldRouting& world) {
  // A null user is treated like one without a token, so both lead to the login state.
  auto* user = world.RoutingGame().GetWorld<IWorldUser>();
  if (user && user->HasToken())
    PushOverCurrent<GameState::StateMakeWorld_Name>(world.RoutingGame(), std::make_shared<WorldNewStateParam>());
  else
    PushOverCurrent<GameState::StateLogin>(world.RoutingGame(), std::make_shared<LoadStateParam>());
}

// Returns null when the game offers no IGameUI or the popup is not shown. In that case onClose is
// dropped without being called, so a caller waiting for it has to test the result.
UI::Base* ShowApplyWorldPopup(IWorldRouting& world, int worldKey, const std::string& worldTitle,
                              std::function<void(bool isRequested)> onClose) {
  // On a pointer, dynamic_cast gives null for a mismatch instead of throwing, which the next line
  // relies on.
  auto* ui = dynamic_cast<IGameUI*>(&world.RoutingGame());
  auto* popup = ui ? ui->ShowUI<UI::UI_Popup_Apply_World>() : nullptr;
  if (!popup) return nullptr;
  popup->SetData(worldKey, worldTitle);
  // Replaces any handler left from an earlier showing, even when onClose is empty; the popup then
  // hides itself on closing.
  popup->onClickClose = std::move(onClose);
  return popup;
}

void AddRoutes(ScreenRoutes& routes) {
  routes.AddRoute(EGameState::WorldManageApplyDetail, OpenManage<GameState::StateWorldManage_ApplyDetail>);
  routes.AddRoute(EGameState::WorldManageApplyMember, OpenManage<GameState::StateWorldManage_ApplyMember>);
  routes.AddRoute(EGameState::WorldTalk, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    if (keys.size() >= 1) OpenWorldTalk(world, keys[0], std::nullopt);
  });
  routes.AddRoute(EGameState::WorldTalkReply, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    // Both keys are needed: {7, 42} opens the replies to comment 42 in world 7, while {7} alone
    // does nothing and does not fall back to the board.
    if (keys.size() >= 2) OpenWorldTalk(world, keys[0], keys[1]);
  });
  routes.AddRoute(EGameState::WorldMailbox, [](IWorldRouting& world, const std::vector<int32_t>&) {
    PushOverCurrent<GameState::StateWorldMailbox>(world.RoutingGame(), std::make_shared<LoadStateParam>());
  });
  routes.AddAction(eHomeModuleActionType::WorldView_Making,
                   [](IWorldRouting& world, const HomeModuleAction&) { GotoMakeWorld(world); });
  routes.SetApplyPopup(ShowApplyWorldPopup);
  // Another user's profile shows a few of their worlds; keys: the list's type, then the user.
  routes.AddRoute(EGameState::WorldList, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    // The size test comes first so that keys[0] is read only when it exists. The range test then
    // keeps the cast below within Own_Owner to Other_Join, which relies on those two being the
    // lowest and highest accepted values.
    if (keys.size() < 2 || keys[0] < static_cast<int32_t>(eWorldListType::Own_Owner) ||
        keys[0] > static_cast<int32_t>(eWorldListType::Other_Join)) {
      Debug::LogError("WorldList - needs a list type and a user");
      return;
    }
    auto param = std::make_shared<WorldListStateParam>();
    param->type = static_cast<eWorldListType>(keys[0]);
    param->user_key = keys[1];
    // True for the two Own_ types alone; every other accepted type sets it to false.
    param->isIncludeRestrict = param->type == eWorldListType::Own_Owner || param->type == eWorldListType::Own_Join;
    PushOverCurrent<GameState::StateWorldList>(world.RoutingGame(), param);
  });
}

}  // namespace

void RegisterWorldCommunityScreens(ScreenRegistration& r) {
  using namespace GameState;
  // Each string repeats its class name by hand, so renaming a class leaves the registered name
  // unchanged unless the string is edited too.
  r.states.Register<StateWorldTalk>("StateWorldTalk");
  r.states.Register<StateWorldReply>("StateWorldReply");
  r.states.Register<StateWorldMailbox>("StateWorldMailbox");
  r.states.Register<StateWorldManage_ApplyDetail>("StateWorldManage_ApplyDetail");
  r.states.Register<StateWorldManage_ApplyMember>("StateWorldManage_ApplyMember");
  r.states.Register<StateMakeWorld_Name>("StateMakeWorld_Name");
  AddBuiltView<UI::UI_Popup_Apply_World>(r.pages);
  AddBuiltView<UI::UI_Page_World_Talk>(r.pages);
  AddBuiltView<UI::UI_Page_World_Reply>(r.pages);
  AddBuiltView<UI::UI_Page_Mailbox>(r.pages);
  // This only hands over callables and pushes no state itself, although some targets, such as
  // StateWorldList, are registered further down.
  AddRoutes(r.routes);
  r.states.Register<StateWorldRequestList>("StateWorldRequestList");
  r.states.Register<StateWorldList>("StateWorldList");
  r.states.Register<StateMakeWorld_Image>("StateMakeWorld_Image");
  r.states.Register<StateMakeWorld_HashTag>("StateMakeWorld_HashTag");
  r.states.Register<StateMakeWorld_Introduce>("StateMakeWorld_Introduce");
  r.states.Register<StateWorldNew>("StateWorldNew");
  r.states.Register<StateWorldMembers>("StateWorldMembers");
  r.states.Register<StateEditWorld>("StateEditWorld");
  r.states.Register<StateEditWorld_Name>("StateEditWorld_Name");
  r.states.Register<StateEditWorld_Image>("StateEditWorld_Image");
  r.states.Register<StateEditWorld_Introduce>("StateEditWorld_Introduce");
  r.states.Register<StateEditWorld_HashTag>("StateEditWorld_HashTag");
  r.states.Register<StateWorldMemberRank>("StateWorldMemberRank");
  // This page goes through AddLeastPage while the others use AddBuiltView, so keep it apart when
  // regrouping the list.
  AddLeastPage<UI::UI_Page_World_Add_New>(r.pages);
  AddBuiltView<UI::UI_Page_World_Members>(r.pages);
  AddBuiltView<UI::UI_Page_Edit_World>(r.pages);
  AddBuiltView<UI::UI_Page_EditWorld_Name>(r.pages);
  AddBuiltView<UI::UI_Page_EditWorld_Image>(r.pages);
  AddBuiltView<UI::UI_Page_EditWorld_Introduce>(r.pages);
  AddBuiltView<UI::UI_Page_EditWorld_HashTag>(r.pages);
  AddBuiltView<UI::UI_Page_WorldList>(r.pages);
  AddBuiltView<UI::UI_Page_World_RequestList>(r.pages);
  AddBuiltView<UI::UI_Popup_World_FullList>(r.pages);
  AddBuiltView<UI::UI_Page_MakeWorld_Name>(r.pages);
  AddBuiltView<UI::UI_Page_MakeWorld_Image>(r.pages);
  AddBuiltView<UI::UI_Page_MakeWorld_HashTag>(r.pages);
  AddBuiltView<UI::UI_Page_MakeWorld_Introduce>(r.pages);
  AddBuiltView<UI::UI_Page_World_View>(r.pages);
  AddBuiltView<UI::UI_Page_World_Manage_ApplyMember>(r.pages);
  AddBuiltView<UI::UI_Page_World_Manage_ApplyDetail>(r.pages);
  AddBuiltView<UI::UI_Page_UserRanking>(r.pages);
}
