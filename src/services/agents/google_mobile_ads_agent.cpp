/*
 * Drives two ad networks from one agent: start-up takes the ads service, loads the unit settings
 * and initialises the networks the flags switch on. A rewarded request becomes a routine that
 * waits for its network to be ready and starts a load; the ad then plays out through event
 * callbacks bound to the agent's lifetime. The first network's events carry the caller's callbacks
 * in their closures, while the second network's listeners read them from member fields as they
 * fire. Flags are read afresh at each decision, but the networks are initialised in Awake() alone,
 * so a flag turned on later starts no network in a living agent.
 */
#include "services/agents/google_mobile_ads_agent.h"

#include "app/host/game_manager.h"
#include "platform/log/debug.h"

namespace {

// The slot lives outside the agents, so the service outlasts one agent and is there when the next
// wakes. A function-local static is built on first use, whatever order the program's other statics
// are built in.
std::shared_ptr<platform::MobileAds>& AdsSlot() {
  static std::shared_ptr<platform::MobileAds> ads;
  return ads;
}

}  // namespace

GoogleMobileAdsAgent* GoogleMobileAdsAgent::Create() { return Instance(); }

// An agent that is already awake keeps the service it took in Awake(), so a call here counts from
// the next agent on.
void GoogleMobileAdsAgent::SetMobileAds(std::shared_ptr<platform::MobileAds> ads) { AdsSlot() = std::move(ads); }

// ---- start-up ----------------------------------------------------------------------------------

void GoogleMobileAdsAgent::Awake() {
  ads_ = AdsSlot();
  if (!ads_) ads_ = std::make_shared<platform::LocalMobileAds>(platform::EventJournal::InDataFolder(kJournalFile));
  units = AdUnitSettings::Load();
  // The length bounds the rotation in SetUnitIndex(), so it is taken after the settings are
  // loaded: ten Android units allow indexes 0 to 9.
  switch (kPlatform) {
    case AdPlatform::Android:
      unitLength = static_cast<int>(units.AOS_App_Native_Units.size());
      break;
    case AdPlatform::IOS:
      unitLength = static_cast<int>(units.IOS_App_Native_Units.size());
      break;
    case AdPlatform::Other:
      unitLength = kOtherPlatformUnitLength;
      break;
  }

  const ContentsConfigValues flags = Flags();
  // This flag overrides the single ones; returning here keeps a network from being initialised
  // twice when its own flag is on too.
  if (flags.isShowAdsAllReward) {
    InitializeFirstNetwork();
    InitializeSecondNetwork();
    return;
  }
  if (flags.isShowAdsGoogleReward || flags.isShowAdsGoogleNative) InitializeFirstNetwork();
  if (flags.isShowAdsUnityReward) InitializeSecondNetwork();
}

void GoogleMobileAdsAgent::InitializeFirstNetwork() {
  // Rewarded loads on this network stay suspended until this callback runs; one that comes after
  // it goes straight on.
  ads_->Initialize(true, platform::BindToOwner<>(Ref(), [this] {
                     isInitialized = true;
                     firstNetworkReady_.SetResult({});
                   }));
}

void GoogleMobileAdsAgent::InitializeSecondNetwork() {
  // The test flag is read here once for the network, so changing it later has no effect until a
  // new agent wakes.
  ads_->InitializeSecond(units.Second_Game_Id, Flags().isUnityTestAds,
                         platform::BindToOwner<>(Ref(), [this] { secondNetworkReady_.SetResult({}); }),
                         platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& error) {
                           Debug::LogError("[Ads] the second network did not initialise: " + error);
                           Invoke(onAdClosed);
                         }));
}

// ---- flags and units ---------------------------------------------------------------------------

ContentsConfigValues GoogleMobileAdsAgent::Flags() const {
  // The host is read each time: a restart replaces it while this agent lives on.
  GameManager* host = GameManager::Instance();
  ContentsConfig* config = host ? host->GetContentsConfig() : nullptr;
  // Without a host or a configuration the flags take the struct's own defaults instead of failing.
  return config ? config->config : ContentsConfigValues{};
}

