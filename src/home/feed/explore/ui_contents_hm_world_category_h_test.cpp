/*
 * Tests the strip module against a test server that answers the paging route with a chosen number
 * of entries or a scripted body for each page. The tests drive the module through SetData and
 * OnReachEndOfScroll, then compare the pages asked for, the rows held and the state of the pager.
 * They cover the end of paging, the retry after a failed page, replies that come too late and a
 * tap on a cell.
 */
#include "home/feed/explore/ui_contents_hm_world_category_h.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v2.h"
#include "platform/scene/game_object.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_HM_World_Category_H;
using UI::UI_ContentsUnit_World_CategoryDetail_Simple_V2;

constexpr int kHometabKey = 7301;
constexpr const char* kPath = "/api/home/hometablist";

// Entries(3, 7) gives the keys 7, 8 and 9 with the world keys 907, 908 and 909. The two ranges lie
// apart, so a mix-up of the keys would show.
std::vector<HomeModuleWorldDetailStructure> Entries(int count, int firstKey = 1) {
  std::vector<HomeModuleWorldDetailStructure> entries(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    entries[static_cast<size_t>(i)].world_list_detail_key = firstKey + i;
    entries[static_cast<size_t>(i)].world_key = 900 + firstKey + i;
    entries[static_cast<size_t>(i)].title = "설정 " + std::to_string(firstKey + i);
  }
  return entries;
}

class HmWorldCategoryHTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    // Each page answers its count of entries keyed page * 100 + i, or the reply scripted for it.
    server().AddRoute("POST", kPath, [this](const backend::RecordedRequest& r) {
      // The test body writes the same tables through Answer and AnswerWith, hence the lock.
      std::lock_guard lock(mutex_);
      const int page = std::stoi(r.Field("page").value_or("0"));
      // A scripted body wins over the count and goes out with status 200, so the failure it stages
      // lies in the body alone.
      if (replies_.count(page)) return backend::Reply{200, replies_[page]};
      std::string data;
      // A page without a set count reads as 0 here and answers with an empty list. Page 2 with two
      // entries gives the keys 200 and 201.
      for (int i = 0; i < counts_[page]; ++i)
        data += (i ? "," : "") + std::string(R"({"world_list_detail_key":)") + std::to_string(page * 100 + i) + "}";
      return backend::Reply{200, R"({"result":{"err":0},"worlddetail":{"data":[)" + data + "]}}"};
    });
    module = MountTemplate<UI_Contents_HM_World_Category_H>("Top10");
    module->Initialize(&gm());
  }
  // The route handler uses this fixture's mutex and tables, so the server stops before they are
  // destroyed.
  void TearDown() override { server().Stop(); }

  // Also removes a scripted body for the page, which would otherwise keep winning over the count.
  // The retry test depends on this.
  void Answer(int page, int count) {
    std::lock_guard lock(mutex_);
    counts_[page] = count;
    replies_.erase(page);
  }
  void AnswerWith(int page, std::string body) {
    std::lock_guard lock(mutex_);
    replies_[page] = std::move(body);
  }
  // Gives one string per request, such as 7301:2x10 for page 2 of tab 7301 at ten a page. An
  // absent field shows as a question mark.
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (auto& r : RequestsTo(kPath))
      pages.push_back(r.Field("hometab_key").value_or("?") + ":" + r.Field("page").value_or("?") + "x" +
                      r.Field("paginate").value_or("?"));
    return pages;
  }
  // Also works when the module asks for nothing: no exchange is in flight then and the pager is
  // idle, so the wait can end. A failed assertion leaves only this helper, not the test that
  // called it.
  void Page() {
    module->OnReachEndOfScroll();
    ASSERT_TRUE(
        RunUntil([&] { return host().ExchangesInFlight() == 0 && !module->pager.IsCommunicating(); }, "the page"));
  }
  size_t Rows() const { return module->scrollView->Datas().size(); }

  UI_Contents_HM_World_Category_H* module = nullptr;
  std::mutex mutex_;
  std::map<int, int> counts_;
  std::map<int, std::string> replies_;
};

