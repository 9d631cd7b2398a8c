#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;

namespace UI {

// The world card of the world strips and fixed rows: picture, title, the original or contract-user badge or
// else the world's level, the member count and the summary. Filled with no record it hides; a tap reports the
// world key.
class UI_ContentsUnit_World : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World";
  static constexpr int kMaxImageSize = 256;
  static constexpr platform::Vector2 kSize{200, 360};

  platform::RawImage* imgThumbnail = nullptr;
  platform::Text* textTitle = nullptr;
  platform::GameObject* objLevel = nullptr;
  platform::Text* textLevel = nullptr;
  platform::GameObject* objOriginal = nullptr;
  platform::Text* textOriginal = nullptr;
  platform::GameObject* objContractUser = nullptr;
  platform::Text* textContractUser = nullptr;
  platform::Text* textMemberCount = nullptr;
  platform::Text* textSummary = nullptr;
  platform::Button* btnMain = nullptr;
  std::function<void(int worldKey)> onClick;

  int worldKey = 0;
  std::string img_url;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // For a card not made by a list: takes the services without the view base's step.
  void Initialize(IGameUI* iGameUI);
  void SetData(const Home_RecommendWorldStructure& data);
  void SetData(const WorldViewStructure& data);
  // No record: the card forgets its picture and hides.
  void SetData(std::nullopt_t);
  // Only WorldViewStructure rows are shown; others are ignored.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  void LoadImage();
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_World* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show(int world_key, const std::string& url, const std::string& title, int original_type, int lv, int usercnt,
            const std::string& content);

  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
