// The novel wizard over real HTTP: how every opener opens it, the world step, leaving it, and the last step's
// creation of the novel, whole and interrupted.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "home/main/ui_contents_main_bottom_bar.h"
#include "home/main/ui_page_main.h"
#include "kit/main/ui_contents_writing_button.h"
#include "kit/reading/novel_state_param.h"
#include "kit/world/ui_contents_unit_worldlist.h"
#include "kit/world/ui_contents_world_full_list.h"
#include "net/book_requests.h"
#include "net/messages/mypage_messages.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "net/shop_requests.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "services/world/world_common_state_param.h"
#include "testing/feature_fixture.h"
#include "writing/editor/book_chapter_state_param.h"
#include "writing/editor/state_book_chapter_world_building.h"
#include "writing/novels/state_novel_list.h"
#include "writing/novels/ui_page_novel_list.h"
#include "writing/novels/wizard/state_make_novel_notice.h"
#include "writing/novels/wizard/state_make_novel_world.h"
#include "writing/novels/wizard/title/state_make_novel_title.h"
#include "writing/novels/wizard/title/state_make_novel_with.h"
#include "writing/novels/wizard/ui_page_make_novel_notice.h"
#include "writing/novels/wizard/ui_page_make_novel_world.h"

namespace {

using GameState::StateMakeNovel_Notice;
using GameState::StateMakeNovel_World;
using GameState::StateMakeNovelStep;

// Guest stays signed out. BootAs turns the other three into accounts with writerType 0, 1 and 2,
// and that type decides which step the wizard opens or goes on to.
enum class Kind { Guest, Reader, Normal, With };

// Wizard steps without a page of their own, to drive the shared step behaviour directly; the state machine pushes
// no state over one of its own class, so the second is another class.
class ProbeStep : public StateMakeNovelStep {
 public:
  // Both probe classes answer this same id, so the tests ask for them by class through
  // Current<ProbeStep>() and Current<NextProbeStep>().
  EGameState GameState() const override { return EGameState::NewBookGenre; }
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    // From here on Record() has the step's own record. Nothing is awaited in this routine, so
    // loading depends on no page and no request.
    TakeRecord();
    co_return;
  }
  using StateMakeNovelStep::OnClickPrev;
  using StateMakeNovelStep::WriteBack;
  // Only declared here: the body pushes NextProbeStep, which derives from this class and so can't
  // be complete until after it.
  void Forward();
};
class NextProbeStep : public ProbeStep {};
void ProbeStep::Forward() { PushNext<NextProbeStep>(); }

// These paths serve both for setting faults on the test server and for picking out recorded
// requests. The creation calls the last three in the order they stand here: picture, book,
// characters.
constexpr const char* kWorlds = "/api/worldauthlist";
constexpr const char* kUpload = "/api/imgstore";
constexpr const char* kInsert = "/api/bookinsert";
constexpr const char* kLink = "/api/studio/plot/bookinsert";

// Boots the app as one kind of user, opens the wizard through its buttons or by pushing a state
// with a prepared record, and reads the outcome from states, popups, recorded requests and the
// backend. The helpers that read the backend, such as Worlds() and BookCount(), send requests
// themselves, so a test that counts requests calls ForgetRequests() after them and before the
// action it measures.
class MakeNovelWizardTest : public testhost::FeatureFixture {
 protected:
  void TearDown() override { server().Stop(); }

  // The main screen for a guest or a newly seeded user of that kind, the first-use guide already seen.
  void BootAs(Kind kind) {
    // The client starts signed out for writers too; their account is seeded afterwards and signed
    // in below. The table tests call BootAs in each round, so no case goes on from the state stack
    // the case before it left.
    Start(Who::Guest, WithPreference("Tutorial", 1));
    if (kind != Kind::Guest) {
      backend::Account account;
      account.nickname = kind == Kind::Reader ? "읽는고래" : kind == Kind::Normal ? "쓰는고래" : "잇는고래";
      // Reader gives 0, Normal 1 and With 2. The nickname chosen above is also the name handed to
      // Login, so the seeded account and the sign-in have to use the same one.
      account.writerType = kind == Kind::Reader ? 0 : kind == Kind::Normal ? 1 : 2;
      server().SeedAccount(account);
      // Empty until the callback has run, which lets the wait tell "no answer yet" from an answer
      // of 0, the success value checked below. A failed ASSERT in this helper leaves BootAs only;
      // the test that called it still goes on, with the failure recorded.
      std::optional<int> result;
      world().Login(account.nickname, [&result](int r) { result = r; });
      ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sign-in"));
      ASSERT_EQ(*result, 0);
    }
    ASSERT_TRUE(GoToMain());
    host().RunFor(0.5);
    // Done before a test takes its first Logged() count, as the cancel and register tests compare
    // the events recorded by both services.
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    // Drops what the start and the sign-in sent, so that a test begins with an empty list of
    // requests.
    ForgetRequests();
  }

