#pragma once

#include <functional>
#include <optional>

#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"

class CustomScrollRect;
class IGame;
class IGameUI;

namespace platform {
class Animator;
class GameObject;
class Image;
class LoopScrollRect;
class VerticalLayoutGroup;
}  // namespace platform

namespace UI {

class InfinityScrollView;

// Pull-to-refresh of a list. Pulling the content down past threshold and letting go asks the page to reload
// (onRefresh); while it reloads, a gap opens at the top of the list (the layout group's top padding), the
// indicator spins and a touch-blocking loading cover without its spinner is up. The page reports the end with
// SetCompleted; the gap closes no sooner than DelaySec after the pull, and, while the checker is enabled, no
// later than MAX_DELAY_SEC after it. One reload at a time: pulls during one are ignored.
class ScrollTopChecker : public platform::Component {
 public:
  static constexpr float MAX_DELAY_SEC = 6;
  // Below this content offset the indicator shows.
  static constexpr float MIN_THRESHOLD = -0.02f;

  // The list watched; a template sets one (or both).
  CustomScrollRect* scrollRect = nullptr;
  InfinityScrollView* infinityScrollView = nullptr;
  platform::VerticalLayoutGroup* layoutGroup = nullptr;
  platform::GameObject* objImg = nullptr;
  platform::Image* imgLoading = nullptr;
  platform::Animator* animator = nullptr;
  // The content offset that counts as a pull.
  float threshold = -40;
  // The shortest time a reload stays visible, in seconds.
  float DelaySec = 1;
  // Starts the page's reload; answers whether it did.
  std::function<bool()> onRefresh;

  void Initialize(IGame* iGame);
  // The page's reload finished. Without a reload running it does nothing.
  void SetCompleted();
  // Pull-to-refresh on or off; turning it off ends a running reload.
  void SetActive(bool isActive);
  void SetDefaultPadding(int top) { defaultPaddingTop = top; }
  // A release at content offset positionY.
  void OnEndDrag(float positionY);

  bool IsLoading() const { return isLoading; }
  bool IsExceedThreshold() const { return isExceedThreshold; }
  float ElapsedTime() const { return elapsedTime; }
  int LoadingPaddingTop() const { return loadingPaddingTop; }
  int DefaultPaddingTop() const { return defaultPaddingTop; }

 protected:
  void Awake() override;
  void OnEnable() override { isEnable = true; }
  void OnDisable() override { isEnable = false; }
  void Update() override;
  void OnDestroy() override;

 private:
  // One watched list: its scroll rect's content and the offset last seen.
  struct Watched {
    std::optional<float> lastY;
    bool hooked = false;
  };
  platform::GameObject* ScrollContent() const;
  platform::GameObject* LoopContent() const;
  platform::LoopScrollRect* Loop() const;
  // Hooks the lists' drag releases once they exist.
  void HookReleases();
  // Looks at the content's offset: when it changed (or always, with force), the pull and the indicator follow it.
  void Watch(platform::GameObject* content, Watched& watched, bool force);
  void Released(platform::GameObject* content, Watched& watched);
  void ShowIndicator(float y);
  void SetPaddingTop(int top);
  void Complete();
  void HideCover();
  platform::Routine WaitAndComplete();

  IGameUI* iUI = nullptr;
  // Weak: the host may end before the list.
  platform::OwnerRef iUIRef_;
  platform::OwnerRef hostRef_;
  platform::Component* host_ = nullptr;
  int loadingPaddingTop = 0;
  int defaultPaddingTop = 0;
  bool isExceedThreshold = false;
  bool isLoading = false;
  bool isActive = true;
  bool isEnable = false;
  float elapsedTime = 0;
  platform::RoutineHandle completion_;
  Watched scrollWatch_;
  Watched loopWatch_;
};

}  // namespace UI
