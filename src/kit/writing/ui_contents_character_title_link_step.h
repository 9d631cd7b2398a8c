#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "kit/world/e_world_detail_category.h"
#include "kit/world/ui_contents_unit_world_setting_list.h"
#include "net/messages/studio_messages.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_ContentsUnit_World_CategoryList_V3;

// One panel of the link picker. Step 0 shows several categories at once, each a short list with a more button,
// in pooled list units under its scroll view; step 1 shows one category (or one book's links) in the full list
// that sits on the panel itself. Its select bars say whether the choice can be confirmed.
class UI_Contents_Character_TitleLink_Step : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Character_TitleLink_Step";

  // From the template.
  int32_t step = 0;
  platform::ScrollRect* scrlRoot = nullptr;
  platform::Button* btnNext = nullptr;
  platform::Text* txtNextBtn = nullptr;
  platform::Button* btnPrevious = nullptr;
  platform::Text* txtPreviousBtn = nullptr;
  platform::Button* btnNextOnly = nullptr;
  platform::Text* txtNextOnlyBtn = nullptr;
  // The bar with select and previous; a template may leave it out.
  platform::GameObject* goNextChoice = nullptr;
  platform::GameObject* goNextChoiceOn = nullptr;
  platform::GameObject* goNextChoiceOff = nullptr;
  platform::GameObject* goNextOnlyChoice = nullptr;
  platform::GameObject* goNextOnlyChoiceOn = nullptr;
  platform::GameObject* goNextOnlyChoiceOff = nullptr;
  // Step 1's own full list.
  UI_ContentsUnit_World_CategoryList_V3* fullList = nullptr;

  int32_t worldKey = 0;
  int32_t world_list_key = 0;
  int32_t book_key = 0;
  eWorldDetailCategory category = eWorldDetailCategory::Character;
  WorldEntryListPtr selected;
  WorldEntryListPtr original;
  bool allowMultiSelection = false;
  // The list units this panel filled, in the order they were filled.
  std::vector<UI_ContentsUnit_World_SettingList*> Units;
  WorldChoiceSubject subject;
  std::function<void(int32_t world_list_key)> onNext;
  std::function<void()> onBack;
  std::function<void(int32_t world_list_key, const std::string& word)> onSearch;
  std::function<void(bool canConfirm)> onClichUnit;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Initialize(WorldEntryListPtr selectedList, WorldEntryListPtr originalList, bool isMultiSelection);
  // One category's first page, world form: step 1 fills its own list, step 0 rents one more row unit.
  platform::Routine JobSet(bool isSecondStep, int32_t worldKey, int32_t world_list_key,
                           eWorldDetailCategory catalog_key, std::string title, StudioWorldBuilding page,
                           int32_t paginate, WorldChoiceSubject subject);
  // One book's links of a kind, in step 1's own list.
  platform::Routine JobSet(int32_t book_key, eWorldDetailCategory catalog_key, StudioWorldBuilding page,
                           int32_t paginate, WorldChoiceSubject subject);
  // Marks again every row the shared choice holds (a choice made on the other panel) and listens to the more
  // buttons again.
  void Refresh();
  // Switches the on and off looks of both select bars.
  void Select(bool on);
  bool IsSelected() const;
  // Whether the choice can be confirmed as the panel opens (see the .cpp).
  bool Check() const;
  // Gives the rented row units back to the pool and empties the own list.
  void DisposeUnits();
  void ScrollToTop() override {}
  void Dispose(bool disposing) override;

  // A panel of the given step; step 0 carries only the single select bar.
  static std::unique_ptr<platform::GameObject> BuildTemplate(int32_t step);

 protected:
  void Awake() override;

 private:
  void PressSelect();
  void ShowBar(bool isSecondStep);
  void ListenToMore();

  std::vector<platform::Disposable> moreSubscriptions_;
};

}  // namespace UI
