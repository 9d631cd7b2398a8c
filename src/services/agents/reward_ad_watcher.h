#pragma once

#include <functional>

#include "platform/runtime/routine.h"

class IGame;

// The reward-ad flow of a shop or world item: asks the backend how many ads the item needs, shows one rewarded ad
// when more are needed, reports the view, then tries the purchase; the backend's counts and error codes decide
// whether enough ads were watched. Runs on the host's routine runner behind the loading cover; one flow at a time.
class RewardAdWatcher {
 public:
  // From the request until the ad opens, and from its opening until it pays or closes: past these the ad counts
  // as never answering and the flow ends.
  static constexpr double kAdAnswerSeconds = 30;
  static constexpr double kAdPlaySeconds = 180;

  explicit RewardAdWatcher(IGame& game) : game_(game) {}
  ~RewardAdWatcher() { routine_.Stop(); }
  RewardAdWatcher(const RewardAdWatcher&) = delete;
  RewardAdWatcher& operator=(const RewardAdWatcher&) = delete;

  // Stops the flow of an earlier call and starts a new one. onComplete runs once the item has been bought, and
  // only while the caller that asked (the owner ambient now) lives.
  void WatchRewardAds(int itemKey, int world_key, std::function<void()> onComplete);
  bool IsRunning() const { return routine_.IsRunning(); }

 private:
  static platform::Routine JobWatch(IGame& game, int itemKey, int world_key, std::function<void()> onComplete);

  IGame& game_;
  platform::RoutineHandle routine_;
};
