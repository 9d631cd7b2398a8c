#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/native_ad_agent.h"
#include "app/host/singleton_base.h"
#include "content/assets/ad_unit_settings.h"
#include "content/config/contents_config.h"
#include "platform/ads/ads.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"

// The one ads agent: it initialises the ad networks that the contents configuration switches on, loads and shows
// one rewarded ad at a time, and hands out native ad units in turn. It lives across scene loads; Dispose() ends
// it, and the next use makes a new one, which initialises the networks again.
class GoogleMobileAdsAgent : public SingletonBase<GoogleMobileAdsAgent>, public INativeAdAgent {
 public:
  using Callback = std::function<void()>;

  // The platform whose native unit list the rotation uses; this client is the Android build.
  enum class AdPlatform { Android, IOS, Other };
  static constexpr AdPlatform kPlatform = AdPlatform::Android;
  // The rotation length of a platform without a unit list of its own.
  static constexpr int kOtherPlatformUnitLength = 3;
  static constexpr const char* kJournalFile = "ads.jsonl";

  // The single instance, made (and its networks initialised) when there is none; null once the app quits.
  static GoogleMobileAdsAgent* Create();
  // The ads service that agents made from now on use; none: a local one journaling into the data folder.
  static void SetMobileAds(std::shared_ptr<platform::MobileAds> ads);

  bool IsInitialized() const override { return isInitialized; }
  bool IsShowAdsGoogleNative() const override;
  bool IsGoogleTestAds() const;
  const AdUnitSettings& Units() const override { return units; }
  platform::MobileAds& Ads() override { return *ads_; }

  // The native unit rotation of the single instance. A value set at or past the rotation's length (or below 0)
  // becomes 0.
  static int UnitIndex();
  static void SetUnitIndex(int index);
  // The next native unit: the test unit in test mode (the index stays), else the unit at the index, which then
  // moves on; empty on a platform without native units.
  static std::string GetUnit();
  // A destroyed native cell gives back the unit it took. Units are handed out in turn, so nothing is kept.
  static void ReturnUnit(const std::string& key);
  // Gives the native ad cells this agent.
  static void FillNativeAdAgents();

  // Loads and at once shows a rewarded ad when a rewarded network is switched on; false (nothing started, nothing
  // called back) when none is. A request still waiting for its network is replaced.
  bool RequestAndLoadRewardedAd(bool isSecondNetwork, Callback onLoaded, Callback onAdOpening,
                                Callback onUserEarnedReward, Callback onAdClosed);
  void ShowRewardedAd(bool isSecondNetwork);
  // Ends the rewarded ad in flight, and the request behind it, and forgets the request's callbacks.
  void Clear();
  // Once only: Clear(), then destroys the agent's object.
  void Dispose();
  bool Disposed() const { return disposedValue; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ContentsConfigValues Flags() const;
  const std::vector<std::string>* NativeUnits() const;
  void InitializeFirstNetwork();
  void InitializeSecondNetwork();
  platform::Routine JobRewardedAd(bool isSecondNetwork, Callback loaded, Callback opening, Callback earned,
                                  Callback closed);
  platform::Routine JobFirstNetworkLoad(Callback loaded, Callback opening, Callback earned, Callback closed,
                                        Callback failed);
  platform::Routine JobSecondNetworkLoad(Callback loaded, Callback opening, Callback earned, Callback closed);
  void DestroyRewardedAd();
  platform::PlacementLoadListener LoadListener(int request);
  platform::PlacementShowListener ShowListener();
  // Calls one of the stored callbacks through a copy: it may clear them.
  static void Invoke(const Callback& callback);

  std::shared_ptr<platform::MobileAds> ads_;
  AdUnitSettings units;
  bool isInitialized = false;
  // Complete once each network has initialised: the rewarded-ad routines await them.
  platform::TaskSource<> firstNetworkReady_;
  platform::TaskSource<> secondNetworkReady_;
  std::unique_ptr<platform::RewardedAd> rewardedAd;
  platform::RoutineHandle rewardedRoutine_;
  std::string placementId;
  // Counts the second network's requests that Clear() ended.
  int placementRequest_ = 0;
  Callback onLoaded;
  Callback onAdOpening;
  Callback onUserEarnedReward;
  Callback onAdClosed;
  int unitIndex = 0;
  int unitLength = 0;
  bool disposedValue = false;
};
