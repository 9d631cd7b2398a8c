/*
 * Drives the edit screen over a small screen that records the refresh messages reaching it.
 * ParamOf finds a book, LinkToBook seeds its links, and OpenEdit pushes the state and waits for
 * its cells. Most picker tests change the working list by hand and call Confirm in the picker's
 * place. They then compare the requests sent, both lists and the cells, and SecondRead opens the
 * screen again to see what the backend kept. Replies can be replaced or delayed by a fault set on
 * one path.
 */
#include "writing/novels/wizard/character/state_edit_novel_character.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/states/state_messages.h"
#include "backend/server/fault.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "kit/writing/ui_popup_character_title_link_edit.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"
#include "writing/novels/wizard/character/ui_page_edit_novel_character.h"

// The character edit of an existing novel over the loopback backend, as the sample writer: the links loaded, each
// confirmed change saved as its difference, single removals, leaving with and without a saved change, bad replies.
namespace {

using GameState::StateEditNovel_Character;
using Category = eWorldDetailCategory;

constexpr const char* kLinkedBook = "푸른 달의 기사단 ⚔️";  // 은빛 기사 레아 linked among its characters
constexpr const char* kPlainBook = "안개 도서관";
// Every book of the sample writer is of this world.
constexpr int32_t kSampleWorld = 301;
constexpr const char* kList = "/api/studio/plot/booklist";
constexpr const char* kInsert = "/api/studio/plot/bookinsert";
constexpr const char* kDelete = "/api/studio/plot/bookdelete";
// A well-formed reply that refuses: its message and its err 7 are what RefusalShown looks for.
constexpr const char* kRefused = R"({"result":{"err":7,"msg":"거절되었습니다"}})";
// Long enough for a test to tap or leave while the request is still out.
constexpr double kHeldSeconds = 2;

// What the screen below heard, in order: "Refresh:18".
std::vector<std::string> heard;

// Stands below the edit screen and does nothing but load and listen. Messages of other kinds are
// ignored; a refresh is kept as its target's number.
class HearingScreen : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::None; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
  void OnReceiveMessage(const AbstractStateMessage& message) override {
    if (auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
      heard.push_back("Refresh:" + std::to_string(static_cast<int>(refresh->target)));
  }
};

StudioWorldBuildingData Entry(int32_t detailKey, const std::string& title, int32_t listKey = 3011) {
  return testhost::SampleEntry(detailKey, title, Category::Character, listKey);
}

// A new record as the picker would add it: its link key is 0 until an insert answers.
std::shared_ptr<StudioWorldBuildingData> Held(int32_t detailKey, const std::string& title) {
  return std::make_shared<StudioWorldBuildingData>(Entry(detailKey, title));
}

// Reads through each pointer, so the list must hold no null record.
std::vector<std::string> Titles(const UI::WorldEntryList& list) {
  std::vector<std::string> titles;
  for (const auto& record : list) titles.push_back(record->title);
  return titles;
}

class EditNovelCharacterTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // The list is shared by the whole program, so what an earlier test heard must go.
    heard.clear();
    // Without the first-run tutorial over the main screen, so that the back key reaches the screens.
    Boot(Who::SampleWriter, Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) {
           // The earlier hook is kept and called first, so the hearing screen is added to its
           // states instead of replacing them.
           auto before = o.registerStates;
           o.registerStates = [before](StateRegistry& states) {
             if (before) before(states);
             states.Register<HearingScreen>("HearingScreen");
           };
         }));
  }
  void TearDown() override { server().Stop(); }

  // The settings screen's record of one of the writer's books.
  std::shared_ptr<NovelEditStateParam> ParamOf(const std::string& bookName) {
    // The book is copied out of the reply, because the reply is not ours once the callback
    // returns.
    std::optional<BookStructure> found;
    bool done = false;
    ServiceRequests::ReqMyMainBookList(true, 1, 40, [&](const MyBookList_Ack& ack) {
      for (const auto& book : ack.booklist.data)
        if (book.book_nm == bookName) found = book;
      done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done; }, "the writer's books"));
    if (!found) {
      // An unknown name fails the test here and gives null, which callers assert on before using
      // the parameter.
      ADD_FAILURE() << bookName << " is not among the writer's books";
      return nullptr;
    }
    auto param = std::make_shared<NovelEditStateParam>();
    param->novelInfo.book.book_key = found->book_key;
    param->novelInfo.book.world_key = kSampleWorld;
    param->novelInfo.book.book_nm = bookName;
    return param;
  }

  // Links entries to the book on the backend, as an earlier visit would have; the new link keys in order.
  std::vector<int32_t> LinkToBook(int32_t bookKey, const std::vector<StudioWorldBuildingData>& entries) {
    std::vector<int32_t> keys;
    bool done = false;
    ReadingRequests::ReqStudioBookWorldBuildingInsert(
        bookKey, StudioPlotText(entries),
        [&](const StudioBookWorldBuildingInsert_Ack& ack) {
          for (const auto& linked : ack.data) keys.push_back(linked.book_plot_key);
          done = true;
        },
        nullptr, HttpConnector::Receiver::Other());
    // The callback writes to this function's locals, so it must have run before they are returned.
    EXPECT_TRUE(RunUntil([&] { return done; }, "the seeded links"));
    // Forgets the seeding insert, so that a test counts just the requests of the screen itself.
    ForgetRequests();
    return keys;
  }

  // The edit screen over the hearing screen, loaded, its cells in place.
  bool OpenEdit(std::shared_ptr<NovelEditStateParam> param) {
    // The hearing screen is opened when it is not already current, so the edit screen has it below
    // and its messages can be checked.
    if (CurrentStateName() != "HearingScreen" && !Open("HearingScreen")) return false;
    ForgetRequests();
    gm().PushStateAsync("StateEditNovel_Character", param, nullptr);
    // The waits follow the screen's own order: the state, then the link request, then the cells,
    // which arrive later from the pool.
    return WaitForState("StateEditNovel_Character") && Settle() && WaitForQuietWire("the links") && CellsSettled();
  }
  // Leaves by the bar's back button and waits for the screen below.
  bool Leave() {
    Page()->uiTopBar->onClickBack();
    return WaitForState("HearingScreen") && Settle();
  }

  StateEditNovel_Character* Edit() { return Current<StateEditNovel_Character>(); }
  UI::UI_Page_EditNovel_Character* Page() { return Edit() ? Edit()->stateUI() : nullptr; }
  bool CellsSettled() {
    // Also ends when the page is gone, so a lost screen does not leave the wait running until it
    // times out.
    return RunUntil([&] { return !Page() || !Page()->HasPendingUnits(); }, "the cells from the pool");
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> titles;
    if (!Page()) return titles;
    // A cell without data shows up as "?" in the comparison instead of crashing the test.
    for (auto* unit : Page()->units) titles.push_back(unit->Data() ? unit->Data()->title : std::string("?"));
    return titles;
  }
  // Gives the picker's answer directly to the state, after the test has changed the working list.
  // A failed ASSERT ends this helper but not the test that called it.
  void Confirm(bool confirmed) {
    Edit()->OnCompletePicker(confirmed);
    ASSERT_TRUE(WaitForQuietWire("the picker's save"));
    ASSERT_TRUE(CellsSettled());
  }
  bool RefusalShown() { return FindText("거절되었습니다(7)") != nullptr; }
  void CloseRefusal() {
    // Does nothing when no refusal is open, so callers can use it after cases with and without
    // one.
    if (platform::GameObject* close = FindText(TxtMgr::Get("Editor_Save_Close"))) host().Tap(close);
    AdvanceSeconds(1);
  }
  // The book's character links as a fresh visit reads them.
  std::vector<std::string> SecondRead(std::shared_ptr<NovelEditStateParam> param) {
    // Reopening makes the screen load its links again, so the titles come from the backend and not
    // from the lists in memory. A failure on the way returns "?", which matches no expected list.
    if (Edit() && !Leave()) return {"?"};
    AdvanceSeconds(1);
    // Leaving may itself have sent refresh messages; they must not count towards the next check.
    heard.clear();
    if (!OpenEdit(param)) return {"?"};
    return Shown();
  }
};

