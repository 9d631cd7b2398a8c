/*
 * Runs the stage as a writer would meet it and checks two sides at once: what the page and the
 * stage's lists hold, and which requests reached the backend. A test takes a chapter param by book
 * name, seeds links where it needs them, opens the stage, then taps page buttons or calls the
 * picker's callback and waits for the wire to go quiet. Seeding must come before the load that
 * should read it, and a prepared reply before the request it is meant for. The param is shared
 * with the stage, so its notiSent and flags can be checked from outside.
 */
#include "writing/editor/state_book_chapter_world_building.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "backend/server/fault.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "kit/writing/ui_popup_character_title_link_edit.h"
#include "net/reading_requests.h"
#include "platform/scene/game_object.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"
#include "writing/editor/ui_page_chapter_writing_world_building.h"

// The world-building stage over the loopback backend, as the sample writer: loading the three sections, the
// picker's results saved as differences, single removals, Next with its notification, Back and bad replies.
namespace {

using GameState::StateBookChapterWorldBuilding;
using Category = eWorldDetailCategory;

constexpr const char* kLinkedBook =
    "푸른 달의 기사단 ⚔️";                      // its world's 레아 and 안개의 성 linked to the book
constexpr const char* kUnfinishedBook = "여름 끝의 편지";  // its first chapter begun, finish_yn 0
// An empty section of this book's chapter still asks the book list, unlike one of the unfinished
// book, so the reload test expects booklist requests here.
constexpr const char* kPlainBook = "안개 도서관";
constexpr const char* kChapterList = "/api/studio/plot/chapterlist";
constexpr const char* kBookList = "/api/studio/plot/booklist";
constexpr const char* kInsert = "/api/studio/plot/chapterinsert";
constexpr const char* kDelete = "/api/studio/plot/chapterdelete";
constexpr const char* kNoti = "/api/worldbuilding/sendnoti";
// RefusalShown looks for this message followed by the code in brackets, so the err value, the msg
// text and that lookup must change together.
constexpr const char* kRefused = R"({"result":{"err":7,"msg":"거절되었습니다"}})";
// Long enough that a second tap always comes before the answer, on any machine.
constexpr double kHeldSeconds = 2;

// An entry made here counts as not linked yet: the expected insert body further down shows it with
// chapter_plot_key 0. A test that needs a saved entry passes it through LinkToChapter.
StudioWorldBuildingData Entry(int32_t detailKey, const std::string& title, Category category, int32_t listKey) {
  return testhost::SampleEntry(detailKey, title, category, listKey);
}

class WorldBuildingStageTest : public testhost::FeatureFixture {
 protected:
  // Boot has to run before ChapterOf or LinkToChapter touch host(), so a derived fixture with its
  // own SetUp calls this one first.
  void SetUp() override { Boot(Who::SampleWriter); }
  void TearDown() override { server().Stop(); }

  std::shared_ptr<BookChapterStateParam> ChapterOf(const std::string& bookName) {
    return testhost::NextChapterOf(host(), bookName);
  }
  // The keys come back in the order of the entries. The removal tests rely on that when they
  // compare savedKeys_[0] or saved[1] with the chapter_plot_key of a delete request.
  std::vector<int32_t> LinkToChapter(int32_t chapterKey, Category category,
                                     const std::vector<StudioWorldBuildingData>& entries) {
    return testhost::LinkToChapter(host(), chapterKey, category, entries);
  }

  // The log is cleared before the push, so afterwards it holds the load's own requests. The waits
  // run in this order because units are asked from the pool once replies have arrived; a quiet
  // wire alone does not mean the page is filled. A test that wants just the requests of its next
  // action calls ForgetRequests again.
  bool OpenStage(std::shared_ptr<BookChapterStateParam> param) {
    ForgetRequests();
    if (!Open("StateBookChapterWorldBuilding", param)) return false;
    return Settle() && WaitForQuietWire("the stage's load") && UnitsSettled();
  }

  StateBookChapterWorldBuilding* Stage() { return Current<StateBookChapterWorldBuilding>(); }
  // Looked up afresh on each call, because pushing, popping or a late build changes which page
  // there is. Null when no stage is current.
  UI::UI_Page_ChapterWriting_WorldBuilding* Page() { return Stage() ? Stage()->uiPage() : nullptr; }

  // A missing page counts as settled, so true does not prove that a page exists; it keeps the wait
  // from running to its limit when the stage has gone.
  bool UnitsSettled() {
    return RunUntil([&] { return !Page() || !Page()->HasPendingUnits(); }, "the units from the pool");
  }

  // The titles the section shows, in order.
  std::vector<std::string> Shown(Category category) {
    std::vector<std::string> titles;
    // Without a page the result is an empty list, the same as for an empty section.
    if (!Page()) return titles;
    // A unit that has no data yet reads as "?", which makes the comparison fail with a visible
    // mark instead of dereferencing null.
    for (auto* unit : Page()->Units(category)) titles.push_back(unit->Data() ? unit->Data()->title : std::string("?"));
    return titles;
  }

  // Reads the stage's own list, while Shown reads the page's units. Tests compare both, since a
  // save or removal has to change the two together. Records must not be null.
  std::vector<std::string> Titles(const UI::WorldEntryList& list) {
    std::vector<std::string> titles;
    for (const auto& record : list) titles.push_back(record->title);
    return titles;
  }

