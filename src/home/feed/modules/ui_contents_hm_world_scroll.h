#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "app/lists/pager.h"
#include "home/abstract_home_module.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

// The paged strip of world cards of a home module: rows of up to five worlds in a recycling list. Every drag
// end of the strip asks for the next page of ten until a short page ends the list; a tap opens the world.
class UI_Contents_HM_World_Scroll : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_World_Scroll";
  static constexpr int kWorldsPerRow = 5;
  static constexpr int kPageSize = 10;

  platform::Text* txtTitle = nullptr;
  InfinityScrollView* scrollView = nullptr;

  int hometab_key = 0;
  Pager pager{{.pageSize = kPageSize}};

  void Initialize(IGame* iGame) override;
  void SetTitle(const std::string& title);
  // Shows the first page, replacing every row.
  void SetData(int hometab_key, const std::vector<WorldViewStructure>& datas);
  void Clear() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnAddUnit(platform::GameObject& cell);
  void OnClickUnit(int world_key);
  void OnEndOfScroll();
  void OnPage(const Pager::Ticket& ticket, const WorldViewList_Ack& result);
  void OnPageFailed(const Pager::Ticket& ticket);
  static std::vector<CellRow> RowsOf(const std::vector<WorldViewStructure>& datas);
};

}  // namespace UI
