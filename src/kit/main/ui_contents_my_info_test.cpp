/*
 * Tests the profile blocks of the My tab inside the booted app, against a test backend with seeded
 * accounts. A test signs in, opens the tab, then compares what the blocks show with the account on
 * the server and with the requests that were sent. Replies are also forged or made to fail, to
 * tell apart what a block takes from a reply and what it takes from the session. The request
 * record is cleared just before the step under test, so the counts belong to that step alone.
 */
#include "kit/main/ui_contents_my_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_h.h"
#include "backend/stores/account_store.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "home/main/ui_page_main.h"
#include "home/my/ui_main_contents_my_info.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace testhost {
namespace {

using UI::UI_Contents_My_Info;

// The My tab's profile blocks over real HTTP, for each kind of account, with the tables the bars read.
class MyInfoBlockTest : public FeatureFixture {
 protected:
  // Boots with the downloaded tables, then signs in to the named seeded account (a guest when empty).
  void BootAs(const std::string& nickname) {
    // Every sign-in starts from a guest's boot, so a test may call this repeatedly for different
    // accounts.
    ASSERT_TRUE(BootWithContentTables(Who::Guest));
    if (nickname.empty()) return;
    // Accounts the server already has are left alone, since their level, restriction and writer
    // status are what the tests compare. An unknown name becomes a plain reader.
    if (!server().FindAccount(nickname)) {
      backend::Account reader;
      reader.nickname = nickname;
      server().SeedAccount(reader);
    }
    // Stays empty until the reply comes, which tells "no answer yet" from the success code 0. The
    // callback writes to this local, so the wait has to come before the end of the method.
    std::optional<int> result;
    world().Login(nickname, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sign-in"));
    ASSERT_EQ(*result, 0);
    ASSERT_TRUE(WaitForQuietWire("the sign-in's requests"));
  }
  // Good only while the main screen is the current one; after a button has opened another screen
  // it must not be called.
  UI::UI_Page_Main* Page() { return Current<GameState::StateMain>()->uiPageMain; }
  // Each inner tab of the page has a block of its own, and all of them should show the same user.
  // They are gathered anew at each call because a boot replaces the page.
  std::vector<UI_Contents_My_Info*> Blocks() {
    std::vector<UI_Contents_My_Info*> blocks;
    for (const auto& tc : Page()->contentMyInfo->tabContents) blocks.push_back(tc.contentsMyInfo);
    return blocks;
  }
  void OpenMyTab() {
    // Signed in after the main screen came, as the sign-in screen's return would have it load its lists again.
    Page()->contentMyInfo->NeedRefresh_RecentNovels = true;
    // Drops the requests of the boot and the sign-in, so that what is recorded afterwards was
    // asked by opening the tab.
    ForgetRequests();
    Page()->ForceClickTab(UI::UI_Page_Main::kMyPageTab);
    ASSERT_TRUE(WaitForQuietWire("the My tab's requests"));
  }
  // Taps through the host, so a button that is hidden or covered fails the test. The failure text
  // lists the objects from the button up to the root, with "+" for active and "-" for inactive,
  // which shows the parent that hides it.
  bool TapNode(platform::Component* c) {
    const platform::TapResult r = c ? host().Tap(&c->gameObject()) : platform::TapResult::Inactive;
    if (r != platform::TapResult::Clicked) {
      std::string chain;
      for (platform::GameObject* o = &c->gameObject(); o; o = o->parent())
        chain += o->name() + (o->activeSelf() ? "+ " : "- ");
      ADD_FAILURE() << "the tap reached nothing " << static_cast<int>(r) << " " << chain;
      return false;
    }
    host().RunFrames(1);
    return true;
  }
  static bool Shown(platform::GameObject* o) { return o && o->activeInHierarchy(); }
  static bool Shown(platform::Component* c) { return c && c->gameObject().activeInHierarchy(); }
};

TEST_F(MyInfoBlockTest, EachKindOfAccountSeesItsPartsAndItsBalancePath) {
  enum class Balance { Login, WriterOffer, BalanceScreen };
  struct Case {
    const char* name;
    std::string nickname;
    bool restricted;
    bool reason;
    const char* title;
    Balance balance;
  };
  const Case cases[] = {
      {"a reader", FeatureFixture::kSampleNickname, false, false, nullptr, Balance::WriterOffer},
      {"a writer", backend::AccountStore::kSampleWriterNickname, false, false, nullptr, Balance::BalanceScreen},
      {"restricted automatically", backend::AccountStore::kAutoRestrictedNickname, true, false,
       "Title_Block_Auto_Single_Line", Balance::WriterOffer},
      {"restricted by an administrator", backend::AccountStore::kAdminRestrictedNickname, true, true,
       "Desc_Block_Admin", Balance::WriterOffer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.nickname);
    OpenMyTab();
    std::vector<std::string> profileAsks;
    // The list keeps order and repeats, so it proves one request of each kind, the profile before
    // the level, however many blocks there are.
    for (const std::string& path : PathsInOrder())
      if (path == "/api/myuserinfo" || path == "/api/myuserlevel") profileAsks.push_back(path);
    EXPECT_EQ(profileAsks, (std::vector<std::string>{"/api/myuserinfo", "/api/myuserlevel"}));
    // The expected level and key are read from the server's own account, so the seeded values can
    // change without touching this test.
    const std::optional<backend::Account> account = server().FindAccount(c.nickname);
    ASSERT_TRUE(account);
    for (UI_Contents_My_Info* block : Blocks()) {
      EXPECT_EQ(block->txtNickName->text, c.nickname);
      EXPECT_EQ(block->txtLevel->text, "Lv." + std::to_string(account->level));
      EXPECT_EQ(block->UserKey(), account->userKey);
      EXPECT_EQ(block->objProfile->activeSelf(), !c.restricted);
      EXPECT_EQ(block->objRestrict->activeSelf(), c.restricted);
      if (c.restricted) {
        EXPECT_EQ(block->textRestrictTitle->text, TxtMgr::Get(c.title));
        EXPECT_EQ(block->btnRestrictReason->gameObject().activeSelf(), c.reason);
        EXPECT_TRUE(block->btnInquiry->gameObject().activeSelf());
      }
      EXPECT_FALSE(block->textExp->text.empty());
    }
    EXPECT_EQ(Blocks()[0]->textMissionBtn->text, TxtMgr::Get("Btn_Mission_Achieve"));
    // Checked only for accounts without a picture, as the others replace the default portrait.
    if (account->profileUrl.empty()) {
      EXPECT_TRUE(Blocks()[0]->objDefaultProfile->activeSelf()) << "no picture: the default portrait";
      EXPECT_FALSE(Blocks()[0]->PoolUnit()) << "and nothing rented";
    }
    // Leaves only the balance button's own requests to be counted.
    ForgetRequests();
    ASSERT_TRUE(TapNode(Blocks()[0]->btnBalance));
    ASSERT_TRUE(WaitForQuietWire("the balance button"));
    switch (c.balance) {
      // A reader is turned away before anything is sent: the popup is there and the request list
      // is empty. A writer causes exactly one request and reaches the screen.
      case Balance::WriterOffer: {
        EXPECT_TRUE(RequestsTo("/api/sales/writerwithdraw").empty()) << "a non-writer asks nothing";
        auto* offer = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->TxtContents()->text, TxtMgr::Get("Alert_Balance_NoWriter"));
        break;
      }
      case Balance::BalanceScreen:
        EXPECT_TRUE(WaitForState("StateBalance"));
        EXPECT_EQ(RequestsTo("/api/sales/writerwithdraw").size(), 1u);
        break;
      case Balance::Login:
        break;
    }
  }
}

TEST_F(MyInfoBlockTest, AGuestsMyTabShowsNoBlockAndAsksForNoProfile) {
  BootAs("");
  OpenMyTab();
  EXPECT_TRUE(RequestsTo("/api/myuserinfo").empty());
  EXPECT_TRUE(RequestsTo("/api/myuserlevel").empty());
  // The blocks do exist for a guest, but none is visible.
  for (UI_Contents_My_Info* block : Blocks()) EXPECT_FALSE(block->gameObject().activeInHierarchy());
}

TEST_F(MyInfoBlockTest, TheRestrictionReasonShowsTheServersTextOrTheInvalidNoticeOnRefusal) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "answered");
    BootAs(backend::AccountStore::kAdminRestrictedNickname);
    OpenMyTab();
    // The fault is set after the tab has loaded, so only the reason request meets the refusal.
    if (refused) server().SetFault("/api/blockdesc", Replying(R"({"result":{"err":240,"msg":"x"}})"));
    ForgetRequests();
    UI_Contents_My_Info* block = Blocks()[0];
    ASSERT_TRUE(TapNode(block->btnRestrictReason));
    // The second tap comes one frame after the first, while the reason is still being fetched. Its
    // result is not checked, because only the number of requests matters: the latch must let one
    // through.
    host().Tap(&block->btnRestrictReason->gameObject());
    ASSERT_TRUE(WaitForQuietWire("the reason"));
    const std::vector<backend::RecordedRequest> asked = RequestsTo("/api/blockdesc");
    ASSERT_EQ(asked.size(), 1u) << "two taps, one request";
    EXPECT_EQ(asked[0].Field("report_type"), "1");
    EXPECT_EQ(asked[0].Field("target_key"), std::to_string(block->UserKey()));
    if (refused) {
      auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->TxtContents()->text, TxtMgr::Get("Block_Invalid"));
      // A refusal must bring the plain notice alone, without the reason popup beside it.
      EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_H>(), nullptr);
    } else {
      auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_H>();
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->Title()->text, TxtMgr::Get("Title_Block_Reason_Title"));
      EXPECT_FALSE(popup->TxtContents()->text.empty());
    }
    server().ClearFaults();
  }
}

