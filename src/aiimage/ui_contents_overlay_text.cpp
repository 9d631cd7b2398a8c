/*
 * Builds a text box for a photo card, fits it to its text and lets a selected box be dragged and
 * resized. BuildTemplate assembles the object tree and fills the fields, and Awake wires whatever
 * those fields hold. SetData stores a text and asks for layout, but the choice to wrap waits for
 * LateUpdate, which also keeps the root as large as the text area. Selection has no flag of its
 * own: SetSelected switches the delete button, and OnDrag reads that state back through
 * IsSelected.
 */
#include "aiimage/ui_contents_overlay_text.h"

#include <algorithm>
#include <utility>

#include "aiimage/ui_drag_object.h"
#include "app/host/i_game.h"
#include "platform/runtime/runtime.h"

namespace UI {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr float kButtonSide = 56;
constexpr float kOutlineMargin = 8;
constexpr platform::Color kOutlineColor{1, 1, 1, 0.6f};

// Both anchors sit on one point of the parent, so the button keeps its 56 by 56 size and rides on
// that corner when the parent grows. An anchor of {0, 1} is the upper left. It starts inactive,
// matching an unselected box.
GameObject* Corner(const char* name, GameObject* parent, Vector2 anchor) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchorMin = go->transform().anchorMax = anchor;
  go->transform().sizeDelta = {kButtonSide, kButtonSide};
  go->AddComponent<platform::Image>();
  go->SetActive(false);
  return go;
}

}  // namespace

void UI_Contents_Overlay_Text::Awake() {
  Base::Awake();
  // Taken here because LateUpdate later overwrites the root's size with that of the text. For a
  // box from BuildTemplate this gives 600 in place of the field's default of 200.
  MAX_WIDTH = transform().sizeDelta.x;
  SetSelected(false);
  Wire(btnMain, &UI_Contents_Overlay_Text::onClick);
  Wire(btnDelete, &UI_Contents_Overlay_Text::onDelete);
  Wire(btnModify, &UI_Contents_Overlay_Text::onModify);
  if (dragObject) dragObject->onDrag = [this](float product) { OnDrag_Resize(product); };
}

void UI_Contents_Overlay_Text::Wire(platform::Button* button,
                                    std::function<void(UI_Contents_Overlay_Text&)> UI_Contents_Overlay_Text::*action) {
  if (!button) return;
  // The member pointer is resolved at each click, so a handler may be set or replaced after Awake,
  // and an empty one is skipped.
  button->onClick().Subscribe(lifetime(), [this, action] {
    if (this->*action) (this->*action)(*this);
  });
}

void UI_Contents_Overlay_Text::Initialize(IGameUI* ui, platform::RectTransform* rtfPhotoCard, bool isPhotoCard) {
  Base::InitAfterCreation(ui);
  SetPhotoCardTransform(rtfPhotoCard);
  isPhotoCard_ = isPhotoCard;
  if (ui) {
    const platform::Vector3 scale = ui->CanvasRectTransform().localScale;
    adjustWorldScale_ = {scale.x, scale.y};
  }
  // A design's box has its values in its label, so they are copied the other way from SetData. No
  // wrap check is requested here.
  if (isPhotoCard && txtText) {
    text = txtText->text;
    alignOption = txtText->alignment;
    color = txtText->color;
  }
}

void UI_Contents_Overlay_Text::SetPhotoCardTransform(platform::RectTransform* rtfPhotoCard) {
  photoCard_ = rtfPhotoCard ? &rtfPhotoCard->gameObject() : nullptr;
}

void UI_Contents_Overlay_Text::SetData(std::string value, int align, platform::Color colour) {
  // Undoes an earlier wrap. Otherwise the fitter would stay unconstrained and a short text after a
  // long one would keep the full width.
  if (sizeFitter) sizeFitter->horizontalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  wrapped_ = false;
  text = std::move(value);
  alignOption = align;
  color = colour;
  if (txtText) {
    txtText->text = text;
    txtText->alignment = alignOption;
    txtText->color = color;
  }
  if (sizeFitter) sizeFitter->SetLayout();
  // The width is looked at once the frame's layout has measured the new text.
  wrapPending_ = true;
}

void UI_Contents_Overlay_Text::LateUpdate() {
  if (!rtfTextArea) return;
  if (wrapPending_) {
    wrapPending_ = false;
    // Looked at once per SetData. A text measured at 900 with a limit of 600 is cut to 600, and
    // the fitter must then let go of the width or it would widen the area again.
    if (rtfTextArea->sizeDelta.x > MAX_WIDTH) {
      rtfTextArea->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, MAX_WIDTH);
      if (sizeFitter) sizeFitter->horizontalFit = platform::ContentSizeFitter::FitMode::Unconstrained;
      wrapped_ = true;
    }
  }
  // A wrapped text is as high as its lines at the box's width.
  if (wrapped_ && txtText && platform::Runtime::TryInstance())
    rtfTextArea->SetSizeWithCurrentAnchors(
        platform::RectTransform::Axis::Vertical,
        platform::Runtime::Instance().textMeasurer().WrappedHeight(txtText->text, txtText->fontSize, MAX_WIDTH));
  // The outline and main button stretch with the root, so they follow the text through this copy.
  // It is skipped when both fields name the same transform.
  if (rtfRoot && rtfRoot != rtfTextArea && rtfRoot->sizeDelta != rtfTextArea->sizeDelta)
    rtfRoot->sizeDelta = rtfTextArea->sizeDelta;
}

