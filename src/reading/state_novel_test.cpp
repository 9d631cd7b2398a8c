// A book's screen over real HTTP: what its load asks, one after another, for each kind of book and answer; the
// genre slots and badge records it hands on; the opening's event once per screen; a pull-to-refresh; the writer
// tap; and coming back to a book page whose view another book page took over.
#include "reading/state_novel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/profile/state_other_user_info.h"
#include "app/host/game_manager.h"
#include "app/states/state_messages.h"
#include "net/reading_requests.h"
#include "platform/device/attribution.h"
#include "platform/json/json_reader.h"
#include "reading/chapter_page_cell_data.h"
#include "reading/chapter_read_message.h"
#include "reading/ui_contents_novel_page.h"
#include "reading/ui_page_novel.h"
#include "services/agents/firebase_agent.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateNovel;
using GameState::StateOtherUserInfo;

// Sample books of the loopback library, by two writers; the first has chapters and the genres 판타지, 로맨스.
constexpr int kBookA = 1001;
constexpr const char* kWriterA = "새벽서점주인";
constexpr int kBookB = 1002;

// Asked() matches these four paths as prefixes, so the guest forms count too: "/api/bookpagenauth"
// begins with kBookPage.
constexpr const char* kBookPage = "/api/bookpage";
constexpr const char* kChapters = "/api/bookchapterlist";
constexpr const char* kGenres = "/api/genrelist";
constexpr const char* kMissions = "/api/mission/mylist";

// A whole reply that holds nothing but the result code: Refusing(5) answers {"result":{"err":5}}.
// Refusing(0) therefore reads as a success without content.
backend::Fault Refusing(int err) { return testhost::Replying(R"({"result":{"err":)" + std::to_string(err) + "}}"); }

GenreInfo Genre(int key, const std::string& name) {
  GenreInfo g;
  g.tag_genre_key = key;
  g.genre_nm = name;
  return g;
}

