#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "kit/writing/e_make_chapter_steps.h"
#include "platform/scene/game_object.h"

namespace UI {

// The chapter step bar: one mark per step, lit up to the step a stage has reached. Marks only go on; a bar
// that must show fewer steps is a fresh view.
class UI_Contents_Writing_Bar : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Writing_Bar";

  // From the template, one per step.
  std::vector<platform::GameObject*> goBarSteps;

  // Lights the first step marks; a step beyond the marks lights them all, one below 1 none.
  void SetBar(int step);
  void SetBar(eMakeChapterSteps step) { SetBar(static_cast<int>(step)); }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
