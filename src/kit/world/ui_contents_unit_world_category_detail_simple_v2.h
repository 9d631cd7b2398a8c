#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/studio_messages.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;
class ImageAspectRatioFitter;

namespace UI {

// A list cell of one world-building entry as a picture and a title, with a marker for a chosen entry. It
// shows rows of the home modules' entries and of the chapter writer's entries; the chosen flag lives in the
// row, so a reused cell shows the choice of the row it is given. A picture asked for an earlier row goes
// back to the pool when it arrives.
class UI_ContentsUnit_World_CategoryDetail_Simple_V2 : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_CategoryDetail_Simple_V2";
  static constexpr int kMaxImageSize = 256;
  static constexpr platform::Vector2 kSize{300, 360};

  platform::Button* btnDetail = nullptr;
  platform::RawImage* texCoverImage = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Text* textTitle = nullptr;
  platform::GameObject* goChoice = nullptr;

  CellRow CellData;
  std::optional<HomeModuleWorldDetailStructure> WorldDetailData;
  std::function<void(UI_ContentsUnit_World_CategoryDetail_Simple_V2*)> onClickDetail;

  const std::optional<StudioWorldBuildingData>& ScrlData() const { return scrlData; }
  bool IsChoice() const;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // A row of either entry kind fills the cell; any other row, or none, leaves it as it is.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void Select(bool isChoice);
  // Gives the held picture back and shows the loading tint.
  void Clear();
  void Dispose(bool disposing) override;
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadImage(const std::string& img_url);

  std::optional<StudioWorldBuildingData> scrlData;
  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
