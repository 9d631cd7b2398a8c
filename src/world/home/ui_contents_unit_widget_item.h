#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "content/tables/data_rows.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

class IGameUI;
class ImageAspectRatioFitter;

namespace platform {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace platform

namespace UI {

// One thumbnail cell of the widget editor's lists and of the widget package shop: a catalogue row or a shop item,
// its price badge, its paid state and its selection mark. The cell refers to its row (shared with the catalogue, so
// a paid mark set here is seen by every list) and keeps a copy of a shop item.
class UI_ContentsUnit_WidgetItem : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_WidgetItem";

  // Template parts.
  platform::Button* btnMain = nullptr;
  platform::Image* imgMain = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::GameObject* objPrice = nullptr;
  platform::GameObject* objIconCoin = nullptr;
  platform::GameObject* objIconAds = nullptr;
  platform::Text* txtPrice = nullptr;
  platform::GameObject* objSelected = nullptr;
  platform::GameObject* objDiscount = nullptr;
  platform::Text* txtDiscount = nullptr;

  // Set by the list's owner; raised with the cell on a tap.
  std::function<void(UI_ContentsUnit_WidgetItem*)> onClick;

  virtual void Initialize(IGameUI* iUI);
  // A catalogue row (the editor's lists).
  virtual void SetData(std::shared_ptr<WorldWidgetData> row);
  virtual void SetSelected(bool isSelected);
  virtual void SetPaid(bool paid);
  // A package of the shop list.
  void SetData(const ItemStructure& item);
  void Clear();

  const std::shared_ptr<WorldWidgetData>& WidgetData() const { return widgetData; }
  // The shop item shown; null when the cell shows none.
  const ItemStructure* PackageItemData() const { return packageItemData ? &*packageItemData : nullptr; }
  std::shared_ptr<platform::Sprite> MainSprite() const;
  bool IsSelected() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  // Puts a sprite into the thumbnail and fits it into its box; a null sprite leaves the thumbnail as it was.
  void SetMainSprite(std::shared_ptr<platform::Sprite> sprite);
  // The parts every cell shares, under root; kinds add their own.
  static void AddCellParts(platform::GameObject& root, UI_ContentsUnit_WidgetItem& cell);

  IGameUI* iUI = nullptr;
  std::shared_ptr<WorldWidgetData> widgetData;
  std::optional<ItemStructure> packageItemData;
};

}  // namespace UI
