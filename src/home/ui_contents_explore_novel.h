#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

struct BookMainStructure;

namespace UI {

// A strip of single book cards, paged on by the sub-tab that placed it as its last card comes into view. A book
// tap opens the book's page; a book whose page is refused opens nothing.
class UI_Contents_Explore_Novel : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Explore_Novel";
  static constexpr int DATA_COUNT_PER_PAGE = 10;

  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  InfinityScrollView* scrollView = nullptr;

  // Read and written by the sub-tab's paging.
  int hometab_key = 0;
  eHomeModule homeModuleType = eHomeModule::StoryList_Admin_Sort;
  int curPage = 1;
  bool isEndOfData = false;

  InfinityScrollView* ScrollView() const { return scrollView; }
  void SetTitle(const std::string& title, const std::string& desc);
  // The first page; onReachEndOfScroll, when given, hears of the last card coming into view.
  void SetData(eHomeModule type, int hometab_key, const std::vector<BookMainStructure>& datas,
               std::function<void(UI_Contents_Explore_Novel*)> onReachEndOfScroll);
  void AddData(const std::vector<BookMainStructure>& datas);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnClickUnit(int bookKey, const std::string& bookName);
};

}  // namespace UI