// What one leave after a saved change sends, in order. The whole list is compared, so a message
// sent twice fails as well.
const std::vector<std::string> kRefreshed{"Refresh:18", "Refresh:14", "Refresh:2"};

// ---- loading ------------------------------------------------------------------------------------------------

TEST_F(EditNovelCharacterTest, LoadsTheBooksCharacterLinksOnce) {
  auto param = ParamOf(kLinkedBook);
  ASSERT_TRUE(param);
  ASSERT_TRUE(OpenEdit(param));
  const auto lists = RequestsTo(kList);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Field("book_key"), std::to_string(param->novelInfo.book.book_key));
  EXPECT_EQ(lists[0].Field("catalog_key"), "2");
  EXPECT_EQ(lists[0].Field("searchtitle"), "");
  EXPECT_EQ(lists[0].Field("page"), "1");
  EXPECT_EQ(lists[0].Field("paginate"), "100");
  EXPECT_EQ(Shown(), std::vector<std::string>{"은빛 기사 레아"});
  EXPECT_EQ(Titles(*Edit()->characters), std::vector<std::string>{"은빛 기사 레아"});
  // This compares the two list pointers, and the next line compares their contents. Equal contents
  // here means the same record objects, since the elements are shared pointers.
  EXPECT_NE(Edit()->characters, Edit()->originalCharacters) << "two lists of the same records";
  EXPECT_EQ(*Edit()->characters, *Edit()->originalCharacters);
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(Page()->txtGuide_1->text, TxtMgr::Get("Edit_Novel_Char_1"));
  EXPECT_EQ(Page()->uiTopBar->txtTitle->text, TxtMgr::Get("Story_Edit_4_1"));
  EXPECT_EQ(Page()->txtCharacter->text, TxtMgr::Get("Title_Get_Category"));
}

