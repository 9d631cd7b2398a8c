#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "app/lists/pager.h"
#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_ContentsUnit_World_CategoryDetail_Simple_V2;

// A home module of world-building entry cells in a horizontal strip under a title and a description; a tap
// opens the entry's category detail. It can ask for the next page of ten itself.
class UI_Contents_HM_World_Category_H : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_World_Category_H";
  static constexpr int COUNT_PER_PAGING = 10;

  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  InfinityScrollView* scrollView = nullptr;

  int hometab_key = 0;
  Pager pager{{.pageSize = COUNT_PER_PAGING}};

  void Initialize(IGame* iGame) override;
  void SetTitle(const std::string& title, const std::string& desc);
  void SetData(int hometab_key, const std::vector<HomeModuleWorldDetailStructure>& datas);
  void OnAddUnit(platform::GameObject& view);
  void OnClickUnit(UI_ContentsUnit_World_CategoryDetail_Simple_V2* cell);
  // Asks for the next page unless one is out or the last came.
  void OnReachEndOfScroll();
  void Clear() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static std::vector<CellRow> RowsOf(const std::vector<HomeModuleWorldDetailStructure>& datas);
};

}  // namespace UI
