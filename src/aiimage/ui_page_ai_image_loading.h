#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace UI {

// The waiting screen of an AI image task: an estimate of the wait, a strip of sample pictures moving left, and a
// close button.
class UI_Page_AIimage_Loading : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Loading";
  // Estimated seconds per task ahead in the service's queue, and for the task itself.
  static constexpr int kFreePromptSecondsPerTask = 180;
  static constexpr int kPresetSecondsPerTask = 20;
  // A queue longer than this is read as this long: the service's count is outside input.
  static constexpr int kMaxWaitingCount = 10000;
  static constexpr int kSampleCount = 4;
  static constexpr float kSampleWidth = 300;

  std::vector<platform::RectTransform*> rtfSamples;
  platform::Text* txtWaitTitle = nullptr;
  platform::Text* txtWaitValue = nullptr;
  platform::Text* txtGuide_1 = nullptr;
  platform::Text* txtGuide_2 = nullptr;
  platform::Text* txtGuide_3 = nullptr;
  platform::Button* btnClose = nullptr;
  platform::Image* imgLogo = nullptr;
  float speed = 45;
  std::function<void()> onClickClose;
  int sampleIndex = 0;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Fills the estimate of the wait for a task with waiting_count tasks ahead of it.
  void SetData(int waiting_count, bool isFreePrompt);
  void ScrollToTop() override {}

  // The estimate in seconds, and the text that shows it.
  static int EstimateSeconds(int waiting_count, bool isFreePrompt);
  static std::string WaitText(int seconds);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;
};

}  // namespace UI
