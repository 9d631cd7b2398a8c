/*
 * Sets finished chapters against a required number and offers the payment request once the number
 * is reached. BuildTemplate makes the widget tree and keeps raw pointers to its parts; SetContent
 * writes texts, slider and visibility through them and can be called again with new figures. The
 * request state decides whether the button or one of the three state parts takes the shared spot
 * at the bottom. Awake subscribes to the button, and the handler calls whatever callback the
 * latest SetContent stored, so refilling the block adds no further subscription.
 */
#include "writing/novels/settings/ui_contents_my_status.h"

#include <algorithm>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "writing/novels/settings/paid_status_date.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
namespace parts = UI::parts;

constexpr Vector2 kBlockSize{1080, 520};
constexpr Vector2 kButtonSize{960, 120};
constexpr Vector2 kSliderSize{960, 24};
constexpr Vector2 kStatePartSize{960, 120};

// A part that is not wired is skipped, so the block can be filled with only some of its parts in
// place.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetNumber(platform::Text* text, int value) {
  if (text) text->text = platform::text::Format("{0}", value);
}

// Has the place and size of the request button, {0, -200} and 960 by 120, so it would overlap the
// button if both were visible. It starts hidden until SetContent picks it.
GameObject* StatePart(const char* name, GameObject* parent, const char* textKey) {
  GameObject* part = parts::Place(name, parent, {0, -200}, kStatePartSize);
  part->AddComponent<platform::Image>();
  parts::Label("Text", part)->text = TxtMgr::Get(textKey);
  part->SetActive(false);
  return part;
}

}  // namespace

void UI_Contents_MyStatus::Awake() {
  LoopCellBase::Awake();
  if (btnRequestPayment)
    btnRequestPayment->onClick().Subscribe(lifetime(), [this] {
      if (onClickRequest_) onClickRequest_();
    });
}

void UI_Contents_MyStatus::SetContent(int completedCount, int targetCount, const MyBookPaidStatusStructure& statusData,
                                      std::function<void()> onClickRequest) {
  // More than the target counts as reached too. With 12 of 10 the remaining number is -2, but it
  // sits inside objRemainText, which is hidden then.
  const bool reached = completedCount >= targetCount;
  SetShown(objRemainText, !reached);
  SetShown(objMaxText, reached);
  SetNumber(textChapterCompleteCount, completedCount);
  SetNumber(textRemainChapterToPayment, targetCount - completedCount);
  SetNumber(textTargetPayment, targetCount);
  SetNumber(textSliderChapterCompleteCount, completedCount);
  // No chapters required: the target is reached, and the slider shows it full.
  const float progress = targetCount > 0 ? static_cast<float>(completedCount) / static_cast<float>(targetCount) : 1.f;
  // 3 of 10 gives 0.3 and passes unchanged, while 1 of 50 gives 0.02 and is raised to 0.045. The
  // casts above matter: integer division would give 0 for 3 of 10.
  if (sliderChapterCount) sliderChapterCount->SetValue(std::max(progress, kSliderMinimum));
  if (textTargetPaymentDesc) textTargetPaymentDesc->text = TxtMgr::Get("Desc_Playment_Notice", targetCount);
  SetShown(rtSliderTargetGroup, false);

  onClickRequest_ = std::move(onClickRequest);
  const int status = statusData.book_status;
  // Status 0, or status 3 with weekchk 1, offers the button; status 3 with another weekchk shows
  // the rejection instead. A status outside 0 to 3 shows neither the button nor a state part.
  const bool mayRequest = status == kNoRequest || (status == kRejected && statusData.weekchk == kNewRequestAllowed);
  if (btnRequestPayment) {
    SetShown(&btnRequestPayment->gameObject(), mayRequest);
    // Below the target the button stays visible but takes no taps: 4 of 10 with status 0 shows its
    // off part.
    btnRequestPayment->interactable = reached;
  }
  if (mayRequest) ActiveRequestButton(reached);
  SetShown(objPayApply, status == kRequested);
  SetShown(objPayDone, status == kAccepted);
  // A rejection that allows a new request shows just the button, since both would take the same
  // spot.
  const bool rejected = status == kRejected && !mayRequest;
  SetShown(objPayReject, rejected);
  if (rejected && textRejectDesc) {
    // A date the block cannot read is left out rather than shown wrong.
    const std::optional<platform::text::LocalDateTime> at = ReadPaidStatusDate(statusData.status_dt);
    textRejectDesc->text =
        TxtMgr::Get("Desc_Novel_Status_Reject", at ? platform::text::FormatDate(*at, "yyyy.MM.dd") : std::string());
  }
}

// Both parts are children of the button, so the choice is seen only while the button itself is
// active.
void UI_Contents_MyStatus::ActiveRequestButton(bool active) {
  SetShown(objButtonOn, active);
  SetShown(objButtonOff, !active);
}

std::unique_ptr<GameObject> UI_Contents_MyStatus::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kBlockSize;
  auto* view = root->AddComponent<UI_Contents_MyStatus>();

  view->objRemainText = parts::Place("ObjRemainText", root.get(), {0, 200}, {960, 60});
  parts::Label("Label", view->objRemainText)->text = TxtMgr::Get("Desc_Remain_Chapter_To_Payment");
  view->textRemainChapterToPayment = parts::Label("TextRemainChapterToPayment", view->objRemainText, {300, 0});
  view->objMaxText = parts::Place("ObjMaxText", root.get(), {0, 200}, {960, 60});
  parts::Label("Label", view->objMaxText)->text = TxtMgr::Get("Desc_Reached_Chapter_To_Payment");
  view->textChapterCompleteCount = parts::Label("TextChapterCompleteCount", root.get(), {-300, 120});
  view->textTargetPayment = parts::Label("TextTargetPayment", root.get(), {300, 120});

  GameObject* slider = parts::Place("SliderChapterCount", root.get(), {0, 40}, kSliderSize);
  slider->AddComponent<platform::Image>();
  view->sliderChapterCount = slider->AddComponent<platform::Slider>();
  view->textSliderChapterCompleteCount = parts::Label("TextSliderChapterCompleteCount", slider, {0, 40});
  view->rtSliderTargetGroup = parts::Place("RtSliderTargetGroup", slider, {0, -40}, {960, 40});
  view->textTargetPaymentDesc = parts::Label("TextTargetPaymentDesc", root.get(), {0, -40});

  // TextButton hands its caption back through this pointer, so the text can be set only after the
  // call.
  platform::Text* label = nullptr;
  view->btnRequestPayment = parts::TextButton("BtnRequestPayment", root.get(), {0, -200}, kButtonSize, label);
  label->text = TxtMgr::Get("Btn_Request_Payment");
  view->objButtonOff = parts::Place("ObjButtonOff", &view->btnRequestPayment->gameObject(), {}, kButtonSize);
  view->objButtonOn = parts::Place("ObjButtonOn", &view->btnRequestPayment->gameObject(), {}, kButtonSize);
  view->objPayApply = StatePart("ObjPayApply", root.get(), "Desc_Novel_Status_Apply");
  view->objPayDone = StatePart("ObjPayDone", root.get(), "Desc_Novel_Status_Done");
  view->objPayReject = StatePart("ObjPayReject", root.get(), "Desc_Novel_Status_Reject_Title");
  view->textRejectDesc = parts::Label("TextRejectDesc", view->objPayReject, {0, -40});
  return root;
}

// Ownership of the tree moves to the parent and the returned pointer is borrowed. With a null
// parent nothing is built and the result is null.
UI_Contents_MyStatus* UI_Contents_MyStatus::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_MyStatus>();
}

}  // namespace UI
