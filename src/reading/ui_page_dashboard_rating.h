#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

// Every rated chapter of one book under the book's name, with its average and its raters, 30 a page. A failed page
// is asked again at the next end of the list.
class UI_Page_Dashboard_Rating : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Dashboard_Rating";
  static constexpr int32_t kPageSize = 30;

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objStoryTitle = nullptr;
  platform::Text* txtStoryTitle = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* txtEmpty = nullptr;
  int32_t book_key = 0;

  Pager pager{{.pageSize = kPageSize}};

  void InitAfterCreation(IGameUI* ui) override;
  void ScrollToTop() override {}
  // None: the first page was refused.
  void SetData(int32_t key, const std::string& book_nm,
               const std::optional<std::vector<StoryRatingStructure>>& ratings);
  void OnReachEndOfScroll();

  // One prepared row per rating: its average read, its raters' text.
  static std::vector<CellRow> RatingRows(const std::vector<StoryRatingStructure>& ratings);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddUnit(platform::GameObject& cell);
};

}  // namespace UI