  // The request paths with each list's catalog key: "chapterlist 2".
  std::vector<std::string> ListRequests() {
    std::vector<std::string> out;
    const std::vector<backend::RecordedRequest> chapter = RequestsTo(kChapterList);
    const std::vector<backend::RecordedRequest> book = RequestsTo(kBookList);
    // PathsInOrder knows the order across paths but not the fields, and RequestsTo knows the
    // fields for one path, so two cursors merge them. With paths chapterlist, booklist,
    // chapterlist, chapter keys 2 and 3 and book key 2, the result is "chapterlist 2", "booklist
    // 2", "chapterlist 3".
    size_t c = 0, b = 0;
    // Requests to other paths are skipped without moving a cursor. The size checks in the branches
    // cover a request logged after the two snapshots were taken.
    for (const std::string& path : PathsInOrder()) {
      if (path == kChapterList && c < chapter.size())
        out.push_back("chapterlist " + chapter[c++].Field("catalog_key").value_or("?"));
      else if (path == kBookList && b < book.size())
        out.push_back("booklist " + book[b++].Field("catalog_key").value_or("?"));
    }
    return out;
  }

  // The stage's error popup for the refusal the tests send, as its title reads.
  bool RefusalShown() { return FindText("거절되었습니다(7)") != nullptr; }
};

// ---- loading ------------------------------------------------------------------------------------------------

struct LoadCase {
  const char* name;
  const char* book;
  bool seedCharacterLink;  // the chapter already links 레아 in the Character section
  const char* faultPath;   // refused with err 7, or nothing
  // Written in the form ListRequests produces, and compared with order and count, so an extra
  // request fails the case as well.
  std::vector<std::string> requests;
  // Expected titles by section; the characters are also compared with the stage's selected list.
  std::vector<std::string> characters, places, events;
  bool popup;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages;
// without it the struct would be printed as raw bytes. It must stay in the namespace of LoadCase.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class WorldBuildingLoadTest : public WorldBuildingStageTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(WorldBuildingLoadTest, SectionsLoadInOrder) {
  const LoadCase& c = GetParam();
  auto param = ChapterOf(c.book);
  ASSERT_TRUE(param);
  if (c.seedCharacterLink)
    LinkToChapter(param->chapter_key, Category::Character,
                  {Entry(90002, "그림자 궁수 🏹", Category::Character, 3011)});
  if (c.faultPath) {
    backend::Fault refused = testhost::Replying(kRefused);
    // Refused once only, so the lists of later sections would be answered normally. Their absence
    // from the expected requests therefore shows that loading stopped, not that they were refused
    // too.
    refused.times = 1;
    server().SetFault(c.faultPath, refused);
  }
  // Opening succeeds in the refused cases as well: the stage stays open with empty sections.
  ASSERT_TRUE(OpenStage(param));
  EXPECT_EQ(ListRequests(), c.requests);
  EXPECT_EQ(Shown(Category::Character), c.characters);
  EXPECT_EQ(Shown(Category::Place), c.places);
  EXPECT_EQ(Shown(Category::Event), c.events);
  EXPECT_EQ(Titles(*Stage()->Selected(Category::Character)), c.characters);
  EXPECT_EQ(RefusalShown(), c.popup);
  // Book links are choices the chapter has not saved yet.
  for (const auto& record : *Stage()->Selected(Category::Place)) EXPECT_EQ(record->chapter_plot_key, 0);
}

// Keys 2, 3 and 4 are the Character, Place and Event sections. A section of a new chapter asks the
// book list only when the chapter list gave it nothing: with a character seeded, "chapterlist 2"
// is followed directly by "chapterlist 3", while the two empty sections still go on to "booklist
// 3" and "booklist 4". In the refused cases the events stay empty although the book has one,
// because a refusal in the first section ends the whole load.
const LoadCase kLoadCases[] = {
    {"NewChapterTakesBookLinksPerSection",
     kLinkedBook,
     false,
     nullptr,
     {"chapterlist 2", "booklist 2", "chapterlist 3", "booklist 3", "chapterlist 4", "booklist 4"},
     {"은빛 기사 레아"},
     {"안개의 성"},
     {"왕관이 사라진 밤 👑"},
     false},
    {"ChapterLinksSkipTheBookList",
     kLinkedBook,
     true,
     nullptr,
     {"chapterlist 2", "chapterlist 3", "booklist 3", "chapterlist 4", "booklist 4"},
     {"그림자 궁수 🏹"},
     {"안개의 성"},
     {"왕관이 사라진 밤 👑"},
     false},
    {"UnfinishedChapterWithNoneAsksNoBookList",
     kUnfinishedBook,
     false,
     nullptr,
     {"chapterlist 2", "chapterlist 3", "chapterlist 4"},
     {},
     {},
     {},
     false},
    {"FirstSectionRefusedShowsPopupAndAllEmpty", kLinkedBook, false, kChapterList, {"chapterlist 2"}, {}, {}, {}, true},
    {"BookListRefusedStopsWithoutPopup",
     kLinkedBook,
     false,
     kBookList,
     {"chapterlist 2", "booklist 2"},
     {},
     {},
     {},
     false},
};

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, WorldBuildingLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the picker's results ---------------------------------------------------------------------------------

// A chapter of the plain book with 레아 (and, for the cases that need one, 미로) saved in the Character section.
class WorldBuildingPickerTest : public WorldBuildingStageTest {
 protected:
  // The links are made before the stage opens, so they arrive as its synchronised choice and not
  // as unsaved changes. The log is cleared last, so a test that expects no paths at all sees
  // nothing of the load.
  void SetUp() override {
    WorldBuildingStageTest::SetUp();
    param_ = ChapterOf(kPlainBook);
    ASSERT_TRUE(param_);
    savedKeys_ = LinkToChapter(param_->chapter_key, Category::Character,
                               {Entry(90001, "은빛 기사 레아", Category::Character, 3011),
                                Entry(90003, "미로의 주인", Category::Character, 3011)});
    ASSERT_EQ(savedKeys_.size(), 2u);
    ASSERT_TRUE(OpenStage(param_));
    ForgetRequests();
  }