TEST_F(MyInfoBlockTest, AnUnrestrictedProfileAfterARestrictedOneShowsTheProfileAndLeavesTheNoticeAsItWas) {
  BootAs(backend::AccountStore::kAdminRestrictedNickname);
  OpenMyTab();
  UI_Contents_My_Info* block = Blocks()[0];
  // A reply made by hand and given to one block directly, with the block type back at 0 and no
  // request involved.
  MyUserInfo_Ack cleared;
  cleared.nick_nm = backend::AccountStore::kAdminRestrictedNickname;
  cleared.block_type = 0;
  block->SetData(cleared);
  EXPECT_TRUE(block->objProfile->activeSelf());
  EXPECT_FALSE(block->objRestrict->activeSelf());
  // SetData returns early for an unrestricted account, so the hidden notice keeps its old title
  // and its reason button. Neither can be seen while the notice's parent object is inactive.
  EXPECT_EQ(block->textRestrictTitle->text, TxtMgr::Get("Desc_Block_Admin"));
  EXPECT_TRUE(block->btnRestrictReason->gameObject().activeSelf());
}

TEST_F(MyInfoBlockTest, ExperienceFromAnyReplyMovesEveryBarWhileTheTabIsHidden) {
  BootAs(FeatureFixture::kSampleNickname);
  OpenMyTab();
  // Remembered to show later that an experience reply moves the bar but not this text.
  const std::string levelText = Blocks()[0]->txtLevel->text;
  Page()->ForceClickTab(UI::UI_Page_Main::kHomeTab);
  host().RunFrames(2);
  // Level 3 of the user table runs from 250 to 500.
  Default_With_EXP_Ack reply;
  reply.user_lv = 3;
  reply.user_exp = 375;
  // The reply goes to the session, and the blocks follow that, so they move although another tab
  // is in front. 375 lies 125 above the start at 250, and 125 of 250 is 0.5.
  world().HandleExp(reply);
  for (UI_Contents_My_Info* block : Blocks()) {
    EXPECT_FLOAT_EQ(block->sliderExp->value(), 0.5f);
    EXPECT_EQ(block->textExp->text, "50%");
    EXPECT_EQ(block->txtLevel->text, levelText) << "the level text comes from the level reply only";
  }
  // A level past the table's last row.
  reply.user_lv = 99;
  // No row exists for level 99, so the rule answers with its full default whatever the experience
  // is.
  reply.user_exp = 100000;
  world().HandleExp(reply);
  for (UI_Contents_My_Info* block : Blocks()) {
    EXPECT_FLOAT_EQ(block->sliderExp->value(), 1.0f);
    EXPECT_EQ(block->textExp->text, "100%");
  }
}