bool GoogleMobileAdsAgent::IsShowAdsGoogleNative() const { return Flags().isShowAdsGoogleNative; }

bool GoogleMobileAdsAgent::IsGoogleTestAds() const { return Flags().isGoogleTestAds; }

const std::vector<std::string>* GoogleMobileAdsAgent::NativeUnits() const {
  switch (kPlatform) {
    case AdPlatform::Android:
      return &units.AOS_App_Native_Units;
    case AdPlatform::IOS:
      return &units.IOS_App_Native_Units;
    case AdPlatform::Other:
      break;
  }
  return nullptr;
}

int GoogleMobileAdsAgent::UnitIndex() {
  GoogleMobileAdsAgent* agent = Instance();
  return agent ? agent->unitIndex : 0;
}

void GoogleMobileAdsAgent::SetUnitIndex(int index) {
  GoogleMobileAdsAgent* agent = Instance();
  if (!agent) return;
  // Out-of-range values wrap to 0 rather than clamp: with ten units 9 stays 9, while 10, 11 and -1
  // become 0. With an empty list every index becomes 0.
  agent->unitIndex = index < 0 || index >= agent->unitLength ? 0 : index;
}

std::string GoogleMobileAdsAgent::GetUnit() {
  GoogleMobileAdsAgent* agent = Instance();
  if (!agent) return {};
  if (agent->IsGoogleTestAds()) return agent->units.Test_App_Native_Unit;
  const std::vector<std::string>* list = agent->NativeUnits();
  // An empty list ends here too, since index 0 is already at its size.
  if (!list || agent->unitIndex >= static_cast<int>(list->size())) return {};
  std::string unit = (*list)[static_cast<size_t>(agent->unitIndex)];
  // Stepping through SetUnitIndex() gives the wrap: after the unit at index 9 of ten it is passed
  // 10, stores 0, and the next call starts over.
  SetUnitIndex(agent->unitIndex + 1);
  return unit;
}

void GoogleMobileAdsAgent::ReturnUnit(const std::string&) {}

void GoogleMobileAdsAgent::FillNativeAdAgents() {
  NativeAdAgents& agents = NativeAdAgents::Instance();
  agents.nativeAdsExist = kPlatform != AdPlatform::Other;
  // A function is stored rather than a pointer, so native cells reach the current agent after an
  // earlier one was disposed.
  agents.instance = []() -> INativeAdAgent* { return Instance(); };
  agents.getUnit = GetUnit;
  agents.returnUnit = ReturnUnit;
}

// ---- rewarded ads ------------------------------------------------------------------------------

bool GoogleMobileAdsAgent::RequestAndLoadRewardedAd(bool isSecondNetwork, Callback loaded, Callback opening,
                                                    Callback earned, Callback closed) {
  const ContentsConfigValues flags = Flags();
  if (disposedValue || !(flags.isShowAdsAllReward || flags.isShowAdsGoogleReward || flags.isShowAdsUnityReward))
    return false;
  // One rewarded ad at a time: an earlier request that is still waiting would show a second one.
  rewardedRoutine_.Stop();
  rewardedRoutine_ = StartRoutine(
      JobRewardedAd(isSecondNetwork, std::move(loaded), std::move(opening), std::move(earned), std::move(closed)));
  // True says that the routine started, not that an ad loaded; a later failure to load or show is
  // reported through the callbacks.
  return true;
}

