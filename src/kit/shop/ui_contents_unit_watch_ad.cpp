/*
 * Runs the stamp card that rewards watched ads. SetAdData sets the totals, grows the stamp row and
 * paints it; a tap starts Watch, which raises the loading cover, asks for an ad, waits on the
 * flags its callbacks set, then reports an earned ad to the server and repaints with the count in
 * the reply. The watching flag spans the whole routine, the server call included, so taps in
 * between do nothing.
 */
#include "kit/shop/ui_contents_unit_watch_ad.h"

#include <memory>
#include <string>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/config/contents_config.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "net/shop_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "services/agents/google_mobile_ads_agent.h"
#include "services/agents/reward_ad_watcher.h"

namespace UI {

namespace {

constexpr platform::Vector2 kStampSize{80, 80};
constexpr float kStampStep = 100;

double Now() { return platform::Runtime::Instance().time().unscaledTime; }

// Hides the loading cover however a watch ends.
struct CoverHider {
  IGameUI* ui;
  ~CoverHider() {
    if (ui) ui->HideLoadingUI();
  }
};

}  // namespace

void UI_ContentsUnit_WatchAd::Awake() {
  LoopCellBase::Awake();
  stampColor = ParseTableColor(kStampColor).value_or(platform::Color::White());
  if (btnShowAd) btnShowAd->onClick().Subscribe(lifetime(), [this] { OnClickShowAd(); });
}

void UI_ContentsUnit_WatchAd::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  const ContentsConfig* contents = iApp ? iApp->GetContentsConfig() : nullptr;
  isGoogleAdsUsed = contents && contents->config.isShowAdsGoogleReward;
}

void UI_ContentsUnit_WatchAd::SetAdData(int max, int watched, int key) {
  maxCount = max;
  count = watched;
  itemKey = key;
  // The ready-made stamp becomes entry 0, so the loop below makes copies from 1 on. With a maximum
  // of 5, a first call adds Stamp1 to Stamp4 at x 100 to 400; a repeated call adds none.
  if (stampList.empty() && objStamp)
    if (auto* first = objStamp->GetComponent<platform::Image>()) stampList.push_back(first);
  for (int i = static_cast<int>(stampList.size()); i < maxCount && stampRoot; ++i) {
    platform::GameObject* copy = parts::Place(("Stamp" + std::to_string(i)).c_str(), stampRoot,
                                              {kStampStep * static_cast<float>(i), 0}, kStampSize);
    stampList.push_back(copy->AddComponent<platform::Image>());
  }
  Paint();
}

void UI_ContentsUnit_WatchAd::Paint() {
  if (textCount) textCount->text = platform::text::Format("{0}/{1}", {count, maxCount});
  // With a count of 2, entries 0 and 1 take the stamp colour and the rest are white.
  for (size_t i = 0; i < stampList.size(); ++i)
    if (stampList[i]) stampList[i]->color = static_cast<int>(i) < count ? stampColor : platform::Color::White();
}

void UI_ContentsUnit_WatchAd::Refresh() {
  Paint();
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Thanks_Watch_Ad"), kToastSeconds);
}

void UI_ContentsUnit_WatchAd::OnClickShowAd() {
  // A full card needs no more ads; one ad at a time.
  if (count >= maxCount || watching_) return;
  StartRoutine(Watch());
}

platform::Routine UI_ContentsUnit_WatchAd::Watch() {
  watching_ = true;
  // The destructor clears the flag at each co_return, so a failed ad does not lock the button.
  struct Watching {
    bool& flag;
    ~Watching() { flag = false; }
  } watchingNow{watching_};
  IGameUI* cover = iGameUI;
  if (cover) cover->ShowLoadingUI(true, true);
  const CoverHider hider{cover};
  // An agent left from an earlier ad is cleared before a new one is created.
  if (GoogleMobileAdsAgent::HasInstance())
    if (GoogleMobileAdsAgent* old = GoogleMobileAdsAgent::Instance()) old->Clear();
  // The ad's callbacks only mark what happened: they may come after this card went.
  struct Progress {
    bool opened = false;
    bool earned = false;
    bool closed = false;
    double openedAt = 0;
  };
  // Shared by the callbacks and the routine, so a late callback still writes to live memory after
  // the routine has ended.
  auto progress = std::make_shared<Progress>();
  auto onOpening = [progress, cover] {
    progress->opened = true;
    progress->openedAt = Now();
    if (cover) cover->HideLoadingUI();
  };
  auto onEarned = [progress] { progress->earned = true; };
  auto onClosed = [progress, cover] {
    progress->closed = true;
    if (cover) cover->HideLoadingUI();
  };
  GoogleMobileAdsAgent* agent = GoogleMobileAdsAgent::Create();
  if (!agent || !agent->RequestAndLoadRewardedAd(
                    !isGoogleAdsUsed, [] {}, onOpening, onEarned, onClosed))
    co_return;
  const double askedAt = Now();
  platform::Until settled{[progress, askedAt] {
    // Earning settles the wait without the ad having closed. Otherwise the time limit runs from
    // the request until the ad opens, and from the opening afterwards, so a long load does not
    // shorten the playing time.
    if (progress->earned || progress->closed) return true;
    return progress->opened ? Now() - progress->openedAt >= RewardAdWatcher::kAdPlaySeconds
                            : Now() - askedAt >= RewardAdWatcher::kAdAnswerSeconds;
  }};
  co_await settled;
  // Closed early or timed out: nothing is reported, and an agent still present is cleared.
  if (!progress->earned) {
    if (GoogleMobileAdsAgent::HasInstance())
      if (GoogleMobileAdsAgent* late = GoogleMobileAdsAgent::Instance()) late->Clear();
    co_return;
  }
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqAdsWatch, itemKey, int32_t{0});
  // A failed report leaves the count and stamps as they were.
  if (!answer.ok() || answer.reply->result.err != 0) co_return;
  count = answer.reply->view_cnt;
  Refresh();
}

platform::GameObject* UI_ContentsUnit_WatchAd::BuildUnder(platform::GameObject* parent, const char* name) {
  platform::GameObject* root = parts::Place(name, parent, {0, 450}, {1000, 300});
  auto* view = root->AddComponent<UI_ContentsUnit_WatchAd>();
  view->isLoopCell = false;
  view->stampRoot = parts::Place("StampRoot", root, {-400, 40}, {900, 100});
  view->objStamp = parts::Place("Stamp0", view->stampRoot, {0, 0}, kStampSize);
  view->objStamp->AddComponent<platform::Image>();
  view->textCount = parts::Label("TextCount", root, {350, 100});
  platform::Text* label = nullptr;
  view->btnShowAd = parts::TextButton("BtnShowAd", root, {0, -90}, {500, 110}, label);
  return root;
}

}  // namespace UI
