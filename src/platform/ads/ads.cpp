/*
 * Plays scripted ads for two networks in memory: a call is recorded at once, and its answer is
 * posted to the main loop for a later frame. LocalMobileAds, the ads it hands out and the posted
 * answers meet in one State, which holds the call list, the initialisation flags, the live counts
 * and the loaded placements. Posted answers hold the State weakly, so they lapse once nothing else
 * owns it. An outcome is fixed when an ad or placement is loaded and decides later how showing it
 * goes. Loads succeed only after their network's initialisation has been answered.
 */
#include "platform/ads/ads.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/runtime.h"

namespace platform {

// Steps that run later receive a plain State reference, so shared_from_this gives them the shared
// pointer they need to post the step after them.
struct LocalMobileAds::State : std::enable_shared_from_this<LocalMobileAds::State> {
  EventJournal journal;
  std::vector<Call> calls;
  bool firstInitialized = false;
  bool secondInitialized = false;
  std::vector<std::function<void()>> heldFirstInit;
  std::vector<std::function<void()>> heldSecondInit;
  int liveNativeAds = 0;
  int liveRewardedAds = 0;
  int nativeServed = 0;
  // Placements loaded and not shown yet, with their outcome.
  std::vector<std::pair<std::string, AdOutcome>> loadedPlacements;

  void Record(const std::string& event, const std::string& id = "") {
    calls.push_back({event, id});
    JournalEntry entry(event);
    // An empty id is left out of the journal line, while the entry in calls keeps it as an empty
    // string.
    if (!id.empty()) entry.Add("id", id);
    journal.Write(entry);
  }
};

namespace {

using State = LocalMobileAds::State;

// Runs fn on the main thread at the next frame while the ads' state lives. Without a main loop nothing is answered:
// an ad has no frame to play in.
void Later(const std::shared_ptr<State>& state, std::function<void(State&)> fn) {
  Runtime* runtime = Runtime::TryInstance();
  if (!runtime) return;
  // The weak pointer keeps a waiting answer from prolonging the State's life. Once locked, the
  // State stays alive until fn returns, even if fn drops its last other owner.
  runtime->Post([weak = std::weak_ptr<State>(state), fn = std::move(fn)] {
    if (std::shared_ptr<State> s = weak.lock()) fn(*s);
  });
}

// Callers may leave any callback empty; calling an empty std::function would throw, so it is
// skipped here.
template <class F, class... A>
void Fire(const F& fn, A&&... args) {
  if (fn) fn(std::forward<A>(args)...);
}

// A one by one texture with four bytes of pixel data. Callers tell textures apart by name, since
// the contents are the same.
std::shared_ptr<Texture> MakeTexture(std::string name) {
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = 1;
  texture->height = 1;
  texture->pixels = {0x5b, 0x4b, 0xe3, 0xff};
  return texture;
}

// A rewarded ad plays out from its own record: the handle may be destroyed from inside one of its events.
struct RewardedPlay {
  RewardedAdEvents events;
  AdOutcome outcome = AdOutcome::Reward;
  bool loaded = false;
  // Set by the first Show that comes before Destroy, whether or not that Show succeeds.
  bool shown = false;
  bool destroyed = false;
};

void PayReward(RewardedPlay& play) {
  if (play.destroyed || play.outcome != AdOutcome::Reward) return;
  Fire(play.events.onPaid, int64_t{1000}, std::string("KRW"));
  // Checked again because the onPaid handler may have destroyed the ad.
  if (!play.destroyed) Fire(play.events.onRewardEarned);
}

// The handle owns the State strongly, so a rewarded ad that outlives the service can still be
// shown and destroyed. Posted steps capture the play and not the handle, which may be gone by the
// time they run.
class LocalRewardedAd final : public RewardedAd {
 public:
  LocalRewardedAd(std::shared_ptr<State> state, std::shared_ptr<RewardedPlay> play)
      : state_(std::move(state)), play_(std::move(play)) {}
  ~LocalRewardedAd() override { Destroy(); }

