#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;

// The user's requests to join worlds, 30 a page after one fixed leading cell with the guide. The end of the list
// asks for the next page until an empty one comes; a failed page is asked again at the next end.
class UI_Page_World_RequestList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_RequestList";
  static constexpr int32_t kPageSize = 30;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objGuide = nullptr;
  platform::Text* txtGuide = nullptr;

  // After the first page only an empty one ends the list.
  Pager pager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  // The first page: replaces every row after the leading cell.
  void SetData(const std::vector<MyWorldMemberHistoryStructure>& datas);
  void OnReachEndOfScroll();
  void ScrollToTop() override;
  // The requests shown, without the leading cell.
  int RequestCount() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddScrollUnit(platform::GameObject& cell);
};

}  // namespace UI
