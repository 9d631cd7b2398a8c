#pragma once

#include "app/views/ui_base.h"
#include "platform/runtime/disposable.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween/tween.h"

class IGameUI;

namespace UI {

// A marquee around one label of a template: a label wider than this view's box starts, once it is on
// screen and a second has passed, to slide out to the left, and from then on keeps entering from the
// right edge and leaving at the left. A label that fits stays still. Disabling the view puts the label back
// at rest; enabling it measures again and starts over.
//
// The page panel that tells "on screen" comes from the host this view was initialised with, else from
// the nearest enclosing view that has one, looked up while waiting (a template's text flow is never
// initialised itself, and its page may be initialised after the flow is enabled).
class UI_Text_Flow : public Base {
 public:
  static constexpr double kStartDelaySeconds = 1;

  platform::RectTransform* rtProductName = nullptr;
  platform::TweenPosition* tpProductName = nullptr;
  float startX = 0;

  void ScrollToTop() override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Routine JobFlow();
  void OnPassFinished();
  IGameUI* FindHost() const;
  bool LabelOnScreen() const;

  // The looping handler on the tween's finished event, held while the view is enabled.
  platform::Disposable loopWatch_;
};

}  // namespace UI