// Characters come from the world's character lists and from its Custom lists of characters; the book's place and
// event links are not the character step's.
TEST_F(EditNovelCharacterTest, ACustomListsCharacterShowsAndOtherKindsDoNot) {
  auto param = ParamOf(kPlainBook);
  ASSERT_TRUE(param);
  StudioWorldBuildingData place = testhost::SampleEntry(90011, "안개의 성", Category::Place, 3012);
  const std::vector<int32_t> keys = LinkToBook(
      param->novelInfo.book.book_key, {Entry(90031, "하늘 고래 누리 🐋", 3013), place, Entry(90002, "서점 주인 미로")});
  // Three links are made and two cells appear: the place is linked to the book as well but is left
  // out of the character list.
  ASSERT_EQ(keys.size(), 3u);
  ASSERT_TRUE(OpenEdit(param));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"하늘 고래 누리 🐋", "서점 주인 미로"}));

  ForgetRequests();
  Page()->units.front()->BtnRemove()->OnPointerClick();
  ASSERT_TRUE(WaitForQuietWire("the removal"));
  host().RunFrames(2);
  const auto deleted = RequestsTo(kDelete);
  ASSERT_EQ(deleted.size(), 1u);
  // The first cell belongs to the first seeded link, so its key must be the one sent.
  EXPECT_EQ(deleted[0].Field("book_plot_key"), std::to_string(keys[0]));
  // The removal is read back from the backend, with the other character still there.
  EXPECT_EQ(SecondRead(param), std::vector<std::string>{"서점 주인 미로"});
}

