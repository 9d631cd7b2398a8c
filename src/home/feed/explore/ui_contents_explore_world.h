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

// A home module of small world cards in a strip, with a title and a description. Its host pages it: the
// end-of-list handler given with the first page hears the last card come into sight.
class UI_Contents_Explore_World : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Explore_World";
  static constexpr int kCountPerPage = 10;

  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  InfinityScrollView* scrollView = nullptr;

  int hometab_key = 0;
  eHomeModule homeModuleType = eHomeModule::Banner;
  int curPage = 1;
  bool isEndOfData = false;

  InfinityScrollView* ScrollView() const { return scrollView; }

  void Initialize(IGame* iGame) override;
  void SetTitle(const std::string& title, const std::string& desc);
  // Replaces every card; onReachEndOfScroll, when given, hears the end of the list with this view.
  void SetData(eHomeModule type, int hometab_key, const std::vector<WorldViewStructure>& datas,
               std::function<void(UI_Contents_Explore_World*)> onReachEndOfScroll);
  void AddData(const std::vector<WorldViewStructure>& datas);
  void OnAddItem(platform::GameObject& view);
  void OnClickUnit(int worldKey);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::function<void(UI_Contents_Explore_World*)> onReachEnd_;
};

}  // namespace UI