  // A reference to the stage's live list. Editing it stands in for the picker, which changes the
  // choice in place; nothing is compared or sent until Confirm. The stage must be current, as
  // there is no null check.
  UI::WorldEntryList& Choice() { return *Stage()->Selected(Category::Character); }
  // Calls the stage's callback directly, without opening the popup. A failed ASSERT in this helper
  // returns from the helper only, so the test body would still run on.
  void Confirm(bool confirmed) {
    Stage()->OnCompletePicker(Category::Character, confirmed);
    ASSERT_TRUE(WaitForQuietWire("the picker's save"));
    ASSERT_TRUE(UnitsSettled());
  }

  std::shared_ptr<BookChapterStateParam> param_;
  // Index 0 is 레아 and index 1 is 미로, as linked in SetUp.
  std::vector<int32_t> savedKeys_;
};

// Between opening and closing, the list goes from two saved records to 미로 and an unsaved one, so
// the stage has to undo both an addition and a removal.
TEST_F(WorldBuildingPickerTest, CancelAfterTickingAndUntickingKeepsTheChoiceAndSendsNothing) {
  // Copies the shared pointers, not the records. The later comparison is by pointer, so restoring
  // equal copies would fail it.
  const UI::WorldEntryList before = Choice();
  Choice().push_back(std::make_shared<StudioWorldBuildingData>(Entry(90002, "그림자 궁수", Category::Character, 3011)));
  Choice().erase(Choice().begin());  // 레아 unticked
  Confirm(false);
  EXPECT_EQ(Choice(), before) << "the same record objects, in the same order";
  EXPECT_EQ(Shown(Category::Character), (std::vector<std::string>{"은빛 기사 레아", "미로의 주인"}));
  EXPECT_EQ(PathsInOrder(), std::vector<std::string>{});
  EXPECT_FALSE(Stage()->isPopupClicked);
}

// The difference is a matter of which records are chosen, not where they stand: the swapped pair
// gives nothing to insert or delete. The list is then expected back in its saved order.
TEST_F(WorldBuildingPickerTest, ConfirmingTheSameChoiceInAnotherOrderSendsNothing) {
  std::swap(Choice()[0], Choice()[1]);
  Confirm(true);
  EXPECT_EQ(PathsInOrder(), std::vector<std::string>{});
  EXPECT_EQ(Titles(Choice()), (std::vector<std::string>{"은빛 기사 레아", "미로의 주인"}));
}

TEST_F(WorldBuildingPickerTest, OneAddedAndOneSavedRemovedDeletesThenInsertsTheExactPlot) {
  // Put in beforehand so that the test can see the key leave again: dropping 레아 must also drop the
  // pending message to her owner.
  param_->notiSent->push_back(90001);  // 레아's owner not told yet
  // The choice goes from 레아, 미로 to 미로, then to 미로, 그림자 궁수. Against the synchronised choice that
  // gives one deletion, savedKeys_[0], and one insertion, detail key 90002.
  Choice().erase(Choice().begin());
  Choice().push_back(
      std::make_shared<StudioWorldBuildingData>(Entry(90002, "그림자 궁수 🏹", Category::Character, 3011)));
  Confirm(true);

  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kDelete, kInsert}));
  const auto deleted = RequestsTo(kDelete);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].Field("chapter_plot_key"), std::to_string(savedKeys_[0]));
  EXPECT_EQ(deleted[0].Field("chapter_key"), std::to_string(param_->chapter_key));
  const auto inserted = RequestsTo(kInsert);
  ASSERT_EQ(inserted.size(), 1u);
  EXPECT_EQ(inserted[0].Field("catalog_key"), "2");
  // Compared as text, so field order, the null intro and content, the zero keys and the unescaped
  // emoji all count.
  EXPECT_EQ(inserted[0].Field("plot"),
            R"([{"book_plot_key":0,"chapter_plot_key":0,"chapter_key":0,"user_key":0,"world_key":301,)"
            R"("world_list_key":3011,"catalog_key":2,"world_list_detail_key":90002,"title":"그림자 궁수 🏹",)"
            R"("intro":null,"content":null,"img_url":"world/301/90002.png","sort":0}])");

  ASSERT_EQ(Choice().size(), 2u);
  // Once the record holds the reply's key it counts as linked, and a later removal of it has a
  // chapter_plot_key to send.
  EXPECT_GT(Choice()[1]->chapter_plot_key, 0) << "the key from the reply";
  EXPECT_EQ(*param_->notiSent, std::vector<int32_t>{90002}) << "the dropped one out, the added one in once";
  // Compares shared pointers: after a save both lists must hold the same record objects, otherwise
  // the next difference would start from records the page no longer uses.
  EXPECT_EQ(*Stage()->Original(Category::Character), Choice());
  EXPECT_EQ(Shown(Category::Character), (std::vector<std::string>{"미로의 주인", "그림자 궁수 🏹"}));
  EXPECT_FALSE(Stage()->HasDifference(Category::Character).Any());
}

