// Another user's profile over the loopback backend's own library, with no route replaced: the Naver writer has more
// novels out than a page of 30 holds, so the profile's novel tab shows the first 30 newest first, asks once for the
// second page when its end is reached, adds the rest there, each novel once, and then asks for nothing more.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/profile/state_other_user_info.h"
#include "account/profile/ui_page_other_user_info.h"
#include "app/lists/infinity_scroll_view.h"
#include "backend/stores/account_store.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/reading/book_pair_cell_data.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateOtherUserInfo;
using UI::UI_Page_OtherUser_Info;
using Who = testhost::FeatureFixture::Who;

constexpr const char* kBooks = "/api/youbooklist1";
constexpr size_t kPageSize = UI_Page_OtherUser_Info::kNovelPageSize;

class OtherUserNovelPagingTest : public testhost::FeatureFixture {
 protected:
  void TearDown() override { server().Stop(); }

  UI_Page_OtherUser_Info* OpenWritersProfile() {
    auto param = std::make_shared<OtherUserInfoStateParam>();
    param->nickName = backend::AccountStore::kSampleWriterNickname;
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync<StateOtherUserInfo>(param);
    if (!WaitForState("StateOtherUserInfo") || !WaitForQuietWire("the profile's load")) return nullptr;
    auto* state = Current<StateOtherUserInfo>();
    return state ? state->uiPageUserInfo() : nullptr;
  }
  // The novels the tab lists, in the order shown: two a row after the fixed cells.
  static std::vector<int> ShownKeys(const UI_Page_OtherUser_Info& page) {
    std::vector<int> keys;
    const std::vector<UI::CellRow>& rows = page.scrollNovel->Datas();
    for (size_t i = UI_Page_OtherUser_Info::kFixedCells; i < rows.size(); ++i) {
      auto* pair = dynamic_cast<UI::BookPairCellData*>(rows[i].get());
      if (!pair) continue;
      if (pair->data1) keys.push_back(pair->data1->book_key);
      if (pair->data2) keys.push_back(pair->data2->book_key);
    }
    return keys;
  }
};

TEST_F(OtherUserNovelPagingTest, TheNaverWritersNovelsComeThirtyToAPageAndThePagingEndsWithTheRest) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ASSERT_TRUE(WaitForQuietWire("the main screen's load"));
  ForgetRequests();
  UI_Page_OtherUser_Info* page = OpenWritersProfile();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(RequestsTo(kBooks).size(), 1u);
  EXPECT_EQ(Field(kBooks, "page"), "1");
  EXPECT_EQ(Field(kBooks, "paginate"), std::to_string(kPageSize));
  const std::vector<int> first = ShownKeys(*page);
  ASSERT_EQ(first.size(), kPageSize) << "a full first page";
  EXPECT_FALSE(page->isEndOfData_Novel) << "a full page may have more behind it";

  // Two reports of the list's end while the page is out: one request.
  ForgetRequests();
  page->OnReachEndOfNovel();
  page->OnReachEndOfNovel();
  ASSERT_TRUE(WaitForQuietWire("the second page"));
  ASSERT_EQ(RequestsTo(kBooks).size(), 1u);
  EXPECT_EQ(Field(kBooks, "page"), "2");
  EXPECT_EQ(page->curPage_Novel, 2);
  const std::vector<int> all = ShownKeys(*page);
  ASSERT_GT(all.size(), kPageSize) << "the second page adds the rest";
  ASSERT_LT(all.size(), 2 * kPageSize);
  EXPECT_EQ(std::vector<int>(all.begin(), all.begin() + static_cast<long>(kPageSize)), first)
      << "the first page stays as it was";
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size()) << "no novel on two pages";
  EXPECT_TRUE(std::is_sorted(all.rbegin(), all.rend())) << "newest first";

  // The rest fitted on the second page: the end of the list reached again adds nothing, and at most one more
  // request goes out, for a third page the backend answers empty.
  ForgetRequests();
  page->OnReachEndOfNovel();
  ASSERT_TRUE(WaitForQuietWire("the end of the novels"));
  const std::vector<backend::RecordedRequest> further = RequestsTo(kBooks);
  ASSERT_LE(further.size(), 1u);
  if (!further.empty()) {
    EXPECT_EQ(Field(kBooks, "page"), "3");
  }
  EXPECT_TRUE(page->isEndOfData_Novel);
  EXPECT_EQ(ShownKeys(*page), all);
  ForgetRequests();
  page->OnReachEndOfNovel();
  host().RunFrames(10);
  EXPECT_TRUE(RequestsTo(kBooks).empty()) << "the paging has ended";
}

}  // namespace
