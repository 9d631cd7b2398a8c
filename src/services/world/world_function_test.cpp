/*
 * Drives the routing, home-module actions, page opening and world joining of World through a
 * running client, and checks the results the way a user or the server would see them. A test
 * scripts the backend's replies, calls one World method, lets host time pass, and then looks at
 * the current screen, the parameter it was opened with, popups, toasts, logged errors and the
 * requests sent. Client brings up the main screen first and keeps a pointer to it, which serves
 * both as the expected sender of new screens and as the sign that nothing was opened. Replies can
 * also be held back, so that the time between a request and its answer can be examined.
 * Table-driven tests build a new client for each row, so reservations, flags and scripted replies
 * do not carry over within the client.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/missions/state_mission.h"
#include "account/notifications/state_notification.h"
#include "account/state_setting_notice.h"
#include "aiimage/state_ai_image_intro.h"
#include "app/host/dynamic_link_data.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/ui_toast_message.h"
#include "client/client_root.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/support/state_support_history.h"
#include "home/feed/ui_popup_contest_1.h"
#include "home/main/state_main.h"
#include "home/main/ui_page_main.h"
#include "home/tags/state_world_tag_search.h"
#include "kit/main/ui_main_contents_workroom.h"
#include "kit/main/ui_popup_event.h"
#include "kit/main/ui_popup_tutorial.h"
#include "net/messages/home_module_messages.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "platform/rx/message_broker.h"
#include "reading/state_chapter_viewer.h"
#include "reading/state_novel.h"
#include "reading/state_novel_comment.h"
#include "reading/state_novel_reply.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/world.h"
#include "testing/signed_in_user.h"
#include "testing/test_host.h"
#include "world/categories/state_world_category_comment.h"
#include "world/categories/state_world_category_reply.h"
#include "world/community/make/wizard/state_make_world_name.h"
#include "world/community/members/state_world_manage_apply_detail.h"
#include "world/community/members/state_world_manage_apply_member.h"
#include "world/community/members/ui_popup_apply_world.h"
#include "world/community/postbox/state_world_mailbox.h"
#include "world/community/talk/state_world_reply.h"
#include "world/community/talk/state_world_talk.h"
#include "world/home/home/state_world_home.h"
#include "world/sheets/view/state_world_building_view.h"
#include "world/sheets/view/state_world_character_view.h"
#include "writing/novels/state_novel_list.h"
#include "writing/novels/state_writer_register.h"
#include "writing/novels/wizard/state_make_novel_world.h"

namespace {

using testhost::TestHost;

// A bare success body, the same as WithErr(0), for requests where the code alone matters.
constexpr const char* kOk = R"({"result":{"err":0}})";
// Replies of a guest's requests and of a signed-in user's.
constexpr const char* kBookPage = "bookpagenauth";
// The paths come in pairs because signing in changes which one a request goes to. A test that
// signs in must script the signed-in path, and one that stays a guest the other, or its reply is
// never picked up.
constexpr const char* kCommentGuest = "book/comment/listnauth";
constexpr const char* kReplyGuest = "book/comment2/listnauth";
constexpr const char* kRole = "worldpagehome/role";
constexpr const char* kWorldHomeGuest = "worldpagehome_V1";
constexpr const char* kWorldHome = "authworldpagehome_V1";
constexpr const char* kPageGuest = "worldpagehome/worldlistdetailget";
constexpr const char* kPage = "worldpagehome/worldlistdetailauthget";
constexpr const char* kTalkGuest = "worldpagehome/commentlist";
constexpr const char* kTalk = "worldpagehome/authcommentlist";
constexpr const char* kTalkRepliesGuest = "world/comment2/listnauth";
// Not a path but a body fragment without outer braces, meant as the second argument of WithErr.
constexpr const char* kNoTalk = R"("world_comment":{"data":[]})";
constexpr const char* kPageCommentGuest = "worldpagehome/comment/indexnauth";
constexpr const char* kNotices = "cs/inquiryList";
constexpr const char* kJoinState = "worldpagehome/worldmembercheck";
constexpr const char* kSignup = "worldpagehome/signup";
constexpr const char* kWorldList = "worldauthlist";

using Form = std::vector<std::pair<std::string, std::string>>;
// Matches name and value together as one pair, and as text: a numeric key of 7 is looked for as
// "7". A field with the right name and another value does not count, but other fields and their
// order are ignored.
bool HasField(const Form& form, const std::string& name, const std::string& value) {
  return std::find(form.begin(), form.end(), std::pair<std::string, std::string>{name, value}) != form.end();
}

// Builds a reply whose code sits inside "result" and whose other members sit beside it. WithErr(5)
// gives {"result":{"err":5}}, and WithErr(0, R"("role":1)") gives {"result":{"err":0},"role":1}.
// The caller passes rest without outer braces and without a leading comma, since the comma is
// added here only when there is something to separate.
std::string WithErr(int err, const std::string& rest = "") {
  return R"({"result":{"err":)" + std::to_string(err) + "}" + (rest.empty() ? "" : "," + rest) + "}";
}

// Shared by Client and by the test that needs a host without a main screen, so both start with the
// same registered templates and preferences.
TestHost::Options WithPages() {
  TestHost::Options o;
  o.registerTemplates = RegisterClientPages;
  // The first start's tutorial would cover the screens these tests open.
  o.presetPrefs = [](platform::PreferenceStore& prefs) { prefs.SetInt("Tutorial", 1); };
  return o;
}

// A client on its main screen, with the screens the routing opens.
class Client {
 public:
  // The toast is loaded before the main screen so that Toasts() has an object to find. The host
  // must settle before main is read, because the state change is asynchronous. EXPECT is used
  // rather than ASSERT because the fatal gtest macros return from the function with an expression,
  // which a constructor does not allow.
  Client() : host(WithPages()) {
    gm().LoadToastMessage();
    gm().ChangeStateAsync<GameState::StateMain>(
        std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    EXPECT_TRUE(host.Settle());
    main = gm().GetCurrent<GameState::StateMain>();
    EXPECT_NE(main, nullptr);
  }

  GameManager& gm() { return host.host(); }
  World& world() { return *gm().CurrentWorld(); }
  FirebaseAgent& agent() { return FirebaseAgent::Instance(); }

  // Call this before the World method under test: being signed in decides which requests are made
  // and whether a sign-in screen comes up instead. The writer type matters to the novel-making
  // tests and defaults to a user who is no writer.
  void SignIn(eWriterType writer = eWriterType::NoWriter) {
    testhost::SignInUser(gm(), "테스터", "token-of-test")->writerType = writer;
  }
  // Replies with HTTP status 200 even for a refusal, whose code is in the body. A test of a server
  // failure calls the backend directly with status 500 instead.
  void Answer(const std::string& path, const std::string& body) { host.backend().Answer(path, 200, body); }
  // Lets a little time pass before waiting for the host to come to rest. A host that does not
  // settle fails the test without ending it, so the checks that follow still report.
  void Settle() {
    host.RunFor(0.1);
    EXPECT_TRUE(host.Settle());
  }

  template <class T>
  T* Current() {
    return gm().GetCurrent<T>();
  }
  // The parameter the current screen was opened with, when it is a P sent by the main screen.
  template <class P>
  const P* Param() {
    // Yields null when there is no current screen or when its parameter is of another type. The
    // screen's own parameter is preferred and the cached one is the fallback, so this works for
    // both kinds of screen.
    auto* state = gm().CurrentState();
    // A screen that forgets its parameter once loaded still keeps it for a reload.
    return state ? SentByMain<P>(state->StateParam ? state->StateParam : state->CachedStateParam()) : nullptr;
  }
  // The same of a screen that lets go of its own once loaded, as it keeps it for reloads.
  template <class P>
  const P* CachedParam() {
    // Skips the screen's own parameter altogether and reads the copy kept for reloads.
    auto* state = gm().CurrentState();
    return state ? SentByMain<P>(state->CachedStateParam()) : nullptr;
  }
  template <class P>
  const P* SentByMain(const StateParamPtr& param) {
    // The dynamic_cast turns a parameter of the wrong type into null, so callers test the type and
    // the fields in one go. The pointer is borrowed from the screen's shared parameter and must
    // not be used after that screen is gone.
    auto* p = dynamic_cast<const P*>(param.get());
    if (p) {
      // The sender is a weak reference, so one that has expired gives null here and fails as well.
      // Because the check sits in this helper, reading a parameter through Param or CachedParam
      // also verifies its sender. A screen opened from anywhere but the main screen therefore
      // cannot be read through them.
      EXPECT_EQ(p->senderState.lock().get(), main) << "the screen routed from opens the new one";
    }
    return p;
  }

  struct Popup {
    std::string title, text;
  };
  std::optional<Popup> PopupA() {
    // A popup can be loaded and yet inactive, so both are checked and a hidden one counts as not
    // shown. The texts are copied out, which keeps the result usable after the popup has been
    // destroyed.
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    if (!p || !p->gameObject().activeSelf()) return std::nullopt;
    // The title label can be absent, in which case the title reads as an empty string. The
    // contents label is taken to exist.
    return Popup{p->title ? p->title->text : "", p->txtContents->text};
  }
  std::optional<std::string> PopupABText() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (!p || !p->gameObject().activeSelf()) return std::nullopt;
    return p->txtContents->text;
  }
  // The toasts that appear within the next second.
  std::vector<std::string> Toasts() {
    std::vector<std::string> seen;
    // Looks after each single frame, so a toast shown for part of the second is still caught. This
    // moves host time on by 60 frames, so anything that must be checked at the present moment has
    // to be read before calling it.
    for (int i = 0; i < 60; ++i) {
      host.RunFrames(1);
      platform::GameObject* go = host.Find("UICanvas/TopPanel/UI_Toast_Message");
      auto* t = go ? go->GetComponent<UI::UI_Toast_Message>() : nullptr;
      if (!t || !go->activeSelf()) continue;
      // The toast has two labels, and the one in use is told by whether the single-message object
      // is active.
      const std::string text = t->objSingleMessage->activeSelf() ? t->textSingleMessage->text : t->textMessage->text;
      // A toast stays up for many frames, so a text equal to the last one recorded is not added
      // again. The sequence A, A, B, A is recorded as A, B, A; two showings of the same text in a
      // row count as one.
      if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
    }
    return seen;
  }
  UI::UI_Popup_Apply_World* ApplyPopup() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Apply_World>();
    // Returns the live popup rather than a copy, so that tests can type into it and tap its
    // buttons. The pointer is good only until the popup closes, after which this must be called
    // again.
    return p && p->gameObject().activeSelf() ? p : nullptr;
  }

  TestHost host;
  // Borrowed from the host, which runs the screen. It is compared by address, so a second main
  // screen would not pass for this one.
  GameState::StateMain* main = nullptr;
};

// What a book's screen asks once it is open, so that its load ends.
void AnswerBookLoad(Client& c) {
  c.Answer("bookchapterlistnauth", WithErr(0));
  c.Answer("genrelist", WithErr(0));
  c.Answer("mission/mylistnauth", WithErr(1));
}

// ---- MoveState -----------------------------------------------------------------------------------

TEST(MoveStateTest, EachRouteOpensItsScreenWithTheFieldsOfItsKeysAndReplies) {
  // A row scripts its replies, routes, and then checks the screen. A null script means that the
  // route needs no reply of its own to open the screen, so its parameter can hold only what the
  // keys give.
  struct Case {
    const char* name;
    EGameState id;
    std::vector<int32_t> keys;
    std::function<void(Client&)> script;
    std::function<void(Client&)> expect;
  };
  const Case cases[] = {
      {"Mission opens on the achievements tab",
       EGameState::Mission,
       {},
       [](Client& c) {
         // Both the signed-in and the guest path are answered, so the row does not depend on which
         // of them the screen asks.
         for (const char* path : {"mission/mylist", "mission/mylistnauth"})
           c.Answer(path, WithErr(0, R"("mission":[])"));
       },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateMission>(), nullptr);
         EXPECT_EQ(c.Param<MissionStateParam>()->tabIndex, 1);
       }},
      {"Novel opens the book page reply",
       EGameState::Novel,
       {7},
       [](Client& c) {
         c.Answer(kBookPage, WithErr(0, R"("book":{"book_key":7,"book_nm":"달빛 서고"})"));
         AnswerBookLoad(c);
       },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateNovel>(), nullptr);
         EXPECT_EQ(c.Param<NovelStateParam>()->data.book.book_nm, "달빛 서고");
         // Looks at the last request made once the book's screen has finished loading, not at the
         // page request that opened it.
         EXPECT_TRUE(HasField(c.host.backend().sent().back().form, "book_key", "7"));
       }},
      {"ChapterViewer has only the chapter key",
       EGameState::ChapterViewer,
       {31},
       nullptr,
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateChapterViewer>(), nullptr);
         const auto* p = c.Param<PageViewStateParam>();
         EXPECT_EQ(p->chapterKey, 31);
         EXPECT_EQ(p->bookKey, 0);
         EXPECT_TRUE(p->bookName.empty() && p->chapterTitle.empty() && p->nickName.empty());
       }},
      {"NovelComment",
       EGameState::NovelComment,
       {31},
       [](Client& c) { c.Answer(kCommentGuest, WithErr(0, R"("comment":{"data":[]})")); },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateNovelComment>(), nullptr);
         EXPECT_EQ(c.Param<NovelCommentStateParam>()->chapterKey, 31);
       }},
      {"NovelReply opens on the one comment fetched",
       EGameState::NovelReply,
       {31, 5},
       [](Client& c) {
         // The keys are the chapter and then the comment: 31 goes into the parameter as chapterKey
         // and 5 is the comment's key. The screen needs the whole comment, so the route fetches it
         // first, and the content checked below can have come only from this reply.
         c.Answer(kCommentGuest, WithErr(0, R"("comment":{"data":[{"comment_key":5,"content":"좋아요"}]})"));
         c.Answer(kReplyGuest, WithErr(0, R"("comment":{"data":[]})"));
       },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateNovelReply>(), nullptr);
         const auto* p = c.Param<NovelReplyStateParam>();
         EXPECT_EQ(p->data.comment_key, 5);
         EXPECT_EQ(p->data.content, "좋아요");
         EXPECT_EQ(p->chapterKey, 31);
       }},
      {"WorldView opens the world's home",
       EGameState::WorldView,
       {12},
       nullptr,
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldHome>(), nullptr);
         EXPECT_EQ(c.Param<WorldCommonStateParam>()->worldKey, 12);
       }},
      {"WorldCategoryDetailList opens the page's comments, not the page list",
       EGameState::WorldCategoryDetailList,
       {12, 88},
       [](Client& c) {
         // This route takes two replies before it opens anything, the world's home for key 12 and
         // the page for key 88. The third reply is for the comments of the opened screen.
         c.Answer(kWorldHomeGuest, WithErr(0, R"("worldlist":[{"world_key":12,"title":"별의 바다"}])"));
         c.Answer(kPageGuest, WithErr(0, R"("world_detail":{"world_list_detail_key":88,"nick_nm":"작가"})"));
         c.Answer(kPageCommentGuest, WithErr(0, R"("comment":{"data":[]})"));
       },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldCategoryComment>(), nullptr);
         const auto* p = c.CachedParam<WorldCommentStateParam>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->worldListDetailKey, 88);
         EXPECT_EQ(p->writerName, "작가");
       }},
      {"WorldManageApplyDetail",
       EGameState::WorldManageApplyDetail,
       {12},
       nullptr,
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldManage_ApplyDetail>(), nullptr);
         const auto* p = c.Param<WorldCommonStateParam>();
         EXPECT_EQ(p->worldKey, 12);
         // No world is fetched on this route, so the title stays empty and the type is the fixed
         // 100, instead of a value worked out from the world's reply as on the talk routes.
         EXPECT_EQ(p->world_type_for_ga, 100);
         EXPECT_TRUE(p->worldTitle.empty());
       }},
      {"WorldManageApplyMember",
       EGameState::WorldManageApplyMember,
       {12},
       nullptr,
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldManage_ApplyMember>(), nullptr);
         EXPECT_EQ(c.Param<WorldCommonStateParam>()->world_type_for_ga, 100);
       }},
      {"WorldTalk of an owner",
       EGameState::WorldTalk,
       {12},
       [](Client& c) {
         // Signing in switches the route to the signed-in paths scripted below and makes it ask
         // for the user's role.
         c.SignIn();
         c.Answer(kRole, WithErr(0, R"("role":1)"));
         c.Answer(kWorldHome, WithErr(0, R"("worldlist":[{"world_key":12,"title":"별의 바다","nick_nm":"주인",)"
                                         R"("original_type":1,"personal_type":0}])"));
         c.Answer(kTalk, WithErr(0, kNoTalk));
       },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldTalk>(), nullptr);
         const auto* p = c.Param<WorldTalkStateParam>();
         EXPECT_EQ(p->cmd, 9);
         EXPECT_EQ(p->worldKey, 12);
         EXPECT_EQ(p->worldRole, eWorldRole::Owner);
         EXPECT_TRUE(p->isOwner);
         EXPECT_TRUE(p->isOriginalWorld);
         EXPECT_FALSE(p->isPersonal);
         EXPECT_EQ(p->ownerName, "주인");
         EXPECT_EQ(p->worldTitle, "별의 바다");
         // The type follows from the reply's two flags: original_type 1 with personal_type 0 gives
         // 2 here. The next row has 0 and 1 and gives 0, and the reply row after it has
         // original_type 2 and gives 3.
         EXPECT_EQ(p->world_type_for_ga, 2);
       }},
      {"WorldTalk with a refused role goes on as not joined",
       EGameState::WorldTalk,
       {12},
       [](Client& c) {
         c.SignIn();
         // The refusal deliberately carries role 1, which would mean owner in a successful reply.
         // Expecting Not_Joined below shows that the code is looked at before the role, and that a
         // refused role does not stop the route.
         c.Answer(kRole, WithErr(9, R"("role":1)"));
         c.Answer(kWorldHome, WithErr(0, R"("worldlist":[{"world_key":12,"original_type":0,"personal_type":1}])"));
         c.Answer(kTalk, WithErr(0, kNoTalk));
       },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldTalk>(), nullptr);
         const auto* p = c.Param<WorldTalkStateParam>();
         EXPECT_EQ(p->worldRole, eWorldRole::Not_Joined);
         EXPECT_FALSE(p->isOwner);
         EXPECT_TRUE(p->isPersonal);
         EXPECT_EQ(p->world_type_for_ga, 0);
       }},
      {"WorldTalkReply opens on the one talk entry fetched",
       EGameState::WorldTalkReply,
       {12, 40},
       [](Client& c) {
         c.Answer(kWorldHomeGuest,
                  WithErr(0, R"("worldlist":[{"world_key":12,"title":"별의 바다","original_type":2}])"));
         c.Answer(kTalkGuest, WithErr(0, R"("world_comment":{"data":[{"comment_key":40}]})"));
         c.Answer(kTalkRepliesGuest, WithErr(0, R"("world_comment2":{"data":[]})"));
       },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldReply>(), nullptr);
         const auto* p = c.Param<WorldReplyStateParam>();
         EXPECT_EQ(p->data.comment_key, 40);
         EXPECT_EQ(p->worldKey, 12);
         EXPECT_EQ(p->worldTitle, "별의 바다");
         // An original_type of 2 is not an original world: the flag is true for 1, as in the
         // owner's row, and not for just any value other than 0.
         EXPECT_FALSE(p->isOriginalWorld);
         EXPECT_EQ(p->world_type_for_ga, 3);
         // The keyed talk list, then the screen's own replies of that post.
         const auto& sent = c.host.backend().sent();
         // The size is unsigned, so with fewer than two requests the index size() - 2 would wrap
         // round to a huge number. The fatal check ends the row before that.
         ASSERT_GE(sent.size(), 2u);
         EXPECT_EQ(sent[sent.size() - 2].path, kTalkGuest);
         EXPECT_EQ(sent.back().path, kTalkRepliesGuest);
         EXPECT_TRUE(HasField(sent.back().form, "comment_key", "40"));
       }},
      {"WorldCategoryReply opens on the one page comment fetched",
       EGameState::WorldCategoryReply,
       {88, 40},
       [](Client& c) {
         // The keys here are the page and then the comment, with no world key in front as
         // WorldCategoryDetailList has.
         c.Answer(kPageCommentGuest, WithErr(0, R"("comment":{"data":[{"wdetailcomment_key":40}]})"));
         c.Answer("worlddetail/comment2/listnauth", WithErr(0, R"("world_comment2":{"data":[]})"));
       },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldCategoryReply>(), nullptr);
         const auto* p = c.CachedParam<WorldCategoryReplyStateParam>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->data.wdetailcomment_key, 40);
         EXPECT_EQ(p->worldListDetailKey, 88);
       }},
      {"WorldMailbox",
       EGameState::WorldMailbox,
       {},
       nullptr,
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldMailbox>(), nullptr);
         EXPECT_NE(c.Param<LoadStateParam>(), nullptr);
       }},
      {"SettingNotice lists the notices fetched",
       EGameState::SettingNotice,
       {},
       [](Client& c) { c.Answer(kNotices, WithErr(0, R"("notice":{"data":[{"notice_key":1},{"notice_key":2}]})")); },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateSettingNotice>(), nullptr);
         EXPECT_EQ(c.Param<SettingNoticeStateParam>()->datas.size(), 2u);
       }},
      {"Notification",
       EGameState::Notification,
       {},
       [](Client& c) { c.Answer("getnoti", WithErr(0, R"("notif":[])")); },
       [](Client& c) { EXPECT_NE(c.Current<::StateNotification>(), nullptr); }},
      {"SupportHistory",
       EGameState::SupportHistory,
       {},
       nullptr,
       [](Client& c) { EXPECT_NE(c.Current<GameState::StateSupportHistory>(), nullptr); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Client c;
    // The script runs before the route so that replies and sign-in are in place when the first
    // request goes out.
    if (k.script) k.script(c);
    c.agent().ReserveState = k.id;
    c.world().MoveState(k.id, k.keys);
    // Checked before any time passes: the reservation is given up within the MoveState call
    // itself, not when the screen has opened. That keeps a second trigger during loading from
    // carrying out the same reservation again.
    EXPECT_EQ(c.agent().ReserveState, EGameState::None);
    c.Settle();
    k.expect(c);
  }
}

TEST(MoveStateTest, RoutesThatReturnToMainAskForTheirTabOnceTheReturnHasFinished) {
  // The key of WorkroomNovelList picks the inner tab: key 0 expects main tab 1 with workroom tab
  // 0, key 1 expects main tab 1 with workroom tab 1. MyInfoEdit takes no key and leads to main tab
  // 3.
  struct Case {
    EGameState id;
    std::vector<int32_t> keys;
    int mainTab;
    int workroomTab;
  };
  const Case cases[] = {
      {EGameState::MyInfoEdit, {}, 3, 0},
      {EGameState::WorkroomNovelList, {0}, 1, 0},
      {EGameState::WorkroomNovelList, {1}, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.id));
    Client c;
    c.SignIn();  // the MyPage tab asks a guest to sign in first
    // Leaves the main screen first, so that the route under test really has to return to it.
    c.world().MoveState(EGameState::WorldMailbox, {});
    c.Settle();
    ASSERT_NE(c.Current<GameState::StateWorldMailbox>(), nullptr);
    c.world().MoveState(k.id, k.keys);
    c.Settle();
    // The tab is asked for only after the return has finished, so a few more frames run after the
    // host has settled. Reading the index straight away could still find the old tab.
    c.host.RunFrames(3);
    // Compares with the pointer taken at start-up, which shows that the route goes back to the
    // existing main screen and does not build another.
    ASSERT_EQ(c.Current<GameState::StateMain>(), c.main);
    EXPECT_EQ(c.main->CurrentTabIndex(), k.mainTab);
    ASSERT_NE(c.main->uiPageMain->contentWorkroom, nullptr);
    EXPECT_EQ(c.main->uiPageMain->contentWorkroom->TabIndex(), k.workroomTab);
  }
}

TEST(MoveStateTest, WhatOpensNothing) {
  struct Case {
    const char* name;
    EGameState id;
    std::vector<int32_t> keys;
    std::function<void(Client&)> script;
    // The reservation's state after the call tells two kinds of failure apart. An id with no route
    // leaves it in place, while a known route gives it up even when keys are missing, a key is out
    // of range or the server refuses.
    EGameState reservationAfter;
  };
  const Case cases[] = {
      {"a screen id without a route keeps its reservation", EGameState::Shop, {1}, nullptr, EGameState::Shop},
      {"fewer keys than the route uses", EGameState::NovelReply, {31}, nullptr, EGameState::None},
      {"no key for a keyed route", EGameState::WorldView, {}, nullptr, EGameState::None},
      {"a workroom key that is neither 0 nor 1", EGameState::WorkroomNovelList, {2}, nullptr, EGameState::None},
      {"a refused book", EGameState::Novel, {7}, [](Client& c) { c.Answer(kBookPage, WithErr(5)); }, EGameState::None},
      {"a comment reply without comments",
       EGameState::NovelReply,
       {31, 5},
       [](Client& c) { c.Answer(kCommentGuest, WithErr(0, R"("comment":{"data":[]})")); },
       EGameState::None},
      {"a world reply without a world",
       EGameState::WorldTalk,
       {12},
       [](Client& c) { c.Answer(kWorldHomeGuest, WithErr(0, R"("worldlist":[])")); },
       EGameState::None},
      {"a world home that fails in the server",
       EGameState::WorldTalk,
       {12},
       [](Client& c) { c.host.backend().Answer(kWorldHomeGuest, 500, "{}", "Internal Server Error"); },
       EGameState::None},
      {"a refused page",
       EGameState::WorldCategoryDetailList,
       {12, 88},
       [](Client& c) {
         c.Answer(kWorldHomeGuest, WithErr(0, R"("worldlist":[{"world_key":12}])"));
         c.Answer(kPageGuest, WithErr(3));
       },
       EGameState::None},
      {"a refused notice list",
       EGameState::SettingNotice,
       {},
       [](Client& c) { c.Answer(kNotices, WithErr(1)); },
       EGameState::None},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Client c;
    if (k.script) k.script(c);
    c.agent().ReserveState = k.id;
    c.world().MoveState(k.id, k.keys);
    c.Settle();
    EXPECT_EQ(c.gm().CurrentState(), c.main);
    // Compared after settling, so a failure that comes back late from the server must not restore
    // the reservation either.
    EXPECT_EQ(c.agent().ReserveState, k.reservationAfter);
    EXPECT_FALSE(c.gm().IsAnyPopupActive()) << "a failed route shows nothing of its own";
  }
}

TEST(MoveStateTest, AnAdultBookRefusedByTheHostOpensNothing) {
  Client c;
  // The reply itself succeeds with code 0; it is the adult_type of 1 that holds the book back. The
  // popup checked below comes from the host, unlike the other failed routes, which show nothing.
  c.Answer(kBookPage, WithErr(0, R"("book":{"adult_type":1,"nick_nm":"작가"})"));
  c.world().MoveState(EGameState::Novel, {7});
  c.Settle();
  EXPECT_EQ(c.gm().CurrentState(), c.main);
  auto popup = c.PopupA();
  ASSERT_TRUE(popup) << "the host's own question about adult content";
  EXPECT_EQ(popup->title, "Popup_Alert_Adult");
}

TEST(MoveStateTest, MovePushNotificationStateCarriesOutTheReservationWithItsQueuedKeysOnce) {
  Client c;
  // The key is queued only here. The first call, made without a reservation, must leave it in the
  // queue, because the screen opened further down is expected to have 31 as its chapter.
  c.agent().ReserveStateContent.push(31);
  c.world().MovePushNotificationState();
  c.Settle();
  EXPECT_EQ(c.gm().CurrentState(), c.main) << "no reservation: queued keys alone open nothing";

  c.agent().ReserveState = EGameState::NovelComment;
  c.Answer(kCommentGuest, WithErr(0, R"("comment":{"data":[]})"));
  c.world().MovePushNotificationState();
  // A second view regaining focus at the same moment finds nothing left to do.
  c.world().MovePushNotificationState();
  c.Settle();
  ASSERT_NE(c.Current<GameState::StateNovelComment>(), nullptr);
  EXPECT_EQ(c.Param<NovelCommentStateParam>()->chapterKey, 31);
  EXPECT_TRUE(c.agent().ReserveStateContent.empty());
  EXPECT_EQ(c.agent().ReserveState, EGameState::None);
}

// ---- the main tab ------------------------------------------------------------------------------

TEST(EntriesTest, GetMainTabCurrentIndexFindsTheMainScreenBelowOthers) {
  Client c;
  EXPECT_EQ(c.world().GetMainTabCurrentIndex(), 0);
  c.world().MoveState(EGameState::WorldMailbox, {});
  c.Settle();
  c.SignIn();
  // Changes the tab of the main screen while the mailbox lies over it. The value of 3 read next
  // therefore has to come from the covered main screen and not from the current one.
  c.main->uiPageMain->ForceClickTab(3);
  EXPECT_EQ(c.world().GetMainTabCurrentIndex(), 3);

  // A host that never opened a main screen. The index falls back to 0, the same value as the first
  // tab, so only the logged error tells the two apart.
  TestHost bare(WithPages());
  EXPECT_EQ(bare.host().CurrentWorld()->GetMainTabCurrentIndex(), 0);
  EXPECT_TRUE(bare.log().ContainsError("GetMainTabCurrentIndex - cannot find StateMain!"));
}

TEST(EntriesTest, TheAIimageMakerRemembersTheScreenItWasOpenedFrom) {
  for (bool fromMain : {true, false}) {
    SCOPED_TRACE(fromMain);
    Client c;
    c.SignIn();
    // Written out in full because WithErr can add members beside "result" but not inside it, where
    // "msg" belongs here.
    c.Answer("ardeo/promptlist", R"({"result":{"err":0,"msg":""},"prompt":{"property":""}})");
    if (!fromMain) {
      c.world().MoveState(EGameState::WorldMailbox, {});
      c.Settle();
    }
    c.world().GoToAIimage();
    c.Settle();
    ASSERT_NE(c.Current<GameState::StateAIimageIntro>(), nullptr);
    // The origin is fixed by the screen that was current when the maker was called. The strings
    // are compared exactly as spelled here, so changing a letter on one side only breaks this.
    EXPECT_EQ(c.world().Get_ai_image_from(), fromMain ? "bottom_gnb" : "charater_add");
  }
}

TEST(EntriesTest, WriterRegistrationIsPushedOverTheCurrentScreen) {
  Client c;
  c.world().GoToWriterRegister();
  c.Settle();
  ASSERT_NE(c.Current<GameState::StateWriterRegister>(), nullptr);
  EXPECT_NE(c.Param<LoadStateParam>(), nullptr);
}

// ---- home-module actions ---------------------------------------------------------------------

TEST(ExcuteHomeModuleActionTest, EachKindOpensItsTargetOrLogsWhyNot) {
  // The fields from link to text are the arguments of ExcuteHomeModuleAction in its own order. The
  // numbers given for pathKey mean a world, a book, a genre or a tag, depending on the action's
  // type.
  struct Case {
    const char* name;
    eHomeModuleActionType type;
    std::string link;
    int pathKey;
    int worldKey;
    std::string text;
    std::function<void(Client&)> script;
    std::function<void(Client&)> expect;
  };
  // Makes the check for actions that must do nothing but log: still the main screen, the given
  // error text, and no request sent at all. The pointer is captured by value and refers to a
  // string literal, so it remains good when the row runs.
  auto stays = [](const char* logged) {
    return [logged](Client& c) {
      EXPECT_EQ(c.gm().CurrentState(), c.main);
      EXPECT_TRUE(c.host.log().ContainsError(logged)) << logged;
      EXPECT_TRUE(c.host.backend().sent().empty());
    };
  };
  const Case cases[] = {
      {"WorldView", eHomeModuleActionType::WorldView, "", 12, 0, "", nullptr,
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldHome>(), nullptr);
         EXPECT_EQ(c.Param<WorldCommonStateParam>()->worldKey, 12);
       }},
      {"WorldView without a key", eHomeModuleActionType::WorldView, "", 0, 0, "", nullptr, stays("[0] is invalid!")},
      {"NovelView", eHomeModuleActionType::NovelView, "", 7, 0, "",
       [](Client& c) {
         c.Answer(kBookPage, WithErr(0, R"("book":{"book_key":7})"));
         AnswerBookLoad(c);
       },
       [](Client& c) { EXPECT_EQ(c.Param<NovelStateParam>()->data.book.book_key, 7); }},
      {"NovelView without a key", eHomeModuleActionType::NovelView, "", -3, 0, "", nullptr, stays("[-3] is invalid!")},
      {"Contest", eHomeModuleActionType::Contest, "https://contest.example/1", 4, 0, "단편 공모전", nullptr,
       [](Client& c) {
         // Nothing is requested for a contest: its key, link and title all come straight from the
         // module's arguments.
         auto* popup = c.gm().GetUILoaded<UI::UI_Popup_Contest_1>();
         ASSERT_TRUE(popup && popup->gameObject().activeSelf());
         EXPECT_EQ(popup->PathKey(), 4);
         EXPECT_EQ(popup->Link(), "https://contest.example/1");
         EXPECT_EQ(popup->txtTitle->text, "단편 공모전");
       }},
      {"Tutorial closes on the back key", eHomeModuleActionType::Tutorial, "", 0, 0, "", nullptr,
       [](Client& c) {
         auto* popup = c.gm().GetUILoaded<UI::UI_Popup_Tutorial>();
         ASSERT_TRUE(popup && popup->gameObject().activeSelf());
         c.host.PressBack();
         // Gives the closing popup time to be removed, since the next check wants it unloaded and
         // not merely hidden.
         c.host.RunFrames(2);
         EXPECT_EQ(c.gm().GetUILoaded<UI::UI_Popup_Tutorial>(), nullptr);
         EXPECT_EQ(c.gm().CurrentState(), c.main) << "the key closed the popup only";
         EXPECT_FALSE(c.PopupABText()) << "and asked nothing about quitting";
       }},
      {"Notice", eHomeModuleActionType::Notice, "", 0, 0, "",
       [](Client& c) { c.Answer(kNotices, WithErr(0, R"("notice":{"data":[{"notice_key":1}]})")); },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateSettingNotice>(), nullptr);
         EXPECT_TRUE(HasField(c.host.backend().sent().back().form, "paginate", "50"));
       }},
      {"Genre", eHomeModuleActionType::Genre, "", 3, 0, "판타지",
       [](Client& c) { c.Answer("maintaglist", WithErr(0, R"("booklist":{"data":[]})")); },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateNovelList>(), nullptr);
         const auto* p = c.Param<NovelListStateParam>();
         EXPECT_EQ(p->cmd, 9);
         EXPECT_TRUE(p->isGenreList);
         EXPECT_EQ(p->title, "판타지");
         EXPECT_EQ(p->tag_genre_key, 3);
       }},
      {"Tag", eHomeModuleActionType::Tag, "", 5, 0, "#모험",
       [](Client& c) { c.Answer("worldtagsearch", WithErr(0, R"("worlduser":{"data":[]})")); },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldTagSearch>(), nullptr);
         // The screen has read its parameter by the time it is current.
         const auto* p = dynamic_cast<const TagSearchStateParam*>(c.gm().CurrentState()->CachedStateParam().get());
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->senderState.lock().get(), c.main);
         EXPECT_EQ(p->tag, "#모험");
         EXPECT_EQ(p->tagKey, 5);
       }},
      {"Tag without a key names the action", eHomeModuleActionType::Tag, "", 0, 0, "#모험", nullptr,
       stays("ExcuteHomeModuleAction - [Tag] is invalid path_key!")},
      {"Writer", eHomeModuleActionType::Writer, "", 1, 0, "", nullptr,
       stays("ExcuteHomeModuleAction - [Writer] is not managed!")},
      {"WorldCategory_Making", eHomeModuleActionType::WorldCategory_Making, "", 1, 0, "", nullptr,
       stays("ExcuteHomeModuleAction - [WorldCategory_Making] is not managed!")},
      {"None", eHomeModuleActionType::None, "", 1, 0, "", nullptr,
       stays("ExcuteHomeModuleAction - [None] is not managed!")},
      {"a number that names no action", static_cast<eHomeModuleActionType>(99), "", 1, 0, "", nullptr,
       stays("ExcuteHomeModuleAction - [99] is not managed!")},
      {"WorldView_Detail without a world", eHomeModuleActionType::WorldView_Detail, "", 88, 0, "", nullptr,
       stays("eHomeModuleActionType.WorldView_Setting - Invalid Key -> world_key:0, path_key:88")},
      {"WorldView_Detail opens the building viewer even for a character page", eHomeModuleActionType::WorldView_Detail,
       "", 88, 12, "",
       [](Client& c) {
         c.SignIn();
         // Role 2 stands for Manager in the check below, as role 1 stands for Owner on the talk
         // route.
         c.Answer(kRole, WithErr(0, R"("role":2)"));
         c.Answer(kWorldHome, WithErr(0, R"("worldlist":[{"world_key":12,"title":"별의 바다","img_url":"w.png",)"
                                         R"("autotype":1}])"));
         // The page's catalog_key of 2 would lead GoToWorldCategoryDetail to the character viewer
         // when it comes from a module. This action does not go by it: the building viewer opens
         // and categoryKey stays 0.
         c.Answer(kPage,
                  WithErr(0, R"("world_detail":{"world_list_key":3,"world_list_detail_key":88,"catalog_key":2,)"
                             R"("title":"주인공","nbti":"INFP","position_info":"선장","create_dt":"2026-01-02"})"));
         // The viewer asks for the page's components.
         c.Answer("worldpagehome/charactercomponent/list", WithErr(0, R"("components":[])"));
       },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateWorldBuildingView>(), nullptr);
         const auto* p = c.Param<ManageWorldCategoryDetailStateParam>();
         EXPECT_EQ(p->categoryKey, 0);
         EXPECT_EQ(p->worldKey, 12);
         EXPECT_EQ(p->worldRole, eWorldRole::Manager);
         EXPECT_EQ(p->worldTitle, "별의 바다");
         EXPECT_EQ(p->worldimg_url, "w.png");
         // Comes from the world's autotype of 1, while the world's title and image come from the
         // same reply. The page's own title, date and position are taken from the second reply.
         EXPECT_TRUE(p->isAutoAdd);
         EXPECT_TRUE(p->isShowWorldShortcut);
         EXPECT_TRUE(p->isApproved);
         EXPECT_EQ(p->worldListDetailKey, 88);
         EXPECT_EQ(p->worldListKey, 3);
         EXPECT_EQ(p->create_dt, "2026-01-02");
         EXPECT_EQ(p->data.title, "주인공");
         // The reply's field is spelled "nbti" while the member is mbti; the two names have to be
         // mapped to each other, not matched.
         EXPECT_EQ(p->data.mbti, "INFP");
         EXPECT_EQ(p->data.positionInfo, "선장");
       }},
      {"WorldView_Making signed out asks for the sign-in", eHomeModuleActionType::WorldView_Making, "", 0, 0, "",
       nullptr, [](Client& c) { EXPECT_NE(c.Current<GameState::StateLogin>(), nullptr); }},
      {"WorldView_Making signed in", eHomeModuleActionType::WorldView_Making, "", 0, 0, "",
       [](Client& c) { c.SignIn(); },
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateMakeWorld_Name>(), nullptr);
         EXPECT_NE(c.Param<WorldNewStateParam>(), nullptr);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Client c;
    if (k.script) k.script(c);
    // Forgets the requests made while the client started, so that the checks see only what the
    // action sends. It has to come after the client is built and before the action. The scripted
    // replies must outlast it, as the rows with a script depend on them.
    c.host.backend().Clear();
    c.world().ExcuteHomeModuleAction(k.type, k.link, k.pathKey, k.worldKey, k.text);
    c.Settle();
    k.expect(c);
  }
}

TEST(ExcuteHomeModuleActionTest, ExternalLinksLeaveTheAppOnlyAsWebAddresses) {
  // An address is opened exactly as given and the scheme may be in any letter case. Refused are
  // other schemes, a scheme with no host behind it, a line break inside, and a leading space,
  // which is not trimmed away.
  struct Case {
    std::string link;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"https://www.example.com/event?id=1", {"https://www.example.com/event?id=1"}},
      {"HTTP://EXAMPLE.COM/", {"HTTP://EXAMPLE.COM/"}},
      {"", {"https://www.lumendeck.com/"}},
      {"javascript:alert(1)", {}},
      {"file:///etc/passwd", {}},
      {"intent://scan/#Intent;scheme=zxing;end", {}},
      {"lumendeck://world/12", {}},
      {"https://", {}},
      {"https://example.com/\nother", {}},
      {" https://example.com/", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.link);
    Client c;
    c.world().ExcuteHomeModuleAction(eHomeModuleActionType::ExternalLink, k.link, 0, 0, "");
    // Read without letting time pass, so the link must be opened within the call. Comparing the
    // whole list also catches an address that is opened twice.
    EXPECT_EQ(c.host.device().openedUrls, k.opened);
    if (k.opened.empty()) {
      EXPECT_TRUE(c.host.log().ContainsError("ExternalLink opens only http and https addresses"));
    }
  }
}

TEST(GotoMakeNovelTest, SignInWriterAndInvolvedWorldsDecideWhatOpens) {
  // The checks on the way to a new novel, in their order: signed in, a writer, and at least one
  // world to write in. Only a user who passes all of them gets the screen, which receives the
  // fetched worlds.
  struct Case {
    const char* name;
    bool signedIn;
    eWriterType writer;
    std::string worlds;
    std::function<void(Client&)> expect;
  };
  const Case cases[] = {
      {"signed out", false, eWriterType::NoWriter, "",
       [](Client& c) { EXPECT_NE(c.Current<GameState::StateLogin>(), nullptr); }},
      {"a writer with worlds", true, eWriterType::Normal,
       WithErr(0, R"("worldlist":{"data":[{"world_key":1},{"world_key":2}]})"),
       [](Client& c) {
         ASSERT_NE(c.Current<GameState::StateMakeNovel_World>(), nullptr);
         EXPECT_EQ(c.Param<MakeNovelStateParam>()->worldList.size(), 2u);
         const auto& sent = c.host.backend().sent().back();
         EXPECT_EQ(sent.path, kWorldList);
       }},
      {"a writer without worlds", true, eWriterType::With, WithErr(0, R"("worldlist":{"data":[]})"),
       [](Client& c) {
         EXPECT_EQ(c.gm().CurrentState(), c.main);
         auto popup = c.PopupA();
         ASSERT_TRUE(popup);
         EXPECT_EQ(popup->title, "Alert_No_Involved_Worlds");
         EXPECT_EQ(popup->text, "Alert_No_Involved_Worlds_Desc");
       }},
      {"a writer whose list is refused", true, eWriterType::Normal, WithErr(4),
       [](Client& c) {
         EXPECT_EQ(c.gm().CurrentState(), c.main);
         // A refused list is kept apart from an empty one: the empty list explains itself in a
         // popup, the refused one shows nothing.
         EXPECT_FALSE(c.gm().IsAnyPopupActive());
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Client c;
    if (k.signedIn) c.SignIn(k.writer);
    if (!k.worlds.empty()) c.Answer(kWorldList, k.worlds);
    c.world().ExcuteHomeModuleAction(eHomeModuleActionType::Novel_Making, "", 0, 0, "");
    c.Settle();
    k.expect(c);
  }
}

TEST(GotoMakeNovelTest, ANonWriterIsOfferedTheRegistrationAndNoListIsAskedFor) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    Client c;
    c.SignIn(eWriterType::NoWriter);
    c.world().GotoMakeNovel();
    c.host.RunFrames(1);
    // Counted before the user has chosen, so the offer must come up without first asking the
    // server for the worlds.
    EXPECT_EQ(c.host.backend().CountSent(kWorldList), 0u);
    auto* popup = c.gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_TRUE(popup && popup->gameObject().activeSelf());
    EXPECT_EQ(popup->txtContents->text, "Popup_Title_Regist_Writer_MakeNovel");
    EXPECT_EQ(popup->txtYes->text, "Popup_Select_Register_Writer");
    EXPECT_EQ(popup->txtNo->text, "Popup_Select_Later");
    c.host.Tap(yes ? &popup->btnYes->gameObject() : &popup->btnNo->gameObject());
    c.Settle();
    // One comparison covers both rounds: the registration screen must be current after yes and
    // must not be after the other button.
    EXPECT_EQ(c.Current<GameState::StateWriterRegister>() != nullptr, yes);
  }
}

// ---- the world-page opener ---------------------------------------------------------------------

HomeModuleWorldDetailStructure Module(int catalogKey) {
  // Holds what a home module knows without asking the server. The catalogue key is the only part
  // that differs between tests, and it selects the viewer: 2 gives the character viewer, 1 the
  // building viewer.
  HomeModuleWorldDetailStructure m;
  m.world_key = 12;
  m.world_list_detail_key = 88;
  m.worldnm = "별의 바다";
  m.worldimg_url = "w.png";
  m.catalog_key = catalogKey;
  return m;
}

TEST(GoToWorldCategoryDetailTest, OpensTheViewerOfTheModulesCategory) {
  for (int catalog : {1, 2}) {
    SCOPED_TRACE(catalog);
    Client c;
    c.Answer(kPageGuest, WithErr(0, R"("world_detail":{"world_list_detail_key":88,"title":"등대"})"));
    // The opener is handed a pointer, so the module is a named local that lives until the checks
    // are done and not a temporary.
    const HomeModuleWorldDetailStructure module = Module(catalog);
    c.world().GoToWorldCategoryDetail(&module);
    c.Settle();
    if (catalog == 2)
      ASSERT_NE(c.Current<GameState::StateWorldCharacterView>(), nullptr);
    else
      ASSERT_NE(c.Current<GameState::StateWorldBuildingView>(), nullptr);
    const auto* p = c.Param<ManageWorldCategoryDetailStateParam>();
    EXPECT_EQ(p->categoryKey, catalog);
    EXPECT_EQ(p->worldRole, eWorldRole::Not_Joined);
    // The world's title and image can only be the module's, because no reply about the world is
    // scripted. The page's title further down comes from the reply.
    EXPECT_EQ(p->worldTitle, "별의 바다");
    EXPECT_EQ(p->worldimg_url, "w.png");
    EXPECT_FALSE(p->isAutoAdd);
    EXPECT_TRUE(p->isShowWorldShortcut);
    EXPECT_EQ(p->data.title, "등대");
    // The flag is true while a page is being fetched and turns further calls away. If it stayed
    // set after success, the opener would ignore every later tap.
    EXPECT_FALSE(c.world().isRecevingWorldCategoryData);
  }
}

TEST(GoToWorldCategoryDetailTest, ACallWhileTheFirstWaitsIsIgnoredAndNoDataIsIgnored) {
  Client c;
  // A null module must return before the flag is set, or the opener would be blocked with no reply
  // ever due to free it.
  c.world().GoToWorldCategoryDetail(nullptr);
  EXPECT_FALSE(c.world().isRecevingWorldCategoryData);

  c.host.backend().Hold(kPageGuest);
  // The two modules have different catalogue keys on purpose, so the viewer that finally opens
  // tells which call was carried out.
  const HomeModuleWorldDetailStructure first = Module(1), second = Module(2);
  c.world().GoToWorldCategoryDetail(&first);
  c.host.RunFor(0.2);
  c.world().GoToWorldCategoryDetail(&second);
  c.host.RunFor(0.2);
  EXPECT_TRUE(c.world().isRecevingWorldCategoryData);
  // The one held request is the first call's. A second one would mean that the ignored call had
  // still reached the server.
  EXPECT_EQ(c.host.backend().Held(kPageGuest), 1u);

  ASSERT_TRUE(c.host.backend().Release(kPageGuest, 200, WithErr(0, R"("world_detail":{"world_list_detail_key":88})")));
  c.Settle();
  EXPECT_NE(c.Current<GameState::StateWorldBuildingView>(), nullptr) << "the first call's module";
  EXPECT_FALSE(c.world().isRecevingWorldCategoryData);
}

TEST(GoToWorldCategoryDetailTest, StoppingTheRoutineOnAWithheldReplyFreesTheOpener) {
  Client c;
  c.host.backend().Hold(kPageGuest);
  const HomeModuleWorldDetailStructure module = Module(1);
  c.world().GoToWorldCategoryDetail(&module);
  c.host.RunFor(0.2);
  ASSERT_TRUE(c.world().isRecevingWorldCategoryData);
  // What a restart does first: the host's routines stop.
  c.gm().Stop();
  EXPECT_FALSE(c.world().isRecevingWorldCategoryData);

  const HomeModuleWorldDetailStructure character = Module(2);
  c.world().GoToWorldCategoryDetail(&character);
  EXPECT_TRUE(c.world().isRecevingWorldCategoryData) << "a later call is taken";
  // The stopped routine's reply reaches nobody; the later call's request follows it in the queue.
  ASSERT_TRUE(c.host.backend().Release(kPageGuest, 200, WithErr(0, R"("world_detail":{"title":"A"})")));
  // Needed between the two releases: the later request goes out only once the first has been
  // answered, and until then there is nothing to release for it. Titles A and B then show whose
  // reply the viewer received.
  c.host.RunFor(0.2);
  ASSERT_TRUE(c.host.backend().Release(kPageGuest, 200, WithErr(0, R"("world_detail":{"title":"B"})")));
  c.Settle();
  ASSERT_NE(c.Current<GameState::StateWorldCharacterView>(), nullptr);
  EXPECT_EQ(c.Param<ManageWorldCategoryDetailStateParam>()->data.title, "B");
  EXPECT_FALSE(c.world().isRecevingWorldCategoryData);
}

TEST(GoToWorldCategoryDetailTest, ARefusedPageOpensNothingAndFreesTheOpener) {
  Client c;
  // A refusal has to clear the flag just as success does, with no screen and no popup to show for
  // it.
  c.Answer(kPageGuest, WithErr(7));
  const HomeModuleWorldDetailStructure module = Module(2);
  c.world().GoToWorldCategoryDetail(&module);
  c.Settle();
  EXPECT_EQ(c.gm().CurrentState(), c.main);
  EXPECT_FALSE(c.world().isRecevingWorldCategoryData);
}

// ---- joining a world ---------------------------------------------------------------------------

// A signed-in client whose analytics collect, and what the join flow told its callbacks.
class Joining : public Client {
 public:
  Joining() {
    // Collection is switched on before anything is joined, since the join tests read the recorded
    // events.
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    SignIn();
  }
  // Each callback leaves its own trace: completed counts joins that took effect at once, requested
  // counts applications sent, and joinState keeps the code and allow value heard. The callbacks
  // capture this, so the object has to outlive every request it starts.
  void Join(bool isOriginal) {
    world().RequestWorldJoin(
        12, isOriginal, "별의 바다", [this] { ++completed; }, [this] { ++requested; },
        [this](int err, int allow) {
          joinState = {err, allow};
        });
  }
  // Where "join_world" went, in order.
  std::vector<std::string> JoinEvents() {
    // The two logs are read one after the other, so the list is grouped by sink and does not show
    // which was written first in time. One join logged to both reads {"analytics", "attribution"},
    // and an event logged twice to one sink would show as an extra entry.
    std::vector<std::string> sinks;
    for (const auto& e : Analytics().events)
      if (e.name == "join_world") sinks.push_back("analytics");
    for (const auto& e : dynamic_cast<platform::LocalAttribution&>(agent().attribution()).events)
      if (e.name == "join_world") sinks.push_back("attribution");
    return sinks;
  }
  platform::LocalAnalytics& Analytics() { return dynamic_cast<platform::LocalAnalytics&>(agent().analytics()); }

  int completed = 0;
  int requested = 0;
  std::optional<std::pair<int, int>> joinState;
};

// An expected nullopt means that no popup may be showing. The fatal check leaves only this helper,
// so the calling test goes on with its other checks.
void ExpectPopup(Client& c, const std::optional<Client::Popup>& expected) {
  auto popup = c.PopupA();
  ASSERT_EQ(popup.has_value(), expected.has_value());
  if (!popup) return;
  EXPECT_EQ(popup->title, expected->title);
  EXPECT_EQ(popup->text, expected->text);
}

TEST(RequestWorldJoinTest, TheJoinStateDecidesWhatTheUserSees) {
  // With code 0 the allow value decides: 2 means rejected and 1 still in progress. The other codes
  // decide on their own, and code 3 leads to the application popup.
  struct Case {
    int err;
    int allow;
    std::optional<Client::Popup> popup;
    std::vector<std::string> toasts;
    bool applyPopup;
  };
  const Case cases[] = {
      {0, 2, Client::Popup{"Alert_Join_Rejected", "Alert_Rejoin_Desc"}, {}, false},
      {0, 1, Client::Popup{"", "Alert_Join_Request_Progressing"}, {}, false},
      {1, 0, std::nullopt, {"Alert_Join_Applied"}, false},
      {2, 0, Client::Popup{"Alert_Join_Rejected", "Alert_Rejoin_Desc"}, {}, false},
      {47, 0, Client::Popup{"Alert_World_Member_Full", "Alert_World_Level_MemberCnt_Noti"}, {}, false},
      {60, 0, Client::Popup{"Alert_World_Quit_Member_Title", "Alert_World_Quit_Member"}, {}, false},
      {61, 0, Client::Popup{"Alert_World_Ban_Member_Title", "Alert_World_Ban_Member"}, {}, false},
      {3, 0, std::nullopt, {}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.err);
    Joining c;
    c.Answer(kJoinState, WithErr(k.err, R"("allow_yn":)" + std::to_string(k.allow)));
    c.Join(false);
    c.host.RunFor(0.1);
    EXPECT_EQ(c.joinState, (std::pair<int, int>{k.err, k.allow}));
    // The popups are read before Toasts(), which moves time on by 60 frames and could find them
    // changed.
    ExpectPopup(c, k.popup);
    EXPECT_EQ(c.ApplyPopup() != nullptr, k.applyPopup);
    EXPECT_EQ(c.Toasts(), k.toasts);
    EXPECT_TRUE(c.JoinEvents().empty()) << "nothing is applied for yet";
  }
}

TEST(RequestWorldJoinTest, AGuestHearsTheSignedOutCodeAndGetsTheApplicationPopup) {
  // A plain Client, because Joining signs in. No reply is scripted: the code 46 comes with an
  // allow value of 0 and the application popup opens all the same. The first two callbacks are
  // null, which the flow has to put up with.
  Client c;
  std::optional<std::pair<int, int>> heard;
  c.world().RequestWorldJoin(12, false, "별의 바다", nullptr, nullptr, [&heard](int err, int allow) {
    heard = {err, allow};
  });
  c.host.RunFor(0.1);
  EXPECT_EQ(heard, (std::pair<int, int>{46, 0}));
  ASSERT_NE(c.ApplyPopup(), nullptr);
  EXPECT_EQ(c.ApplyPopup()->WorldKey(), 12);
  EXPECT_EQ(c.ApplyPopup()->txtTitle->text, "별의 바다");
}

TEST(RequestWorldJoinTest, AFailedJoinStateRequestGoesToTheApplication) {
  Joining c;
  c.host.backend().Answer(kJoinState, 500, "{}", "Internal Server Error");
  c.Join(false);
  c.host.RunFor(0.1);
  // The callback is for a server's answer, so a failed request leaves it uncalled. The user is
  // still given the application popup, as with code 3.
  EXPECT_FALSE(c.joinState) << "no reply to hear";
  EXPECT_NE(c.ApplyPopup(), nullptr);
}

TEST(RequestWorldJoinTest, TheApplicationIsLoggedOnlyWhenSentAndThePopupGoesAway) {
  for (bool apply : {false, true}) {
    SCOPED_TRACE(apply);
    Joining c;
    c.Answer(kJoinState, WithErr(3));
    c.Answer(kSignup, kOk);
    c.Join(false);
    c.host.RunFor(0.5);
    UI::UI_Popup_Apply_World* popup = c.ApplyPopup();
    ASSERT_NE(popup, nullptr);
    // World keeps its own pointer to the open popup. It has to be null again once the popup is
    // destroyed, which is checked below, or it would point at a dead object.
    EXPECT_EQ(c.world().popupApplyWorld(), popup);
    if (apply) {
      popup->inputIntro->nativeInput->Type("잘 부탁드립니다");
      c.host.Tap(&popup->btnApply->gameObject());
    } else {
      c.host.Tap(&popup->btnClose->gameObject());
    }
    // Long enough for the reply and the closing animation. The local popup pointer must not be
    // used from here on.
    c.host.RunFor(0.6);
    EXPECT_EQ(c.world().popupApplyWorld(), nullptr);
    EXPECT_EQ(c.gm().GetUILoaded<UI::UI_Popup_Apply_World>(), nullptr) << "destroyed after its reverse tween";
    EXPECT_EQ(c.requested, apply ? 1 : 0);
    EXPECT_EQ(c.host.backend().CountSent(kSignup), apply ? 1u : 0u);
    if (apply) {
      EXPECT_TRUE(HasField(c.host.backend().sent().back().form, "intro", "잘 부탁드립니다"));
    }
    // Closing the popup logs nothing; applying logs once to each sink. For an application the
    // event thus stands for one the server accepted.
    EXPECT_EQ(c.JoinEvents(),
              apply ? (std::vector<std::string>{"analytics", "attribution"}) : std::vector<std::string>{});
  }
}

TEST(RequestWorldJoinTest, ARefusedApplicationKeepsThePopupOpen) {
  Joining c;
  c.Answer(kJoinState, WithErr(3));
  c.Answer(kSignup, WithErr(5));
  c.Join(false);
  c.host.RunFor(0.5);
  ASSERT_NE(c.ApplyPopup(), nullptr);
  // Sends the application without typing an introduction. With code 5 the popup has to remain, so
  // the user can try again, and neither the callback nor the event may follow.
  c.host.Tap(&c.ApplyPopup()->btnApply->gameObject());
  c.host.RunFor(0.6);
  EXPECT_NE(c.ApplyPopup(), nullptr);
  EXPECT_EQ(c.requested, 0);
  EXPECT_TRUE(c.JoinEvents().empty());
}

TEST(RequestWorldJoinTest, AnOriginalWorldIsJoinedAtOnceAndLoggedBeforeTheAnswer) {
  Joining c;
  // Holding the reply shows the order: the events are expected while the signup is still
  // unanswered. This differs from an application, which is logged only after it has been accepted.
  c.host.backend().Hold(kSignup);
  c.Join(true);
  c.host.RunFor(0.1);
  EXPECT_EQ(c.host.backend().CountSent(kJoinState), 0u);
  EXPECT_EQ(c.JoinEvents(), (std::vector<std::string>{"analytics", "attribution"}));
  const auto& params = c.Analytics().events.back().parameters;
  // Fatal, because the parameters are then read by position. Their order is part of what is
  // checked.
  ASSERT_EQ(params.size(), 4u);
  EXPECT_EQ(params[0].name, "user");
  EXPECT_EQ(params[1].name, "world_title");
  EXPECT_EQ(std::get<std::string>(params[1].value), "별의 바다");
  EXPECT_EQ(params[2].name, "world_key");
  // Analytics gets the key as a 64-bit number, while attribution gets the same key as the text
  // "12". std::get throws if the value has another type, so the type is checked along with the
  // number.
  EXPECT_EQ(std::get<int64_t>(params[2].value), 12);
  EXPECT_EQ(params[3].name, "fm_from");
  const auto& attributed = dynamic_cast<platform::LocalAttribution&>(c.agent().attribution()).events.back();
  EXPECT_EQ(attributed.Value("world_key"), "12");
  EXPECT_EQ(attributed.Value("world_title"), "별의 바다");
  ASSERT_TRUE(c.host.backend().Release(kSignup, 200, kOk));
  c.host.RunFor(0.1);
  EXPECT_EQ(c.completed, 1);
}

TEST(RequestWorldJoinTest, ASecondJoinWhileTheFirstIsOutSendsNothingAndTheAnswerFreesTheButton) {
  for (bool isOriginal : {false, true}) {
    SCOPED_TRACE(isOriginal ? "joined at once" : "by application");
    // The two kinds of join begin with different requests, and the guard against double taps has
    // to cover both.
    const char* path = isOriginal ? kSignup : kJoinState;
    Joining c;
    c.host.backend().Hold(path);
    c.Join(isOriginal);
    c.Join(isOriginal);
    c.host.RunFor(0.1);
    // The third tap comes after time has passed, so it meets a request that is really out, where
    // the second came in the same moment as the first.
    c.Join(isOriginal);
    c.host.RunFor(0.1);
    EXPECT_EQ(c.host.backend().CountSent(path), 1u);
    // Any answer must free the button, a refusal too; code 9 is one that the signup handles
    // without popup, toast or callback.
    ASSERT_TRUE(c.host.backend().Release(path, 200, WithErr(9)));
    c.host.RunFor(0.1);
    EXPECT_EQ(c.host.backend().CountSent(path), 1u) << "nothing was queued behind it";
    c.Join(isOriginal);
    c.host.RunFor(0.1);
    EXPECT_EQ(c.host.backend().CountSent(path), 2u) << "a tap after the answer asks again";
    // The path is still held after the first release, so the second request waits as well and is
    // answered here. The release succeeding confirms that it was there.
    EXPECT_TRUE(c.host.backend().Release(path, 200, WithErr(9)));
  }
}

TEST(RequestWorldJoinTest, TheSignupOfAnOriginalWorldAnswersByItsCode) {
  // The codes here are those of the signup and not of the join state: 46 means already requested
  // in this table, while a guest hears 46 for being signed out. Only code 0 runs the completed
  // callback.
  struct Case {
    int err;
    std::optional<Client::Popup> popup;
    std::vector<std::string> toasts;
    int completed;
  };
  const Case cases[] = {
      {0, std::nullopt, {"Alert_Join_Completed"}, 1},
      {46, Client::Popup{"", "Alert_World_Join_Request_Already"}, {}, 0},
      // The world's header names its member limit.
      {47, Client::Popup{"", "최대 30명"}, {}, 0},
      {60, Client::Popup{"Alert_World_Quit_Member_Title", "Alert_World_Quit_Member"}, {}, 0},
      {61, Client::Popup{"Alert_World_Ban_Member_Title", "Alert_World_Ban_Member"}, {}, 0},
      {9, std::nullopt, {}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.err);
    Joining c;
    c.Answer(kSignup, WithErr(k.err));
    // Read for code 47, whose message needs the world's limit. The other rows do not depend on it.
    c.Answer(kWorldHome, R"({"result":{"err":0},"worldlist":[{"world_key":12,"limitcnt":30}]})");
    // Gives the text a real template, so that filling it in can be seen: {0} is replaced by the
    // limitcnt of 30, making "최대 30명".
    if (k.err == 47) TxtMgr::SetTable({{"Alert_World_Member_Count_Full", "최대 {0}명"}});
    c.Join(true);
    c.host.RunFor(0.1);
    ExpectPopup(c, k.popup);
    EXPECT_EQ(c.Toasts(), k.toasts);
    EXPECT_EQ(c.completed, k.completed);
    const auto& sent = c.host.backend().sent();
    // Searched for by path rather than taken as the last request, because the world's home may be
    // asked for after the signup.
    const auto signup = std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.path == kSignup; });
    ASSERT_NE(signup, sent.end());
    // Joining at once gives the user no place to write an introduction, so a default text is sent
    // in its place.
    EXPECT_TRUE(HasField(signup->form, "intro", "Noti_Original_Request_Default_Ment"));
  }
}

}  // namespace
