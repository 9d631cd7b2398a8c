#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/world_widget_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

class IGame;

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;

// The voters of one choice of a vote: the choice's text, its voter count and its voters, a preview of five first.
// The end of the list then asks the voters 30 a page from the first page on and adds only those not shown yet,
// so that no voter is skipped or shown twice; a failed page is asked again at the next end. The loading cover
// stands while a page is on its way. A voter opens that user's profile.
class UI_ContentsUnit_UserList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_UserList";
  static constexpr int PREVIEW_DATA_COUNT = 5;
  static constexpr int kPageSize = 30;

  // From the template.
  InfinityScrollView* scrollView = nullptr;
  platform::Text* txtEmpty = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtDesc = nullptr;

  int32_t world_vote_key = 0;
  int32_t world_vote_list_key = 0;
  // Its page is the last page of 30 shown; 0 while only the preview is.
  Pager pager{{.pageSize = kPageSize, .firstPage = 0, .firstPageSize = PREVIEW_DATA_COUNT}};

  // Keeps the host services the rows and the profile screen need.
  void Initialize(IGame* game);
  // The first answer (the preview): replaces every row.
  void SetData(int32_t world_vote_key, int32_t world_vote_list_key, const WorldVoteUserList_Ack& reply);
  void OnReachEndOfScroll();
  void ScrollToTop() override {}
  // The voters shown, in order.
  int ShownCount() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddScrollUnit(platform::GameObject& cell);
  void OnClickUser(const std::string& nickName);

  IGame* game_ = nullptr;
};

}  // namespace UI