TEST_F(EditNovelCharacterTest, BadLoadRepliesAreReadSafely) {
  auto param = ParamOf(kPlainBook);
  ASSERT_TRUE(param);
  // Builds 120 links with detail keys 91000 to 91119. They are all different, so none is dropped
  // as a repeat and the cut to 100 comes from the page size alone.
  std::string many = R"({"result":{"err":0,"msg":""},"book_plot":{"current_page":1,"last_page":2,"data":[)";
  for (int i = 0; i < 120; ++i) {
    if (i) many += ',';
    many += R"({"book_plot_key":)" + std::to_string(700 + i) + R"(,"catalog_key":2,"world_list_detail_key":)" +
            std::to_string(91000 + i) + R"(,"title":"인물 )" + std::to_string(i) + R"("})";
  }
  many += "]}}";
  // Two links with keys 1 and 2 to the same entry 90001. The first one wins, so its title is the
  // one shown.
  const std::string twins = R"({"result":{"err":0,"msg":""},"book_plot":{"data":[)"
                            R"({"book_plot_key":1,"world_list_detail_key":90001,"title":"레아 👑"},)"
                            R"({"book_plot_key":2,"world_list_detail_key":90001,"title":"레아 다시"}]}})";
  struct Case {
    const char* name;
    std::string body;
    size_t shown;
    std::string first;
    bool popup;
    bool saved;  // the saved set is known
  };
  const Case cases[] = {
      {"over 100 links show the first 100", many, 100, "인물 0", false, true},
      {"a twin entry shows once", twins, 1, "레아 👑", false, true},
      {"a refusal shows its popup and keeps the set unknown", kRefused, 0, "", true, false},
      {"an unreadable reply is a failure", "{\"result\":", 0, "", false, false},
      {"a list of the wrong type is a failure", R"({"result":{"err":0},"book_plot":{"data":7}})", 0, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend::Fault reply = testhost::Replying(c.body);
    // The fault is used up by this one load, and later requests get the backend's own answers.
    reply.times = 1;
    server().SetFault(kList, reply);
    ASSERT_TRUE(OpenEdit(param));
    EXPECT_EQ(Shown().size(), c.shown);
    if (c.shown) {
      EXPECT_EQ(Shown().front(), c.first);
    }
    // This looks for the text of the err 7 refusal, so false says that this text is absent and
    // nothing about other messages.
    EXPECT_EQ(RefusalShown(), c.popup);
    // An unreadable reply and a refusal both leave the saved set null, which is different from a
    // book with no links.
    EXPECT_EQ(Edit()->originalCharacters != nullptr, c.saved);
    EXPECT_FALSE(gm().OnLoading()) << "the cover is down";
    CloseRefusal();
    if (!c.saved) {
      // A failed load keeps the picker shut.
      ForgetRequests();
      // Without a saved set the tap returns before isPopupClicked is set, so no popup, flag or
      // request may follow.
      Page()->btnCharacter->OnPointerClick();
      AdvanceSeconds(1);
      EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Character_TitleLink_Edit>(), nullptr);
      EXPECT_FALSE(Edit()->isPopupClicked);
      EXPECT_TRUE(PathsInOrder().empty());
    }
    ASSERT_TRUE(Leave());
    // Loading changes nothing on the backend, so leaving sends no refresh.
    EXPECT_TRUE(heard.empty());
    AdvanceSeconds(1);
  }
}

// ---- the picker's results ---------------------------------------------------------------------------------

// The plain book with 레아 and 미로 linked.
class EditNovelCharacterPickerTest : public EditNovelCharacterTest {
 protected:
  void SetUp() override {
    EditNovelCharacterTest::SetUp();
    param_ = ParamOf(kPlainBook);
    ASSERT_TRUE(param_);
    // The links are made before the screen opens, so they arrive through its normal load with
    // their real link keys.
    savedKeys_ =
        LinkToBook(param_->novelInfo.book.book_key, {Entry(90001, "은빛 기사 레아"), Entry(90002, "서점 주인 미로")});
    ASSERT_EQ(savedKeys_.size(), 2u);
    ASSERT_TRUE(OpenEdit(param_));
    ASSERT_EQ(Shown(), (std::vector<std::string>{"은빛 기사 레아", "서점 주인 미로"}));
    ForgetRequests();
  }

  // This is the working list itself and not a copy, so a change made here acts like a tick in the
  // picker.
  UI::WorldEntryList& Choice() { return *Edit()->characters; }

  std::shared_ptr<NovelEditStateParam> param_;
  std::vector<int32_t> savedKeys_;
};