TEST_F(MyInfoBlockTest, AFailedLevelReplyKeepsTheLevelTextAndTheBarFollowsTheSession) {
  BootAs(FeatureFixture::kSampleNickname);
  OpenMyTab();
  const std::string before = Blocks()[0]->txtLevel->text;
  ASSERT_FALSE(before.empty());
  // Set after a first good load, so there is a level text for the failed reply to leave in place.
  server().SetFault("/api/myuserlevel", Replying(R"({"result":{"err":99,"msg":"x"}})"));
  // The level is written before SetExp, since the change of experience makes the blocks read both.
  // 175 is half way through level 2, which ends at 250.
  world().User()->level = 2;
  world().SetExp(175);
  Page()->ForceClickTab(UI::UI_Page_Main::kHomeTab);
  host().RunFrames(2);
  OpenMyTab();
  // The request was sent again and refused, so the unchanged text is not merely the result of a
  // skipped reload.
  EXPECT_EQ(RequestsTo("/api/myuserlevel").size(), 1u);
  for (UI_Contents_My_Info* block : Blocks()) {
    EXPECT_EQ(block->txtLevel->text, before);
    EXPECT_EQ(block->textExp->text, "50%");
  }
}

TEST_F(MyInfoBlockTest, TheButtonsOpenTheirScreens) {
  struct Case {
    const char* button;
    const char* state;
  };
  const Case cases[] = {
      {"level button", "StateLevelDetail"},
      {"level bar", "StateLevelDetail"},
      {"missions", "StateMission"},
      {"items", "StateMyItems"},
      {"support history", "StateSupportHistory"},
  };
  // Each case boots again, because the case before it ended on another screen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    BootAs(FeatureFixture::kSampleNickname);
    OpenMyTab();
    UI_Contents_My_Info* block = Blocks()[0];
    const std::string b = c.button;
    // The button is picked by name because the blocks exist only after the tab has been opened,
    // later than the table of cases. A name that matches nothing falls through to the support
    // history button.
    platform::Button* button = b == "level button" ? block->btnLevelInfo
                               : b == "level bar"  ? block->btnLevelSlider
                               : b == "missions"   ? block->btnMission
                               : b == "items"      ? block->btnEquipItem
                                                   : block->btnSupportList;
    ASSERT_TRUE(TapNode(button));
    EXPECT_TRUE(WaitForState(c.state));
  }
}

}  // namespace
}  // namespace testhost
