#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

class IGame;

namespace UI {

// The content of the main page's Workroom tab: the writer's worlds, novels and world pages, in tabs of its
// own. This form shows no lists yet: each loading routine ends at once and notes that it was asked for.
class UI_Main_Contents_Workroom : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Main_Contents_Workroom";

  void Initialize(IGame* game);
  void ScrollToTop() override;
  void ForceClickTab(int index);
  platform::Routine SetWorldListImpl();
  platform::Routine SetNovelListImpl();
  platform::Routine SetCategoryListImpl();
  platform::Routine SetAllDataImpl(bool isReload);
  void ChangeLike(int32_t worldListDetailKey, bool isLike, int32_t likeCount);
  void ChangeCommentCount(int32_t worldListDetailKey, int32_t changedCommentCount);

  // The tab last chosen; 0 before any.
  int TabIndex() const { return tabIndex; }
  // What was asked of it, in order ("SetWorldListImpl", "ChangeLike 5 1 3", ...).
  const std::vector<std::string>& Calls() const { return calls; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Main_Contents_Workroom* BuildUnder(platform::GameObject* parent, std::string name);

 private:
  int tabIndex = 0;
  std::vector<std::string> calls;
};

}  // namespace UI
