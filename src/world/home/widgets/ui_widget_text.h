#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/math.h"
#include "world/home/widgets/abstract_widget.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace UI {

// A world home's free text: the text as typed, in the colour, alignment and style the owner chose.
class UI_Widget_Text : public AbstractWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Text";
  static constexpr platform::Vector2Int kSize{2, 1};
  // Horizontal alignment codes as stored: left, centre, right.
  static constexpr int32_t kAlignLeft = 513;
  static constexpr int32_t kAlignCenter = 514;
  static constexpr int32_t kAlignRight = 516;
  // Font styles as stored.
  static constexpr int32_t kStyleNormal = 0;
  static constexpr int32_t kStyleBold = 1;

  platform::Image* imgBg = nullptr;
  platform::Image* imgHit = nullptr;
  platform::Text* txtMain = nullptr;
  platform::Text* txtPlaceholder = nullptr;

  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  void SetDataForModify(AbstractWidget& other) override;
  void SetData(const WidgetSaveData& record) override;
  void MakeCaching() override;
  void SetCachedInfo(AbstractWidget& other) override;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;
  void SetPreviewMode() override;
  void SetToDefault() override;
  WidgetSaveData ToWidgetSaveData() const override;
  std::optional<WidgetTextStyle> TextStyle() const override;
  // As the editor's preview: brings up the keyboard.
  void OnClickPreview(UI_Popup_Widget& editor) override;

  // Keeps and shows the text; the placeholder shows while the text is empty or blank.
  void SetText(const std::string& text);
  const std::string& Text() const { return text; }
  platform::Color Color() const;
  void SetColor(platform::Color color);
  int32_t Alignment() const { return alignment; }
  void SetAlignment(int32_t code) { alignment = code; }
  int32_t FontStyles() const { return fontStyle; }
  void SetFontStyles(int32_t style) { fontStyle = style; }

  // "RRGGBBAA" in upper case, as the record stores a text colour.
  static std::string ColorToHex(platform::Color color);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  // The row's text colour, or the template's when the row leaves it blank.
  platform::Color DefaultColor() const;

  std::string text;
  std::string cachedText;
  int32_t alignment = kAlignCenter;
  int32_t fontStyle = kStyleNormal;
  platform::Color templateColor = platform::Color::White();
};

}  // namespace UI
