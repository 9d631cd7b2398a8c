/*
 * Registers the states, views and routes of the category screens. The routes run later, when a
 * list of integer keys asks for a page's comments or for the replies to one comment. Each first
 * reads what its screen needs from the server and pushes the screen only if every answer is good;
 * a failed step ends the route without opening anything.
 */
#include "world/categories/world_categories_screens.h"

#include "kit/boards/ui_popup_report.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "services/world/screen_registration.h"
#include "world/categories/state_report.h"
#include "world/categories/state_world_category_add_select.h"
#include "world/categories/state_world_category_comment.h"
#include "world/categories/state_world_category_detail_list.h"
#include "world/categories/state_world_category_reply.h"
#include "world/categories/state_world_manage_category_list.h"
#include "world/categories/ui_page_world_category_comment.h"
#include "world/categories/ui_page_world_category_detail_list.h"
#include "world/categories/ui_page_world_category_list.h"
#include "world/categories/ui_page_world_category_reply.h"
#include "world/categories/ui_page_world_detail_category.h"

namespace {

// The comments of a world page, once the role, the world and the page are read.
void OpenPageComments(IWorldRouting& world, int worldKey, int pageKey) {
  // The replies arrive after this function has returned, so they capture a pointer by value and
  // are bound to the routing owner.
  IWorldRouting* w = &world;
  platform::OwnerRef owner = world.RoutingOwner();
  // The callbacks are written last step first, because each captures the next. They run in the
  // order role, home, page, and then the push.
  auto onPage =
      platform::BindToOwner<const WorldCategoryDetail_Ack&>(owner, [w, pageKey](const WorldCategoryDetail_Ack& ack) {
        if (ack.result.err != 0) return;
        auto param = std::make_shared<WorldCommentStateParam>();
        param->worldListDetailKey = pageKey;
        // The writer's name comes only with the page's detail, which is why that request must
        // precede the push.
        param->writerName = ack.world_detail.nick_nm;
        PushOverCurrent<GameState::StateWorldCategoryComment>(w->RoutingGame(), param);
      });
  auto onHome = platform::BindToOwner<const WorldViewHome_Ack&>(owner, [pageKey, onPage](const WorldViewHome_Ack& ack) {
    // An empty world list stops the chain just as an error does. Nothing else from this answer is
    // used; it only decides whether the page is read.
    if (ack.result.err != 0 || ack.worldlist.empty()) return;
    WorldRequests::ReqWorldCategoryDetail(pageKey, onPage);
  });
  WorldRequests::ReqWorldRole(
      worldKey, platform::BindToOwner<const WorldRole_Ack&>(owner, [worldKey, onHome](const WorldRole_Ack& ack) {
        if (ack.result.err != 0) return;
        WorldRequests::ReqWorldViewHome(worldKey, onHome);
      }));
}

// The replies to one comment of a world page.
void OpenPageReplies(IWorldRouting& world, int pageKey, int commentKey) {
  IWorldRouting* w = &world;
  WorldRequests::ReqWorldCategoryComment(
      pageKey, commentKey, 1, 1,
      platform::BindToOwner<const WorldCategoryCommentList_Ack&>(
          world.RoutingOwner(), [w, pageKey](const WorldCategoryCommentList_Ack& ack) {
            // The test for an empty answer must come before front(), which needs at least one
            // record. That first record becomes the comment whose replies are shown.
            if (ack.result.err != 0 || ack.comment.data.empty()) return;
            auto param = std::make_shared<WorldCategoryReplyStateParam>();
            param->data = ack.comment.data.front();
            param->worldListDetailKey = pageKey;
            PushOverCurrent<GameState::StateWorldCategoryReply>(w->RoutingGame(), param);
          }));
}

void AddRoutes(ScreenRoutes& routes) {
  routes.AddRoute(EGameState::WorldCategoryDetailList, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    // The keys are the world and then the page. A shorter list is ignored, and further keys are
    // not read.
    if (keys.size() >= 2) OpenPageComments(world, keys[0], keys[1]);
  });
  routes.AddRoute(EGameState::WorldCategoryReply, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    // Here the first key is the page and the second the comment: {12, 34} opens the replies to
    // comment 34 of page 12.
    if (keys.size() >= 2) OpenPageReplies(world, keys[0], keys[1]);
  });
  routes.AddTarget(eScreenTarget::Report, StateTypeOf<GameState::StateReport>());
  // The target opens the list state itself, while the route of the same name above opens a page's
  // comments.
  routes.AddTarget(eScreenTarget::WorldCategoryDetailList, StateTypeOf<GameState::StateWorldCategoryDetailList>());
}

}  // namespace

// Each state is registered under a text name, the kind of name by which PushStateAsync can open a
// screen without including its header.
void RegisterWorldCategoriesScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateWorldCategoryComment>("StateWorldCategoryComment");
  r.states.Register<StateWorldCategoryReply>("StateWorldCategoryReply");
  AddBuiltView<UI::UI_Page_WorldCategory_Comment>(r.pages);
  AddBuiltView<UI::UI_Page_WorldCategory_Reply>(r.pages);
  AddRoutes(r.routes);
  r.states.Register<StateWorldCategoryDetailList>("StateWorldCategoryDetailList");
  r.states.Register<StateWorldManage_CategoryList>("StateWorldManage_CategoryList");
  r.states.Register<StateWorldCategoryAddSelect>("StateWorldCategoryAddSelect");
  r.states.Register<StateReport>("StateReport");
  AddBuiltView<UI::UI_Page_World_Category_Detail_List>(r.pages);
  AddBuiltView<UI::UI_Page_World_Category_List>(r.pages);
  AddBuiltView<UI::UI_Page_World_Detail_Category>(r.pages);
  AddBuiltView<UI::UI_Popup_Report>(r.pages);
}