TEST_F(HmWorldCategoryHTest, PagesOfTenComeUntilAShortOrEmptyPage) {
  struct Case {
    const char* name;
    int first;                 // entries of the first page
    std::vector<int> answers;  // entries of pages 2, 3, ...
    std::vector<std::string> asked;
    size_t rows;
  };
  const std::string p = std::to_string(kHometabKey) + ":";
  const Case cases[] = {
      {"10, 9", 10, {9}, {p + "2x10"}, 19},
      {"10, 10, 0", 10, {10, 0}, {p + "2x10", p + "3x10"}, 20},
      {"a short first page", 9, {}, {}, 9},
      {"no entries", 0, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The module is shared by the cases, so each later one also checks that SetData restarts a
    // pager that had reached its end.
    ForgetRequests();
    // The first answer belongs to page 2, since SetData itself supplies page 1.
    for (size_t i = 0; i < c.answers.size(); ++i) Answer(static_cast<int>(i) + 2, c.answers[i]);
    module->SetData(kHometabKey, Entries(c.first));
    EXPECT_EQ(module->pager.CurPage(), 1);
    // Four calls are more than any case has pages, and the surplus must send nothing: in "10, 9"
    // the first call brings 9 entries and the other three stay idle.
    for (int i = 0; i < 4; ++i) Page();
    EXPECT_EQ(PagesAsked(), c.asked);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_TRUE(module->pager.IsEndOfData());
    // An empty page still counts: 10, 10, 0 ends on page 1 + 2 = 3.
    EXPECT_EQ(module->pager.CurPage(), 1 + static_cast<int>(c.answers.size()));
  }
}

TEST_F(HmWorldCategoryHTest, AFailedOrUnreadablePageTakesItsNumberBackAndIsAskedAgain) {
  struct Case {
    const char* name;
    std::string reply;
  };
  // The replies fail at different depths: a refusal in err, a body that is not JSON, and valid
  // JSON with text where the list belongs.
  const Case cases[] = {
      {"refused", R"({"result":{"err":5001}})"},
      {"unreadable", "<html>다운</html>"},
      {"a wrong type", R"({"result":{"err":0},"worlddetail":{"data":"없음"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    module->SetData(kHometabKey, Entries(10));
    AnswerWith(2, c.reply);
    Page();
    EXPECT_EQ(module->pager.CurPage(), 1);
    EXPECT_FALSE(module->pager.IsCommunicating());
    EXPECT_FALSE(module->pager.IsEndOfData());
    EXPECT_EQ(Rows(), 10u);
    // The same page now answers properly, so the second request must again name page 2 and bring
    // the rows to 20.
    Answer(2, 10);
    Page();
    const std::string p = std::to_string(kHometabKey) + ":";
    EXPECT_EQ(PagesAsked(), (std::vector<std::string>{p + "2x10", p + "2x10"}));
    EXPECT_EQ(Rows(), 20u);
    EXPECT_EQ(module->pager.CurPage(), 2);
  }
}

TEST_F(HmWorldCategoryHTest, APageForEarlierRowsOrAGoneModuleIsDropped) {
  Answer(2, 10);
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 1});
  module->SetData(kHometabKey, Entries(10));
  module->OnReachEndOfScroll();
  ASSERT_TRUE(module->pager.IsCommunicating());
  module->OnReachEndOfScroll();
  // New rows arrive while the page for the old ones is still on its way. The late reply must
  // neither join these ten nor move the pager off page 1.
  module->SetData(kHometabKey, Entries(10, 50));
  ASSERT_TRUE(WaitForQuietWire("the page"));
  EXPECT_EQ(RequestsTo(kPath).size(), 1u) << "one page at a time";
  EXPECT_EQ(Rows(), 10u) << "the page of the rows before went nowhere";
  EXPECT_EQ(module->pager.CurPage(), 1);

  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 1});
  module->OnReachEndOfScroll();
  // The module goes while its request is out, and the reply callback holds a plain this, so it
  // must not run any more. Beyond the wait, the check is that the late reply and two more frames
  // pass without a crash.
  platform::GameObject::Destroy(&module->gameObject());
  module = nullptr;
  ASSERT_TRUE(WaitForQuietWire("the page of the gone module"));
  host().RunFrames(2);
}

TEST_F(HmWorldCategoryHTest, ATapOnAnEntryOpensItsCategoryDetail) {
  // The middle entry, key 8, is the one tapped, so opening the first or the last by mistake would
  // show.
  module->SetData(kHometabKey, Entries(3, 7));
  host().RunFrames(2);
  UI_ContentsUnit_World_CategoryDetail_Simple_V2* cell = nullptr;
  platform::GameObject* content = module->scrollView->RecyclingScrollRect()->content();
  // The cell is found by its title, which keeps the test independent of the order of the children.
  // Children without the cell component are passed over.
  for (size_t i = 0; i < content->childCount(); ++i)
    if (auto* c = content->child(i)->GetComponent<UI_ContentsUnit_World_CategoryDetail_Simple_V2>();
        c && c->textTitle->text == "설정 8")
      cell = c;
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->WorldDetailData.has_value());
  cell->btnDetail->OnPointerClick();
  auto page = WaitForRequest("/api/worldpagehome/worldlistdetailget");
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->Field("world_list_detail_key").value_or(""), "8");
}

}  // namespace
