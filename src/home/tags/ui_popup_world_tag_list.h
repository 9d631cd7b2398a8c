#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

class IWorldUser;

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class UI_Contents_TotalDepthMenu;

// The full-screen list of the worlds that carry one world tag, 30 a page: a title bar, world cards and a
// no-world notice. The end of the list asks for the next page until an empty page comes; a card opens its
// world's home. The back key closes it while no popup stands in front of it.
class UI_Popup_WorldTagList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_WorldTagList";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_WorldTagList;
  static constexpr int kPageSize = 30;
  static constexpr float kScrollToTopSpeed = 100;

  UI_Contents_TotalDepthMenu* topUI = nullptr;
  InfinityScrollView* scroll = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;

  // Set by the opener; the close button and the back key call it.
  std::function<void()> onClose;
  int tagKey = 0;
  // After a short first page only an empty one ends the list.
  Pager pager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};

  UI_Contents_TotalDepthMenu* TopBar() const { return topUI; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  // The first page: replaces every row.
  void SetData(int tagKey, const std::vector<WorldViewHomeStructure>& datas, const std::string& title);
  void OnReachEndOfScroll();
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddScrollUnit(platform::GameObject& cell);
  void OnClickUnit(int worldIdx);

  IWorldUser* iUser = nullptr;
};

}  // namespace UI