  template <class T>
  T* ShownPopup() {
    // A popup can be loaded and yet hidden, so being loaded is not enough. The result is null both
    // when the popup was never loaded and when it is closed.
    auto* p = gm().GetUILoaded<T>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  bool TapNode(platform::Component* c) {
    // A null component counts as an inactive one, so a button that isn't there ends in the failure
    // message below and not in a crash.
    const platform::TapResult tapped = c ? host().Tap(&c->gameObject()) : platform::TapResult::Inactive;
    if (tapped != platform::TapResult::Clicked) {
      // The raycast goes through the middle of the button and finds what really lies there, for
      // instance a cover or a popup, so that the message can name the object that took the tap.
      platform::GameObject* hit =
          c ? platform::Runtime::Instance().scene().Raycast(c->gameObject().transform().worldRect().center()) : nullptr;
      // This records a failure without ending the test; the false returned below lets the caller
      // stop with ASSERT_TRUE.
      ADD_FAILURE() << "the tap reached nothing: " << static_cast<int>(tapped) << " on " << CurrentStateName()
                    << ", hit " << (hit ? hit->Path() : "nothing");
      return false;
    }
    // One frame lets the click take effect before the caller looks at the screen.
    host().RunFrames(1);
    return true;
  }
  void PressBackKey() {
    host().PressBack();
    host().RunFrames(2);
  }

  // The create-book button of the write panel on the main screen's bottom bar.
  bool OpenFromPanel() {
    // The main screen has to be the current state here, as its page and bar are used without a
    // null check.
    UI::UI_Contents_MainBottomBar* bar = Current<GameState::StateMain>()->uiPageMain->bottomBar;
    // A panel left open by an earlier visit is closed first.
    if (bar->buttons->IsOpen()) bar->buttons->ActiveButtons(false);
    // Closing takes frames to finish, so the wait is for the button object itself to go inactive.
    // A tap on the write button before that would meet a half-closed panel.
    if (!RunUntil([&] { return !bar->buttons->gameObject().activeInHierarchy(); }, "the panel closed")) return false;
    if (!TapNode(bar->btnWrite) || !bar->buttons->IsOpen()) return false;
    // Gives the opened panel time to come to rest before its button is tapped.
    host().RunFor(0.3);
    return TapNode(bar->buttons->btnCreateBook);
  }
  // A world's novel list, then its create button.
  bool OpenFromNovelList(int worldKey) {
    auto list = std::make_shared<NovelListStateParam>();
    list->worldKey = worldKey;
    // Asks the list for its create button, the one tapped below.
    list->isShowCreateBtn = true;
    if (!Push("StateNovelList", list)) return false;
    auto* page = gm().GetUILoaded<UI::UI_Page_Novel_List>();
    return page && TapNode(page->btnCreate);
  }
  // Records the current state as the sender, as the wizard uses it to know who opened it. The
  // parameter must not be null; with no current state its sender stays as it was. True comes back
  // only once the new state is there and settled, so callers can fetch its page at once.
  bool Push(const std::string& className, StateParamPtr param) {
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync(className, param, nullptr);
    return WaitForState(className) && Settle();
  }

  // The writer's worlds as the backend lists them first.
  std::vector<WorldViewStructure> Worlds() {
    // Type 5, page 1 and 20 a page are the same values the first test expects in the wizard's own
    // request, so this list can be compared with the one in a record.
    return Call(&ShopRequests::ReqWorldViewList, 5, false, 1, 20).worldlist.data;
  }
  std::vector<GenreInfo> Genres() { return Call(&BookRequests::ReqGenreList).genrelist; }
  // One row is enough to ask for, since the count is read from the total and not from the rows.
  int BookCount() { return Call(&ServiceRequests::ReqMyMainBookList, true, 1, 1).booklist.total; }
  int CharacterLinks(int bookKey) {
    // The 2 is the same value Character() puts into catalog_key.
    return Call(&ReadingRequests::ReqStudioBookWorldBuildingCount, bookKey, 2).book_plot_cnt;
  }

  std::shared_ptr<MakeNovelStateParam> RecordOf(GameState::AbstractGameState* state) {
    // The steps still in their least form hold it as their parameter only.
    auto* step = dynamic_cast<StateMakeNovelStep*>(state);
    // The step's own record comes first, since a pushed parameter may be a different object. A
    // null state, or a parameter of another type, gives null.
    if (step && step->Record()) return step->Record();
    return state ? std::dynamic_pointer_cast<MakeNovelStateParam>(state->StateParam) : nullptr;
  }

  // What each analytics and attribution service holds of an event.
  std::pair<size_t, size_t> Logged(const std::string& name) {
    // The cast to a reference throws if the service is not the local recording one. The counts run
    // on from the start of the client, so tests take them before and after an action and compare:
    // a single event turns {a, b} into {a + 1, b + 1}.
    auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
    auto& attribution = dynamic_cast<platform::LocalAttribution&>(FirebaseAgent::Instance().attribution());
    const size_t a =
        std::count_if(analytics.events.begin(), analytics.events.end(), [&](const auto& e) { return e.name == name; });
    const size_t b = std::count_if(attribution.events.begin(), attribution.events.end(),
                                   [&](const auto& e) { return e.name == name; });
    return {a, b};
  }

  // A record as the earlier steps leave it, for the world the backend lists first.
  std::shared_ptr<MakeNovelStateParam> MadeRecord(const std::string& title) {
    // A function that returns a value can't use ASSERT, so an empty list is only recorded as a
    // failure, and the key 0 and the empty name below keep front() from being called on an empty
    // vector.
    const std::vector<WorldViewStructure> worlds = Worlds();
    EXPECT_FALSE(worlds.empty());
    auto record = std::make_shared<MakeNovelStateParam>();
    record->SetWorldList(worlds);
    record->worldKey = worlds.empty() ? 0 : worlds.front().world_key;
    record->worldName = worlds.empty() ? "" : worlds.front().title;
    record->novelTitle = title;
    record->introduce = "달이 두 번 뜨는 밤의 이야기";
    return record;
  }
  static std::shared_ptr<platform::Texture> Picture(bool alpha) {
    auto texture = std::make_shared<platform::Texture>();
    texture->width = 4;
    texture->height = 4;
    texture->format = alpha ? platform::Texture::Format::RGBA32 : platform::Texture::Format::RGB24;
    // Sixteen pixels times the channels: 64 bytes for RGBA32 and 48 for RGB24. Channels() follows
    // from the format, so the format has to be set first.
    texture->pixels.assign(static_cast<size_t>(16 * texture->Channels()), 128);
    return texture;
  }
  // The detail key tells one character from another; the tests give each entry of a record its
  // own, such as 9001 and 9002.
  static std::shared_ptr<StudioWorldBuildingData> Character(int worldKey, int detailKey, const std::string& title) {
    auto entry = std::make_shared<StudioWorldBuildingData>();
    entry->world_key = worldKey;
    entry->catalog_key = 2;
    entry->world_list_detail_key = detailKey;
    entry->title = title;
    return entry;
  }

  StateMakeNovel_Notice* Notice() { return Current<StateMakeNovel_Notice>(); }
  // False when the page isn't loaded or the tap did not get through, so callers wrap it in
  // ASSERT_TRUE.
  bool TapRegister() {
    auto* page = gm().GetUILoaded<UI::UI_Page_MakeNovel_Notice>();
    return page && TapNode(page->uiTopBar->btnAddNovel);
  }
  // Until the creation routine stopped or reached its completion popup.
  bool WaitForRunEnd() {
    // The flag is also false before a run has begun, so this belongs directly after a tap on
    // register. It doesn't tell a stopped run from a finished one; callers look at createdNovelKey
    // and the popup for that. The second wait lets requests still on their way come to an end.
    return RunUntil([&] { return Notice() && !Notice()->isRunningNetwork; }, "the creation routine's end") &&
           WaitForQuietWire("the creation's requests");
  }
  // Closes whichever common popup is up with its first button.
  void CloseErrorPopup() {
    // Some popups show a yes button and others only a confirm button, so yes is tried first. With
    // no popup up, only the half second passes.
    if (auto* popup = ShownPopup<UI::UI_Popup_Common_AB>()) TapNode(popup->btnYes ? popup->btnYes : popup->btnConfirm);
    host().RunFor(0.5);
  }
};

// ---- opening ------------------------------------------------------------------------------------------

TEST_F(MakeNovelWizardTest, EveryOpenerChecksTheUserThenOpensTheStepOfHisKind) {
  struct Case {
    const char* name;
    Kind kind;
    bool fromList;
    const char* screen;  // the screen that comes; empty: a popup instead
  };
  // From the panel no world is known yet, so both kinds of writer start at the world step. A novel
  // list already names its world, so that step is left out and the writer's kind picks the title
  // or the link step at once.
  const Case cases[] = {
      {"guest from the panel", Kind::Guest, false, "StateLogin"},
      {"reader from the panel", Kind::Reader, false, ""},
      {"Normal writer from the panel", Kind::Normal, false, "StateMakeNovel_World"},
      {"With writer from the panel", Kind::With, false, "StateMakeNovel_World"},
      {"Normal writer from a world's novel list", Kind::Normal, true, "StateMakeNovel_Title"},
      {"With writer from a world's novel list", Kind::With, true, "StateMakeNovel_With"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.kind);
    // A guest has no account whose worlds could be asked for, so the helper is not called for him.
    const std::vector<WorldViewStructure> worlds = c.kind == Kind::Guest ? std::vector<WorldViewStructure>{} : Worlds();
    // The second world is taken, so that a record which merely took the first one listed would
    // fail the checks below. It stays 0 when there are fewer than two worlds.
    const int listedWorld = worlds.size() > 1 ? worlds[1].world_key : 0;
    // Worlds() has just called the very path that is counted at the end of the round; without this
    // the count would be 2 and not 1.
    ForgetRequests();
    GameState::AbstractGameState* opener = nullptr;
    if (c.fromList) {
      ASSERT_TRUE(OpenFromNovelList(listedWorld));
      // Right after the tap the novel list is still the current state, because the wizard's first
      // step comes only when its request for the worlds has been answered.
      opener = gm().CurrentState();
    } else {
      opener = gm().CurrentState();
      ASSERT_TRUE(OpenFromPanel());
    }
    if (c.kind == Kind::Guest) {
      ASSERT_TRUE(WaitForState(c.screen));
      EXPECT_TRUE(RequestsTo(kWorlds).empty());
      continue;
    }
    if (c.kind == Kind::Reader) {
      ASSERT_TRUE(RunUntil([&] { return ShownPopup<UI::UI_Popup_Common_AB>() != nullptr; }, "the writer question"));
      EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_AB>()->txtContents->text,
                TxtMgr::Get("Popup_Title_Regist_Writer_MakeNovel"));
      // Half a second in which a wrongly sent request would show up before the list is checked for
      // being empty.
      host().RunFor(0.5);
      EXPECT_TRUE(RequestsTo(kWorlds).empty());
      continue;
    }
    std::optional<backend::RecordedRequest> asked = WaitForRequest(kWorlds);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Field("original_type"), "5");
    EXPECT_EQ(asked->Field("block_status"), "1");
    EXPECT_EQ(asked->Field("page"), "1");
    EXPECT_EQ(asked->Field("paginate"), "20");
    ASSERT_TRUE(WaitForState(c.screen));
    std::shared_ptr<MakeNovelStateParam> record = RecordOf(gm().CurrentState());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->worldList.size(), worlds.size());
    EXPECT_EQ(record->senderState.lock().get(), opener);
    // The link step takes the flag from the screen that pushed it, which here is the novel list, not the world home.
    EXPECT_EQ(record->isFromWorldView, c.fromList && std::string_view(c.screen) != "StateMakeNovel_With");
    EXPECT_EQ(record->worldKey, c.fromList ? listedWorld : 0);
    // The headers name a known world by its title in the writer's worlds.
    EXPECT_EQ(record->worldName, c.fromList ? worlds[1].title : "");
    // A key of -1 marks an empty genre slot, so a new record starts with no genre chosen.
    for (const auto& slot : record->genre) EXPECT_EQ(slot->tag_genre_key, -1);
    EXPECT_EQ(RequestsTo(kWorlds).size(), 1u);
  }
}

