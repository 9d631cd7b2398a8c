/*
 * Plays the outside-link step the way a writer does, by tapping and typing at scene paths while a
 * test backend serves the list of approved sites. The tests compare three places that must agree:
 * the form's looks, the step's record, and the record handed to the title step. StepFixture
 * supplies the taps, frames and server, and the small helpers here open the step and read its Next
 * button. A list fault has to be set before the step is opened, because the list is requested
 * while the step loads.
 */
#include "writing/novels/wizard/title/state_make_novel_with.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/popups/ui_popup_outlink.h"
#include "content/texts/txt_mgr.h"
#include "testing/novel_step_fixture.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_with.h"
#include "writing/novels/wizard/title/ui_page_make_novel_with.h"

namespace {

using GameState::StateMakeNovel_With;

// The names after "Content/" repeat those given in UI_Contents_MakeNovel_With::BuildUnder, so
// renaming an object there breaks the taps here.
const std::string kPage = novelsteps::kPages + "UI_Page_MakeNovel_With/";
const std::string kNonWith = kPage + "Content/Choices/BtnNonWith";
const std::string kWith = kPage + "Content/Choices/BtnWith";
const std::string kAddress = kPage + "Content/AddressRow/InputField";
const std::string kClear = kPage + "Content/AddressRow/BtnSetInputEmpty";
const std::string kNext = kPage + "TopBar/BtnNext";
constexpr const char* kDomains = "/api/bookwhitedomain";

class StateMakeNovelWithTest : public novelsteps::StepFixture {
 protected:
  // A new record goes in on each call, so no choice or address carries over from an earlier
  // opening. The callers check for null before they use the step.
  StateMakeNovel_With* OpenStep() { return Push<StateMakeNovel_With>(NewRecord(), "StateMakeNovel_With"); }
  UI::UI_Contents_MakeNovel_With& Form(StateMakeNovel_With& step) { return *step.stateUI->content; }
  // One frame runs before the look is read, so that a button refreshed in the frame loop is
  // current.
  bool NextLit(StateMakeNovel_With& step) {
    host().RunFrames(1);
    return step.stateUI->topBar->objNextOn->activeSelf();
  }
};

TEST_F(StateMakeNovelWithTest, TheChoiceTurnsOverAndNextWaitsForAnAddress) {
  StateMakeNovel_With* step = OpenStep();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(RequestsTo(kDomains).size(), 1u);
  UI::UI_Contents_MakeNovel_With& form = Form(*step);
  EXPECT_FALSE(form.IsNonWithShown());
  EXPECT_FALSE(form.IsWithShown());
  EXPECT_FALSE(form.inputField->gameObject().activeSelf());
  EXPECT_FALSE(NextLit(*step));

  ASSERT_TRUE(Tap(kNonWith));
  EXPECT_TRUE(form.IsNonWithShown());
  EXPECT_FALSE(form.IsWithShown());
  EXPECT_FALSE(form.inputField->gameObject().activeSelf());
  EXPECT_TRUE(step->Record()->isCheckedWithSelect);
  EXPECT_FALSE(step->Record()->isWith);
  EXPECT_TRUE(NextLit(*step));

  // Either button turns a shown choice over.
  ASSERT_TRUE(Tap(kNonWith));
  EXPECT_TRUE(form.IsWithShown());
  EXPECT_FALSE(form.IsNonWithShown());
  EXPECT_TRUE(step->Record()->isWith);
  EXPECT_TRUE(form.inputField->gameObject().activeSelf());
  // Linked with an empty address is not enough: Next stays dark until something is typed, and goes
  // dark again once the field is cleared.
  EXPECT_FALSE(NextLit(*step));
  ASSERT_TRUE(Type(kAddress, "https://blog.naver.com/lumen"));
  EXPECT_TRUE(NextLit(*step));
  ASSERT_TRUE(Tap(kClear));
  EXPECT_EQ(form.Address(), "");
  EXPECT_FALSE(NextLit(*step));
  // The linked choice is showing, so tapping its own button turns the choice to unlinked.
  ASSERT_TRUE(Tap(kWith));
  EXPECT_TRUE(form.IsNonWithShown());
  EXPECT_FALSE(step->Record()->isWith);

  // The approved sites, as the backend lists them.
  ASSERT_TRUE(Tap(kPage + "Content/BtnQuestion"));
  host().RunFrames(2);
  EXPECT_NE(FindText("blog.naver.com"), nullptr);
}

TEST_F(StateMakeNovelWithTest, OnlyAnAddressOnAnApprovedHostGoesOn) {
  // The reply arrives and can be read, but its err is not 0, so JobLoadDomains stores an empty
  // list instead of leaving it unset.
  const std::string refusedList = "{\"result\":{\"err\":111,\"msg\":\"목록을 불러올 수 없습니다\"}}";
  struct Case {
    const char* name;
    std::string address;
    int list;  // 0 the backend's, 1 refused, 2 unreadable
    bool passes;
  } cases[] = {
      {"listed host", "https://blog.naver.com/lumen/223", 0, true},
      {"subdomain", "https://m.blog.naver.com/lumen", 0, true},
      {"upper case", "HTTPS://WWW.YOUTUBE.COM/@Lumen", 0, true},
      {"host in the query", "https://evil.example/?next=blog.naver.com", 0, false},
      {"listed host starting another host", "https://blog.naver.com.evil.example/", 0, false},
      {"javascript", "javascript:alert('blog.naver.com')", 0, false},
      {"no scheme", "blog.naver.com/lumen", 0, false},
      {"empty list", "https://blog.naver.com/lumen/223", 1, false},
      {"unreadable list", "https://blog.naver.com/lumen/223", 2, false},
  };
  // The last two cases reuse the first one's address, which passes with the backend's list, so the
  // list alone makes them fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.list == 1) server().SetFault(kDomains, testhost::Replying(refusedList));
    if (c.list == 2) {
      backend::Fault garbage;
      garbage.kind = backend::Fault::Garbage;
      server().SetFault(kDomains, garbage);
    }
    StateMakeNovel_With* step = OpenStep();
    // A list that does not come still opens the step, with no site approved.
    ASSERT_NE(step, nullptr);
    CloseAllPopups();
    ASSERT_TRUE(step->outlinkDomainList.has_value());
    ASSERT_TRUE(Tap(kWith));
    ASSERT_TRUE(Type(kAddress, c.address));
    // Next is lit for addresses that will fail too: typing lights it, and the address is checked
    // against the list on the tap.
    ASSERT_TRUE(NextLit(*step));
    ASSERT_TRUE(Tap(kNext));
    host().RunFrames(2);
    if (c.passes) {
      ASSERT_TRUE(WaitForState("StateMakeNovel_Title"));
      ASSERT_TRUE(Settle());
      EXPECT_EQ(step->Record()->withUrl, c.address);
      // OnClickNext writes the address back before it pushes the title step, so the address must
      // be in both records.
      std::shared_ptr<MakeNovelStateParam> next = CurrentRecord();
      ASSERT_NE(next, nullptr);
      EXPECT_TRUE(next->isWith);
      EXPECT_EQ(next->withUrl, c.address);
    } else {
      EXPECT_EQ(CurrentStateName(), "StateMakeNovel_With");
      EXPECT_TRUE(Form(*step).IsWrongShown());
      EXPECT_EQ(Form(*step).inputField->TextColor(), UI::UI_Contents_MakeNovel_With::kInvalidColor);
      EXPECT_EQ(ShownText<UI::UI_Popup_Common_A>(), TxtMgr::Get("Alert_MakeNovel_With_Url_Error_Desc"));
      Confirm<UI::UI_Popup_Common_A>();
      // A refused address returns before WriteBack, so the record keeps its empty one.
      EXPECT_EQ(step->Record()->withUrl, "");
      // Typing again takes the wrong-address look away.
      ASSERT_TRUE(Type(kAddress, c.address + "/"));
      EXPECT_FALSE(Form(*step).IsWrongShown());
      EXPECT_EQ(Form(*step).inputField->TextColor(), UI::UI_Contents_MakeNovel_With::kValidColor);
    }
    // Without this the fault would still answer the next case's list request.
    server().ClearFaults();
    BackToMain();
  }
}

// The second tap on the linked button turns the choice to unlinked and hides the field without
// emptying it. The typed text is therefore still there when Next is tapped, and OnClickNext has to
// write an empty address in its place.
TEST_F(StateMakeNovelWithTest, AnUnlinkedNovelGoesOnWithNoAddress) {
  StateMakeNovel_With* step = OpenStep();
  ASSERT_NE(step, nullptr);
  ASSERT_TRUE(Tap(kWith));
  ASSERT_TRUE(Type(kAddress, "javascript:alert(1)"));
  ASSERT_TRUE(Tap(kWith));
  ASSERT_TRUE(NextLit(*step));
  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(WaitForState("StateMakeNovel_Title"));
  ASSERT_TRUE(Settle());
  std::shared_ptr<MakeNovelStateParam> next = CurrentRecord();
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->isWith);
  EXPECT_TRUE(next->isCheckedWithSelect);
  EXPECT_EQ(next->withUrl, "");
  // Not opened from a world's home screen.
  EXPECT_FALSE(next->isFromWorldView);
}

}  // namespace
