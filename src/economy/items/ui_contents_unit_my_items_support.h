/*
 * Declares the view for half of a support row, which its owner builds with BuildUnder, prepares
 * with Initialize and fills with SetData as rows scroll by.
 */
#pragma once

#include <string_view>

#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "net/messages/service_messages.h"
#include "platform/scene/math.h"

namespace platform {
class RawImage;
class Text;
}  // namespace platform

namespace UI {

// One support item not yet spent: its picture, name and price.
class UI_ContentsUnit_MyItems_Support : public Base {
 public:
  static constexpr int kImageSize = 256;

  platform::RawImage* imgIcon = nullptr;
  platform::Text* textName = nullptr;
  platform::Text* textPrice = nullptr;
  // Fully transparent until Initialize sets the waiting colour.
  platform::Color colorImageDefault{0, 0, 0, 0};

  void Initialize(IGameUI* ui);
  void SetData(const BuyItemStructure& item);
  void ScrollToTop() override {}

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name, platform::Vector2 place);

 protected:
  void OnDestroy() override;

 private:
  void ReturnImage();

  IWorldStorage* iWorldStorage = nullptr;
  // The picture now held, empty while none is; ReturnImage hands it back.
  IWorldStorage::SpriteUnit poolUnit;
  // Goes up with each rental and each return, so a callback holding an older number is out of
  // date.
  int rental_ = 0;
};

}  // namespace UI
