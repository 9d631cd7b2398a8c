#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/world_widget_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Memberlist;

// The members who attended a world today, 30 a page after one fixed leading cell. The end of the list asks for
// the next page until a short or empty page comes; a failed page is asked again at the next end. A row opens the
// member's profile.
class UI_Page_World_Daily_Members : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Daily_Members";
  static constexpr int kPageSize = 30;

  // From the template.
  InfinityScrollView* scrollView = nullptr;
  UI_Contents_MainMenuBar* mainTopBar = nullptr;
  platform::GameObject* objViewer = nullptr;
  platform::Text* textMemberCountTitle = nullptr;
  platform::Text* textMemberCount = nullptr;

  int32_t worldKey = 0;
  Pager pager{{.pageSize = kPageSize}};

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The first page: replaces every row.
  void SetData(int32_t worldKey, const WorldWidgetAttendUserList_Ack& reply);
  void OnReachEndOfScroll();
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddScrollUnit(platform::GameObject& cell);
  void OnClickMember(const UI_ContentsUnit_Memberlist& row);
};

}  // namespace UI
