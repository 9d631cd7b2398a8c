/*
 * Shows how long a picture will take while it is being made, with guide texts, a moving sample
 * strip and a close button. InitAfterCreation sets what does not depend on the queue. SetData
 * turns the number of waiting tasks into seconds through EstimateSeconds and into words through
 * WaitText; it can be called again whenever the count changes. Update moves the strip each frame,
 * independently of the estimate.
 */
#include "aiimage/ui_page_ai_image_loading.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr const char* kLogoSprite = "image_ai_title";
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
}  // namespace

void UI_Page_AIimage_Loading::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (txtGuide_1) txtGuide_1->text = TxtMgr::Get("Aiimage_Loading_Guide_1");
  if (txtGuide_2) txtGuide_2->text = TxtMgr::Get("Aiimage_Loading_Guide_2");
  if (txtGuide_3) txtGuide_3->text = TxtMgr::Get("Aiimage_Loading_Guide_3");
  if (imgLogo && ui) imgLogo->sprite = ui->GetSprite(kLogoSprite);
  // Subscribes on each call, so this method is to run once per page. onClickClose is read at the
  // tap and can be set later.
  if (btnClose)
    btnClose->onClick().Subscribe(lifetime(), [this] {
      if (onClickClose) onClickClose();
    });
}

int UI_Page_AIimage_Loading::EstimateSeconds(int waiting_count, bool isFreePrompt) {
  // A negative count is treated as an empty queue, and a very large one is capped so that the
  // estimate stays within bounds.
  const int ahead = std::clamp(waiting_count, 0, kMaxWaitingCount);
  // The added one is the user's own task: with 3 waiting, the time is that of 4 tasks, and with
  // none waiting it is that of one, never zero.
  return (isFreePrompt ? kFreePromptSecondsPerTask : kPresetSecondsPerTask) * (ahead + 1);
}

// Seconds are cut off, not rounded. For example, 93784 seconds give 1 day, 2 hours and 3 minutes,
// and the last 4 seconds are dropped.
std::string UI_Page_AIimage_Loading::WaitText(int seconds) {
  const int days = seconds / kSecondsPerDay;
  // Evaluated from left to right: the remainder after whole days comes first, then the division
  // into hours.
  const int hours = seconds % kSecondsPerDay / kSecondsPerHour;
  const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  // The largest unit that is not zero picks the text, and smaller ones are shown even when zero:
  // 3600 seconds read as 1 hour and 0 minutes.
  if (days >= 1) return TxtMgr::Get("Time_D_H_M", days, hours, minutes);
  if (hours >= 1) return TxtMgr::Get("Time_H_M", hours, minutes);
  // One minute has a text of its own, which also serves for anything shorter: 120 seconds give 2
  // minutes, while 119, 30 or 0 all end in the line below.
  if (minutes >= 2) return TxtMgr::Get("Time_M", minutes);
  return TxtMgr::Get("Time_1_M");
}

void UI_Page_AIimage_Loading::SetData(int waiting_count, bool isFreePrompt) {
  if (txtWaitTitle) txtWaitTitle->text = TxtMgr::Get("Waiting_Time");
  if (txtWaitValue) txtWaitValue->text = WaitText(EstimateSeconds(waiting_count, isFreePrompt));
}

// The strip moves left; the sample that has left the screen wholly goes to the far right.
void UI_Page_AIimage_Loading::Update() {
  // Has to come before the clamp further down, whose upper bound would be -1 for an empty list;
  // std::clamp is undefined when the upper bound is below the lower.
  if (rtfSamples.empty()) return;
  // Worked out once for the whole strip, so that all samples move by the same amount and keep
  // their distances.
  const float step = speed * static_cast<float>(platform::Runtime::Instance().time().deltaTime);
  for (platform::RectTransform* rt : rtfSamples)
    if (rt) rt->anchoredPosition.x -= step;
  sampleIndex = std::clamp(sampleIndex, 0, static_cast<int>(rtfSamples.size()) - 1);
  platform::RectTransform* first = rtfSamples[sampleIndex];
  if (first && first->anchoredPosition.x < -first->sizeDelta.x) {
    first->anchoredPosition.x = 2 * first->sizeDelta.x;
    sampleIndex = (sampleIndex + 1) % static_cast<int>(rtfSamples.size());
  }
}

std::unique_ptr<GameObject> UI_Page_AIimage_Loading::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_AIimage_Loading>();
  page->imgLogo = parts::Place("ImgLogo", root.get(), {0, 700}, {400, 120})->AddComponent<platform::Image>();
  page->imgLogo->raycastTarget = false;
  // The strip has no width of its own. It serves as the origin from which the samples are placed,
  // one sample width apart and starting at 0.
  GameObject* strip = parts::Place("Samples", root.get(), {0, 350}, {0, kSampleWidth});
  for (int i = 0; i < kSampleCount; ++i) {
    const std::string name = "Sample" + std::to_string(i + 1);
    GameObject* sample = parts::Place(name.c_str(), strip, {i * kSampleWidth, 0}, {kSampleWidth, kSampleWidth});
    // Samples and logo are decoration, so they are kept from catching taps.
    sample->AddComponent<platform::Image>()->raycastTarget = false;
    page->rtfSamples.push_back(&sample->transform());
  }
  page->txtWaitTitle = parts::Label("TxtWaitTitle", root.get(), {0, 100});
  page->txtWaitValue = parts::Label("TxtWaitValue", root.get(), {0, 20});
  page->txtGuide_1 = parts::Label("TxtGuide_1", root.get(), {0, -150});
  page->txtGuide_2 = parts::Label("TxtGuide_2", root.get(), {0, -230});
  page->txtGuide_3 = parts::Label("TxtGuide_3", root.get(), {0, -310});
  // With its 120 by 120 size, the button spans 380 to 500 across and 820 to 940 up from the point
  // it is placed against.
  GameObject* close = parts::Place("BtnClose", root.get(), {440, 880}, {120, 120});
  close->AddComponent<platform::Image>();
  page->btnClose = close->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
