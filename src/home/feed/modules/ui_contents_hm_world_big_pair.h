#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/abstract_home_module.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_ContentsUnit_World_Mid;

// A home module of large world cards; its see-more button opens the module's full world list.
class UI_Contents_HM_World_Big_Pair : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_World_Big_Pair";
  static constexpr int kSlotCount = 2;

  platform::Text* txtTitle = nullptr;
  platform::Button* btnSeemore = nullptr;
  platform::Text* txtSeemoreBtn = nullptr;
  std::vector<UI_ContentsUnit_World_Mid*> units;
  int hometab_key = 0;

  void Initialize(IGame* iGame) override;
  void SetTitle(const std::string& title);
  // The first records fill the slots without join controls; the slots left over hide.
  void SetData(int hometab_key, const std::vector<WorldViewStructure>& datas);
  void Clear() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickUnit(int world_key);
  void OnClickSeemore();
};

}  // namespace UI
