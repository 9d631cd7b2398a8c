#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;

namespace UI {

// The list cell of a world home preview: the world's picture and a visit button that reports its key.
class UI_ContentsUnit_HM_WorldDecorate : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_HM_WorldDecorate";
  static constexpr int kMaxImageSize = 256;
  static constexpr platform::Vector2 kSize{600, 700};

  platform::RawImage* imgMain = nullptr;
  platform::Button* btnMain = nullptr;
  platform::Text* txtBtnMain = nullptr;
  std::function<void(int worldKey)> onClick;
  int worldKey = 0;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // A row whose record is a WorldViewStructure fills the cell; any other row is logged and leaves it keyless.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  virtual void SetData(const WorldViewStructure& data);
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
