#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/event_journal.h"
#include "platform/image/texture.h"
#include "platform/scene/game_object.h"

namespace platform {

// The events of one rewarded ad of the first network. Each is called at most once, on the main thread, after the
// call that caused it has returned, and never after the ad was destroyed.
struct RewardedAdEvents {
  std::function<void()> onLoaded;
  std::function<void(const std::string& error)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void(const std::string& error)> onFailedToShow;
  std::function<void()> onClosed;
  std::function<void()> onRewardEarned;
  std::function<void()> onImpression;
  std::function<void(int64_t valueMicros, const std::string& currency)> onPaid;
};

// A rewarded ad of the first network, loading or loaded.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  // Shows the loaded ad; before it has loaded, or after it was shown once, it fails to show.
  virtual void Show() = 0;
  // Ends the ad: no event of it arrives any more. Destroying the object does the same.
  virtual void Destroy() = 0;
};

// The views of a list cell that show a native ad's parts, so that the network can count views and taps on them.
struct NativeAdViews {
  ObjectRef icon;
  ObjectRef headline;
  ObjectRef body;
  ObjectRef adChoices;
  ObjectRef callToAction;
};

// A native ad of the first network: the parts a list cell shows.
class NativeAd {
 public:
  virtual ~NativeAd() = default;
  virtual std::shared_ptr<Texture> IconTexture() const = 0;
  virtual std::shared_ptr<Texture> AdChoicesLogoTexture() const = 0;
  virtual std::string Headline() const = 0;
  virtual std::string Body() const = 0;
  virtual std::string CallToAction() const = 0;
  virtual void RegisterViews(const NativeAdViews& views) = 0;
  // The ad is no longer shown; its textures stay valid for whoever still holds them.
  virtual void Destroy() = 0;
};

// How the second network reports the end of a shown placement.
enum class PlacementShowCompletion { Completed, Skipped, Unknown };

// The second network's answers to a placement load and show, on the main thread, after the call that caused them.
struct PlacementLoadListener {
  std::function<void(const std::string& placementId)> onLoaded;
  std::function<void(const std::string& placementId, const std::string& error)> onFailed;
};
struct PlacementShowListener {
  std::function<void(const std::string& placementId, const std::string& error)> onFailure;
  std::function<void(const std::string& placementId)> onStart;
  std::function<void(const std::string& placementId)> onClick;
  std::function<void(const std::string& placementId, PlacementShowCompletion completion)> onComplete;
};

// The mobile ads service: a first network with rewarded and native ads by unit id, and a second network with
// rewarded placements. Every answer arrives on the main thread after the call that asked for it has returned.
class MobileAds {
 public:
  virtual ~MobileAds() = default;

  // The first network. pauseAppWhileAdCovers only matters on the other phone platform.
  virtual void Initialize(bool pauseAppWhileAdCovers, std::function<void()> onComplete) = 0;
  virtual std::unique_ptr<RewardedAd> LoadRewardedAd(const std::string& unitId, RewardedAdEvents events) = 0;
  virtual void LoadNativeAd(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> onLoaded,
                            std::function<void(const std::string& error)> onFailed) = 0;

  // The second network. The game identifier is a deployment setting and never recorded.
  virtual void InitializeSecond(const std::string& gameId, bool testMode, std::function<void()> onComplete,
                                std::function<void(const std::string& error)> onFailed) = 0;
  virtual bool IsSecondInitialized() const = 0;
  virtual void LoadPlacement(const std::string& placementId, PlacementLoadListener listener) = 0;
  virtual void ShowPlacement(const std::string& placementId, PlacementShowListener listener) = 0;
};

// What a local rewarded ad does once it is asked to load.
enum class AdOutcome {
  Reward,               // loads; once shown it opens, pays the reward and closes
  ClosedWithoutReward,  // loads; once shown it opens and closes without a reward
  FailToLoad,           // the load fails
  FailToShow,           // loads, then fails to show
  NeverAnswers,         // the load never answers
};

// How a local network's initialisation ends.
enum class AdInitOutcome { Completes, Fails, NeverAnswers };

// The ads of this machine: nothing is shown, every ad plays out by the outcome a test or the driver chose, one
// step a frame (load, then open, reward and close), and every call is recorded and journaled. Unit and placement ids
// are recorded; the second network's game id is not.
class LocalMobileAds final : public MobileAds {
 public:
  explicit LocalMobileAds(EventJournal journal = {});
  ~LocalMobileAds() override;

  AdInitOutcome firstInit = AdInitOutcome::Completes;
  AdInitOutcome secondInit = AdInitOutcome::Completes;
  // The outcome of rewarded ads of each network that have none queued.
  AdOutcome rewardedOutcome = AdOutcome::Reward;
  AdOutcome placementOutcome = AdOutcome::Reward;
  // How a rewarded placement reports its end; one closed without a reward reports Skipped.
  PlacementShowCompletion placementCompletion = PlacementShowCompletion::Completed;
  // A tap on a shown placement before it ends.
  bool placementClicked = false;
  // Native loads fill with a new ad (Reward), fail (FailToLoad, FailToShow) or stay unanswered (NeverAnswers).
  AdOutcome nativeOutcome = AdOutcome::Reward;

  // The outcomes of the next rewarded ads, in order, before the standing outcome applies again.
  void QueueRewardedOutcome(AdOutcome outcome) { queuedRewarded_.push_back(outcome); }
  void QueuePlacementOutcome(AdOutcome outcome) { queuedPlacement_.push_back(outcome); }
  // Ends initialisations left unanswered (NeverAnswers) as completed.
  void CompleteFirstInitialization();
  void CompleteSecondInitialization();

  struct Call {
    std::string event;  // "initialize", "rewarded_load", "rewarded_show", "native_load", "placement_load"...
    std::string id;     // the unit or placement id, where there is one
  };
  const std::vector<Call>& calls() const;
  size_t Count(const std::string& event) const;
  bool IsFirstInitialized() const;
  // Native ads handed out and not destroyed yet.
  int LiveNativeAds() const;
  // Rewarded ads loading or loaded and not destroyed yet.
  int LiveRewardedAds() const;

  void Initialize(bool pauseAppWhileAdCovers, std::function<void()> onComplete) override;
  std::unique_ptr<RewardedAd> LoadRewardedAd(const std::string& unitId, RewardedAdEvents events) override;
  void LoadNativeAd(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> onLoaded,
                    std::function<void(const std::string& error)> onFailed) override;
  void InitializeSecond(const std::string& gameId, bool testMode, std::function<void()> onComplete,
                        std::function<void(const std::string& error)> onFailed) override;
  bool IsSecondInitialized() const override;
  void LoadPlacement(const std::string& placementId, PlacementLoadListener listener) override;
  void ShowPlacement(const std::string& placementId, PlacementShowListener listener) override;

  // Shared with the ads handed out and the answers posted to the main loop, which may outlive this object.
  struct State;

 private:
  static AdOutcome NextOutcome(std::deque<AdOutcome>& queue, AdOutcome standing);

  std::deque<AdOutcome> queuedRewarded_;
  std::deque<AdOutcome> queuedPlacement_;
  std::shared_ptr<State> state_;
};

}  // namespace platform
