#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace platform {
class LoopScrollRect;
}

namespace UI {

class InfinityScrollView;

// The worlds the user takes part in as world-list cards, 20 a page: it is handed the first page and asks for the
// next ones itself, one at a time, until a short or empty page comes; a failed page is asked again at the next
// end. A tap reports the world key to the holder and redraws the shown cards, so that select marks follow.
class UI_Contents_World_FullList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_World_FullList";
  static constexpr int kPageSize = 20;
  // Every world the user takes part in.
  static constexpr int kAllWorlds = 5;

  // From the template.
  InfinityScrollView* vScroll = nullptr;
  platform::LoopScrollRect* lvScrlRect = nullptr;

  std::vector<CellRow> cells;
  Pager pager{{.pageSize = kPageSize}};

  const std::vector<CellRow>& ScrollData() const;
  platform::LoopScrollRect* LvScrlRect() const { return lvScrlRect; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Set(const std::vector<WorldViewStructure>& datas, std::function<void(int worldKey)> onClick);
  void Unset();
  // Appends the worlds; none appends nothing.
  void Add(const std::vector<WorldViewStructure>& datas);
  void OnReachEndOfScroll();
  // The list keeps its place: there is no going back to its top.
  void ScrollToTop() override {}
  void Dispose(bool disposing) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_World_FullList* BuildUnder(platform::GameObject* parent,
                                                std::string name = std::string(kTypeName));

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddUnit(platform::GameObject& cell);

  std::function<void(int worldKey)> onClick_;
};

}  // namespace UI