TEST_F(MakeNovelWizardTest, AWriterWithoutWorldsIsToldAndARefusedListEndsTheAttemptSilently) {
  struct Case {
    const char* name;
    std::string reply;
    bool popup;
  };
  // Both replies carry an empty list; only err differs. With 0 the empty list is a real answer and
  // the writer is told, with 7 the request was refused and no popup comes.
  const Case cases[] = {
      {"no worlds", R"({"result":{"err":0,"msg":""},"worldlist":{"data":[]}})", true},
      {"refused", R"({"result":{"err":7,"msg":"no"},"worldlist":{"data":[]}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Kind::Normal);
    server().SetFault(kWorlds, testhost::Replying(c.reply));
    ASSERT_TRUE(OpenFromPanel());
    ASSERT_TRUE(WaitForRequest(kWorlds));
    // Long enough for the popup to appear, and in the refused case for the lack of one to mean
    // something.
    host().RunFor(1);
    auto* popup = ShownPopup<UI::UI_Popup_Common_A>();
    EXPECT_EQ(popup != nullptr, c.popup);
    if (popup) {
      EXPECT_EQ(popup->title->text, TxtMgr::Get("Alert_No_Involved_Worlds"));
    }
    EXPECT_EQ(CurrentStateName(), "StateMain");
  }
}

TEST_F(MakeNovelWizardTest, TwoTapsOnTheCreateButtonAskForTheWorldsOnce) {
  BootAs(Kind::Normal);
  const std::vector<WorldViewStructure> worlds = Worlds();
  ASSERT_FALSE(worlds.empty());
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  // The server keeps the first tap's request unanswered, so that the second tap falls while the
  // first attempt is still waiting.
  server().SetFault(kWorlds, hold);
  auto list = std::make_shared<NovelListStateParam>();
  list->worldKey = worlds.front().world_key;
  list->isShowCreateBtn = true;
  ASSERT_TRUE(Push("StateNovelList", list));
  ForgetRequests();
  auto* page = gm().GetUILoaded<UI::UI_Page_Novel_List>();
  ASSERT_TRUE(TapNode(page->btnCreate));
  ASSERT_TRUE(TapNode(page->btnCreate));
  // Time for a second request to go out if the second tap had started one.
  host().RunFor(0.5);
  // Clearing the fault concerns requests still to come; the one already held needs ReleaseHeld()
  // to get its answer.
  server().ClearFaults();
  server().ReleaseHeld(kWorlds);
  ASSERT_TRUE(WaitForState("StateMakeNovel_Title"));
  EXPECT_EQ(RequestsTo(kWorlds).size(), 1u);
}

// ---- the world step --------------------------------------------------------------------------------

TEST_F(MakeNovelWizardTest, TheWorldStepEnablesNextOnceAWorldOfAnyPageIsChosenAndGoesOnByTheWritersKind) {
  struct Case {
    const char* name;
    Kind kind;
    eWriterType kindAtNext;
    const char* next;  // empty: Next does nothing
  };
  // The third case boots as a normal writer so that the world step opens at all, and loses its
  // writer type only just before Next is tapped.
  const Case cases[] = {
      {"Normal", Kind::Normal, eWriterType::Normal, "StateMakeNovel_Title"},
      {"With", Kind::With, eWriterType::With, "StateMakeNovel_With"},
      {"neither", Kind::Normal, eWriterType::NoWriter, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.kind);
    ASSERT_TRUE(OpenFromPanel());
    ASSERT_TRUE(WaitForState("StateMakeNovel_World") && Settle());
    auto* step = Current<StateMakeNovel_World>();
    auto* page = gm().GetUILoaded<UI::UI_Page_MakeNovel_World>();
    ASSERT_NE(page, nullptr);
    // The top bar brings its look up to date in a frame, here and again after the choice below, so
    // frames have to pass before it is checked.
    host().RunFrames(2);
    EXPECT_FALSE(page->uiTopBar->objNextOn->activeSelf()) << "next shows disabled before a world is chosen";
    EXPECT_EQ(page->uiHead->txtWorld->text, TxtMgr::Get("Alert_MakeNovel_SelectWorld_Title"));
    ASSERT_TRUE(TapNode(page->uiTopBar->btnNext));
    EXPECT_EQ(CurrentStateName(), "StateMakeNovel_World") << "a tap on the disabled next does nothing";

    // The list's second page comes when it is scrolled to its end; a card of it is found like any other.
    ForgetRequests();
    // Calls the handler for the end of the scroll directly instead of moving the list there.
    page->uiWorldList->OnReachEndOfScroll();
    std::optional<backend::RecordedRequest> second = WaitForRequest(kWorlds);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Field("page"), "2");
    ASSERT_TRUE(WaitForQuietWire("the second page"));
    const std::vector<UI::CellRow>& rows = page->uiWorldList->ScrollData();
    // A page holds 20 worlds, so with more than 20 rows the last one must have come with the
    // second page.
    ASSERT_GT(rows.size(), 20u);
    const std::shared_ptr<WorldViewStructure> later = rows.back()->Data<WorldViewStructure>();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(page->FindWorld(later->world_key), later);
    EXPECT_EQ(page->FindWorld(-5), nullptr);
    // The chosen card need not be in view, so the step is told of the choice directly, with the
    // key and title a card would give.
    step->OnClickWorldItem(later->world_key, later->title);
    host().RunFrames(1);
    EXPECT_TRUE(page->uiTopBar->objNextOn->activeSelf()) << "the frame after the choice next shows enabled";

    // Changed only in the client's user, right before the tap: Next goes by the type held at that
    // moment and not by the one the wizard was opened with.
    world().User()->writerType = c.kindAtNext;
    ASSERT_TRUE(TapNode(page->uiTopBar->btnNext));
    if (!*c.next) {
      host().RunFor(1);
      EXPECT_EQ(CurrentStateName(), "StateMakeNovel_World");
      continue;
    }
    ASSERT_TRUE(WaitForState(c.next));
    std::shared_ptr<MakeNovelStateParam> copy = RecordOf(gm().CurrentState());
    ASSERT_NE(copy, nullptr);
    // The copy is shallow. The record is a new object, but the pointers in it lead to the same
    // character list and the same genre entries, as the last two checks show. An entry changed in
    // place is therefore seen by both steps, while a pointer replaced in one record is not.
    EXPECT_NE(copy, step->Record()) << "the next step has a copy of its own";
    EXPECT_EQ(copy->worldKey, later->world_key);
    EXPECT_EQ(copy->worldName, later->title);
    EXPECT_EQ(copy->senderState.lock().get(), step);
    EXPECT_EQ(copy->characters, step->Record()->characters) << "the character lists are shared";
    EXPECT_EQ(copy->genre[0], step->Record()->genre[0]) << "the slots hold the same records";
  }
}

