#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "world/community/lists/e_world_list_type.h"
#include "world/community/lists/world_list_request.h"

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Worldlist;

// One kind of world list, 30 a page under a title and back bar. The end of the list asks for the next page: a
// short first page ends paging, after it only an empty one does; a failed page is asked again at the next end. A
// card opens its world's home; in the user's own created worlds its edit button opens the edit-world hub.
class UI_Page_WorldList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldList";

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;

  eWorldListType type = eWorldListType::Own_Owner;
  bool isIncludeRestrict = false;
  int32_t user_key = 0;
  // After a short first page only an empty one ends the list.
  Pager pager{{.pageSize = WorldListRequest::kPageSize, .end = Pager::eEnd::EmptyPage}};

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  // The first page: replaces every row, or shows the empty notice.
  void SetData(const std::vector<WorldViewStructure>& datas, eWorldListType type, bool isIncludeRestrict,
               IGameUI* iGameUI, int32_t user_key);
  void OnReachEndOfScroll();
  void OnClickUnit(int worldKey);
  void OnClickEdit(int worldKey);
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  platform::Routine OpenEdit(int worldKey);
  void OnAddUnit(platform::GameObject& cell);
};

}  // namespace UI
