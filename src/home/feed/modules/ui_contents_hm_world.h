#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_ContentsUnit_World;

// A home module of a fixed row of world cards, with a see-more button whose target the tab sets.
class UI_Contents_HM_World : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_World";
  static constexpr int kSlotCount = 5;

  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  platform::Button* btnSeemore = nullptr;
  platform::Text* textSeemoreBtn = nullptr;
  std::vector<UI_ContentsUnit_World*> unitWorld;
  std::function<void()> onClickSeemore;

  void Initialize(IGame* iGame) override;
  // The description shows only when it has more than white space.
  void SetTitle(const std::string& title, const std::string& desc);
  // The first records fill the slots in order; the slots left over hide.
  void SetData(const std::vector<Home_RecommendWorldStructure>& datas);
  void SetData(const std::vector<WorldViewStructure>& datas);
  void Clear() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  template <class Record>
  void Fill(const std::vector<Record>& datas);
  void OnClickUnit(int world_key);
};

}  // namespace UI