// A slot belongs to the tag at the same position. In the four-tag case the second tag matches
// nothing and leaves {0, ""} in the middle instead of moving 로맨스 up, and the fourth tag, 판타지, gets
// no slot although a genre of that name exists.
TEST(StateNovelGenreSlotsTest, EachOfTheFirstThreeTagsTakesTheFirstGenreNamedExactlyLikeIt) {
  // 판타지 is listed twice, with keys 2 and 9; the cases expect 2, so the earlier entry has to win.
  const std::vector<GenreInfo> genres = {Genre(1, "로맨스"), Genre(2, "판타지"), Genre(3, "무협"), Genre(9, "판타지")};
  struct Case {
    const char* name;
    std::vector<std::string> tags;
    std::vector<GenreInfo> genres;
    std::vector<std::pair<int, std::string>> slots;
  };
  const Case cases[] = {
      {"two tags", {"판타지", "로맨스"}, genres, {{2, "판타지"}, {1, "로맨스"}, {0, ""}}},
      {"four tags, one matching no genre",
       {"무협", "없는장르", "로맨스", "판타지"},
       genres,
       {{3, "무협"}, {0, ""}, {1, "로맨스"}}},
      {"names differing in spaces or case", {"판타지 ", " 로맨스", "sf"}, genres, {{0, ""}, {0, ""}, {0, ""}}},
      {"no tags", {}, genres, {{0, ""}, {0, ""}, {0, ""}}},
      {"no genres", {"판타지"}, {}, {{0, ""}, {0, ""}, {0, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int, std::string>> slots;
    // Reduced to key and name so that one comparison checks the values, their order and the number
    // of slots, which stays three even without tags or genres.
    for (const GenreInfo& g : StateNovel::GenreSlots(c.tags, c.genres)) slots.emplace_back(g.tag_genre_key, g.genre_nm);
    EXPECT_EQ(slots, c.slots);
  }
}

// Three outcomes are told apart by the result code: 0 passes the achievements on, kNoAchievements
// yields one record with mission key 0, and another code yields no list at all, even when the
// answer carries achievements.
TEST(StateNovelBadgeRecordsTest, NoAchievementsStillNameTheBookAndOtherRefusalsChangeNothing) {
  AchievementStructure earned;
  earned.book_key = kBookA;
  earned.mission_key = 4;
  struct Case {
    const char* name;
    int err;
    std::vector<AchievementStructure> mission;
    // Empty means that no list came back, which differs from a list without entries.
    std::optional<std::vector<std::pair<int, int>>> records;  // book key and mission key of each
  };
  const Case cases[] = {
      {"the book's achievements", 0, {earned}, std::vector<std::pair<int, int>>{{kBookA, 4}}},
      {"none yet", StateNovel::kNoAchievements, {}, std::vector<std::pair<int, int>>{{kBookA, 0}}},
      {"another refusal", 2, {earned}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Achievement_List_Ack ack;
    ack.result.err = c.err;
    ack.mission = c.mission;
    const auto records = StateNovel::BadgeRecords(ack, kBookA, "달빛 아래 서점");
    // Has to stop the test on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(records.has_value(), c.records.has_value());
    if (!records) continue;
    std::vector<std::pair<int, int>> keys;
    for (const AchievementStructure& r : *records) keys.emplace_back(r.book_key, r.mission_key);
    EXPECT_EQ(keys, *c.records);
    // Only the record made up for a book without achievements has to carry the name; the earned
    // one above was never given any.
    if (c.err != 0) {
      EXPECT_EQ(records->front().book_nm, "달빛 아래 서점");
    }
  }
}

class StateNovelTest : public testhost::FeatureFixture {
 protected:
  // who_ is read here, after construction, so a derived fixture that wants another account has to
  // set it in its constructor, as the guest fixture does.
  void SetUp() override { Boot(who_, WithPreference("Tutorial", 1)); }

  // The cast to a reference throws when another kind of attribution is installed, so a wrong setup
  // ends the test at once instead of passing with no events.
  static platform::LocalAttribution& attribution() {
    return dynamic_cast<platform::LocalAttribution&>(FirebaseAgent::Instance().attribution());
  }
  // Returns copies, so the result outlives a later clear() of the recorded events.
  std::vector<platform::LocalAttribution::Event> StoryPages() {
    std::vector<platform::LocalAttribution::Event> found;
    for (const auto& e : attribution().events)
      if (e.name == "story_page") found.push_back(e);
    return found;
  }
  // This sends a book request of its own. Call it before ForgetRequests() when the test is to see
  // only what the screen asks.
  BookPage_Ack Book(int key) {
    BookPage_Ack book = Call(&ReadingRequests::ReqBookPage, key);
    EXPECT_EQ(book.result.err, 0);
    return book;
  }
  // Pushes the book's screen over the current one, as an opener does once it has the book, and waits for its load.
  StateNovel* OpenBook(const BookPage_Ack& book) {
    auto param = std::make_shared<NovelStateParam>();
    param->data = book;
    // Handed over as a weak reference, so the parameter does not keep the screen below alive.
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync("StateNovel", param, nullptr);
    // The waits run in this order because the screen has to be current before its transition can
    // settle and its chain of requests can run dry. A failed wait gives nullptr, which callers
    // must check before they use the state.
    if (!WaitForState("StateNovel") || !Settle() || !WaitForQuietWire("the book's load")) return nullptr;
    return Current<StateNovel>();
  }
  void Back() {
    gm().CurrentState()->Back();
    Settle();
    WaitForQuietWire("the screen below");
  }
  // Brings a table-driven test back to the main screen, so the next case opens its book from the
  // same place, and drops the faults so that one case's answers do not reach the next.
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    server().ClearFaults();
  }
  // The book screen's own requests, in order; the main screen below asks its notices meanwhile.
  std::vector<std::string> Asked() {
    std::vector<std::string> paths = PathsInOrder();
    std::erase_if(paths, [](const std::string& p) {
      // rfind with position 0 matches only at the start of the path. Returning false keeps the
      // entry, and the order of the remaining ones is unchanged.
      for (const char* own : {kBookPage, kChapters, kGenres, kMissions})
        if (p.rfind(own, 0) == 0) return false;
      return true;
    });
    return paths;
  }
  // True only for an active page whose left and right offsets are both 0, which a page still
  // sliding in sideways does not meet. A null state or a state that has lost its page counts as
  // not in place, so callers need no check of their own.
  static bool InPlace(const StateNovel* state) {
    const UI::UI_Page_Novel* page = state ? state->uiPageNovel() : nullptr;
    if (!page || !page->gameObject().activeInHierarchy()) return false;
    auto& rt = const_cast<UI::UI_Page_Novel*>(page)->CachedRectTransform();
    return rt.offsetMin().x == 0 && rt.offsetMax().x == 0;
  }

  Who who_ = Who::SampleUser;
};

class StateNovelGuestTest : public StateNovelTest {
 protected:
  StateNovelGuestTest() { who_ = Who::Guest; }
};

// No answer may break the chain: refused genres or an unreadable chapter list are still followed
// by the remaining requests. Only a book with a link_url leaves a step out, the chapter list.
TEST_F(StateNovelTest, ItsLoadAsksChaptersGenresAndAchievementsInTurnWhateverEachAnswers) {
  const BookPage_Ack book = Book(kBookA);
  BookPage_Ack linkBook = book;
  linkBook.book.link_url = "https://example.com/novel/1001";
  BookPage_Ack fourTags = book;
  fourTags.tag = {"판타지", "없는장르", "로맨스", "무협"};
  struct Case {
    const char* name;
    const BookPage_Ack* book;
    // Null when the case needs no special answer; the fault beside it is then not used.
    const char* faultPath;
    backend::Fault fault;
    std::vector<std::string> asked;
  };
  const std::vector<std::string> all = {kChapters, kGenres, kMissions};
  const backend::Fault none;
  backend::Fault failingOnce;
  // The fault hits the first genre request only. The repeated one gets through, which is why that
  // case expects kGenres twice and then kMissions.
  failingOnce.times = 1;
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  const Case cases[] = {
      {"a book with chapters", &book, nullptr, none, all},
      {"a book read on another site", &linkBook, nullptr, none, {kGenres, kMissions}},
      {"four tags", &fourTags, nullptr, none, all},
      {"no achievements yet", &book, kMissions, Refusing(StateNovel::kNoAchievements), all},
      {"genres refused", &book, kGenres, Refusing(5), all},
      {"an empty genre list", &book, kGenres, testhost::Replying(R"({"result":{"err":0},"genrelist":[]})"), all},
      {"genres failing once on the server, asked again",
       &book,
       kGenres,
       failingOnce,
       {kChapters, kGenres, kGenres, kMissions}},
      {"an unreadable chapter list", &book, kChapters, garbage, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.faultPath) server().SetFault(c.faultPath, c.fault);
    // Events and requests are recorded across cases, so both are emptied right before the opening
    // that is to be counted.
    attribution().events.clear();
    ForgetRequests();
    StateNovel* state = OpenBook(*c.book);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(Asked(), c.asked);
    // A linked book sends no chapter request, and at(0) on the empty list would throw.
    if (c.book->book.link_url.empty()) {
      EXPECT_EQ(RequestsTo(kChapters).at(0).Field("book_key"), "1001");
    }
    const auto missions = RequestsTo(kMissions);
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0].Field("book_key"), "1001");
    EXPECT_EQ(missions[0].Field("mission_type"), "0");
    EXPECT_EQ(missions[0].Field("sort"), "0");
    EXPECT_EQ(state->BookKey(), kBookA);
    EXPECT_TRUE(InPlace(state)) << "the page slid in and stands";
    const auto opened = StoryPages();
    // Exactly one event per opening, whatever the requests answered; the check must also stop the
    // test before index 0 is read.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Value("story_title"), "푸른 달의 왕국");
    EXPECT_EQ(opened[0].Value("pre_state"), "Main");
    EXPECT_FALSE(opened[0].Value("tab_name").empty());
    EXPECT_FALSE(opened[0].Value("user").empty());
    Close();
  }
}

// The genre list has no guest form, while the other three paths end in "nauth". The book request
// leads the list because Book() runs after ForgetRequests() here; the screen's own load starts
// with the chapters.
TEST_F(StateNovelGuestTest, AGuestsLoadAsksTheGuestForms) {
  ForgetRequests();
  ASSERT_NE(OpenBook(Book(kBookA)), nullptr);
  EXPECT_EQ(Asked(), (std::vector<std::string>{kBookPage + std::string("nauth"), kChapters + std::string("nauth"),
                                               kGenres, kMissions + std::string("nauth")}));
  EXPECT_EQ(StoryPages().size(), 1u);
}

TEST_F(StateNovelTest, APullToRefreshRereadsTheBookOnceAndKeepsTheChosenOrder) {
  StateNovel* state = OpenBook(Book(kBookA));
  ASSERT_NE(state, nullptr);
  UI::UI_Page_Novel* page = state->uiPageNovel();
  page->SetSortType(eListSortType::Register);
  // Fetched anew on each call, so the checks see the parameter the state holds at that moment,
  // even if a reload has put another object in its place.
  const auto kept = [&] { return std::dynamic_pointer_cast<NovelStateParam>(state->CachedStateParam()); };
  ASSERT_NE(kept(), nullptr);
  BookPage_Ack renamed = kept()->data;
  renamed.book.book_nm = "새벽의 서점";
  // The full answer is sent back with only the name altered, so a changed name in the kept
  // parameter can come from nowhere but the reread.
  const std::string renamedReply = msg::WriteJson(renamed);
  struct Case {
    const char* name;
    int key;
    backend::Fault bookPage;
    std::vector<std::string> asked;
    std::string bookName;
  };
  const std::vector<std::string> reload = {kBookPage, kChapters, kGenres, kMissions};
  // The cases share one open screen and build on each other: the first two expect the original
  // name, so the case that replaces it has to come last. A refused reread still asks for chapters,
  // genres and achievements, using the book already held.
  const Case cases[] = {
      {"another book's refresh", kBookB, Refusing(0), {}, "달빛 아래 서점"},
      {"a refused reread keeps the book", kBookA, Refusing(3), reload, "달빛 아래 서점"},
      {"a reread replaces it", kBookA, testhost::Replying(renamedReply), reload, "새벽의 서점"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault(kBookPage, c.bookPage);
    attribution().events.clear();
    ForgetRequests();
    ReloadMessage pull(eReloadTarget::NovelView);
    // The key decides whose reload this is: a pull for 1002 must leave the screen of 1001 without
    // a single request.
    pull.targetKey = c.key;
    // Two pulls in one frame: one reload.
    gm().SendMessage(pull, true);
    gm().SendMessage(pull, true);
    ASSERT_TRUE(WaitForQuietWire("the reload"));
    EXPECT_EQ(Asked(), c.asked);
    EXPECT_EQ(kept()->data.book.book_nm, c.bookName);
    EXPECT_EQ(page->SortType(), eListSortType::Register);
    EXPECT_TRUE(StoryPages().empty()) << "a refresh is no new opening";
    // The reload has to happen within the same state object, not by pushing a new screen.
    EXPECT_EQ(Current<StateNovel>(), state);
    EXPECT_TRUE(InPlace(state));
  }
}

// The stack grows to book A, the writer's profile, book B. B takes the single page view from A, so
// going back to A needs a rebuilt page and a new load, yet must not count as another opening.
TEST_F(StateNovelTest, ABookOpenedFromTheWritersProfileOverAnotherIsLeftForTheFirstRebuiltWithoutANewOpening) {
  StateNovel* a = OpenBook(Book(kBookA));
  ASSERT_NE(a, nullptr);
  // Kept only to compare addresses later; by then the view belongs to the other state.
  UI::UI_Page_Novel* firstPage = a->uiPageNovel();
  a->OnClickWriter(kWriterA);
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  Settle();
  EXPECT_EQ(Current<StateOtherUserInfo>()->NickName(), kWriterA);
  // Opening a profile alone does not ask for a refresh, so the true value further down must come
  // from the second book.
  EXPECT_FALSE(a->ShouldRefresh());

  StateNovel* b = OpenBook(Book(kBookB));
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b, a);
  EXPECT_EQ(b->uiPageNovel(), firstPage) << "the one page view, taken over";
  EXPECT_EQ(a->uiPageNovel(), nullptr);
  EXPECT_TRUE(a->ShouldRefresh()) << "told by the book page above";
  EXPECT_TRUE(InPlace(b));
  // Index 0 is the opening of A and index 1 that of B, which was entered from the profile.
  ASSERT_EQ(StoryPages().size(), 2u);
  EXPECT_EQ(StoryPages()[1].Value("pre_state"), "OtherUserInfo");

  Back();
  ASSERT_EQ(CurrentStateName(), "StateOtherUserInfo");
  // Cleared after the first step back, so that only the requests and events of the return to A are
  // counted.
  ForgetRequests();
  attribution().events.clear();
  Back();
  ASSERT_EQ(Current<StateNovel>(), a);
  // kBookPage is missing on purpose: A still has its book in its parameter and asks only for what
  // is loaded around it.
  EXPECT_EQ(Asked(), (std::vector<std::string>{kChapters, kGenres, kMissions}));
  EXPECT_EQ(RequestsTo(kChapters).at(0).Field("book_key"), "1001");
  EXPECT_TRUE(StoryPages().empty());
  EXPECT_TRUE(InPlace(a)) << "a page built anew, in place";
  EXPECT_EQ(a->BookKey(), kBookA);
}

// Here no other book takes the view, so the page survives under the profile. Without a refresh
// message the return sends nothing; with one it repeats the three requests of the load.
TEST_F(StateNovelTest, ABookPageComingBackAsksAgainOnlyWhenItWasToldTo) {
  for (bool told : {false, true}) {
    SCOPED_TRACE(told ? "told to refresh" : "not told");
    StateNovel* state = OpenBook(Book(kBookA));
    ASSERT_NE(state, nullptr);
    state->OnClickWriter(kWriterA);
    ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
    Settle();
    // Sent while the book lies below the profile; the request is remembered and carried out on the
    // way back.
    if (told) gm().SendMessage(RefreshMessage(eRefreshType::Novel), false);
    ForgetRequests();
    attribution().events.clear();
    Back();
    ASSERT_EQ(Current<StateNovel>(), state);
    EXPECT_EQ(Asked(), told ? (std::vector<std::string>{kChapters, kGenres, kMissions}) : std::vector<std::string>{});
    // The mark must be used up by the return, or the next one would load again.
    EXPECT_FALSE(state->ShouldRefresh());
    EXPECT_TRUE(StoryPages().empty());
    EXPECT_TRUE(InPlace(state));
    Close();
  }
}

// The profile below is reused only if it belongs to the tapped writer. Otherwise a new one is
// pushed, so several profiles can be on the stack at once.
TEST_F(StateNovelTest, TheWriterTapGoesBackToTheWritersProfileItCameFromAndElseOpensIt) {
  StateNovel* a = OpenBook(Book(kBookA));
  ASSERT_NE(a, nullptr);
  a->OnClickWriter("");
  Settle();
  EXPECT_EQ(Current<StateNovel>(), a) << "no name, no profile";

  a->OnClickWriter(kWriterA);
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  Settle();
  // The same writer's book, opened from the profile: its writer tap goes back to that profile.
  StateNovel* again = OpenBook(Book(kBookA));
  ASSERT_NE(again, nullptr);
  again->OnClickWriter(kWriterA);
  Settle();
  ASSERT_EQ(CurrentStateName(), "StateOtherUserInfo");
  // One of each means that the tap closed the second book screen and returned to the existing
  // profile; pushing a new one would give two profiles and two books.
  EXPECT_EQ(gm().StateStackCount(EGameState::OtherUserInfo), 1);
  EXPECT_EQ(gm().StateStackCount(EGameState::Novel), 1);

  // Another writer's book from that profile opens its own writer's profile on top.
  StateNovel* b = OpenBook(Book(kBookB));
  ASSERT_NE(b, nullptr);
  b->OnClickWriter("숲지기");
  // Waits for the count, not the state's name, because a return to the first profile would show
  // the same name.
  ASSERT_TRUE(RunUntil([&] { return gm().StateStackCount(EGameState::OtherUserInfo) == 2; }, "a second profile"));
  Settle();
  EXPECT_EQ(Current<StateOtherUserInfo>()->NickName(), "숲지기");
}

// Neither refused genres nor missing achievements may keep the book from the page, and each badge
// must end up with a record that names the book, earned or not.
TEST_F(StateNovelTest, ThePageGetsTheBookEvenWithoutGenresAndTheBadgesNameTheBookWithoutAchievements) {
  StateNovel* state = OpenBook(Book(kBookA));
  ASSERT_NE(state, nullptr);
  UI::UI_Page_Novel* page = state->uiPageNovel();
  UI::UI_Contents_NovelPage* header = page->ConentsNovelPage();
  ASSERT_NE(header, nullptr);
  // Badges come with the header's layout: two here, so that a reload shows what they receive.
  header->badges.resize(2);
  // With keys 1 and 2 against a single earned achievement, key 2, the first badge has nothing
  // earned and the second has.
  header->badges[0].mission_key = 1;
  header->badges[1].mission_key = 2;
  AchievementStructure earned;
  earned.book_key = kBookA;
  earned.book_nm = "달빛 아래 서점";
  earned.mission_key = 2;
  earned.mission_grade_key = 0;
  const std::string earnedReply = R"({"result":{"err":0},"mission":[)" + msg::WriteJson(earned) + "]}";
  // Stands for an ordinary answer, so the loop can set both paths for each case without a special
  // branch.
  backend::Fault asUsual;
  asUsual.kind = backend::Fault::Delay;
  struct Case {
    const char* name;
    backend::Fault genres;
    backend::Fault missions;
    int earnedMission;  // mission key of the second badge's record
  };
  // All cases reload the same header. For a refusal with 2, BadgeRecords gives no list, so the
  // last case checks that the header still holds both records.
  const Case cases[] = {
      {"achievements answered", asUsual, testhost::Replying(earnedReply), 2},
      {"genres refused, no achievements", Refusing(5), Refusing(StateNovel::kNoAchievements), 2},
      {"an empty genre list, achievements refused", testhost::Replying(R"({"result":{"err":0},"genrelist":[]})"),
       Refusing(2), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault(kGenres, c.genres);
    server().SetFault(kMissions, c.missions);
    ReloadMessage pull(eReloadTarget::NovelView);
    pull.targetKey = kBookA;
    gm().SendMessage(pull, true);
    ASSERT_TRUE(WaitForQuietWire("the reload"));
    EXPECT_EQ(page->Data().book.book_key, kBookA) << "the book applied";
    EXPECT_EQ(header->txtTitle->text, "달빛 아래 서점");
    ASSERT_EQ(header->AchievementDatas().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const AchievementStructure& r = header->AchievementDatas()[i];
      EXPECT_EQ(r.book_key, kBookA);
      EXPECT_EQ(r.book_nm, "달빛 아래 서점");
      // Records follow the order of the badges: index 0 belongs to mission 1 and index 1 to
      // mission 2.
      EXPECT_EQ(r.mission_key, static_cast<int>(i) + 1);
    }
    server().ClearFaults();
  }
}

TEST_F(StateNovelTest, AReadChapterIsMarkedAndAReloadKeepsTheRegisteredOrder) {
  StateNovel* state = OpenBook(Book(kBookA));
  ASSERT_NE(state, nullptr);
  UI::UI_Page_Novel* page = state->uiPageNovel();
  // Rows without chapter data are passed over, so the result holds just the chapter numbers in the
  // order they are displayed.
  const auto chapterNos = [&] {
    std::vector<int> nos;
    for (const auto& row : page->CellDatas())
      if (row->chapterData) nos.push_back(row->chapterNo);
    return nos;
  };
  ASSERT_EQ(chapterNos(), (std::vector<int>{4, 3, 2, 1})) << "published chapters, newest first";
  // This tab puts the oldest chapter first, turning 4, 3, 2, 1 into 1, 2, 3, 4, and leaves the
  // page in Register order.
  page->OnClickChapterTab(1, 0, nullptr);
  ASSERT_EQ(chapterNos(), (std::vector<int>{1, 2, 3, 4}));
  ReloadMessage pull(eReloadTarget::NovelView);
  pull.targetKey = kBookA;
  gm().SendMessage(pull, true);
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  // The list is read two frames after the last answer, which leaves the page time to put the
  // rebuilt rows back in the chosen order.
  host().RunFrames(2);
  EXPECT_EQ(page->SortType(), eListSortType::Register);
  EXPECT_EQ(chapterNos(), (std::vector<int>{1, 2, 3, 4})) << "rebuilt newest first, then put back in order";

  // Gives -1 when no row has the key, so a chapter missing from the list is not mistaken for an
  // unread one, which gives 0.
  const auto readMark = [&](int key) {
    for (const auto& row : page->CellDatas())
      if (row->chapterData && row->chapterKey == key) return row->chapterData->chapter_read_view;
    return -1;
  };
  ChapterReadMessage read;
  read.chapterKey = 5002;
  EXPECT_EQ(readMark(5002), 0);
  gm().SendMessage(read, true);
  // Checked right after sending, with no frame in between, so the mark has to be set while the
  // message is being delivered. Chapter 5001 staying at 0 shows that only the named row changes.
  EXPECT_EQ(readMark(5002), 1);
  EXPECT_EQ(readMark(5001), 0);
}

TEST_F(StateNovelTest, TheHeadersWriterButtonOpensTheWritersProfile) {
  StateNovel* state = OpenBook(Book(kBookA));
  ASSERT_NE(state, nullptr);
  UI::UI_Contents_NovelPage* header = state->uiPageNovel()->ConentsNovelPage();
  ASSERT_NE(header, nullptr);
  // Goes through the button itself, unlike the tests that call OnClickWriter directly, and so
  // proves that the header's tap reaches the state with the writer's name.
  header->btnWriter->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  Settle();
  EXPECT_EQ(Current<StateOtherUserInfo>()->NickName(), kWriterA);
}

// A plain LoadStateParam holds no book. The opening must still finish, or the screen would hang in
// its load, but it sends no requests, reports no event and leaves the book key at 0.
TEST_F(StateNovelTest, AParameterWithoutABookStillEndsTheLoadWithAnEmptyPage) {
  ForgetRequests();
  ASSERT_TRUE(Open("StateNovel", std::make_shared<LoadStateParam>()));
  Settle();
  EXPECT_TRUE(Asked().empty());
  EXPECT_TRUE(StoryPages().empty());
  EXPECT_EQ(Current<StateNovel>()->BookKey(), 0);
}

}  // namespace
