#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// The paid-serialisation status of a novel, a fixed block at the top of its settings list: finished chapters
// against the number required, a slider, the request button and the request's state. The list's fill leaves it
// alone; SetContent fills it.
class UI_Contents_MyStatus : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MyStatus";
  // book_status of a paid-serialisation status.
  static constexpr int kNoRequest = 0;
  static constexpr int kRequested = 1;
  static constexpr int kAccepted = 2;
  static constexpr int kRejected = 3;
  // weekchk with a rejection: 1 when a new request may be made.
  static constexpr int kNewRequestAllowed = 1;
  // The slider never shows quite empty, so that its knob is seen.
  static constexpr float kSliderMinimum = 0.045f;

  platform::GameObject* objRemainText = nullptr;
  platform::GameObject* objMaxText = nullptr;
  platform::Text* textChapterCompleteCount = nullptr;
  platform::Text* textRemainChapterToPayment = nullptr;
  platform::Text* textTargetPayment = nullptr;
  platform::Text* textSliderChapterCompleteCount = nullptr;
  platform::Slider* sliderChapterCount = nullptr;
  platform::Text* textTargetPaymentDesc = nullptr;
  platform::GameObject* rtSliderTargetGroup = nullptr;
  platform::Button* btnRequestPayment = nullptr;
  platform::GameObject* objButtonOff = nullptr;
  platform::GameObject* objButtonOn = nullptr;
  platform::GameObject* objPayApply = nullptr;
  platform::GameObject* objPayDone = nullptr;
  platform::GameObject* objPayReject = nullptr;
  platform::Text* textRejectDesc = nullptr;

  UI_Contents_MyStatus() { isLoopCell = false; }

  void SetContent(int completedCount, int targetCount, const MyBookPaidStatusStructure& statusData,
                  std::function<void()> onClickRequest);
  // The button's on part, or its off part.
  void ActiveRequestButton(bool active);

  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_MyStatus* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;

 private:
  std::function<void()> onClickRequest_;
};

}  // namespace UI