TEST_F(MakeNovelWizardTest, AWriteBackReachesEveryEarlierStepWhileAChangedCopyStaysItsStepsOwn) {
  BootAs(Kind::Normal);
  auto record = MadeRecord("되돌아오는 선택");
  // This push goes by type and not through Push(), so the sender has to be filled in here.
  record->senderState = gm().CurrentState()->weak_from_this();
  gm().PushStateAsync<ProbeStep>(record);
  ASSERT_TRUE(RunUntil([&] { return Current<ProbeStep>() && Settle(); }, "the first step"));
  ProbeStep* first = Current<ProbeStep>();
  first->Forward();
  ASSERT_TRUE(RunUntil([&] { return Current<NextProbeStep>() && Settle(); }, "the second step"));
  ProbeStep* second = Current<NextProbeStep>();
  ASSERT_NE(second->Record(), first->Record());
  EXPECT_EQ(second->Record()->senderState.lock().get(), first);

  // A slot replaced in the copy only is not the earlier step's.
  second->Record()->genre[1] = std::make_shared<GenreInfo>();
  // Slot 1 of the copy now points to a new GenreInfo, so the 4 is invisible to the first step,
  // which still reads -1. Setting the key on the old entry would have changed it for both, since
  // the two arrays began with the same pointers.
  second->Record()->genre[1]->tag_genre_key = 4;
  EXPECT_EQ(first->Record()->genre[1]->tag_genre_key, -1);
  // Written back, the new array (the same slots) and the texts reach both.
  second->WriteBack([slots = second->Record()->genre](MakeNovelStateParam& r) {
    r.genre = slots;
    r.introduce = "다시 쓴 소개";
    r.isIntroduceTipClosed = true;
  });
  for (ProbeStep* step : {first, second}) {
    EXPECT_EQ(step->Record()->genre[1]->tag_genre_key, 4);
    EXPECT_EQ(step->Record()->introduce, "다시 쓴 소개");
    EXPECT_TRUE(step->Record()->isIntroduceTipClosed);
  }
  EXPECT_NE(&first->Record()->genre, &second->Record()->genre) << "each step keeps its own array";

  second->OnClickPrev();
  // NextProbeStep is a ProbeStep too, so the pointer is compared and not the type alone.
  ASSERT_TRUE(RunUntil([&] { return Current<ProbeStep>() == first && Settle(); }, "back one step"));
  EXPECT_EQ(first->Record()->introduce, "다시 쓴 소개");
}