// Picks the network. With the flag for all networks on, isSecondNetwork is ignored: the first
// network is tried, and the second follows if it fails to load or show. An ad that loads but
// cannot show thus gives the caller "loaded" twice, once from each network.
platform::Routine GoogleMobileAdsAgent::JobRewardedAd(bool isSecondNetwork, Callback loaded, Callback opening,
                                                      Callback earned, Callback closed) {
  if (Flags().isShowAdsAllReward) {
    enum Mark { kClosed, kFailed };
    platform::TaskSource<Mark> mark;
    // The caller hears the close too: without it a watcher could not tell an ad closed without a reward.
    Callback onClosedMark = [mark, closed] {
      mark.SetResult(kClosed);
      if (closed) closed();
    };
    // The caller is not told of this failure, because the second network may still deliver an ad.
    Callback onFailedMark = [mark] { mark.SetResult(kFailed); };
    platform::Routine first = JobFirstNetworkLoad(loaded, opening, earned, onClosedMark, onFailedMark);
    co_await first;
    // The routine awaited above ends once the load has been started, so the ad's outcome has to be
    // awaited separately. If the network never answers, this waits until Stop() ends the routine.
    const Mark settled = co_await mark.GetTask();
    if (settled == kClosed) co_return;
    platform::Routine second = JobSecondNetworkLoad(loaded, opening, earned, closed);
    co_await second;
  } else if (isSecondNetwork) {
    platform::Routine second = JobSecondNetworkLoad(loaded, opening, earned, closed);
    co_await second;
  } else {
    // There is no fallback here, so a failure is passed on as a close; otherwise the caller would
    // hear nothing of it.
    platform::Routine first = JobFirstNetworkLoad(loaded, opening, earned, closed, closed);
    co_await first;
  }
}

platform::Routine GoogleMobileAdsAgent::JobFirstNetworkLoad(Callback loaded, Callback opening, Callback earned,
                                                            Callback closed, Callback failed) {
  co_await firstNetworkReady_.GetTask();

  const std::string unit = IsGoogleTestAds() ? units.Test_App_Reward_Unit : units.AOS_App_Reward_Unit;
  // An earlier ad may still be in flight, and assigning the new one over it would drop it without
  // its Destroy() call.
  DestroyRewardedAd();
  const platform::OwnerRef self = Ref();
  platform::RewardedAdEvents events;
  events.onLoaded = platform::BindToOwner<>(self, [this, loaded] {
    if (loaded) loaded();
    ShowRewardedAd(false);
  });
  events.onFailedToLoad = platform::BindToOwner<const std::string&>(self, [this, failed](const std::string& error) {
    Debug::LogError("[Ads] rewarded ad failed to load: " + error);
    if (failed) failed();
    DestroyRewardedAd();
  });
  events.onOpening = platform::BindToOwner<>(self, [opening] {
    if (opening) opening();
  });
  events.onFailedToShow = platform::BindToOwner<const std::string&>(self, [this, failed](const std::string& error) {
    Debug::LogError("[Ads] rewarded ad failed to show: " + error);
    if (failed) failed();
    DestroyRewardedAd();
  });
  events.onClosed = platform::BindToOwner<>(self, [this, closed] {
    if (closed) closed();
    DestroyRewardedAd();
  });
  events.onRewardEarned = platform::BindToOwner<>(self, [earned] {
    if (earned) earned();
  });
  events.onImpression = [] {};
  events.onPaid = [](int64_t, const std::string&) {};
  // onLoaded shows the ad through this field, so the field has to be set before that event
  // arrives.
  rewardedAd = ads_->LoadRewardedAd(unit, std::move(events));
}

platform::Routine GoogleMobileAdsAgent::JobSecondNetworkLoad(Callback loaded, Callback opening, Callback earned,
                                                             Callback closed) {
  platform::MobileAds* ads = ads_.get();
  if (!ads->IsSecondInitialized()) co_await secondNetworkReady_.GetTask();

  placementId = units.Second_AOS_Reward_Unit;
  // The listeners read these fields when they fire, so they are filled before the load is started.
  onLoaded = std::move(loaded);
  onAdOpening = std::move(opening);
  onUserEarnedReward = std::move(earned);
  onAdClosed = std::move(closed);
  ads_->LoadPlacement(placementId, LoadListener(placementRequest_));
}

