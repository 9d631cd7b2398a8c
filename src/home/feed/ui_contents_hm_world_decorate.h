#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

// A home module of world home previews, one world a row. Its tab pages it: reaching the last row calls the
// handler given with the first page, which reads hometab_key, curPage and isEndOfData and adds the page.
class UI_Contents_HM_WorldDecorate : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_WorldDecorate";
  static constexpr int kPageSize = 10;

  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  InfinityScrollView* scrollView = nullptr;

  int hometab_key = 0;
  // Kept for the tab; the module itself does not read it.
  eHomeModule homeModuleType = eHomeModule::Banner;
  int curPage = 1;
  bool isEndOfData = false;

  void Initialize(IGame* iGame) override;
  void SetTitle(const std::string& title, const std::string& desc);
  // Shows the first page, replacing every row.
  void SetData(eHomeModule type, int hometab_key, const std::vector<WorldViewStructure>& datas,
               std::function<void(UI_Contents_HM_WorldDecorate*)> onReachEndOfScroll);
  void AddData(const std::vector<WorldViewStructure>& datas);
  void Clear() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnClickUnit(int worldKey);
  static std::vector<CellRow> RowsOf(const std::vector<WorldViewStructure>& datas);
};

}  // namespace UI
