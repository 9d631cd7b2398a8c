#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "kit/world/world_category_detail_top_scroll_data.h"
#include "net/messages/world_home_messages.h"
#include "platform/scene/game_object.h"
#include "world/categories/world_category_sort_update_json_class.h"

class CustomScrollRect;

namespace platform {
class AspectRatioFitter;
class RawImage;
struct Texture;
}  // namespace platform

namespace UI {

class ScrollTopChecker;
class UI_Contents_MainMenuBar;
class UI_Contents_Modal_Menu;
class UI_ContentsUnit_World_CategoryList;

// A world's categories, one row each with its first pages, over the world's background; for the owner also the
// categories the world lacks, a menu (the review of submitted pages, the order edit) and the order edit itself.
class UI_Page_World_Category_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Category_List";

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  ScrollTopChecker* topChecker = nullptr;
  CustomScrollRect* scroll = nullptr;
  platform::GameObject* scrollItem = nullptr;
  platform::RawImage* imgWorldBg = nullptr;
  platform::AspectRatioFitter* imgWorldBgFitter = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;

  bool IsEditMode = false;
  // The row views in display order.
  std::vector<UI_ContentsUnit_World_CategoryList*> contentChilds;
  // The rows of missing categories, set aside during the order edit.
  std::vector<UI_ContentsUnit_World_CategoryList*> notCreatedCategory;
  int editSelectIdx = -1;
  int worldKey = 0;
  int world_type_for_ga = 0;
  std::string worldTitle;

  // Set by the owning state: a pull past the top asks it to reload; it calls back when the reload is done.
  std::function<void(std::function<void()> onComplete)> onRefresh;
  // Set by the owning state: the order was saved (the parents hear of it).
  std::function<void()> onOrderSaved;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetPage(eWorldRole role, int worldKey, int world_type_for_ga, const std::string& worldTitle,
               const std::shared_ptr<platform::Texture>& worldBg);
  void SetScroll(const std::vector<WorldCategoryDetailTopScrollData>& dataList);
  void SetEditModeScroll();
  void SetNormalModeScroll();
  void OnClickMoveUp(int index);
  void OnClickMoveDown(int index);
  void SetEditSelectedIdx(int index);
  void OnClickModalMenu(int index);
  // The order the save sends: the rows on screen, numbered from 1.
  std::vector<WorldCategorySortUpdateJsonClass> CurrentOrder() const;
  // This page has no scroll-to-top: it does nothing.
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void EnterEditMode();
  platform::Routine SaveOrder(std::string order);
  void LeaveEditMode();
  void MoveRow(int from, int to);
  void SnapTo(int index);
  // The rows take their places after a change of the list.
  void Relayout();

  eWorldRole role_ = eWorldRole::Not_Joined;
  // Row views a shorter list left over: hidden until a longer one needs them.
  std::vector<UI_ContentsUnit_World_CategoryList*> surplus_;
  bool saving_ = false;
};

}  // namespace UI