TEST_F(EditNovelCharacterPickerTest, OneRemovedAndOneAddedDeletesThenInsertsAndIsReadBack) {
  // The saved set holds 90001 and 90002, and the choice becomes 90002 and 90004. The difference is
  // therefore 90001 to delete and 90004 to insert.
  Choice().erase(Choice().begin());
  Choice().push_back(Held(90004, "별지기 소년 하루 ✨"));
  Confirm(true);

  // The order is part of the check: the delete must be answered before the insert goes out.
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kDelete, kInsert}));
  const auto deleted = RequestsTo(kDelete);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].Field("book_plot_key"), std::to_string(savedKeys_[0]));
  EXPECT_EQ(deleted[0].Field("book_key"), std::to_string(param_->novelInfo.book.book_key));
  const auto inserted = RequestsTo(kInsert);
  ASSERT_EQ(inserted.size(), 1u);
  // The exact text of the insert. The link key is still 0, the empty intro and content are written
  // as null, and sort is 0 because it becomes 1 when the lists are synchronized after the save.
  EXPECT_EQ(inserted[0].Field("plot"),
            R"([{"book_plot_key":0,"chapter_plot_key":0,"chapter_key":0,"user_key":0,"world_key":301,)"
            R"("world_list_key":3011,"catalog_key":2,"world_list_detail_key":90004,"title":"별지기 소년 하루 ✨",)"
            R"("intro":null,"content":null,"img_url":"world/301/90004.png","sort":0}])");
  ASSERT_EQ(Choice().size(), 2u);
  EXPECT_GT(Choice()[1]->book_plot_key, 0) << "the key from the reply";
  EXPECT_EQ(Choice()[1]->sort, 1);
  // The saved set now holds the same record objects, including the link key written from the
  // reply.
  EXPECT_EQ(*Edit()->originalCharacters, Choice());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"서점 주인 미로", "별지기 소년 하루 ✨"}));
  EXPECT_TRUE(Edit()->isChanged);
  EXPECT_FALSE(Edit()->isPopupClicked);

  ASSERT_TRUE(Leave());
  EXPECT_EQ(heard, kRefreshed);
  EXPECT_EQ(SecondRead(param_), (std::vector<std::string>{"서점 주인 미로", "별지기 소년 하루 ✨"}));
}

// With an empty choice both links are removed. Their keys travel in one field, joined by a comma,
// and the insert is skipped because nothing was added.
TEST_F(EditNovelCharacterPickerTest, TwoRemovedAreDeletedInOneRequestWithoutATrailingComma) {
  Choice().clear();
  Confirm(true);
  const auto deleted = RequestsTo(kDelete);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].Field("book_plot_key"), std::to_string(savedKeys_[0]) + "," + std::to_string(savedKeys_[1]));
  EXPECT_TRUE(RequestsTo(kInsert).empty());
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(SecondRead(param_), std::vector<std::string>{});
}

TEST_F(EditNovelCharacterPickerTest, TheSameSetInAnotherOrderSendsNothingAndLeavesQuietly) {
  // Both lists still hold the same two keys, so the difference is empty on both sides. The save
  // counts as done without a request, and isChanged stays false.
  std::swap(Choice()[0], Choice()[1]);
  Confirm(true);
  EXPECT_TRUE(PathsInOrder().empty());
  EXPECT_FALSE(Edit()->isChanged);
  ASSERT_TRUE(Leave());
  EXPECT_TRUE(heard.empty());
}

TEST_F(EditNovelCharacterPickerTest, ClosingThePickerPutsTheSavedSetBack) {
  // Copies the pointers, not the records, so the later comparison shows that the very same objects
  // came back.
  const UI::WorldEntryList before = Choice();
  Choice().push_back(Held(90004, "별지기 소년 하루 ✨"));
  Choice().erase(Choice().begin());
  Confirm(false);
  EXPECT_EQ(Choice(), before) << "the same record objects, in the same order";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"은빛 기사 레아", "서점 주인 미로"}));
  EXPECT_TRUE(PathsInOrder().empty());
  EXPECT_FALSE(Edit()->isPopupClicked);
}

