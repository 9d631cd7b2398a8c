#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"

namespace SG {

// A recycling list without rows, for cells that need only their number: it hands the recycling
// scroll rect on its node cells made from one template and reuses every cell that leaves.
class InfinityScroll : public platform::Component,
                       public platform::LoopScrollPrefabSource,
                       public platform::LoopScrollDataSource {
 public:
  // A jump to the focused cell that is over within one frame.
  static constexpr float kFocusSpeed = 999999;

  std::shared_ptr<const platform::ViewTemplate> headerCellTemplate;
  std::shared_ptr<const platform::ViewTemplate> cellTemplate;
  // The template sets it; -1 until then.
  int totalCount = -1;
  // Cells given back, last in first out.
  std::vector<platform::ObjectRef> pool;
  platform::ObjectRef header;

  // Adds cells, shows the list again from its top and then moves to focusItemIndex.
  void AddItemRefresh(int addItemCount, int focusItemIndex);
  // Destroys the waiting cells and the header.
  void ResetScroll();

  // LoopScrollPrefabSource
  platform::GameObject* GetObject(int index) override;
  platform::GameObject* GetHeaderObject() override;
  void ReturnObject(platform::GameObject& cell) override;
  // LoopScrollDataSource
  void ProvideData(platform::GameObject& cell, int idx) override;

 protected:
  void Start() override;

 private:
  platform::LoopScrollRect* Bind();

  platform::LoopScrollRect* scrollRect_ = nullptr;
};

}  // namespace SG
