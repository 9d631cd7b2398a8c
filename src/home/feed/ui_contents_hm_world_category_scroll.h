#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_ContentsUnit_World_Detail_Info;

// A home module of world-building page cards in rows of dataCountPerUnit, paged by twelve when the last row
// shows, with a refresh button that starts the list again from its first page. A tap opens the page.
class UI_Contents_HM_World_Category_Scroll : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_World_Category_Scroll";
  // The name the tabs load it by.
  static constexpr std::string_view kTemplateName = "UI_Contents_HM_World_Category_Scroll_V2";
  static constexpr int COUNT_PER_PAGING = 12;
  static constexpr float kRefreshTurnSeconds = 0.5f;

  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  platform::Button* btnRefresh = nullptr;
  platform::TweenRotation* tweenRotation = nullptr;
  InfinityScrollView* scrollView = nullptr;

  int hometab_key = 0;
  int dataCountPerUnit = 2;
  bool isEndOfData = false;
  bool isCommunicating = false;
  bool isRefreshing = false;
  int curPage = 1;

  void Initialize(IGame* iGame) override;
  void SetTitle(const std::string& title, const std::string& desc);
  // Shows the first page in rows of dataCountPerUnit, replacing every row.
  void SetData(int hometab_key, const std::vector<HomeModuleWorldDetailStructure>& datas, int dataCountPerUnit);
  void Clear() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnClickRefresh();
  void OnReachEndOfScroll();
  void OnClickUnit(UI_ContentsUnit_World_Detail_Info* card);
  // Asks for page under the loading cover: page 1 of a refresh replaces the rows, a later page adds them.
  void RequestPage(int page, bool isRefresh);
  void EndRequest();
  std::vector<CellRow> RowsOf(const std::vector<HomeModuleWorldDetailStructure>& datas) const;
  // The host, whose cover a request holds; checked before the cover is taken down.
  platform::OwnerRef host_;
};

}  // namespace UI
