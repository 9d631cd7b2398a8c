#include "services/agents/reward_ad_watcher.h"

#include <memory>
#include <string>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "net/shop_requests.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "services/agents/firebase_agent.h"
#include "services/agents/google_mobile_ads_agent.h"

namespace {

constexpr int kInvalidAdType = 1030;
constexpr int kNotExistItem = 1;
constexpr int kNotEnoughCoin = 72;
constexpr int kAlreadyPurchased = 78;

// What the ad's callbacks report to the flow. They may arrive after the flow is gone (a later call replaced it, or
// the host went): `ended` then tells them to touch nothing.
struct Progress {
  bool opened = false;
  bool closed = false;
  bool earned = false;
  double openedAt = 0;
  bool ended = false;
};

// Marks the flow's progress as ended when its routine ends, run to its end or stopped.
struct EndOnExit {
  std::shared_ptr<Progress> progress;
  ~EndOnExit() { progress->ended = true; }
};

double Now() { return platform::Runtime::Instance().time().unscaledTime; }

void ShowPopup(IGameUI& ui, const std::string& text) {
  if (auto* popup = ui.ShowUI<UI::UI_Popup_Common_AB>()) popup->Set(text, UI::ePopupBtnType::Confirm);
}

// The popup of a refused watch count or watch report.
void ShowWatchError(IGameUI& ui, int err) {
  ShowPopup(ui, err == kInvalidAdType ? TxtMgr::Get("Error_Invalid_Ad_Type") : TxtMgr::Get("Error_Default", err));
}

void ShowPurchaseError(IGameUI& ui, int err) {
  switch (err) {
    case kNotExistItem:
      ShowPopup(ui, TxtMgr::Get("Error_Not_Exist_Item"));
      break;
    case kNotEnoughCoin:
      ShowPopup(ui, TxtMgr::Get("Popup_Not_Enough_Coin"));
      break;
    case kAlreadyPurchased:
      ShowPopup(ui, TxtMgr::Get("Error_Already_Purchased_Item"));
      break;
    default:
      ShowPopup(ui, TxtMgr::Get("Error_Default", err));
      break;
  }
}

void LogWatched(IGame& game, int itemKey) {
  auto* user = game.GetWorld<IWorldUser>();
  auto& app = dynamic_cast<IGameApplication&>(game);
  FirebaseAgent::Instance().LogEvent("fm_reward_ad_watched", {{"user", user ? user->NickNameForTracking() : ""},
                                                              {"item_key", int64_t{itemKey}},
                                                              {"fm_from", app.InflowRoute()}});
}

// Ends the rewarded ad that the flow asked for, if its agent still lives.
void ClearAgent() {
  if (GoogleMobileAdsAgent::HasInstance())
    if (GoogleMobileAdsAgent* agent = GoogleMobileAdsAgent::Instance()) agent->Clear();
}

}  // namespace

void RewardAdWatcher::WatchRewardAds(int itemKey, int world_key, std::function<void()> onComplete) {
  routine_.Stop();
  std::function<void()> done = onComplete
                                   ? platform::BindToOwner<>(platform::AmbientOwner::Current(), std::move(onComplete))
                                   : std::function<void()>();
  // The flow belongs to the host, not to the view that asked: closing that view does not end it.
  platform::Component& host = game_.SurrogateMono();
  platform::AmbientOwner::Scope scope(host.Ref());
  routine_ = host.StartRoutine(JobWatch(game_, itemKey, world_key, std::move(done)));
}

platform::Routine RewardAdWatcher::JobWatch(IGame& game, int itemKey, int world_key, std::function<void()> onComplete) {
  auto& ui = dynamic_cast<IGameUI&>(game);
  auto& app = dynamic_cast<IGameApplication&>(game);
  auto progress = std::make_shared<Progress>();
  EndOnExit endOnExit{progress};
  HttpConnector& connector = HttpConnector::Instance();

  // How many ads the item needs and how many were watched.
  ui.ShowLoadingUI(true, true);
  AdsWatchCount_Ack count = co_await connector.AwaitReply(&ShopRequests::ReqAdsWatchCount, itemKey, world_key);
  if (count.result.err != 0) {
    ShowWatchError(ui, count.result.err);
    ui.HideLoadingUI();
    co_return;
  }
  const bool counted = count.status < 1;

  // One more ad, and its report, when the item needs more.
  if (counted && count.view_cnt < count.ad_count) {
    ui.ShowLoadingUI(true, true);
    ClearAgent();
    ContentsConfig* contents = app.GetContentsConfig();
    const bool isSecondNetwork = !(contents && contents->config.isShowAdsGoogleReward);
    IGameUI* cover = &ui;
    auto onOpening = [progress, cover] {
      if (progress->ended) return;
      progress->opened = true;
      progress->openedAt = Now();
      cover->HideLoadingUI();
    };
    auto onEarned = [progress] {
      if (!progress->ended) progress->earned = true;
    };
    auto onClosed = [progress, cover] {
      if (progress->ended) return;
      progress->closed = true;
      cover->HideLoadingUI();
    };
    GoogleMobileAdsAgent* agent = GoogleMobileAdsAgent::Create();
    const bool started = agent && agent->RequestAndLoadRewardedAd(
                                      isSecondNetwork, [] {}, onOpening, onEarned, onClosed);
    if (!started) {
      Debug::LogError("[Ads] no rewarded ad network is switched on");
      ui.HideLoadingUI();
      co_return;
    }
    const double askedAt = Now();
    platform::Until settled{[progress, askedAt] {
      if (progress->earned || progress->closed) return true;
      return progress->opened ? Now() - progress->openedAt >= kAdPlaySeconds : Now() - askedAt >= kAdAnswerSeconds;
    }};
    co_await settled;
    if (!progress->earned) {
      if (!progress->closed) Debug::LogError("[Ads] the rewarded ad gave no answer in time");
      ClearAgent();
      ui.HideLoadingUI();
      co_return;
    }

    LogWatched(game, itemKey);
    if (GoogleMobileAdsAgent::HasInstance())
      if (GoogleMobileAdsAgent* watched = GoogleMobileAdsAgent::Instance()) watched->Dispose();

    ui.ShowLoadingUI(true, true);
    AdsWatch_Ack reported = co_await connector.AwaitReply(&ShopRequests::ReqAdsWatch, itemKey, world_key);
    if (reported.result.err != 0) {
      ShowWatchError(ui, reported.result.err);
      ui.HideLoadingUI();
      co_return;
    }
  }

  // The purchase: the backend refuses it while ads are missing.
  platform::Task<ItemBuy_Ack> purchase =
      world_key < 1 ? connector.AwaitReply(&ShopRequests::ReqShopBuyItem, itemKey)
                    : connector.AwaitReply(&WorldManageRequests::ReqWorldBuyItem, itemKey, world_key);
  ItemBuy_Ack bought = co_await purchase;
  if (bought.result.err == 0) {
    if (onComplete) onComplete();
  } else {
    ShowPurchaseError(ui, bought.result.err);
  }
  ui.HideLoadingUI();
}
