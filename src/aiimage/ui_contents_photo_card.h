#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_Overlay_Text;

// One card design: the portrait in its frame, the design's own texts, and a watermark over a locked design
// that asks for the unlock when tapped.
class UI_Contents_PhotoCard : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_PhotoCard";
  // A card fills the capture.
  static constexpr platform::Vector2 kCardSize{900, 1200};
  // The card views the design table names.
  static constexpr const char* kBasic = "UI_PhotoCard_Basic";
  static constexpr const char* kFrame = "UI_PhotoCard_Frame";
  static constexpr const char* kHologram = "UI_PhotoCard_Hologram";

  using BoxAction = std::function<void(UI_Contents_Overlay_Text&)>;

  platform::RawImage* imgPhoto = nullptr;
  platform::Image* imgFrame = nullptr;
  platform::Button* btnWatermark = nullptr;
  std::vector<UI_Contents_Overlay_Text*> overayText;
  std::function<void()> onClick;

  // Moves the design's own texts beside the card, right after it, and wires them; hides the watermark.
  void Init(IGameUI* ui, BoxAction onClickOverayText, BoxAction onClickDelete, BoxAction onClickModify);
  void ShowWaterMark(bool isShow);
  void SetData(std::shared_ptr<platform::Texture> texture);
  const std::vector<UI_Contents_Overlay_Text*>& OverayText() const { return overayText; }

  void ScrollToTop() override {}

  // The three designs' views, registered by their names.
  static void RegisterDesigns(platform::TemplateRegistry& templates);

 protected:
  void Awake() override;
};

}  // namespace UI
