// Another user's profile over the loopback backend's own library, with no route replaced: the Naver writer has a
// full first page of 30 novels out, so the profile's novel tab shows them newest first, asks once for the second page
// when its end is reached, and the empty answer ends the paging with the list as it was.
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

TEST_F(OtherUserNovelPagingTest, TheNaverWritersThirtyNovelsAskOnceForAnEmptySecondPageThatEndsThePaging) {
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
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), first.size()) << "each novel once";
  EXPECT_TRUE(std::is_sorted(first.rbegin(), first.rend())) << "newest first";
  EXPECT_FALSE(page->isEndOfData_Novel) << "a full page may have more behind it";

  // Two reports of the list's end while the page is out: one request.
  ForgetRequests();
  page->OnReachEndOfNovel();
  page->OnReachEndOfNovel();
  ASSERT_TRUE(WaitForQuietWire("the second page"));
  ASSERT_EQ(RequestsTo(kBooks).size(), 1u);
  EXPECT_EQ(Field(kBooks, "page"), "2");
  EXPECT_TRUE(page->isEndOfData_Novel) << "the empty page ends the paging";
  EXPECT_EQ(ShownKeys(*page), first);

  ForgetRequests();
  page->OnReachEndOfNovel();
  host().RunFrames(10);
  EXPECT_TRUE(RequestsTo(kBooks).empty()) << "nothing is asked after the end";
}

}  // namespace
