#pragma once

#include <functional>
#include <string>

#include "platform/runtime/disposable.h"
#include "platform/scene/component.h"
#include "platform/scene/input/input_field.h"
#include "platform/scene/widgets.h"

namespace UI {

// An introduction panel: a one-line introduction and a summary, handed on by next and previous.
class UI_Contents_Writing_new_SetIntroduce3 : public platform::Component {
 public:
  // The one-line introduction, the summary, a value that is always true, and whether it goes forward.
  using OnClickNext =
      std::function<void(const std::string& oneIntro, const std::string& summary, bool always, bool forward)>;

  platform::InputField* inputOneIntro = nullptr;
  platform::InputField* inputSummary = nullptr;
  platform::Button* btnNext = nullptr;
  platform::Button* btnPrev = nullptr;

  void Init(OnClickNext onClickNext);

  static UI_Contents_Writing_new_SetIntroduce3* BuildUnder(platform::GameObject* parent);

 private:
  platform::Disposable next_;
  platform::Disposable prev_;
};

}  // namespace UI