// The keys travel in one field, joined by a comma in the order of the synchronised choice: keys 41
// and 42 would be sent as "41,42".
TEST_F(WorldBuildingPickerTest, DroppingBothSavedEntriesDeletesThemInOneRequest) {
  Choice().clear();
  Confirm(true);
  const auto deleted = RequestsTo(kDelete);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].Field("chapter_plot_key"), std::to_string(savedKeys_[0]) + "," + std::to_string(savedKeys_[1]));
  EXPECT_TRUE(RequestsTo(kInsert).empty());
  EXPECT_EQ(Shown(Category::Character), std::vector<std::string>{});
  // Gone on the backend too: a fresh visit finds the section empty.
  Page()->uiTopBar->onClickBack();
  ASSERT_TRUE(Settle());
  AdvanceSeconds(1);
  ASSERT_TRUE(OpenStage(param_));
  // An emptied section can be filled from the book list again, so this also depends on the book
  // having no character link of its own.
  EXPECT_EQ(Shown(Category::Character), std::vector<std::string>{});
}

// The two requests end differently: the delete is accepted and the insert refused. Going back to
// the whole earlier choice would show 레아 again although her link no longer exists, so the expected
// result is neither the old choice nor the new one but what both have in common, 미로.
TEST_F(WorldBuildingPickerTest, InsertRefusedAfterADeleteKeepsTheDroppedLinkDropped) {
  backend::Fault refused = testhost::Replying(kRefused);
  refused.times = 1;
  server().SetFault(kInsert, refused);
  Choice().erase(Choice().begin());
  Choice().push_back(std::make_shared<StudioWorldBuildingData>(Entry(90002, "그림자 궁수", Category::Character, 3011)));
  Confirm(true);

  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kDelete, kInsert}));
  EXPECT_TRUE(RefusalShown());
  // 레아 is gone on the backend: neither the page nor the next save brings her back; the refused one is dropped.
  EXPECT_EQ(Titles(Choice()), std::vector<std::string>{"미로의 주인"});
  EXPECT_EQ(Shown(Category::Character), std::vector<std::string>{"미로의 주인"});
  // The synchronised choice must lose 레아 too. If it kept her, she would count as deleted again and
  // the next save would send a link key that is gone.
  EXPECT_FALSE(Stage()->HasDifference(Category::Character).Any());
  EXPECT_FALSE(Stage()->isPopupClicked);
}

// The real picker, opened by a section's button: one at a time, its categories by section, and a close that puts
// the ticked entries back.
TEST_F(WorldBuildingPickerTest, SectionButtonsOpenOnePickerForTheirKinds) {
  // The expected keys are the exact text of the request field. The Character section asks for two
  // kinds in a single request, the others for one.
  struct Case {
    Category section;
    const char* catalogKeys;
  };
  for (const Case& c : {Case{Category::Character, "2,0"}, Case{Category::Place, "3"}, Case{Category::Event, "4"}}) {
    SCOPED_TRACE(c.catalogKeys);
    // Cleared on each pass, so the count of one item list below belongs to this section alone.
    ForgetRequests();
    const UI::WorldEntryList before = *Stage()->Selected(c.section);
    Page()->GetButton(c.section)->OnPointerClick();
    // Tapped with no frame in between, before the picker has loaded. On the last pass it is the
    // same button twice; on the others it is a different section's, so the guard has to hold
    // across sections.
    Page()->GetButton(Category::Event)->OnPointerClick();
    ASSERT_TRUE(
        RunUntil([&] { return gm().GetUILoaded<UI::UI_Popup_Character_TitleLink_Edit>() != nullptr; }, "the picker"));
    ASSERT_TRUE(WaitForQuietWire("the picker's lists"));
    const auto items = RequestsTo("/api/studio/plot/worlditemlist");
    ASSERT_EQ(items.size(), 1u) << "a second button tap opens nothing";
    EXPECT_EQ(items[0].Field("world_key"), std::to_string(param_->world_key));
    EXPECT_EQ(items[0].Field("list_catalog_key"), c.catalogKeys);
    EXPECT_TRUE(Stage()->isPopupClicked);
    auto* picker = gm().GetUILoaded<UI::UI_Popup_Character_TitleLink_Edit>();
    // The writer ticks an entry in the picker, then closes it.
    Stage()->Selected(c.section)->push_back(
        std::make_shared<StudioWorldBuildingData>(Entry(90009, "잠깐 고른 것", c.section, 3019)));
    // Closing reaches the stage as an unconfirmed answer: the entry pushed just before must
    // disappear and nothing may be inserted.
    picker->uiTop->onClose();
    // The next pass depends on this flag being down again, since a section button does nothing
    // while it is set.
    ASSERT_TRUE(RunUntil([&] { return !Stage()->isPopupClicked; }, "the picker's close"));
    AdvanceSeconds(1);
    EXPECT_EQ(*Stage()->Selected(c.section), before);
    EXPECT_EQ(RequestsTo(kInsert).size(), 0u);
  }
}

