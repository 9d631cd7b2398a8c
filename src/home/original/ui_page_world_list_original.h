#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_TotalDepthMenu;

// The full list of the worlds of one home module, 20 a page under a title bar: the end of the list asks for
// the next page until a short page comes; a card opens its world's home.
class UI_Page_WorldList_Original : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldList_Original";
  static constexpr int DATA_COUNT = 20;

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;

  int hometab_key = 0;
  Pager pager{{.pageSize = DATA_COUNT}};

  void InitAfterCreation(IGameUI* iGameUI) override;
  // An empty title shows the list's own title.
  void SetTitle(const std::string& title);
  // The first page: replaces every row.
  void SetData(int hometab_key, const std::vector<WorldViewStructure>& datas);
  void OnEndOfScroll();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddUnit(platform::GameObject& cell);
  void OnClickUnit(int world_key);
};

}  // namespace UI
