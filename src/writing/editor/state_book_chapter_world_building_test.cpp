#include "writing/editor/state_book_chapter_world_building.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "backend/server/fault.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "net/book_requests.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/scene/game_object.h"
#include "testing/feature_fixture.h"
#include "writing/editor/ui_page_chapter_writing_world_building.h"

// The world-building stage over the loopback backend, as the sample writer: loading the three sections, the
// picker's results saved as differences, single removals, Next with its notification, Back and bad replies.
namespace {

using GameState::StateBookChapterWorldBuilding;
using Category = eWorldDetailCategory;

constexpr const char* kLinkedBook =
    "푸른 달의 기사단 ⚔️";                      // its world's 레아 and 안개의 성 linked to the book
constexpr const char* kUnfinishedBook = "여름 끝의 편지";  // its first chapter begun, finish_yn 0
constexpr const char* kPlainBook = "안개 도서관";
constexpr const char* kChapterList = "/api/studio/plot/chapterlist";
constexpr const char* kBookList = "/api/studio/plot/booklist";
constexpr const char* kInsert = "/api/studio/plot/chapterinsert";
constexpr const char* kDelete = "/api/studio/plot/chapterdelete";
constexpr const char* kNoti = "/api/worldbuilding/sendnoti";
constexpr const char* kRefused = R"({"result":{"err":7,"msg":"거절되었습니다"}})";
// Long enough that a second tap always comes before the answer, on any machine.
constexpr double kHeldSeconds = 2;

StudioWorldBuildingData Entry(int32_t detailKey, const std::string& title, Category category, int32_t listKey) {
  StudioWorldBuildingData e;
  e.world_key = 301;
  e.world_list_key = listKey;
  e.catalog_key = static_cast<int32_t>(category);
  e.world_list_detail_key = detailKey;
  e.title = title;
  e.img_url = "world/301/" + std::to_string(detailKey) + ".png";
  return e;
}

class WorldBuildingStageTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleWriter); }
  void TearDown() override { server().Stop(); }

  // The flow's record of the book's next chapter, as the book pick makes it.
  std::shared_ptr<BookChapterStateParam> ChapterOf(const std::string& bookName) {
    std::optional<int32_t> bookKey;
    ServiceRequests::ReqMyMainBookList(true, 1, 100, [&](const MyBookList_Ack& ack) {
      bookKey = 0;
      for (const auto& book : ack.booklist.data)
        if (book.book_nm == bookName) bookKey = book.book_key;
    });
    EXPECT_TRUE(RunUntil([&] { return bookKey.has_value(); }, "the writer's books"));
    EXPECT_NE(bookKey.value_or(0), 0) << bookName;
    std::shared_ptr<BookChapterStateParam> param;
    BookRequests::ReqEmptyChapter(
        bookKey.value_or(0),
        [&](const EmptyChapter_Ack& ack) {
          param = BookChapterStateParam::FromEmptyChapter(ack, *bookKey, bookName, nullptr);
        },
        nullptr);
    EXPECT_TRUE(RunUntil([&] { return param != nullptr; }, "the chapter of " + bookName));
    EXPECT_TRUE(WaitForQuietWire("the chapter's requests"));
    return param;
  }

  // Links entries to the chapter on the backend, as an earlier visit would have; their link keys.
  std::vector<int32_t> LinkToChapter(int32_t chapterKey, Category category,
                                     const std::vector<StudioWorldBuildingData>& entries) {
    std::vector<int32_t> keys;
    bool done = false;
    ReadingRequests::ReqStudioChapterWorldBuildingInsert(
        chapterKey, static_cast<int32_t>(category), StudioPlotText(entries),
        [&](const StudioChapterWorldBuildingInsert_Ack& ack) {
          for (const auto& linked : ack.data) keys.push_back(linked.chapter_plot_key);
          done = true;
        },
        nullptr, HttpConnector::Receiver::Other());
    EXPECT_TRUE(RunUntil([&] { return done; }, "the seeded links"));
    EXPECT_TRUE(WaitForQuietWire("the seeded links"));
    ForgetRequests();
    return keys;
  }

  bool OpenStage(std::shared_ptr<BookChapterStateParam> param) {
    ForgetRequests();
    if (!Open("StateBookChapterWorldBuilding", param)) return false;
    return Settle() && WaitForQuietWire("the stage's load") && UnitsSettled();
  }

  StateBookChapterWorldBuilding* Stage() { return Current<StateBookChapterWorldBuilding>(); }
  UI::UI_Page_ChapterWriting_WorldBuilding* Page() { return Stage() ? Stage()->uiPage() : nullptr; }

  bool UnitsSettled() {
    return RunUntil([&] { return !Page() || !Page()->HasPendingUnits(); }, "the units from the pool");
  }

  // The titles the section shows, in order.
  std::vector<std::string> Shown(Category category) {
    std::vector<std::string> titles;
    if (!Page()) return titles;
    for (auto* unit : Page()->Units(category)) titles.push_back(unit->Data() ? unit->Data()->title : std::string("?"));
    return titles;
  }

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
    size_t c = 0, b = 0;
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
  std::vector<std::string> requests;
  std::vector<std::string> characters, places, events;
  bool popup;
};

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
    refused.times = 1;
    server().SetFault(c.faultPath, refused);
  }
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

const LoadCase kLoadCases[] = {
    {"NewChapterTakesBookLinksPerSection",
     kLinkedBook,
     false,
     nullptr,
     {"chapterlist 2", "booklist 2", "chapterlist 3", "booklist 3", "chapterlist 4", "booklist 4"},
     {"은빛 기사 레아"},
     {"안개의 성"},
     {},
     false},
    {"ChapterLinksSkipTheBookList",
     kLinkedBook,
     true,
     nullptr,
     {"chapterlist 2", "chapterlist 3", "booklist 3", "chapterlist 4", "booklist 4"},
     {"그림자 궁수 🏹"},
     {"안개의 성"},
     {},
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

INSTANTIATE_TEST_SUITE_P(Cases, WorldBuildingLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