// ---- single removals --------------------------------------------------------------------------------------

TEST_F(WorldBuildingPickerTest, RemovingUnsavedSavedAndNotRemovedEntries) {
  struct Case {
    const char* name;
    bool unsaved;             // the entry was chosen but not saved
    const char* deleteReply;  // the backend's own answer when null
    std::vector<std::string> shownAfter;
    // The number of delete requests the tap should cause; 0 for an entry the backend has never
    // linked.
    size_t deletes;
  };
  // The cases share one stage and run in this order. The saved entry has to go last, because the
  // earlier cases expect 레아 still in front. A reply with err 0 but "update":0 also leaves the
  // entry in place: the removal depends on the reported count, not on err alone.
  const Case cases[] = {
      {"unsaved goes at once", true, nullptr, {"은빛 기사 레아", "미로의 주인"}, 0},
      {"update 0 stays", false, R"({"result":{"err":0,"msg":""},"update":0})", {"은빛 기사 레아", "미로의 주인"}, 1},
      {"refused stays", false, kRefused, {"은빛 기사 레아", "미로의 주인"}, 1},
      {"saved goes", false, nullptr, {"미로의 주인"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.unsaved) {
      Choice().push_back(std::make_shared<StudioWorldBuildingData>(Entry(90004, "새 얼굴", Category::Character, 3011)));
      // The record is added to the list and to the page separately, as no confirmed picker result
      // is there to bring the two into line.
      Page()->AddUnit(Category::Character, *Choice().back());
      ASSERT_TRUE(UnitsSettled());
    }
    if (c.deleteReply) {
      backend::Fault reply = testhost::Replying(c.deleteReply);
      // Used up by this case, so the final one gets the backend's own answer.
      reply.times = 1;
      server().SetFault(kDelete, reply);
    }
    ForgetRequests();
    // The unsaved entry was added last and the saved one under test, 레아, stands first.
    auto* unit = c.unsaved ? Page()->Units(Category::Character).back() : Page()->Units(Category::Character).front();
    unit->BtnRemove()->OnPointerClick();
    ASSERT_TRUE(WaitForQuietWire("the removal"));
    host().RunFrames(2);
    EXPECT_EQ(RequestsTo(kDelete).size(), c.deletes);
    EXPECT_EQ(Shown(Category::Character), c.shownAfter);
    EXPECT_EQ(Titles(Choice()), c.shownAfter);
    EXPECT_FALSE(gm().OnLoading()) << "the cover is down";
    // A refusal leaves a popup open; it is closed here when found, so that it does not reach into
    // the next case.
    if (platform::GameObject* yes = FindText(TxtMgr::Get("Editor_Save_Close"))) host().Tap(yes);
    AdvanceSeconds(1);
  }
}

// An entry of one of the world's Custom lists, saved among the characters: its remove button finds it there.
TEST_F(WorldBuildingStageTest, ASavedCustomEntryAmongTheCharactersIsRemovedFromTheSectionAndTheBackend) {
  auto param = ChapterOf(kPlainBook);
  ASSERT_TRUE(param);
  // The second entry comes from another list, 3013 instead of 3011, but is linked under the
  // Character section. Its removal must therefore be looked up by the section it is shown in.
  const std::vector<int32_t> saved = LinkToChapter(param->chapter_key, Category::Character,
                                                   {Entry(90001, "은빛 기사 레아", Category::Character, 3011),
                                                    Entry(90031, "하늘 고래 누리 🐋", Category::Character, 3013)});
  ASSERT_EQ(saved.size(), 2u);
  ASSERT_TRUE(OpenStage(param));
  ASSERT_EQ(Shown(Category::Character), (std::vector<std::string>{"은빛 기사 레아", "하늘 고래 누리 🐋"}));

  ForgetRequests();
  Page()->Units(Category::Character).back()->BtnRemove()->OnPointerClick();
  ASSERT_TRUE(WaitForQuietWire("the removal"));
  host().RunFrames(2);
  const auto deleted = RequestsTo(kDelete);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].Field("chapter_plot_key"), std::to_string(saved[1]));
  EXPECT_EQ(Shown(Category::Character), std::vector<std::string>{"은빛 기사 레아"});
  EXPECT_EQ(Titles(*Stage()->Selected(Category::Character)), std::vector<std::string>{"은빛 기사 레아"});
  EXPECT_FALSE(gm().OnLoading());

  // The page and the stage's list could be right while the link still exists; only a new load
  // shows what the backend kept.
  ASSERT_TRUE(OpenStage(param)) << "a second read";
  EXPECT_EQ(Shown(Category::Character), std::vector<std::string>{"은빛 기사 레아"});
}