// ---- leaving ---------------------------------------------------------------------------------------------

TEST_F(MakeNovelWizardTest, TheBackKeyGoesOneStepWithoutAskingAndCancelLeavesAsTheStepSays) {
  BootAs(Kind::Normal);
  ASSERT_TRUE(OpenFromPanel());
  ASSERT_TRUE(WaitForState("StateMakeNovel_World") && Settle());
  // The back key on the first step returns to the opener, without a popup or an event.
  const auto before = Logged("make_story_cancel");
  PressBackKey();
  ASSERT_TRUE(WaitForState("StateMain") && Settle());
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_B>(), nullptr);
  EXPECT_EQ(Logged("make_story_cancel"), before);

  // Cancel on the world step: asked, logged to both services, back to the opener.
  ASSERT_TRUE(OpenFromPanel());
  ASSERT_TRUE(WaitForState("StateMakeNovel_World") && Settle());
  auto* page = gm().GetUILoaded<UI::UI_Page_MakeNovel_World>();
  ASSERT_TRUE(TapNode(page->uiTopBar->btnBack));
  auto* ask = ShownPopup<UI::UI_Popup_Common_B>();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->title->text, TxtMgr::Get("Alert_Cancel"));
  EXPECT_EQ(ask->txtContents->text, TxtMgr::Get("Alert_World_Detail_Cancel_Desc"));
  ASSERT_TRUE(TapNode(ask->btnNo));
  EXPECT_EQ(CurrentStateName(), "StateMakeNovel_World") << "No is ignored";
  ASSERT_TRUE(TapNode(page->uiTopBar->btnBack));
  ASSERT_TRUE(TapNode(ShownPopup<UI::UI_Popup_Common_B>()->btnYes));
  ASSERT_TRUE(WaitForState("StateMain") && Settle());
  // The bar's back was tapped twice but only the answer yes was logged; counting the question
  // itself would give 2 more and not 1.
  EXPECT_EQ(Logged("make_story_cancel"), std::make_pair(before.first + 1, before.second + 1));
}

TEST_F(MakeNovelWizardTest, CancelOnALaterStepReturnsToTheWorldsHomeWhenOpenedForItElseToTheMainScreen) {
  for (bool fromWorld : {true, false}) {
    SCOPED_TRACE(fromWorld ? "opened for a world" : "opened from the panel");
    BootAs(Kind::Normal);
    auto record = MadeRecord("돌아가는 길");
    record->isFromWorldView = fromWorld;
    // Lays the world's home and its novel list beneath the step, so that cancelling has to pass
    // over the list and stop at the home.
    if (fromWorld) {
      auto home = std::make_shared<WorldCommonStateParam>();
      home->worldKey = record->worldKey;
      ASSERT_TRUE(Push("StateWorldHome", home));
      auto list = std::make_shared<NovelListStateParam>();
      list->worldKey = record->worldKey;
      ASSERT_TRUE(Push("StateNovelList", list));
    }
    ASSERT_TRUE(Push("StateMakeNovel_Notice", record));
    ASSERT_TRUE(TapNode(gm().GetUILoaded<UI::UI_Page_MakeNovel_Notice>()->uiTopBar->btnBack));
    ASSERT_TRUE(TapNode(ShownPopup<UI::UI_Popup_Common_B>()->btnYes));
    ASSERT_TRUE(WaitForState(fromWorld ? "StateWorldHome" : "StateMain") && Settle());
    ASSERT_NE(gm().CurrentState(), nullptr);
    if (fromWorld) {
      ASSERT_NE(gm().CurrentState()->StateParam, nullptr);
      // Nothing in this test sets cmd on the home's parameter, so the 5 comes from the cancel that
      // returned to it.
      EXPECT_EQ(gm().CurrentState()->StateParam->cmd, 5);
    }
    // Two states are the main screen and the world's home, one is the main screen alone.
    EXPECT_EQ(gm().GetAllStates(true).size(), fromWorld ? 2u : 1u) << "the steps between are gone";
  }
}

TEST_F(MakeNovelWizardTest, CancelFromEveryLaterStepAsksLogsAndLandsWhereTheRecordSays) {
  struct Case {
    const char* state;
    const char* back;  // the bar's back, under the page panel
    bool fromWorld;
  };
  // The steps are pushed directly with a finished record, so a normal writer can stand on each of
  // them, the link step included, without walking through the wizard.
  const Case cases[] = {
      {"StateMakeNovel_Title", "UI_Page_MakeNovel_Title/TopBar/BtnBack", true},
      // The link step takes the flag from the screen that pushed it: a novel list here, so the main screen.
      {"StateMakeNovel_With", "UI_Page_MakeNovel_With/TopBar/BtnBack", false},
      {"StateMakeNovel_Image", "UI_Page_MakeNovel_Image/TopBar/BtnBack", false},
      {"StateMakeNovel_Image_With", "UI_Page_MakeNovel_Image_With/TopBar/BtnBack", true},
      {"StateMakeNovel_Genre", "UI_Page_MakeNovel_Genre/TopBar/BtnBack", true},
      {"StateMakeNovel_Character", "UI_Page_MakeNovel_Character/UiTopBar/BtnBack", false},
      {"StateMakeNovel_Introduce", "UI_Page_MakeNovel_Introduce/TopBar/BtnBack", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    BootAs(Kind::Normal);
    auto record = MadeRecord("돌아가는 길");
    record->isFromWorldView = c.fromWorld;
    if (c.fromWorld) {
      auto home = std::make_shared<WorldCommonStateParam>();
      home->worldKey = record->worldKey;
      ASSERT_TRUE(Push("StateWorldHome", home));
    }
    // The novel list lies directly under the step in each case, with or without a home beneath it,
    // so a cancel that went back just one state would end on the list and fail.
    auto list = std::make_shared<NovelListStateParam>();
    list->worldKey = record->worldKey;
    ASSERT_TRUE(Push("StateNovelList", list));
    ASSERT_TRUE(Push(c.state, record));
    const auto before = Logged("make_story_cancel");
    platform::GameObject* back = host().Find(std::string("UICanvas/PagePanel/") + c.back);
    ASSERT_NE(back, nullptr);
    // Find returns the object itself and TapNode takes a component, so the tap and the frame after
    // it are spelled out here.
    ASSERT_EQ(host().Tap(back), platform::TapResult::Clicked);
    host().RunFrames(1);
    auto* ask = ShownPopup<UI::UI_Popup_Common_B>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->txtContents->text, TxtMgr::Get("Alert_World_Detail_Cancel_Desc"));
    ASSERT_TRUE(TapNode(ask->btnYes));
    ASSERT_TRUE(WaitForState(c.fromWorld ? "StateWorldHome" : "StateMain") && Settle());
    EXPECT_EQ(Logged("make_story_cancel"), std::make_pair(before.first + 1, before.second + 1));
    if (c.fromWorld) {
      ASSERT_NE(gm().CurrentState()->StateParam, nullptr);
      EXPECT_EQ(gm().CurrentState()->StateParam->cmd, 5);
    }
    EXPECT_EQ(gm().GetAllStates(true).size(), c.fromWorld ? 2u : 1u) << "the steps between are gone";
  }
}

