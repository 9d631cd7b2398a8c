/*
 * Builds the popup from its own template under a canvas in a test scene and checks what its
 * labels, objects and raised actions become after SetData, SetLike, a tap or a menu choice. The
 * fixture initialises the popup, ticks the runtime once and then subscribes, so the actions gather
 * in raised_ for the tests to compare. The date test needs none of this, because FormatCreateDate
 * is static.
 */
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using platform::GameObject;

TEST(SheetViewerPopupTest, TheHeaderDateShowsOnlyAFourDigitYearWithADayOfTwoCharacters) {
  struct Case {
    const char* given;
    const char* shown;
  };
  // The length of the month is free, so "2024-3-09" becomes 24.3.09, while a one-character day
  // gives an empty text. A time after the day and a fourth part such as "-1" are dropped without
  // spoiling the date.
  const Case cases[] = {
      {"2024-03-09 18:00:00", "24.03.09"},
      {"2024-3-09", "24.3.09"},
      {"24-03-09", ""},
      {"2024-03-9", ""},
      {"", ""},
      {"2024-03", ""},
      {"2024-03-09-1", "24.03.09"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UI_Popup_World_Category_Detail_V2::FormatCreateDate(c.given), c.shown) << c.given;
}

class SheetViewerPopupHeaderTest : public ::testing::Test {
 protected:
  SheetViewerPopupHeaderTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    // The text table is static and outlives the fixture, so the destructor clears it again.
    TxtMgr::SetTable({{"Blocked_Nickname", "차단된 사용자"}, {"Modal_Report", "신고하기"}});
    GameObject* canvas = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas->transform().sizeDelta = {1080, 1920};
    canvas->transform().anchoredPosition = {540, 960};
    popup_ = canvas->Adopt(UI_Popup_World_Category_Detail_V2::BuildTemplate())
                 ->GetComponent<UI_Popup_World_Category_Detail_V2>();
    popup_->InitAfterCreation(nullptr);
    runtime_.Tick();
    popup_->OnClickAsObservable()->Subscribe(lifetime_, [this](eWorldDetailAction a) { raised_.push_back(a); });
  }
  ~SheetViewerPopupHeaderTest() override { TxtMgr::Clear(); }

  // A fresh parameter on every call, so that what one case changes does not reach the next.
  std::shared_ptr<ManageWorldCategoryDetailStateParam> Param() {
    auto param = std::make_shared<ManageWorldCategoryDetailStateParam>();
    param->isApproved = true;
    param->data.nick_nm = "달빛서점";
    param->data.listTitle = "등장인물";
    return param;
  }

  // Declared first and so destroyed last: the popup lives in this scene, and lifetime_ ends before
  // it.
  platform::Runtime runtime_;
  platform::Lifetime lifetime_;
  UI_Popup_World_Category_Detail_V2* popup_ = nullptr;
  std::vector<eWorldDetailAction> raised_;
};

TEST_F(SheetViewerPopupHeaderTest, ABlockedWriterIsDimmedAndStillOpensTheProfile) {
  struct Case {
    int blocked;
    std::string shown;
    float alpha;
  };
  for (const Case& c : {Case{0, "달빛서점", 1.0f}, Case{2, "차단된 사용자", 0.3f}}) {
    auto param = Param();
    param->user_block_type = c.blocked;
    popup_->SetData(param);
    EXPECT_EQ(popup_->txtWriter->text, c.shown);
    EXPECT_FLOAT_EQ(popup_->txtWriter->color.a, c.alpha);
    EXPECT_FALSE(popup_->goMark->activeSelf());
    EXPECT_EQ(popup_->topBar->txtTitle->text, "등장인물");
  }
  // The last case left the writer blocked with type 2, so this tap is made on the dimmed name.
  raised_.clear();
  ASSERT_EQ(runtime_.scene().Tap(&popup_->btnWriter->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(raised_, (std::vector<eWorldDetailAction>{eWorldDetailAction::Writer}));
}

TEST_F(SheetViewerPopupHeaderTest, TheLikeAndCommentBarShowsOnlyForAnApprovedPageThatWasNotRefused) {
  struct Case {
    bool approved;
    int allow;
    bool shown;
  };
  // With approval, allow_yn 0 and 1 both show the bar and 2 hides it; without approval even 0
  // hides it.
  for (const Case& c : {Case{true, 0, true}, Case{true, 1, true}, Case{true, 2, false}, Case{false, 0, false}}) {
    auto param = Param();
    param->isApproved = c.approved;
    param->allow_yn = c.allow;
    popup_->SetData(param);
    EXPECT_EQ(popup_->objBottomBar->activeSelf(), c.shown) << c.approved << " " << c.allow;
  }
}

TEST_F(SheetViewerPopupHeaderTest, LikeCountsBelowZeroShowZero) {
  struct Case {
    bool liked;
    int count;
    std::string shown;
  };
  // A count of -5 is shown as "0", and 1234 is shown without a thousands separator.
  for (const Case& c : {Case{true, 12, "12"}, Case{false, -5, "0"}, Case{false, 1234, "1234"}}) {
    popup_->SetLike(c.liked, c.count);
    EXPECT_EQ(popup_->objLikeOn->activeSelf(), c.liked);
    EXPECT_EQ(popup_->objLikeOff->activeSelf(), !c.liked);
    EXPECT_EQ(popup_->txtLikeCount->text, c.shown);
  }
}

TEST_F(SheetViewerPopupHeaderTest, MenuTapsBecomeActionsByTheMenuTheReaderHas) {
  // Nobody signed in: the report menu, one item.
  popup_->SetData(Param());
  ASSERT_EQ(popup_->modalMenu->MaxIndex(), 0);
  struct Case {
    int index;
    std::vector<eWorldDetailAction> raised;
    bool logged;
  };
  // Index 1 lies just past the only item and 5 well past it; both raise no action and log their
  // index in brackets.
  for (const Case& c : {Case{0, {eWorldDetailAction::Report}, false}, Case{1, {}, true}, Case{5, {}, true}}) {
    raised_.clear();
    // A new capture and an emptied list for each case, so that an earlier error or action cannot
    // satisfy a later check.
    Debug::Capture log;
    popup_->OnClickModalMenu(c.index);
    EXPECT_EQ(raised_, c.raised) << c.index;
    EXPECT_EQ(log.ContainsError("[" + std::to_string(c.index) + "] is not managed!"), c.logged) << c.index;
  }
}

}  // namespace
}  // namespace UI