// Two taps fall in the same frame and a third one frame later, all while the reply is held for
// kHeldSeconds. The guard must last until the answer and not just for one frame, or a second
// delete would go out for the same link.
TEST_F(WorldBuildingPickerTest, TwoFastTapsOnARemoveButtonSendOneRequest) {
  backend::Fault hold;
  hold.kind = backend::Fault::Delay;
  hold.delaySeconds = kHeldSeconds;
  hold.times = 1;
  server().SetFault(kDelete, hold);
  auto* unit = Page()->Units(Category::Character).front();
  unit->BtnRemove()->OnPointerClick();
  unit->BtnRemove()->OnPointerClick();
  host().RunFrames(1);
  unit->BtnRemove()->OnPointerClick();
  ASSERT_TRUE(WaitForQuietWire("the held removal"));
  host().RunFrames(2);
  EXPECT_EQ(RequestsTo(kDelete).size(), 1u);
  EXPECT_EQ(Shown(Category::Character), std::vector<std::string>{"미로의 주인"});
  EXPECT_FALSE(gm().OnLoading());
}

// ---- Next ----------------------------------------------------------------------------------------------------

TEST_F(WorldBuildingStageTest, NextOnANewChapterInsertsEachSectionThenOpensTheStoryStage) {
  auto param = ChapterOf(kLinkedBook);
  ASSERT_TRUE(param);
  // For a new chapter the sections are filled from the book list with chapter_plot_key 0. They are
  // unsaved differences, which is why Next has something to insert here.
  ASSERT_EQ(param->finish_yn, -1);
  ASSERT_TRUE(OpenStage(param));
  ForgetRequests();
  Page()->uiTopBar->onClickNext();
  // The second tap comes while the first is still saving; without the latch each section would be
  // inserted twice.
  Page()->uiTopBar->onClickNext();
  ASSERT_TRUE(WaitForState("StateBookChapterSituation"));
  ASSERT_TRUE(WaitForQuietWire("the saves"));
  const auto inserts = RequestsTo(kInsert);
  ASSERT_EQ(inserts.size(), 3u) << "one per section with records, once for two taps";
  EXPECT_EQ(inserts[0].Field("catalog_key"), "2");
  EXPECT_EQ(inserts[1].Field("catalog_key"), "3");
  EXPECT_EQ(inserts[2].Field("catalog_key"), "4");
  EXPECT_EQ(RequestsTo(kNoti).size(), 0u) << "not registered: the publish screen tells the owners";
  // One key from each section, in saving order: the character 90001, the place 90011, the event
  // 90041. They are kept because nobody has been told yet.
  EXPECT_EQ(*param->notiSent, (std::vector<int32_t>{90001, 90011, 90041}));
  EXPECT_FALSE(param->Has(GameState::AbstractGameState::STOP_TWEENING));
}

struct NotiCase {
  const char* name;
  bool registered;
  const char* notiReply;  // the backend's own answer when null
  // One string for each notification request. Two waiting keys go out together, so {"5,9"} means
  // one request and not two.
  std::vector<std::string> sent;
  std::vector<int32_t> keptAfter;
};

void PrintTo(const NotiCase& c, std::ostream* out) { *out << c.name; }

class WorldBuildingNotiTest : public WorldBuildingStageTest, public ::testing::WithParamInterface<NotiCase> {};

TEST_P(WorldBuildingNotiTest, NextTellsTheOwnersOfARegisteredChapter) {
  const NotiCase& c = GetParam();
  auto param = ChapterOf(kUnfinishedBook);
  ASSERT_TRUE(param);
  // Set before the stage opens. The param is shared, so the stage reads these values, and the test
  // sees any change to notiSent through the same pointer.
  param->isRegistered = c.registered;
  *param->notiSent = {5, 9};
  if (c.notiReply) server().SetFault(kNoti, testhost::Replying(c.notiReply));
  ASSERT_TRUE(OpenStage(param));
  ForgetRequests();
  Page()->uiTopBar->onClickNext();
  ASSERT_TRUE(WaitForState("StateBookChapterSituation"));
  // The story stage opens whether or not the notification succeeds, so reaching it does not mean
  // the answer is in; notiSent is checked only after the wire is quiet.
  ASSERT_TRUE(WaitForQuietWire("the notification"));
  std::vector<std::string> sent;
  for (const auto& r : RequestsTo(kNoti)) {
    sent.push_back(r.Field("world_list_detail_key").value_or("?"));
    EXPECT_EQ(r.Field("book_nm"), kUnfinishedBook);
    EXPECT_EQ(r.Field("no_fcm"), "0");
  }
  EXPECT_EQ(sent, c.sent);
  EXPECT_EQ(*param->notiSent, c.keptAfter);
  EXPECT_TRUE(RequestsTo(kInsert).empty()) << "a begun chapter saves nothing on Next";
}