// ---- creating the novel -----------------------------------------------------------------------------

TEST_F(MakeNovelWizardTest, RegisterSendsTheRecordAsTheBookAndThenTheCharacters) {
  struct Case {
    const char* name;
    SelectCoverType cover;
    bool with;
    bool characters;
    std::vector<int> slots;  // genre slot → index in the catalogue, -1 empty
  };
  // The last two cases differ in isWith and its account: each has an address in withUrl, and the
  // link may be sent only for the one that is marked as linked.
  const Case cases[] = {
      {"offered cover, two genres with a gap, characters", SelectCoverType::Offered, false, true, {0, -1, 2}},
      {"own picture over an offered one, one genre", SelectCoverType::MyImage, false, false, {-1, 1, -1}},
      {"outside-link novel, no cover, no genre", SelectCoverType::None, true, false, {-1, -1, -1}},
      {"typed an address, then not linked", SelectCoverType::None, false, false, {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.with ? Kind::With : Kind::Normal);
    const std::vector<GenreInfo> genres = Genres();
    ASSERT_GE(genres.size(), 3u);
    auto record = MadeRecord(std::string("새 이야기 ") + c.name[0]);
    record->coverImageType = c.cover;
    // The case with an own picture keeps the offered address as well, so that the checks can tell
    // whether the uploaded one took its place.
    record->strCoverImageUrl = c.cover == SelectCoverType::None ? "" : "illust/moon.png";
    if (c.cover == SelectCoverType::MyImage) record->coverImage = Picture(false);
    record->isWith = c.with;
    record->withUrl = "https://blog.naver.com/whale";
    record->isAdult = c.with;
    // Builds the exact text expected in the tag field. Slots {0, -1, 2} give "[", the entry of
    // genre 0, a comma, the entry of genre 2 and "]": the empty slot leaves no trace. A comma goes
    // in only once the text is longer than the opening bracket, so {-1, 1, -1} gives one entry
    // without a comma and three empty slots give "[]".
    std::string expectedTag = "[";
    for (size_t i = 0; i < c.slots.size(); ++i) {
      if (c.slots[i] < 0) continue;
      *record->genre[i] = genres[c.slots[i]];
      if (expectedTag.size() > 1) expectedTag += ",";
      expectedTag += R"({"tag_genre_key":)" + std::to_string(genres[c.slots[i]].tag_genre_key) + R"(,"genre_nm":")" +
                     genres[c.slots[i]].genre_nm + R"("})";
    }
    expectedTag += "]";
    if (c.characters) {
      record->characters->push_back(Character(record->worldKey, 9001, "서하"));
      record->characters->push_back(Character(record->worldKey, 9002, "도윤"));
    }
    // Counted before the tap, so that the check at the end can ask for exactly one more.
    const int books = BookCount();
    ASSERT_TRUE(Push("StateMakeNovel_Notice", record));
    auto* page = gm().GetUILoaded<UI::UI_Page_MakeNovel_Notice>();
    EXPECT_EQ(page->uiHead->txtWorld->text, record->worldName);
    EXPECT_EQ(page->uiHead->txtNovel->text, record->novelTitle);
    EXPECT_EQ(page->txtTitle->text, TxtMgr::Get("Notice_Title_1"));
    const auto registered = Logged("make_story_register");
    ForgetRequests();
    ASSERT_TRUE(TapRegister());
    ASSERT_TRUE(WaitForRunEnd());

    std::vector<std::string> expected;
    if (c.cover == SelectCoverType::MyImage) expected.push_back(kUpload);
    expected.push_back(kInsert);
    if (c.characters) expected.push_back(kLink);
    std::vector<std::string> sent;
    // Other requests may come between, so only the three paths of the creation are kept. Comparing
    // the whole list catches a missing call, a repeated one and a wrong order alike.
    for (const std::string& path : PathsInOrder())
      if (path == kUpload || path == kInsert || path == kLink) sent.push_back(path);
    EXPECT_EQ(sent, expected);
    const std::optional<backend::RecordedRequest> insert = WaitForRequest(kInsert);
    ASSERT_TRUE(insert);
    EXPECT_EQ(insert->Field("world_key"), std::to_string(record->worldKey));
    EXPECT_EQ(insert->Field("book_type"), "1");
    EXPECT_EQ(insert->Field("book_nm"), record->novelTitle);
    EXPECT_EQ(insert->Field("book_summary"), record->introduce);
    // rfind with start 0 can match at the very beginning only, so a result of 0 means that the
    // field starts with this text.
    EXPECT_EQ(insert->Field("book_one_intro")->rfind("book_one_intro ", 0), 0u);
    EXPECT_EQ(insert->Field("tag"), expectedTag);
    EXPECT_EQ(insert->Field("link_url"), c.with ? record->withUrl : "");
    EXPECT_EQ(insert->Field("adult_type"), c.with ? "1" : "0");
    if (c.cover == SelectCoverType::MyImage) {
      const std::optional<backend::RecordedRequest> upload = WaitForRequest(kUpload);
      ASSERT_TRUE(upload && upload->File("image"));
      EXPECT_EQ(upload->Field("type"), "1");
      EXPECT_NE(insert->Field("illust_img_url"), "illust/moon.png") << "the uploaded picture's address is sent";
      // The run writes the uploaded address back into the record, which is why the record now
      // agrees with what was sent and no longer holds the offered one.
      EXPECT_EQ(insert->Field("illust_img_url"), record->strCoverImageUrl);
    } else {
      EXPECT_EQ(insert->Field("illust_img_url"), record->strCoverImageUrl);
    }
    StateMakeNovel_Notice* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_GT(notice->createdNovelKey, 0);
    EXPECT_EQ(notice->createdNovelName, record->novelTitle);
    EXPECT_EQ(BookCount(), books + 1);
    EXPECT_EQ(CharacterLinks(notice->createdNovelKey), c.characters ? 2 : 0);
    EXPECT_EQ(Logged("make_story_register"), std::make_pair(registered.first + 1, registered.second + 1));
    EXPECT_NE(ShownPopup<UI::UI_Popup_Common_AB>(), nullptr) << "the completion popup";
  }
}

