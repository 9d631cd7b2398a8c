#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/writing_assistant_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_TotalDepthMenu;
class UI_Contents_Modal_Menu;
class UI_ContentsUnit_Message;

// Every reader message of one book, newest first, 30 a page, under a guide. A message's menu blocks its sender
// through the report flow. A failed page is asked again at the next end of the list.
class UI_Page_Dashboard_Message : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Dashboard_Message";
  static constexpr int32_t kPageSize = 30;

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;
  platform::GameObject* objGuide = nullptr;
  platform::Text* txtGuide = nullptr;
  platform::Text* txtEmpty = nullptr;
  int32_t book_key = 0;
  UI_ContentsUnit_Message* selectedMessageUnit = nullptr;

  Pager pager{{.pageSize = kPageSize}};

  void InitAfterCreation(IGameUI* ui) override;
  void ScrollToTop() override {}
  // None: the first page was refused.
  void SetData(int32_t key, const std::optional<std::vector<StoryMessageStructure>>& messages);
  void OnReachEndOfScroll();
  void OnClickUnitMenu(UI_ContentsUnit_Message& unit);
  void OnClickModalMenu(int index);

  // One row per message with its shown date.
  static std::vector<CellRow> MessageRows(const std::vector<StoryMessageStructure>& messages);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddUnit(platform::GameObject& cell);
  void MarkBlocked(int32_t whisper_key);

  platform::ObjectRef selectedObject_;
};

}  // namespace UI