// A box without a delete button never counts as selected and so cannot be dragged. The handle
// depends on isPhotoCard_, which Initialize sets without refreshing the controls, so select after
// Initialize.
void UI_Contents_Overlay_Text::SetSelected(bool isSelected) {
  if (objOutline) objOutline->SetActive(isSelected);
  if (btnDelete) btnDelete->gameObject().SetActive(isSelected);
  if (btnModify) btnModify->gameObject().SetActive(isSelected);
  if (dragObject) dragObject->gameObject().SetActive(isSelected && !isPhotoCard_);
}

void UI_Contents_Overlay_Text::OnDrag(const platform::PointerEventData& e) {
  GameObject* card = photoCard_.get();
  if (!IsSelected() || !card) return;
  const platform::Rect r = card->transform().worldRect();
  const Vector2 pivot = card->transform().pivot;
  // The card's pivot point in world space, from which the allowed range reaches half a card each
  // way. For a 900 by 1200 card with a centred pivot at (0, 0) and a scale of 1, a pointer at
  // (2000, 0) is held to (450, 0).
  const Vector2 c{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
  const float hx = r.width * 0.5f * adjustWorldScale_.x;
  const float hy = r.height * 0.5f * adjustWorldScale_.y;
  const Vector2 to{std::clamp(e.position.x, c.x - hx, c.x + hx), std::clamp(e.position.y, c.y - hy, c.y + hy)};
  // Moves the box's pivot onto the point: rectangles here follow their anchored position.
  const platform::Rect own = transform().worldRect();
  const Vector2 at{own.x + own.width * transform().pivot.x, own.y + own.height * transform().pivot.y};
  transform().anchoredPosition = transform().anchoredPosition + (to - at);
  transform().positionZ = kDepth;
}

void UI_Contents_Overlay_Text::OnDrag_Resize(float product) {
  if (!txtText) return;
  // Only the sign of product counts, not its size, and zero shrinks. At 50 a growing step asks for
  // 51 and is clamped back.
  const int size = product > 0 ? txtText->fontSize + 1 : txtText->fontSize - 1;
  txtText->fontSize = std::clamp(size, kMinFontSize, kMaxFontSize);
}

std::unique_ptr<GameObject> UI_Contents_Overlay_Text::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kTemplateSize;
  GameObject* r = root.get();
  // Under the outline's controls, which take their own taps.
  GameObject* main = GameObject::Create("BtnMain", r);
  main->transform().Stretch();
  auto* mainButton = main->AddComponent<platform::Button>();
  GameObject* outline = GameObject::Create("ObjOutline", r);
  outline->transform().Stretch();
  outline->transform().SetOffsetMin({-kOutlineMargin, -kOutlineMargin});
  outline->transform().SetOffsetMax({kOutlineMargin, kOutlineMargin});
  auto* outlineImage = outline->AddComponent<platform::Image>();
  outlineImage->color = kOutlineColor;
  // The outline lies over the main button, so its image must let taps through for the box itself
  // to be clicked.
  outlineImage->raycastTarget = false;
  outline->SetActive(false);
  GameObject* area = GameObject::Create("TextArea", r);
  area->transform().sizeDelta = kTemplateSize;
  auto* label = area->AddComponent<platform::Text>();
  label->alignment = platform::Text::kAlignCenter;
  label->fontSize = 40;
  auto* fitter = area->AddComponent<platform::ContentSizeFitter>();
  fitter->horizontalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  // The controls of a selected box lie on its outline, so that a capture leaving the outline out leaves them too.
  GameObject* remove = Corner("BtnDelete", outline, {0, 1});
  GameObject* modify = Corner("BtnModify", outline, {1, 1});
  GameObject* handle = Corner("DragObject", outline, {1, 0});
  // Awake passes over a button or handle that is null, so these fields have to be filled before it
  // runs or that control would stay unwired.
  auto* box = root->AddComponent<UI_Contents_Overlay_Text>();
  box->rtfRoot = &root->transform();
  box->rtfTextArea = &area->transform();
  box->txtText = label;
  box->objOutline = outline;
  box->btnMain = mainButton;
  box->btnDelete = remove->AddComponent<platform::Button>();
  box->btnModify = modify->AddComponent<platform::Button>();
  box->dragObject = handle->AddComponent<UI_DragObject>();
  box->sizeFitter = fitter;
  return root;
}

UI_Contents_Overlay_Text* UI_Contents_Overlay_Text::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  // The parent takes ownership of the tree; the returned pointer is only borrowed.
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_Overlay_Text>();
}

}  // namespace UI