// Every request of the creation fails once, each way it can; registering again continues the same novel.
TEST_F(MakeNovelWizardTest, AnInterruptedRegisterContinuesTheSameNovelWhenTappedAgain) {
  backend::Fault refused = testhost::Replying(R"({"result":{"err":5,"msg":"거절"}})");
  backend::Fault serverError{backend::Fault::Status, 500, R"({"message":"점검 중"})", 0, 1};
  backend::Fault droppedOnce;
  // The connection is dropped for one request only, so the request layer's resend finds the server
  // working again.
  droppedOnce.kind = backend::Fault::Drop;
  droppedOnce.times = 1;
  backend::Fault lostAnswer;
  // The server carries the request out but its answer is lost, so the resend reaches a backend
  // that already has the book. The check for one novel below covers this.
  lostAnswer.kind = backend::Fault::Applied;
  lostAnswer.times = 1;
  backend::Fault unreadable;
  unreadable.kind = backend::Fault::Garbage;
  // JSON that breaks off in the middle, so the answer arrives but can't be parsed.
  unreadable.body = "{\"result\":";
  unreadable.times = 1;
  struct Case {
    const char* name;
    const char* path;
    backend::Fault fault;
    bool stops;         // the first run stops; otherwise the request layer's quiet resend carries it through
    const char* popup;  // the stop's "{0}({1})" popup; null: none; "": one whose text the request layer sets
    std::optional<size_t> uploads;  // in all, both runs; nothing where the request layer's repeats decide
    size_t inserts;
  };
  // Replaces the 1 given above, so that the error lasts through the request layer's repeats until
  // ClearFaults() and the first run really stops.
  serverError.times = -1;
  // Example for a refused book: the first run uploads and inserts, the second skips the upload and
  // inserts again, which makes 1 upload and 2 inserts. When the characters are refused the book
  // exists already, so the second run sends only the link and the inserts stay at 1. A book
  // dropped once needs no second tap, but the resend counts, so there are 2 inserts again.
  const Case cases[] = {
      {"upload refused", kUpload, refused, true, nullptr, std::nullopt, 1},
      {"upload server error", kUpload, serverError, true, nullptr, std::nullopt, 1},
      {"book refused", kInsert, refused, true, "거절(5)", 1, 2},
      {"book server error", kInsert, serverError, true, "", 1, 2},
      {"book dropped once", kInsert, droppedOnce, false, nullptr, 1, 2},
      {"book answer lost", kInsert, lostAnswer, false, nullptr, 1, 2},
      {"book answer unreadable", kInsert, unreadable, true, "", 1, 2},
      {"characters refused", kLink, refused, true, "거절(5)", 1, 1},
      {"characters server error", kLink, serverError, true, "", 1, 1},
      {"characters dropped once", kLink, droppedOnce, false, nullptr, 1, 1},
      {"characters answer unreadable", kLink, unreadable, true, "", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Kind::Normal);
    auto record = MadeRecord("끊겼다 잇는 이야기");
    record->coverImageType = SelectCoverType::MyImage;
    record->coverImage = Picture(true);
    record->characters->push_back(Character(record->worldKey, 9101, "서하"));
    const int books = BookCount();
    ASSERT_TRUE(Push("StateMakeNovel_Notice", record));
    server().SetFault(c.path, c.fault);
    ForgetRequests();
    ASSERT_TRUE(TapRegister());
    ASSERT_TRUE(WaitForRunEnd());
    // Cleared before the second tap, so that this run can get through.
    server().ClearFaults();
    StateMakeNovel_Notice* notice = Notice();
    ASSERT_NE(notice, nullptr);
    if (c.stops) {
      EXPECT_FALSE(gm().IsLoadingBlockingTouch()) << "the cover is down";
      // createdNovelKey is -1 until an insert has been answered readably, so after a stop only the
      // cases that failed at the characters have a key.
      EXPECT_EQ(notice->createdNovelKey != -1, c.path == std::string(kLink)) << "a book only once inserted";
      auto* popup = ShownPopup<UI::UI_Popup_Common_AB>();
      EXPECT_EQ(popup != nullptr, c.popup != nullptr);
      if (popup && c.popup && *c.popup) {
        EXPECT_EQ(popup->txtContents->text, c.popup);
      }
      // An open popup would take the tap meant for the register button.
      if (popup) CloseErrorPopup();
      ASSERT_TRUE(TapRegister());
      ASSERT_TRUE(WaitForRunEnd());
    }
    // Holds in the cases with two inserts as well: the repeated request must not leave a second
    // book behind.
    EXPECT_EQ(BookCount(), books + 1) << "one novel";
    ASSERT_GT(notice->createdNovelKey, 0);
    EXPECT_EQ(CharacterLinks(notice->createdNovelKey), 1) << "linked once";
    if (c.uploads) {
      EXPECT_EQ(RequestsTo(kUpload).size(), *c.uploads) << "the same picture is not uploaded again";
    }
    EXPECT_EQ(RequestsTo(kInsert).size(), c.inserts);
    EXPECT_NE(ShownPopup<UI::UI_Popup_Common_AB>(), nullptr) << "the completion popup";
  }
}

TEST_F(MakeNovelWizardTest, WhileTheCreationRunsRegisterTheBarsBackAndTheBackKeyDoNothing) {
  BootAs(Kind::Normal);
  auto record = MadeRecord("한 번만 누른 이야기");
  ASSERT_TRUE(Push("StateMakeNovel_Notice", record));
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kInsert, hold);
  ForgetRequests();
  ASSERT_TRUE(TapRegister());
  // Waits until the insert has reached the server, so that what follows really happens in the
  // middle of the run.
  ASSERT_TRUE(WaitForRequest(kInsert));
  auto* page = gm().GetUILoaded<UI::UI_Page_MakeNovel_Notice>();
  // The cover lets no touch through; the handlers are asked directly too.
  Notice()->OnClickRegist();
  page->uiTopBar->onClickBack();
  PressBackKey();
  host().RunFor(0.5);
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_B>(), nullptr) << "no cancel question";
  EXPECT_EQ(CurrentStateName(), "StateMakeNovel_Notice");
  server().ReleaseHeld(kInsert);
  server().ClearFaults();
  ASSERT_TRUE(WaitForRunEnd());
  // Checked only after the run has ended, so an insert put off until the release would be counted
  // too.
  EXPECT_EQ(RequestsTo(kInsert).size(), 1u);
}

