/*
 * Tests the shop's offer of a colour in return for watched ads, with the ads' outcomes and the
 * backend's answers both scripted. OpenOffer prepares the configuration and the ad units, opens
 * the shop and taps the ad item, so a test begins with the popup or with the message shown in its
 * place. From there the tests follow the stamp count after an ad, the choice of a colour and the
 * request for it. The order inside OpenOffer matters, since the ad agent reads its settings when
 * it is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/assets/ad_unit_settings.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/shop/state_shop.h"
#include "economy/shop/ui_page_shop.h"
#include "kit/popups/ui_popup_shop_reward_ad.h"
#include "kit/shop/ui_contents_unit_my_items_comment.h"
#include "kit/shop/ui_contents_unit_watch_ad.h"
#include "platform/ads/ads.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/agents/google_mobile_ads_agent.h"
#include "services/agents/reward_ad_watcher.h"
#include "testing/shop_fixture.h"

namespace {

using UI::UI_ContentsUnit_MyItems_Comment;
using UI::UI_Popup_Shop_RewardAd;

constexpr const char* kWatchCount = "/api/ads/watchcount";
constexpr const char* kWatch = "/api/ads/watch";
constexpr const char* kBuy = "/api/item/buy";
constexpr int kAdFree = 1105;

// The watch count as the server gives it: Count(0, 2, 5) is a card with 2 of 5 stamps that the
// popup shows as "2/5". Status 1 means the reward was already received.
std::string Count(int status, int watched, int needed) {
  return R"({"result":{"err":0,"msg":""},"status":)" + std::to_string(status) + R"(,"view_cnt":)" +
         std::to_string(watched) + R"(,"ad_count":)" + std::to_string(needed) + "}";
}

class RewardAdTest : public testhost::ShopFixture {
 protected:
  // The ads are put in place before a test boots the app and taken out again afterwards, because
  // they are set on the class and would outlive the test.
  void SetUp() override { GoogleMobileAdsAgent::SetMobileAds(ads_); }
  void TearDown() override { GoogleMobileAdsAgent::SetMobileAds(nullptr); }
  // Signed in, the shop open and its ad item tapped, with the server's watch count.
  UI_Popup_Shop_RewardAd* OpenOffer(const std::string& count) {
    BootWithCoins(0);
    // Works on a copy and hands that back as the new configuration, leaving the one already in use
    // as it was.
    auto config = std::make_shared<ContentsConfig>(*gm().GetContentsConfig());
    config->config.isShowAds = true;
    config->config.isShowAdsGoogleReward = true;
    gm().SetContentsConfig(std::move(config));
    // The ad units the rewarded ads load, as the downloaded settings hold them.
    AssetManager::Instance().AddEmbeddedBytes(
        AdUnitSettings::kAssetName,
        R"({"AOS_App_Reward_Unit": "aos-reward", "Second_AOS_Reward_Unit": "Rewarded_Android"})");
    AssetInfo::Instance().LoadResourceList();
    // The agent made at start-up knew no rewarded network: the next one is made with it on.
    if (GoogleMobileAdsAgent::HasInstance())
      if (GoogleMobileAdsAgent* agent = GoogleMobileAdsAgent::Instance()) agent->Dispose();
    // Set before the item is tapped, because the tap is what makes the shop ask for the count.
    server().SetFault(kWatchCount, testhost::Replying(count));
    if (!Open("StateShop", std::make_shared<LoadStateParam>()) || !Entered("StateShop", "the shop")) return nullptr;
    UI::UI_Page_Shop* page = Current<GameState::StateShop>()->uiPageShop();
    // A row holds up to two items and either half may be empty, while rows of another type are
    // passed over. If the ad item is not listed nothing is tapped, and the result is null.
    for (const auto& row : page->scrollView->Datas()) {
      const auto* pair = dynamic_cast<const TempShopCellData*>(row.get());
      if (!pair) continue;
      for (const std::optional<TempShopItemData>* half : {&pair->left, &pair->right})
        if (*half && (*half)->itemKey == kAdFree) page->OnClickItem(**half);
    }
    if (!WaitForQuietWire("the offer")) return nullptr;
    // Drops the requests made while opening, so the tests count just what they cause themselves.
    ForgetRequests();
    return Popup();
  }
  UI_Popup_Shop_RewardAd* Popup() {
    auto* popup = gm().GetUILoaded<UI_Popup_Shop_RewardAd>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Gives the i-th colour on show, in the order of the list's children, or null when fewer are
  // shown. Inactive children are skipped, so the index counts visible units. The popup must be
  // open.
  UI_ContentsUnit_MyItems_Comment* Colour(size_t i) {
    platform::GameObject* content = Popup()->scrollView->RecyclingScrollRect()->content();
    std::vector<UI_ContentsUnit_MyItems_Comment*> units;
    for (size_t c = 0; c < content->childCount(); ++c)
      if (auto* unit = content->child(c)->GetComponent<UI_ContentsUnit_MyItems_Comment>())
        if (unit->gameObject().activeSelf()) units.push_back(unit);
    return i < units.size() ? units[i] : nullptr;
  }
  UI::UI_Popup_Common_AB* TitlePopup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }

  // Shared with the agent, so an outcome queued on it here is the one the next rewarded ad plays.
  std::shared_ptr<platform::LocalMobileAds> ads_ = std::make_shared<platform::LocalMobileAds>();
};

TEST_F(RewardAdTest, TheStampsFollowTheAdsOutcome) {
  struct Case {
    const char* what;
    platform::AdOutcome outcome;
    bool reported;
    const char* counter;
  };
  // An ad that pays out is reported, and the counter takes the server's new number, going from 2/5
  // to 3/5. The other three send no report, so the counter stays at 2/5 although the backend
  // stands ready to answer 3.
  const Case cases[] = {
      {"reward", platform::AdOutcome::Reward, true, "3/5"},
      {"closed", platform::AdOutcome::ClosedWithoutReward, false, "2/5"},
      {"failed", platform::AdOutcome::FailToLoad, false, "2/5"},
      {"silent", platform::AdOutcome::NeverAnswers, false, "2/5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UI_Popup_Shop_RewardAd* popup = OpenOffer(Count(0, 2, 5));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->adInfo->textCount->text, "2/5");
    EXPECT_EQ(popup->adInfo->stampList.size(), 5u);
    server().SetFault(kWatch, testhost::Replying(R"({"result":{"err":0,"msg":""},"view_cnt":3})"));
    ads_->QueueRewardedOutcome(c.outcome);
    popup->adInfo->OnClickShowAd();
    // The silent ad never calls back, so the watch ends through the watcher's own time limit. The
    // 5 extra seconds keep this wait from running out first.
    ASSERT_TRUE(
        RunUntil([&] { return !popup->adInfo->IsWatching(); }, "the ad's end", RewardAdWatcher::kAdAnswerSeconds + 5));
    ASSERT_TRUE(WaitForQuietWire("the report"));
    EXPECT_FALSE(gm().OnLoading()) << "the cover is down";
    EXPECT_EQ(RequestsTo(kWatch).size(), c.reported ? 1u : 0u);
    EXPECT_EQ(popup->adInfo->textCount->text, c.counter);
    server().ClearFaults();
  }
}

// With 2 of 5 stamps the tap on a colour is ignored and the buy button stays off, so pressing it
// sends nothing.
TEST_F(RewardAdTest, ColoursAreChosenOnlyOnAFullCard) {
  UI_Popup_Shop_RewardAd* popup = OpenOffer(Count(0, 2, 5));
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(Colour(0), nullptr);
  popup->OnClickCommentItem(Colour(0));
  EXPECT_FALSE(popup->selectedData.has_value());
  EXPECT_TRUE(popup->objButtonOff->activeSelf());
  ASSERT_TRUE(Tap(popup->btnBuy->gameObject().Path()));
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kBuy).empty());
}

// With 5 of 5 stamps a colour can be chosen, which turns the buy button on.
TEST_F(RewardAdTest, AFullCardGetsTheColourAndYesOpensMyItems) {
  UI_Popup_Shop_RewardAd* popup = OpenOffer(Count(0, 5, 5));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->textDesc->gameObject().activeSelf());
  popup->OnClickCommentItem(Colour(1));
  ASSERT_TRUE(popup->selectedData.has_value());
  EXPECT_TRUE(popup->objButtonOn->activeSelf());
  server().SetFault(kBuy, testhost::Replying(R"({"result":{"err":0,"msg":""},"coin":0,"energy":0})"));
  ASSERT_TRUE(Tap(popup->btnBuy->gameObject().Path()));
  ASSERT_TRUE(WaitForQuietWire("the colour"));
  ASSERT_EQ(RequestsTo(kBuy).size(), 1u);
  // The request must carry the key of the colour that was chosen, here the second one shown.
  EXPECT_EQ(RequestsTo(kBuy)[0].Field("item_key"), std::to_string(popup->selectedData->item_key));
  AdvanceSeconds(kSlideSeconds);
  // The colour is already the user's at this point. The popup just asks whether to go and see it,
  // and yes leads to my items.
  UI::UI_Popup_Common_AB* asked = TitlePopup();
  ASSERT_NE(asked, nullptr);
  ASSERT_TRUE(Tap(asked->btnYes->gameObject().Path()));
  ASSERT_TRUE(Entered("StateMyItems", "my items"));
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RewardAdTest, ARefusedColourIsToldByItsCodeAndThePopupStays) {
  UI_Popup_Shop_RewardAd* popup = OpenOffer(Count(0, 5, 5));
  ASSERT_NE(popup, nullptr);
  // The key ends in the refusal's code, so finding this text shows that the message was picked by
  // the 3 the backend sent.
  TxtMgr::SetTable({{"Title_AdReward_Buy_Error_3", "지금은 받을 수 없어요."}});
  popup->OnClickCommentItem(Colour(0));
  server().SetFault(kBuy, testhost::Replying(R"({"result":{"err":3,"msg":""}})"));
  popup->OnClickBuy(popup->selectedData->item_key);
  ASSERT_TRUE(WaitForQuietWire("the refusal"));
  AdvanceSeconds(kSlideSeconds);
  ASSERT_NE(TitlePopup(), nullptr);
  EXPECT_EQ(TitlePopup()->txtContents->text, "지금은 받을 수 없어요.");
  // The offer stays open after the refusal, with the message over it.
  EXPECT_NE(Popup(), nullptr);
}

// The card is as full as in the successful case, 5 of 5, so it is the status of 1 that keeps the
// offer from opening.
TEST_F(RewardAdTest, AReceivedRewardIsToldInsteadOfThePopup) {
  EXPECT_EQ(OpenOffer(Count(1, 5, 5)), nullptr);
  ASSERT_NE(TitlePopup(), nullptr);
  EXPECT_EQ(TitlePopup()->txtContents->text, TxtMgr::Get("Title_AdReward_Recved"));
}

}  // namespace
