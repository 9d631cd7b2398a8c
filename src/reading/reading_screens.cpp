/*
 * Connects the reading and dashboard screens to the app by filling the three parts of one
 * registration object: states, pages and routes. A route turns a list of integer keys into a
 * parameter object and pushes the matching state over the current one. The book page and the reply
 * page need server data first, so their push happens inside the answer callback. A home module
 * action for a book ends in the same book request as the book route.
 */
#include "reading/reading_screens.h"

#include "kit/reading/ui_contents_novel_page2_1.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "reading/state_chapter_viewer.h"
#include "reading/state_dashboard.h"
#include "reading/state_dashboard_message.h"
#include "reading/state_dashboard_rating.h"
#include "reading/state_dashboard_story.h"
#include "reading/state_novel.h"
#include "reading/state_novel_comment.h"
#include "reading/state_novel_reply.h"
#include "reading/ui_page_chapter_viewer.h"
#include "reading/ui_page_dashboard.h"
#include "reading/ui_page_dashboard_message.h"
#include "reading/ui_page_dashboard_rating.h"
#include "reading/ui_page_dashboard_story.h"
#include "reading/ui_page_novel.h"
#include "reading/ui_page_novel_comment.h"
#include "reading/ui_page_novel_reply.h"
#include "reading/ui_page_survey_example.h"
#include "reading/ui_popup_popular_character.h"
#include "reading/ui_popup_star.h"
#include "reading/ui_popup_survey.h"
#include "services/world/screen_registration.h"

namespace {

// A book's page, once the book is read and the host allows its contents.
void OpenNovel(IWorldRouting& world, int bookKey) {
  // The request is made under the world's routing owner and the callback is bound to that owner
  // too, because the answer arrives after this function has returned.
  platform::AmbientOwner::Scope scope(world.RoutingOwner());
  IWorldRouting* w = &world;
  ReadingRequests::ReqBookPage(
      bookKey, platform::BindToOwner<const BookPage_Ack&>(world.RoutingOwner(), [w](const BookPage_Ack& ack) {
        // A failed request ends quietly here: no state is pushed and the reader stays on the
        // current screen.
        if (ack.result.err != 0) return;
        // The check needs the book's own data, so it can run only after the answer. Any adult_type
        // above 0 counts as adult content.
        if (!w->RoutingGame().IsAllowAdultContents(ack.book.adult_type > 0, ack.book.nick_nm)) return;
        auto param = std::make_shared<NovelStateParam>();
        // The whole answer travels in the parameter, so the new state starts with the book already
        // read.
        param->data = ack;
        PushOverCurrent<GameState::StateNovel>(w->RoutingGame(), param);
      }));
}

// The meaning of the keys depends on their position, and each handler checks the count before
// indexing, so a list that is too short does nothing.
void AddRoutes(ScreenRoutes& routes) {
  routes.AddRoute(EGameState::Novel, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    if (keys.size() >= 1) OpenNovel(world, keys[0]);
  });
  routes.AddRoute(EGameState::ChapterViewer, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    if (keys.size() < 1) return;
    auto param = std::make_shared<PageViewStateParam>();
    // Only the chapter is known here. bookKey stays 0 and nickName stays empty, so the viewer will
    // not treat the chapter as the reader's own.
    param->chapterKey = keys[0];
    PushOverCurrent<GameState::StateChapterViewer>(world.RoutingGame(), param);
  });
  routes.AddRoute(EGameState::NovelComment, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    if (keys.size() < 1) return;
    auto param = std::make_shared<NovelCommentStateParam>();
    param->chapterKey = keys[0];
    PushOverCurrent<GameState::StateNovelComment>(world.RoutingGame(), param);
  });
  routes.AddRoute(EGameState::NovelReply, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    // With keys {12, 34}, the chapter is 12 and 34 goes to the comment request as its second
    // argument. A single key is not enough.
    if (keys.size() < 2) return;
    // Copied by value because the callback runs later, when the key list may no longer exist.
    const int chapterKey = keys[0];
    IWorldRouting* w = &world;
    ReadingRequests::ReqComment(chapterKey, keys[1],
                                platform::BindToOwner<const CommentList_Ack&>(
                                    world.RoutingOwner(), [w, chapterKey](const CommentList_Ack& ack) {
                                      // A successful answer can still hold no comment, and front()
                                      // on an empty list is undefined behaviour.
                                      if (ack.result.err != 0 || ack.comment.data.empty()) return;
                                      auto param = std::make_shared<NovelReplyStateParam>();
                                      param->data = ack.comment.data.front();
                                      param->chapterKey = chapterKey;
                                      PushOverCurrent<GameState::StateNovelReply>(w->RoutingGame(), param);
                                    }));
  });
  routes.AddAction(eHomeModuleActionType::NovelView, [](IWorldRouting& world, const HomeModuleAction& action) {
    // Keys of 0 or below are logged and dropped before any request is sent.
    if (action.path_key < 1) {
      Debug::LogErrorFormat("[{0}] is invalid!", action.path_key);
      return;
    }
    OpenNovel(world, action.path_key);
  });
  routes.AddTarget(eScreenTarget::Novel, StateTypeOf<GameState::StateNovel>());
}

}  // namespace

void RegisterReadingScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateNovel>("StateNovel");
  r.states.Register<StateChapterViewer>("StateChapterViewer");
  r.states.Register<StateNovelComment>("StateNovelComment");
  r.states.Register<StateNovelReply>("StateNovelReply");
  AddBuiltView<UI::UI_Page_Novel>(r.pages);
  // The start-up fills a pool of book cards by this name.
  AddBuiltView<UI::UI_ContentsUnit_Book_Horizontal>(r.pages);
  AddBuiltView<UI::UI_Page_Chapter_Viewer>(r.pages);
  AddBuiltView<UI::UI_Page_NovelComment>(r.pages);
  AddBuiltView<UI::UI_Page_NovelReply>(r.pages);
  // The handlers are only stored at this point. They run later, when a route or action is used.
  AddRoutes(r.routes);
  r.states.Register<StateDashboard>("StateDashboard");
  r.states.Register<StateDashboard_Story>("StateDashboard_Story");
  r.states.Register<StateDashboard_Rating>("StateDashboard_Rating");
  r.states.Register<StateDashboard_Message>("StateDashboard_Message");
  AddBuiltView<UI::UI_Page_Dashboard>(r.pages);
  AddBuiltView<UI::UI_Page_Dashboard_Story>(r.pages);
  AddBuiltView<UI::UI_Page_Dashboard_Rating>(r.pages);
  AddBuiltView<UI::UI_Page_Dashboard_Message>(r.pages);
  AddBuiltView<UI::UI_Contents_NovelPage2_1>(r.pages);
  AddBuiltView<UI::UI_Popup_Survey>(r.pages);
  AddBuiltView<UI::UI_Page_Survey_Example>(r.pages);
  AddBuiltView<UI::UI_Popup_PopularCharacter>(r.pages);
  AddBuiltView<UI::UI_Popup_Star>(r.pages);
}
