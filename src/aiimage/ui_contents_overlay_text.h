#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_DragObject;

// A text laid over a photo card: one of the design's own (placed in the design) or one the user added. Selected,
// it shows its outline, delete and modify buttons, and a user's box its resize handle too; it can then be
// dragged, its centre kept on the card. A text wider than the box's template wraps at that width.
class UI_Contents_Overlay_Text : public Base, public platform::DragHandler {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Overlay_Text";
  // Boxes lie this far in front of the card.
  static constexpr float kDepth = 90;
  static constexpr int kMinFontSize = 5;
  static constexpr int kMaxFontSize = 50;
  static constexpr platform::Vector2 kTemplateSize{600, 80};

  platform::RectTransform* rtfRoot = nullptr;
  platform::RectTransform* rtfTextArea = nullptr;
  platform::Text* txtText = nullptr;
  platform::GameObject* objOutline = nullptr;
  platform::Button* btnMain = nullptr;
  platform::Button* btnDelete = nullptr;
  platform::Button* btnModify = nullptr;
  UI_DragObject* dragObject = nullptr;
  platform::ContentSizeFitter* sizeFitter = nullptr;

  std::string text;
  int alignOption = platform::Text::kAlignCenter;
  platform::Color color = platform::Color::White();
  std::function<void(UI_Contents_Overlay_Text&)> onClick;
  std::function<void(UI_Contents_Overlay_Text&)> onDelete;
  std::function<void(UI_Contents_Overlay_Text&)> onModify;
  float MAX_WIDTH = 200;

  void Initialize(IGameUI* ui, platform::RectTransform* rtfPhotoCard, bool isPhotoCard);
  void SetPhotoCardTransform(platform::RectTransform* rtfPhotoCard);
  void SetData(std::string text, int alignOption, platform::Color color);
  void SetSelected(bool isSelected);
  void OnDrag_Resize(float product);

  bool IsPhotoCard() const { return isPhotoCard_; }
  bool IsSelected() const { return btnDelete && btnDelete->gameObject().activeSelf(); }
  platform::Text* TextMesh() const { return txtText; }
  platform::GameObject* ObjOutline() const { return objOutline; }
  platform::Vector2 AdjustWorldScale() const { return adjustWorldScale_; }

  void OnBeginDrag(const platform::PointerEventData&) override {}
  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData&) override {}
  void ScrollToTop() override {}

  // The box a user adds; a design builds its own boxes the same way and places them.
  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_Overlay_Text* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;

 private:
  void LateUpdate() override;
  void Wire(platform::Button* button, std::function<void(UI_Contents_Overlay_Text&)> UI_Contents_Overlay_Text::*action);

  platform::ObjectRef photoCard_;
  platform::Vector2 adjustWorldScale_{1, 1};
  bool isPhotoCard_ = false;
  bool wrapPending_ = false;
  bool wrapped_ = false;
};

}  // namespace UI
