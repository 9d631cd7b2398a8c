#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/main_list_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;

namespace UI {

// The large world card and the base of its variants: cover, title, summary, and the member count or the
// personal-world mark. A list row or its owner fills it with a WorldViewStructure; a tap reports the world key.
class UI_ContentsUnit_World_Original : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Original";
  static constexpr int kMaxImageSize = 384;

  platform::RawImage* imgCover = nullptr;
  platform::Text* textTitle = nullptr;
  platform::GameObject* objMembers = nullptr;
  platform::GameObject* objPersional = nullptr;
  platform::Text* textUserCount = nullptr;
  platform::Text* textPersonal = nullptr;
  platform::Text* textSummary = nullptr;
  platform::Button* btnMain = nullptr;
  std::function<void(int worldKey)> onClick;

  int worldKey = 0;
  std::optional<WorldViewStructure> Data;
  std::string img_url;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // A WorldViewStructure row fills the card; any other row is logged and leaves the card keyless (-1).
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  virtual void SetData(const WorldViewStructure& data);
  // A home module's record: the same card, without keeping a WorldViewStructure.
  virtual void SetData(const GetWorldListInHomeStructure& data);
  virtual void SetUserCount(bool isOriginalType, int count, int max);
  // Rents the cover of img_url again, when it names one.
  void LoadImage();
  void ReturnPoolUnit();
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  // The longer side the cover is rented at.
  virtual int MaxImageSize() const { return kMaxImageSize; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The parts every card of the family has, laid out in a card of that size.
  static void BuildParts(platform::GameObject& root, UI_ContentsUnit_World_Original& view, platform::Vector2 size);
  // Shows the card, then its cover when it is shown.
  void ShowAndLoad();

  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