// The keys are cleared only on an accepted answer. After a refusal or an unreadable reply 5 and 9
// stay in the list, so those owners can still be told later; an unregistered chapter sends nothing
// and keeps them too.
const NotiCase kNotiCases[] = {
    {"RegisteredSendsBothKeysThenEmpties", true, nullptr, {"5,9"}, {}},
    {"UnregisteredSendsNothingAndKeeps", false, nullptr, {}, {5, 9}},
    {"RefusedNotificationKeeps", true, kRefused, {"5,9"}, {5, 9}},
    {"UnreadableAnswerKeeps", true, "<html>", {"5,9"}, {5, 9}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WorldBuildingNotiTest, ::testing::ValuesIn(kNotiCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- leaving and coming back -----------------------------------------------------------------------------

TEST_F(WorldBuildingStageTest, BackPopsTheStageAlone) {
  auto param = ChapterOf(kPlainBook);
  ASSERT_TRUE(param);
  // Read before the push, so the test names the state that was really underneath.
  const std::string below = CurrentStateName();
  ASSERT_TRUE(OpenStage(param));
  Page()->uiTopBar->onClickBack();
  ASSERT_TRUE(WaitForState(below));
  ASSERT_TRUE(Settle());
  // The page must be unloaded, not just hidden.
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_ChapterWriting_WorldBuilding>(), nullptr);
}

TEST_F(WorldBuildingStageTest, ReturningFromTheStoryStageReloadsTheSections) {
  auto param = ChapterOf(kPlainBook);
  ASSERT_TRUE(param);
  ASSERT_TRUE(OpenStage(param));
  Page()->uiTopBar->onClickNext();
  ASSERT_TRUE(WaitForState("StateBookChapterSituation") && Settle());
  // Linked while the story stage covers this one, so only a reload can bring the entry in. The
  // Event section then has a chapter link and needs no book list.
  LinkToChapter(param->chapter_key, Category::Event, {Entry(90021, "성문이 닫힌 밤", Category::Event, 3013)});
  gm().PopStateAsync(std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  ASSERT_TRUE(WaitForState("StateBookChapterWorldBuilding") && Settle() && WaitForQuietWire("the reload"));
  ASSERT_TRUE(UnitsSettled());
  EXPECT_EQ(ListRequests(),
            (std::vector<std::string>{"chapterlist 2", "booklist 2", "chapterlist 3", "booklist 3", "chapterlist 4"}));
  EXPECT_EQ(Shown(Category::Event), std::vector<std::string>{"성문이 닫힌 밤"});
  // The page was hidden under the story stage; filling its sections again is not enough, it must
  // also be active.
  EXPECT_TRUE(Page()->gameObject().activeSelf());
}

TEST_F(WorldBuildingStageTest, AStagePushedWithoutALoadBuildsItsPageWhenSteppedBackTo) {
  auto param = ChapterOf(kUnfinishedBook);
  ASSERT_TRUE(param);
  // Assigning replaces the flags the param carried, so the checks for STOP_TWEENING and
  // FIND_SIBLING at the end do not pass on leftovers.
  param->cmd = GameState::AbstractGameState::IGNORE_PAUSE;
  ForgetRequests();
  // Puts the stage on the stack without running its load; the story stage then goes on top. Its
  // page is therefore missing when the writer steps back, and has to be built at that point.
  gm().PushState("StateBookChapterWorldBuilding", param);
  gm().PushStateAsync("StateBookChapterSituation", param, nullptr);
  ASSERT_TRUE(WaitForState("StateBookChapterSituation") && Settle());
  EXPECT_TRUE(RequestsTo(kChapterList).empty()) << "nothing loads until the writer steps back";
  gm().PopStateAsync(std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  ASSERT_TRUE(WaitForState("StateBookChapterWorldBuilding") && Settle() && WaitForQuietWire("the late load"));
  ASSERT_NE(Page(), nullptr);
  // One chapter list for each of the three sections, loaded once.
  EXPECT_EQ(RequestsTo(kChapterList).size(), 3u);
  EXPECT_TRUE(param->Has(GameState::AbstractGameState::STOP_TWEENING));
  EXPECT_TRUE(param->Has(GameState::AbstractGameState::FIND_SIBLING));
  // The handlers are bound: Next works from the late page.
  Page()->uiTopBar->onClickNext();
  EXPECT_TRUE(WaitForState("StateBookChapterSituation"));
}

// ---- bad replies -------------------------------------------------------------------------------------------

TEST_F(WorldBuildingStageTest, BadChapterListsAreReadSafely) {
  // The unfinished book is used because its empty sections ask no book list, so whatever is shown
  // comes from the chapter list reply alone.
  auto param = ChapterOf(kUnfinishedBook);
  ASSERT_TRUE(param);
  std::string many = R"({"result":{"err":0,"msg":""},"book_chapter_plot":{"current_page":1,"last_page":1,"data":[)";
  // 120 links against a page size of 100: titles run from "인물 0" to "인물 119", and the first
  // hundred, up to "인물 99", are expected. The link keys start at 500 and the detail keys at 91000,
  // so no two records are twins.
  for (int i = 0; i < 120; ++i) {
    if (i) many += ',';
    many += R"({"chapter_plot_key":)" + std::to_string(500 + i) + R"(,"catalog_key":2,"world_list_detail_key":)" +
            std::to_string(91000 + i) + R"(,"title":"인물 )" + std::to_string(i) + R"(","img_url":""})";
  }
  many += "]}}";
  // Both records have detail key 90001 but different link keys, 1 and 2. The detail key decides
  // what counts as the same entry, and the first record wins. The paging fields are left out here.
  const std::string twins =
      R"({"result":{"err":0,"msg":""},"book_chapter_plot":{"data":[)"
      R"({"chapter_plot_key":1,"catalog_key":2,"world_list_detail_key":90001,"title":"레아 👑","img_url":""},)"
      R"({"chapter_plot_key":2,"catalog_key":2,"world_list_detail_key":90001,"title":"레아 다시","img_url":""}]}})";
  struct Case {
    const char* name;
    std::string body;
    size_t shown;
    std::string first;
    bool popup;
  };
  const Case cases[] = {
      {"over 100 links show the first 100", many, 100, "인물 0", false},
      {"a twin entry shows once", twins, 1, "레아 👑", false},
      {"an unreadable reply is a failure", "{\"result\":", 0, "", false},
      {"a refusal shows its popup", kRefused, 0, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend::Fault reply = testhost::Replying(c.body);
    // Only the first request, the Character section's, gets this body.
    reply.times = 1;
    server().SetFault(kChapterList, reply);
    ASSERT_TRUE(OpenStage(param));
    EXPECT_EQ(Shown(Category::Character).size(), c.shown);
    // front() on an empty list would be undefined, so the first title is checked only when
    // something should be shown.
    if (c.shown) {
      EXPECT_EQ(Shown(Category::Character).front(), c.first);
    }
    EXPECT_EQ(RefusalShown(), c.popup);
    EXPECT_FALSE(gm().OnLoading());
    if (platform::GameObject* close = FindText(TxtMgr::Get("Editor_Save_Close"))) host().Tap(close);
    AdvanceSeconds(1);
    // Leaves the stage on each pass, so the next case opens a fresh one instead of stacking on the
    // last.
    Page()->uiTopBar->onClickBack();
    ASSERT_TRUE(Settle());
    AdvanceSeconds(1);
  }
}

TEST_F(WorldBuildingStageTest, LeavingWhileASaveIsOutLeavesNoCoverAndNoCrash) {
  auto param = ChapterOf(kPlainBook);
  ASSERT_TRUE(param);
  const std::string below = CurrentStateName();
  ASSERT_TRUE(OpenStage(param));
  backend::Fault hold;
  hold.kind = backend::Fault::Delay;
  hold.delaySeconds = kHeldSeconds;
  hold.times = 1;
  server().SetFault(kInsert, hold);
  Stage()
      ->Selected(Category::Place)
      ->push_back(std::make_shared<StudioWorldBuildingData>(Entry(90011, "안개의 성", Category::Place, 3012)));
  // Called directly and not through Confirm, which would wait for the held reply; the test has to
  // leave before it comes.
  Stage()->OnCompletePicker(Category::Place, true);
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo(kInsert).empty(); }, "the insert goes out"));
  // The save's cover lets touches through: the writer may leave meanwhile.
  Page()->uiTopBar->onClickBack();
  ASSERT_TRUE(WaitForState(below) && Settle());
  // The late answer arrives for a stage that has already been popped. The checks below mean
  // something only after it has been handled: no cover left up, no page brought back, no popup.
  ASSERT_TRUE(WaitForQuietWire("the held insert"));
  AdvanceSeconds(1);
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(CurrentStateName(), below);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_ChapterWriting_WorldBuilding>(), nullptr);
  EXPECT_FALSE(RefusalShown());
}

// ---- units in call order ----------------------------------------------------------------------------------

TEST_F(WorldBuildingStageTest, UnitsShowInCallOrderAndARefillDropsLateOnes) {
  // Units come from the pool asynchronously and may arrive in another order than they were asked
  // for, or after the section was emptied.
  auto param = ChapterOf(kUnfinishedBook);
  ASSERT_TRUE(param);
  ASSERT_TRUE(OpenStage(param));
  std::vector<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    expected.push_back("설정 " + std::to_string(i));
    Page()->AddUnit(Category::Event, Entry(92000 + i, expected.back(), Category::Event, 3013));
  }
  // A refill while the first units are still on their way: none of the stale ones lands after it.
  Page()->RemoveUnits(Category::Event);
  // Twelve requests are still open when this one is made. If the refill did not cancel them, old
  // titles would appear beside the new one.
  Page()->AddUnit(Category::Event, Entry(93000, "새 사건", Category::Event, 3013));
  ASSERT_TRUE(UnitsSettled());
  EXPECT_EQ(Shown(Category::Event), std::vector<std::string>{"새 사건"});
  EXPECT_EQ(Page()->priority, 0);

  // Nothing is cancelled this time, so all twelve must show, in the order of the calls whatever
  // order they arrived in.
  for (int i = 0; i < 12; ++i) Page()->AddUnit(Category::Place, Entry(92000 + i, expected[i], Category::Place, 3012));
  ASSERT_TRUE(UnitsSettled());
  EXPECT_EQ(Shown(Category::Place), expected);

  // The page hidden and shown again (the story stage pushed over it and popped): later calls still land.
  for (int i = 0; i < 3; ++i)
    Page()->AddUnit(Category::Character, Entry(94000 + i, "숨은 인물", Category::Character, 3011));
  // Three units are still pending when the page is hidden. After it is shown again, those three
  // must be dropped by the refill while the one asked for afterwards still lands.
  Page()->Hide();
  Page()->Show();
  Page()->RemoveUnits(Category::Character);
  Page()->AddUnit(Category::Character, Entry(94100, "다시 보인 인물", Category::Character, 3011));
  ASSERT_TRUE(UnitsSettled());
  EXPECT_EQ(Shown(Category::Character), std::vector<std::string>{"다시 보인 인물"});
}

}  // namespace