  void Show() override {
    if (play_->destroyed) return;
    state_->Record("rewarded_show");
    // Must be read before shown is set, or the first Show would already count as a repeat. A Show
    // that comes before the load's answer uses up the ad's one chance as well.
    const bool ready = play_->loaded && !play_->shown;
    play_->shown = true;
    std::shared_ptr<RewardedPlay> play = play_;
    // An ad that is not ready reports that reason first, even when its outcome is FailToShow.
    if (!ready || play->outcome == AdOutcome::FailToShow) {
      Later(state_, [play, ready](State&) {
        if (!play->destroyed)
          Fire(play->events.onFailedToShow, ready ? "The ad could not be shown." : "The ad is not ready.");
      });
      return;
    }
    // If Show is called in frame 0, opening and impression come in frame 1, payment and reward in
    // frame 2, and closing in frame 3. Each step looks at destroyed again, because the ad can go
    // between frames or inside a handler.
    Later(state_, [play](State& s) {
      if (play->destroyed) return;
      Fire(play->events.onOpening);
      if (play->destroyed) return;
      Fire(play->events.onImpression);
      Later(s.shared_from_this(), [play](State& s2) {
        PayReward(*play);
        Later(s2.shared_from_this(), [play](State&) {
          if (!play->destroyed) Fire(play->events.onClosed);
        });
      });
    });
  }

  // Runs its body once however often it is called, so the destructor can follow an explicit
  // Destroy without lowering the live count twice.
  void Destroy() override {
    if (play_->destroyed) return;
    // The events stay with the play: one of them may be running now.
    play_->destroyed = true;
    state_->liveRewardedAds -= 1;
    state_->Record("rewarded_destroy");
  }

 private:
  std::shared_ptr<State> state_;
  std::shared_ptr<RewardedPlay> play_;
};

// Holds the State weakly, unlike a rewarded ad: a list cell may keep a native ad after the service
// is gone. Its texts and textures still work then, and registering or destroying it records
// nothing.
class LocalNativeAd final : public NativeAd {
 public:
  LocalNativeAd(std::weak_ptr<State> state, int serial)
      : state_(std::move(state)),
        serial_(serial),
        icon_(MakeTexture("native_icon_" + std::to_string(serial))),
        adChoices_(MakeTexture("native_adchoices_" + std::to_string(serial))) {}
  ~LocalNativeAd() override { Destroy(); }

  std::shared_ptr<Texture> IconTexture() const override { return icon_; }
  std::shared_ptr<Texture> AdChoicesLogoTexture() const override { return adChoices_; }
  std::string Headline() const override { return "테스트 광고 " + std::to_string(serial_); }
  std::string Body() const override { return "이 기기에서 보여 주는 광고입니다."; }
  std::string CallToAction() const override { return "자세히 보기"; }

  // Records how many of the five views are set in the place of an id: an icon and a headline alone
  // give "2".
  void RegisterViews(const NativeAdViews& views) override {
    if (destroyed_) return;
    if (std::shared_ptr<State> s = state_.lock()) {
      const int parts = (views.icon ? 1 : 0) + (views.headline ? 1 : 0) + (views.body ? 1 : 0) +
                        (views.adChoices ? 1 : 0) + (views.callToAction ? 1 : 0);
      s->Record("native_register", std::to_string(parts));
    }
  }

  void Destroy() override {
    if (destroyed_) return;
    destroyed_ = true;
    if (std::shared_ptr<State> s = state_.lock()) {
      s->liveNativeAds -= 1;
      s->Record("native_destroy");
    }
  }

