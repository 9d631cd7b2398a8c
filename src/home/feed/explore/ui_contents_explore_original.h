#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "home/abstract_home_module.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/world_list_messages.h"

namespace platform {
class LayoutElement;
class RectTransform;
}  // namespace platform

namespace UI {

class UI_ContentsUnit_Explore_Original;

// A home module of one featured world and up to three of its books; its host fetches the books and
// answers the refresh button with another world.
class UI_Contents_Explore_Original : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Explore_Original";
  // The module's frame around the unit: its title band.
  static constexpr float kFrameHeight = 50;

  platform::RectTransform* rtfRoot = nullptr;
  platform::LayoutElement* layout = nullptr;
  UI_ContentsUnit_Explore_Original* unitWolrdOriginal = nullptr;

  int WorldKey = 0;
  int hometab_key = 0;

  UI_ContentsUnit_Explore_Original* ExploreWorldOriginal() const { return unitWolrdOriginal; }

  void Initialize(IGame* iGame) override;
  void SetOriginalWorldData(int hometab_key, const WorldViewStructure& data);
  // Keeps the stored hometab_key.
  void SetOriginalWorldData(const WorldViewStructure& data);
  void SetNovelData(const std::vector<BookStructure>& datas);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