// The order of the cases matters. The refused delete leaves both links in place for the second
// case, which then loses one of them for good.
TEST_F(EditNovelCharacterPickerTest, RefusedSavesKeepWhatTheBackendHolds) {
  struct Case {
    const char* name;
    const char* refusedPath;
    std::vector<std::string> after;  // working list, cells and second read alike
    bool changed;
  };
  const Case cases[] = {
      {"delete refused", kDelete, {"은빛 기사 레아", "서점 주인 미로"}, false},
      // 레아's link is gone on the backend: a refused insert never brings her back.
      {"insert refused after the delete", kInsert, {"서점 주인 미로"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend::Fault refused = testhost::Replying(kRefused);
    // The refusal answers one request, so SecondRead and the next case reach the real backend.
    refused.times = 1;
    server().SetFault(c.refusedPath, refused);
    // Every case makes the same choice: the first entry goes and 90004 comes in. With the delete
    // refused, the insert is not sent and both old entries return. With the insert refused, the
    // deleted entry stays away and 90004 is dropped from the choice.
    Choice().erase(Choice().begin());
    Choice().push_back(Held(90004, "별지기 소년 하루 ✨"));
    Confirm(true);
    EXPECT_TRUE(RefusalShown());
    EXPECT_EQ(Titles(Choice()), c.after);
    EXPECT_EQ(Titles(*Edit()->originalCharacters), c.after);
    EXPECT_EQ(Shown(), c.after);
    // A refused insert still leaves the screen changed, since the delete before it went through.
    EXPECT_EQ(Edit()->isChanged, c.changed);
    EXPECT_FALSE(Edit()->isPopupClicked);
    EXPECT_FALSE(gm().OnLoading());
    CloseRefusal();
    ASSERT_TRUE(Leave());
    EXPECT_EQ(heard, c.changed ? kRefreshed : std::vector<std::string>{});
    // SecondRead also leaves a freshly loaded screen for the next case.
    EXPECT_EQ(SecondRead(param_), c.after);
    ForgetRequests();
  }
}

TEST_F(EditNovelCharacterPickerTest, TheButtonOpensOnePickerForTheNovelsWorld) {
  Page()->btnCharacter->OnPointerClick();
  // Comes before the picker has loaded, so it is the state's flag and not the popup that must stop
  // it.
  Page()->btnCharacter->OnPointerClick();
  ASSERT_TRUE(
      RunUntil([&] { return gm().GetUILoaded<UI::UI_Popup_Character_TitleLink_Edit>() != nullptr; }, "the picker"));
  ASSERT_TRUE(WaitForQuietWire("the picker's lists"));
  const auto items = RequestsTo("/api/studio/plot/worlditemlist");
  ASSERT_EQ(items.size(), 1u) << "a second tap opens nothing";
  EXPECT_EQ(items[0].Field("world_key"), std::to_string(param_->novelInfo.book.world_key));
  // The Character and Custom categories, in the order OpenPicker passes them.
  EXPECT_EQ(items[0].Field("list_catalog_key"), "2,0");
  EXPECT_TRUE(Edit()->isPopupClicked);
  auto* picker = gm().GetUILoaded<UI::UI_Popup_Character_TitleLink_Edit>();
  EXPECT_EQ(picker->selected, Edit()->characters) << "the picker edits the working list itself";
  // Puts an entry in the list the picker is editing, as an unconfirmed tick would. Closing must
  // take it out again.
  Edit()->characters->push_back(Held(90009, "잠깐 고른 인물"));
  picker->uiTop->onClose();
  ASSERT_TRUE(RunUntil([&] { return !Edit()->isPopupClicked; }, "the picker's close"));
  AdvanceSeconds(1);
  EXPECT_EQ(Titles(*Edit()->characters), (std::vector<std::string>{"은빛 기사 레아", "서점 주인 미로"}));
  EXPECT_TRUE(RequestsTo(kInsert).empty());
}

// ---- single removals --------------------------------------------------------------------------------------

TEST_F(EditNovelCharacterPickerTest, RemovingACell) {
  struct Case {
    const char* name;
    const char* deleteReply;  // the backend's own answer when null
    std::vector<std::string> after;
    bool changed;
  };
  const Case cases[] = {
      {"update 0 leaves it and marks nothing",
       R"({"result":{"err":0,"msg":""},"update":0})",
       {"은빛 기사 레아", "서점 주인 미로"},
       false},
      {"refused leaves it", kRefused, {"은빛 기사 레아", "서점 주인 미로"}, false},
      {"unreadable leaves it", "<html>", {"은빛 기사 레아", "서점 주인 미로"}, false},
      {"removed on the backend goes", nullptr, {"서점 주인 미로"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.deleteReply) {
      backend::Fault reply = testhost::Replying(c.deleteReply);
      reply.times = 1;
      server().SetFault(kDelete, reply);
    }
    ForgetRequests();
    // The front cell is the first seeded entry in every case, so the request must carry
    // savedKeys_[0].
    Page()->units.front()->BtnRemove()->OnPointerClick();
    ASSERT_TRUE(WaitForQuietWire("the removal"));
    host().RunFrames(2);
    const auto deleted = RequestsTo(kDelete);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].Field("book_plot_key"), std::to_string(savedKeys_[0]));
    EXPECT_EQ(Shown(), c.after);
    EXPECT_EQ(Titles(Choice()), c.after);
    EXPECT_EQ(Titles(*Edit()->originalCharacters), c.after);
    EXPECT_EQ(Edit()->isChanged, c.changed);
    EXPECT_FALSE(gm().OnLoading());
    CloseRefusal();
  }
  ASSERT_TRUE(Leave());
  // The failed attempts add nothing: one successful removal gives one set of messages.
  EXPECT_EQ(heard, kRefreshed);
  EXPECT_EQ(SecondRead(param_), std::vector<std::string>{"서점 주인 미로"});
}

// The delete is held back so that the later taps fall while it is out. Two taps come in the same
// frame and a third one frame later, and the latch must turn both extra taps away.
TEST_F(EditNovelCharacterPickerTest, TwoFastTapsOnARemoveButtonSendOneRequest) {
  backend::Fault hold;
  hold.kind = backend::Fault::Delay;
  hold.delaySeconds = kHeldSeconds;
  hold.times = 1;
  server().SetFault(kDelete, hold);
  auto* unit = Page()->units.front();
  unit->BtnRemove()->OnPointerClick();
  unit->BtnRemove()->OnPointerClick();
  host().RunFrames(1);
  unit->BtnRemove()->OnPointerClick();
  ASSERT_TRUE(WaitForQuietWire("the held removal"));
  host().RunFrames(2);
  // Counted after the held reply has come in, so a request that was merely queued would show here
  // too.
  EXPECT_EQ(RequestsTo(kDelete).size(), 1u);
  EXPECT_EQ(Shown(), std::vector<std::string>{"서점 주인 미로"});
  EXPECT_FALSE(gm().OnLoading());
}

// ---- by taps ------------------------------------------------------------------------------------------------

// The driver's walk: the picker opened by its button, the world's first character ticked and confirmed, the link
// saved and read back, and the complete button.
TEST_F(EditNovelCharacterTest, TheWalkByTapsLinksACharacter) {
  auto param = ParamOf("별빛 우체국 ✉️");
  ASSERT_TRUE(param);
  ASSERT_TRUE(OpenEdit(param));
  ASSERT_TRUE(Shown().empty());
  const std::string page = "UICanvas/PagePanel/UI_Page_EditNovel_Character/";
  const std::string step =
      "UICanvas/PopupPanel/UI_Popup_Character_TitleLink_Edit/Steps/UI_Contents_Character_TitleLink_Step_0/";
  ASSERT_TRUE(Tap(page + "BtnCharacter"));
  ASSERT_TRUE(WaitForQuietWire("the picker's lists"));
  const std::string firstEntry = step +
                                 "Body/ScrlRoot/Content/UI_ContentsUnit_World_CategoryList_V2_1/Scroll/Content/"
                                 "UI_ContentsUnit_World_CategoryDetail_Simple_V2/BtnDetail";
  // Tapped once the row has come and the picker, sliding in over its cover, takes taps.
  ASSERT_TRUE(RunUntil(
      [&] {
        platform::GameObject* node = host().Find(firstEntry);
        // The lookup and the tap are repeated together, because the row may be missing at first or
        // still covered. The wait ends with the first tap that registers as a click, so the row is
        // ticked once.
        return node && host().Tap(node) == platform::TapResult::Clicked;
      },
      "the picker's first row, tapped"));
  host().RunFrames(1);
  ASSERT_TRUE(Tap(step + "GoNextOnlyChoice/BtnNextOnly"));
  ASSERT_TRUE(WaitForQuietWire("the save") && CellsSettled());
  // The flag falls after the save and the rebuild, so the cells and lists are final from here on.
  ASSERT_TRUE(RunUntil([&] { return !Edit()->isPopupClicked; }, "the picker's end"));
  EXPECT_EQ(RequestsTo(kInsert).size(), 1u);
  EXPECT_EQ(Shown(), std::vector<std::string>{"은빛 기사 레아"});
  // Taps the new cell by its full path, which fails if the cell lies elsewhere or cannot be
  // reached by a tap.
  ASSERT_TRUE(Tap(page + "ScrlRect/Content/UI_ContentsUnit_World_CategoryDetail_Simple_V1_1/BtnDetail"))
      << "the cell's path";
  ASSERT_TRUE(Tap(page + "UiTopBar/ObjComplete/BtnComplete"));
  ASSERT_TRUE(WaitForState("HearingScreen") && Settle());
  EXPECT_EQ(heard, kRefreshed);
  EXPECT_EQ(SecondRead(param), std::vector<std::string>{"은빛 기사 레아"});
}

// ---- leaving ------------------------------------------------------------------------------------------------

TEST_F(EditNovelCharacterPickerTest, EveryWayOutTellsTheScreensBelowOnlyAfterASavedChange) {
  enum class Way { Bar, Complete, BackKey };
  struct Case {
    const char* name;
    Way way;
    bool change;
  };
  const Case cases[] = {
      {"bar back, nothing saved", Way::Bar, false},     {"complete, nothing saved", Way::Complete, false},
      {"back key, nothing saved", Way::BackKey, false}, {"bar back after a save", Way::Bar, true},
      {"complete after a save", Way::Complete, true},   {"back key after a save", Way::BackKey, true},
  };
  // Counts up to 90007 over the three saving cases. A key that is already linked would give an
  // empty difference, and isChanged would stay false.
  int32_t next = 90005;  // a character not linked yet, for each save
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    // The first case uses the screen that SetUp opened; the later ones open it again because the
    // case before has left it.
    if (!Edit()) {
      ASSERT_TRUE(OpenEdit(param_));
    }
    if (c.change) {
      Choice().push_back(Held(next++, "새 인물"));
      Confirm(true);
      ASSERT_TRUE(Edit()->isChanged);
    }
    ForgetRequests();
    switch (c.way) {
      case Way::Bar:
        Page()->uiTopBar->onClickBack();
        // The second call must do nothing, or the screens below would hear the messages twice or
        // one more screen would close.
        Page()->uiTopBar->onClickBack();
        break;
      case Way::Complete:
        Page()->uiTopBar->onClickComplete();
        Page()->uiTopBar->onClickComplete();
        break;
      case Way::BackKey:
        host().PressBack();
        break;
    }
    ASSERT_TRUE(WaitForState("HearingScreen") && Settle());
    EXPECT_EQ(heard, c.change ? kRefreshed : std::vector<std::string>{}) << "once, in order";
    // Leaving sends no save of its own; requests of the workroom are set aside by the helper.
    EXPECT_TRUE(PathsInOrderBesideTheWorkroom().empty()) << "everything was saved before";
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_EditNovel_Character>(), nullptr);
    AdvanceSeconds(1);
  }
}