// The listener remembers the request number it was made with. A load started at 0 and cleared
// moves the counter to 1, so its late onLoaded still carries 0 and is dropped.
platform::PlacementLoadListener GoogleMobileAdsAgent::LoadListener(int request) {
  platform::PlacementLoadListener listener;
  listener.onLoaded = platform::BindToOwner<const std::string&>(Ref(), [this, request](const std::string& placement) {
    // A request cleared meanwhile is forgotten: its placement is not shown with no one to hear of it.
    if (request != placementRequest_) return;
    Invoke(onLoaded);
    ads_->ShowPlacement(placement, ShowListener());
  });
  listener.onFailed = platform::BindToOwner<const std::string&, const std::string&>(
      Ref(), [this](const std::string&, const std::string& error) {
        Debug::LogError("[Ads] rewarded placement failed to load: " + error);
        Invoke(onAdClosed);
      });
  return listener;
}

// Failure is reported as a close and completion as a reward, so a placement that plays through
// gives opening and earned but no closed. After Clear() the fields are empty and these events
// reach no one.
platform::PlacementShowListener GoogleMobileAdsAgent::ShowListener() {
  platform::PlacementShowListener listener;
  listener.onFailure = platform::BindToOwner<const std::string&, const std::string&>(
      Ref(), [this](const std::string&, const std::string& error) {
        Debug::LogError("[Ads] rewarded placement failed to show: " + error);
        Invoke(onAdClosed);
      });
  listener.onStart =
      platform::BindToOwner<const std::string&>(Ref(), [this](const std::string&) { Invoke(onAdOpening); });
  // A tap leaves the placement playing, and its end still arrives as onComplete: it is not a close.
  listener.onClick = [](const std::string&) {};
  // Every completion state pays the reward; the backend's counts decide what it is worth.
  listener.onComplete = platform::BindToOwner<const std::string&, platform::PlacementShowCompletion>(
      Ref(), [this](const std::string&, platform::PlacementShowCompletion) { Invoke(onUserEarnedReward); });
  return listener;
}

// A first-network ad is shown whatever the argument says; isSecondNetwork matters when there is
// none.
void GoogleMobileAdsAgent::ShowRewardedAd(bool isSecondNetwork) {
  if (disposedValue) return;
  if (rewardedAd) {
    rewardedAd->Show();
  } else if (isSecondNetwork && ads_->IsSecondInitialized()) {
    ads_->ShowPlacement(placementId, ShowListener());
  }
}

void GoogleMobileAdsAgent::Invoke(const Callback& callback) {
  Callback copy = callback;
  // Calling an empty std::function throws, and the fields are empty before the first request and
  // after Clear().
  if (copy) copy();
}

void GoogleMobileAdsAgent::DestroyRewardedAd() {
  if (!rewardedAd) return;
  // Moving the ad out first leaves the field null while Destroy() runs, so a nested call returns
  // at the check above.
  std::unique_ptr<platform::RewardedAd> ad = std::move(rewardedAd);
  ad->Destroy();
}

// The routine is stopped first, so it cannot go on to start a load. Network readiness is kept, so
// the agent can take a new request afterwards.
void GoogleMobileAdsAgent::Clear() {
  rewardedRoutine_.Stop();
  ++placementRequest_;
  DestroyRewardedAd();
  onLoaded = nullptr;
  onAdOpening = nullptr;
  onUserEarnedReward = nullptr;
  onAdClosed = nullptr;
}

// ---- end ---------------------------------------------------------------------------------------

void GoogleMobileAdsAgent::Dispose() {
  if (disposedValue) return;
  // Set before the object is destroyed, so that OnDestroy() finds the work done and returns.
  disposedValue = true;
  Clear();
  StopAllRoutines();
  // Whatever the networks still hold of this agent lapses now, not at the end of the frame.
  lifetime().End();
  platform::GameObject::Destroy(&gameObject());
}

// Covers an object destroyed from outside, without Dispose(). The object is already going, so it
// is not destroyed again here.
void GoogleMobileAdsAgent::OnDestroy() {
  if (disposedValue) return;
  disposedValue = true;
  Clear();
  lifetime().End();
}
