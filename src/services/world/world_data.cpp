// The shared small values of World.
#include <string>

#include "services/world/world.h"

namespace {

// The item kinds of the world's purchased-items list: Widget_Package, Widget_Ads, Widget_Paid,
// Theme_Ads and Theme_Paid, in that order.
constexpr int kWidgetPackage = 24;
constexpr int kWidgetAds = 20;
constexpr int kWidgetPaid = 21;
constexpr int kThemeAds = 22;
constexpr int kThemePaid = 23;

}  // namespace

std::string World::Get_ai_image_from() const {
  return enterStateAiImage_ == EGameState::Main ? "bottom_gnb" : "charater_add";
}

void World::LoadItemTypes() {
  std::string text;
  for (int kind : {kWidgetPackage, kWidgetAds, kWidgetPaid, kThemeAds, kThemePaid}) {
    if (!text.empty()) text += ',';
    text += std::to_string(kind);
  }
  itemTypes_ = std::move(text);
}