 private:
  std::weak_ptr<State> state_;
  int serial_;
  std::shared_ptr<Texture> icon_;
  std::shared_ptr<Texture> adChoices_;
  bool destroyed_ = false;
};

}  // namespace

LocalMobileAds::LocalMobileAds(EventJournal journal) : state_(std::make_shared<State>()) {
  state_->journal = std::move(journal);
}

// Drops one owner of the State. Rewarded ads that are still held keep it alive, and their pending
// answers with it.
LocalMobileAds::~LocalMobileAds() = default;

// Refers to the live list, which grows with later calls; a reference to one element may dangle
// after the next recorded call.
const std::vector<LocalMobileAds::Call>& LocalMobileAds::calls() const { return state_->calls; }

size_t LocalMobileAds::Count(const std::string& event) const {
  return static_cast<size_t>(
      std::count_if(state_->calls.begin(), state_->calls.end(), [&](const Call& c) { return c.event == event; }));
}

bool LocalMobileAds::IsFirstInitialized() const { return state_->firstInitialized; }
bool LocalMobileAds::IsSecondInitialized() const { return state_->secondInitialized; }
int LocalMobileAds::LiveNativeAds() const { return state_->liveNativeAds; }
int LocalMobileAds::LiveRewardedAds() const { return state_->liveRewardedAds; }

// Takes the front of the queue, or the standing outcome when the queue is empty. With FailToLoad
// queued and Reward standing, the first load fails and the second pays. A load takes its entry
// even if it then fails for lack of initialisation.
AdOutcome LocalMobileAds::NextOutcome(std::deque<AdOutcome>& queue, AdOutcome standing) {
  if (queue.empty()) return standing;
  AdOutcome next = queue.front();
  queue.pop_front();
  return next;
}

void LocalMobileAds::Initialize(bool, std::function<void()> onComplete) {
  state_->Record("initialize");
  switch (firstInit) {
    case AdInitOutcome::Completes:
      Later(state_, [onComplete = std::move(onComplete)](State& s) {
        // Set before the callback, so that a handler can load ads straight away.
        s.firstInitialized = true;
        Fire(onComplete);
      });
      break;
    case AdInitOutcome::Fails:
      // The first network reports its initialisation only when it completes.
      break;
    case AdInitOutcome::NeverAnswers:
      // Several calls may wait here; CompleteFirstInitialization answers them together, in order.
      state_->heldFirstInit.push_back(std::move(onComplete));
      break;
  }
}

void LocalMobileAds::CompleteFirstInitialization() {
  Later(state_, [](State& s) {
    s.firstInitialized = true;
    // Moved out first, because a handler may call Initialize again and add to heldFirstInit while
    // the loop runs.
    auto held = std::move(s.heldFirstInit);
    s.heldFirstInit.clear();
    for (auto& fn : held) Fire(fn);
  });
}

std::unique_ptr<RewardedAd> LocalMobileAds::LoadRewardedAd(const std::string& unitId, RewardedAdEvents events) {
  state_->Record("rewarded_load", unitId);
  auto play = std::make_shared<RewardedPlay>();
  play->events = std::move(events);
  play->outcome = NextOutcome(queuedRewarded_, rewardedOutcome);
  // Counts from the call until Destroy, so an ad whose load failed still counts while its handle
  // exists.
  state_->liveRewardedAds += 1;
  // Fixed at the time of the call. A load made in the same frame as Initialize fails, although the
  // network is ready by the time the answer arrives.
  const bool ready = state_->firstInitialized && !unitId.empty();
  // With NeverAnswers nothing is posted and loaded stays false, so a later Show reports that the
  // ad is not ready.
  if (play->outcome != AdOutcome::NeverAnswers) {
    Later(state_, [play, ready](State&) {
      if (play->destroyed) return;
      if (!ready || play->outcome == AdOutcome::FailToLoad) {
        Fire(play->events.onFailedToLoad, ready ? "No fill." : "The network is not initialized or the unit is empty.");
        return;
      }
      // Set before onLoaded, whose handler may call Show at once.
      play->loaded = true;
      Fire(play->events.onLoaded);
    });
  }
  return std::make_unique<LocalRewardedAd>(state_, play);
}

void LocalMobileAds::LoadNativeAd(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> onLoaded,
                                  std::function<void(const std::string& error)> onFailed) {
  state_->Record("native_load", unitId);
  if (nativeOutcome == AdOutcome::NeverAnswers) return;
  // A native ad pays no reward, so both outcomes that load without failing count as a fill.
  const bool fill = nativeOutcome == AdOutcome::Reward || nativeOutcome == AdOutcome::ClosedWithoutReward;
  const bool ready = state_->firstInitialized && !unitId.empty();
  Later(state_, [fill, ready, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](State& s) {
    if (!ready || !fill) {
      Fire(onFailed, ready ? "No fill." : "The network is not initialized or the unit is empty.");
      return;
    }
    // Balanced by the ad's own Destroy. If onLoaded is empty, the new ad is dropped when this step
    // ends and the count falls back.
    s.liveNativeAds += 1;
    auto ad = std::make_shared<LocalNativeAd>(s.shared_from_this(), ++s.nativeServed);
    Fire(onLoaded, std::shared_ptr<NativeAd>(ad));
  });
}

// The id of the recorded call carries the mode, "test" or "live". Failure is reported here,
// whereas the first network stays silent about it.
void LocalMobileAds::InitializeSecond(const std::string&, bool testMode, std::function<void()> onComplete,
                                      std::function<void(const std::string& error)> onFailed) {
  state_->Record("second_initialize", testMode ? "test" : "live");
  switch (secondInit) {
    case AdInitOutcome::Completes:
      Later(state_, [onComplete = std::move(onComplete)](State& s) {
        s.secondInitialized = true;
        Fire(onComplete);
      });
      break;
    case AdInitOutcome::Fails:
      Later(state_, [onFailed = std::move(onFailed)](State&) { Fire(onFailed, "Initialization failed."); });
      break;
    case AdInitOutcome::NeverAnswers:
      // Only the completion is kept, as a held initialisation can end no other way.
      state_->heldSecondInit.push_back(std::move(onComplete));
      break;
  }
}

void LocalMobileAds::CompleteSecondInitialization() {
  Later(state_, [](State& s) {
    s.secondInitialized = true;
    auto held = std::move(s.heldSecondInit);
    s.heldSecondInit.clear();
    for (auto& fn : held) Fire(fn);
  });
}

void LocalMobileAds::LoadPlacement(const std::string& placementId, PlacementLoadListener listener) {
  state_->Record("placement_load", placementId);
  // Taken before the early return, so an unanswered load uses up its queued outcome too.
  const AdOutcome outcome = NextOutcome(queuedPlacement_, placementOutcome);
  if (outcome == AdOutcome::NeverAnswers) return;
  Later(state_, [placementId, outcome, listener = std::move(listener)](State& s) {
    // The flag is read when the answer runs, not at the call, so an initialisation answered in
    // between is enough. An empty placement id on a ready network reports "No fill."
    if (!s.secondInitialized || placementId.empty() || outcome == AdOutcome::FailToLoad) {
      Fire(listener.onFailed, placementId, s.secondInitialized ? "No fill." : "The network is not initialized.");
      return;
    }
    // Loading the same id twice adds two entries, which allow two shows.
    s.loadedPlacements.emplace_back(placementId, outcome);
    Fire(listener.onLoaded, placementId);
  });
}

// Uses up the oldest loaded entry with this id during the call itself. A second Show before the
// first is answered therefore finds nothing, unless the id was loaded twice.
void LocalMobileAds::ShowPlacement(const std::string& placementId, PlacementShowListener listener) {
  state_->Record("placement_show", placementId);
  auto it = std::find_if(state_->loadedPlacements.begin(), state_->loadedPlacements.end(),
                         [&](const auto& p) { return p.first == placementId; });
  std::optional<AdOutcome> outcome;
  if (it != state_->loadedPlacements.end()) {
    outcome = it->second;
    state_->loadedPlacements.erase(it);
  }
  const bool clicked = placementClicked;
  // An empty outcome compares unequal to Reward and gives Skipped, but that value is never
  // reported, since the show fails first.
  const PlacementShowCompletion completion =
      outcome == AdOutcome::Reward ? placementCompletion : PlacementShowCompletion::Skipped;
  // One listener is shared by the start, click and completion steps, which run in successive
  // frames.
  auto shared = std::make_shared<PlacementShowListener>(std::move(listener));
  Later(state_, [placementId, outcome, clicked, completion, shared](State& s) {
    if (!outcome || *outcome == AdOutcome::FailToShow) {
      Fire(shared->onFailure, placementId,
           outcome ? "The placement could not be shown." : "The placement is not loaded.");
      return;
    }
    Fire(shared->onStart, placementId);
    Later(s.shared_from_this(), [placementId, clicked, completion, shared](State& s2) {
      if (clicked) Fire(shared->onClick, placementId);
      Later(s2.shared_from_this(),
            [placementId, completion, shared](State&) { Fire(shared->onComplete, placementId, completion); });
    });
  });
}

}  // namespace platform