TEST_F(EditNovelCharacterTest, LeavingWhileTheLoadIsOutLeavesNoCoverAndNoCrash) {
  auto param = ParamOf(kLinkedBook);
  ASSERT_TRUE(param);
  ASSERT_TRUE(Open("HearingScreen"));
  backend::Fault hold;
  hold.kind = backend::Fault::Delay;
  hold.delaySeconds = kHeldSeconds;
  hold.times = 1;
  server().SetFault(kList, hold);
  gm().PushStateAsync("StateEditNovel_Character", param, nullptr);
  ASSERT_TRUE(WaitForState("StateEditNovel_Character"));
  // The leave must fall between the request and its reply, so the test waits until the request has
  // gone out.
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo(kList).empty(); }, "the load goes out"));
  gm().PopStateAsync(std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  ASSERT_TRUE(WaitForState("HearingScreen") && Settle());
  // Lets the held reply arrive after the state has gone. The load routine must then stop at its
  // disposed check instead of building cells.
  ASSERT_TRUE(WaitForQuietWire("the held load"));
  AdvanceSeconds(1);
  // The cover belongs to the load routine, so it has to come down even though that load was never
  // finished.
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_EditNovel_Character>(), nullptr);
  EXPECT_FALSE(RefusalShown());
}

}  // namespace