TEST_F(MakeNovelWizardTest, TheCompletionOpensTheFirstChapterOrTheNewBooksPage) {
  struct Case {
    const char* name;
    bool with;
    bool yes;
    const char* screen;
  };
  const Case cases[] = {
      {"yes: the first chapter", false, true, "StateBookChapterWorldBuilding"},
      {"no: the book's page", false, false, "StateNovel"},
      {"outside-link novel: the book's page", true, false, "StateNovel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.with ? Kind::With : Kind::Normal);
    auto record = MadeRecord(std::string("끝난 뒤 ") + c.name[0]);
    record->isWith = c.with;
    record->withUrl = c.with ? "https://blog.naver.com/whale" : "";
    ASSERT_TRUE(Push("StateMakeNovel_Notice", record));
    ASSERT_TRUE(TapRegister());
    ASSERT_TRUE(WaitForRunEnd());
    // Read before the popup is answered, because the answer removes the step that holds it.
    const int bookKey = Notice()->createdNovelKey;
    auto* popup = ShownPopup<UI::UI_Popup_Common_AB>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtContents->text,
              TxtMgr::Get(c.with ? "Alert_Book_With_Insert_Completed" : "Alert_Book_Insert_Completed"));
    ForgetRequests();
    // The outside-link novel gets a popup with a confirm button only; the other one asks yes or
    // no.
    ASSERT_TRUE(TapNode(c.with ? popup->btnConfirm : (c.yes ? popup->btnYes : popup->btnNo)));
    ASSERT_TRUE(WaitForState(c.screen) && Settle());
    // The top state comes first in this list, so stack[0] is the opened screen and stack[1] the
    // main screen.
    const std::vector<StatePtr> stack = gm().GetAllStates(true);
    ASSERT_EQ(stack.size(), 2u) << "the main screen beneath, every wizard step gone";
    EXPECT_EQ(CurrentStateName(), c.screen);
    if (c.yes) {
      EXPECT_EQ(Field("/api/emptychapter", "book_key"), std::to_string(bookKey));
      auto param = std::dynamic_pointer_cast<BookChapterStateParam>(gm().CurrentState()->StateParam);
      ASSERT_NE(param, nullptr);
      EXPECT_EQ(param->book_key, bookKey);
      EXPECT_EQ(param->book_nm, record->novelTitle);
      EXPECT_EQ(param->senderStateId, EGameState::NewBookNotice) << "the flow was opened by the creation";
      EXPECT_FALSE(param->isPublished);
    } else {
      EXPECT_EQ(Field("/api/bookpage", "book_key"), std::to_string(bookKey));
      auto param = std::dynamic_pointer_cast<NovelStateParam>(gm().CurrentState()->CachedStateParam());
      ASSERT_NE(param, nullptr);
      EXPECT_EQ(param->senderState.lock().get(), stack[1].get()) << "sent by the main screen";
    }
  }
}

// ---- a kill while the novel is made ----------------------------------------------------------------

// The client ended at once while the server works on one of the creation's requests, then started again over the
// same backend and preferences: the writer's books show what the backend holds, once.
class MakeNovelKillTest : public MakeNovelWizardTest {
 protected:
  size_t CountTo(const std::string& path) {
    size_t n = 0;
    // Adds the result of the comparison, 1 for a request to that path and 0 otherwise.
    for (const auto& r : server().Requests()) n += r.path == path;
    return n;
  }
  bool Answered(const std::string& path) {
    for (const auto& r : server().Requests())
      if (r.path == path) return r.replyStatus != 0;
    return false;
  }
  // The writer's books of that name.
  std::vector<BookStructure> BooksNamed(const std::string& name) {
    std::vector<BookStructure> named;
    // Asks for up to 100 books in one page and keeps those of the given name, so two of the same
    // name come back as two entries.
    const MyBookList_Ack listed = Call(&ServiceRequests::ReqMyMainBookList, true, 1, 100);
    for (const BookStructure& book : listed.booklist.data)
      if (book.book_nm == name) named.push_back(book);
    return named;
  }
};

TEST_F(MakeNovelKillTest, AKillAtEachRequestLeavesTheBackendsNovelOnceWithWhatWasLinked) {
  struct Case {
    const char* name;
    const char* path;
    size_t books;
    // What the backend holds once the struck request has been carried out: no book after the
    // upload, a book without characters after the insert, and a book with its one character after
    // the link.
    int links;
  } const cases[] = {
      {"the upload", kUpload, 0, 0},
      {"the book", kInsert, 1, 0},
      {"the characters", kLink, 1, 1},
  };
  // Booted once for the whole table, as each round ends by starting the client again over the same
  // backend. Books of earlier rounds remain there, so each title gets its own number.
  BootRelaunchable(Who::SampleWriter, WithPreference("Tutorial", 1));
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string title = "꺼졌던 이야기 " + std::to_string(++n);
    auto record = MadeRecord(title);
    record->coverImageType = SelectCoverType::MyImage;
    record->coverImage = Picture(false);
    record->characters->push_back(Character(record->worldKey, 9201, "서하"));
    ASSERT_TRUE(Push("StateMakeNovel_Notice", record));
    // Without this Answered() could find the request of the round before, since the uploads and
    // inserts of each round go to the same paths.
    ForgetRequests();
    // The request waits on the server, so that the kill comes while the server holds it.
    server().SetFault(c.path, backend::Fault{backend::Fault::Delay, 200, "", 0.3, -1});
    ASSERT_TRUE(TapRegister());
    ASSERT_TRUE(host().WaitFor([&] { return CountTo(c.path) >= 1; })) << "the request never went out";
    // Makes sure the kill falls inside the 0.3 seconds of delay; had the answer been given
    // already, the round would not test an interrupted request.
    EXPECT_FALSE(Answered(c.path)) << "killed while the server holds the request";
    KillAndBoot(Who::SampleWriter, WithPreference("Tutorial", 1), [&] {
      // Waits up to 500 times 10 milliseconds, 5 seconds in all, for the server to finish the
      // request whose client is gone. Only then can the books read below show its effect.
      for (int i = 0; i < 500 && !Answered(c.path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_TRUE(Answered(c.path)) << "the server never applied it";
    });
    server().ClearFaults();
    const std::vector<BookStructure> books = BooksNamed(title);
    // An exact count, so a book made twice fails just as a missing one does. After the upload the
    // list is empty and there are no links to look at.
    ASSERT_EQ(books.size(), c.books);
    if (!books.empty()) {
      EXPECT_EQ(CharacterLinks(books.front().book_key), c.links);
    }
  }
}

}  // namespace
