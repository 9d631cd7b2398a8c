#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "kit/world/e_world_detail_category.h"
#include "kit/world/ui_contents_unit_world_setting_list.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_Contents_Character_TitleLink_Step;

// The full-screen picker of world-building entries to link to a novel or a chapter. Several categories open on
// the overview panel (step 0), each a short list with a more button; one category opens the full, searchable
// list (step 1) at once. The list rows add entries to the caller's list and take them out of it in place; the
// caller learns only whether the writer confirmed (true) or closed (false), and restores its list itself on a
// close. Either way the picker then slides out and is destroyed.
class UI_Popup_Character_TitleLink_Edit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Character_TitleLink_Edit";
  static constexpr float kTweenSeconds = 0.25f;
  // Entries a page asks: the full list, and each short list of the overview.
  static constexpr int32_t kFullPageSize = 20;
  static constexpr int32_t kRowPageSize = 10;
  // The entries' kind the item list is always asked for.
  static constexpr std::string_view kDetailCatalogKey = "2";

  // From the template.
  UI_Contents_TotalDepthMenu* uiTop = nullptr;
  // Index 0 the overview, index 1 the single category.
  std::vector<UI_Contents_Character_TitleLink_Step*> uiStep;
  platform::GameObject* goModal = nullptr;
  // The categories a caller's {-1} stands for.
  std::vector<eWorldDetailCategory> catalogKeys{eWorldDetailCategory::Character, eWorldDetailCategory::Custom,
                                                eWorldDetailCategory::Place, eWorldDetailCategory::Event};
  eWorldDetailCategory catalogCharacterKey = eWorldDetailCategory::Character;

  WorldEntryListPtr selected = std::make_shared<WorldEntryList>();
  WorldEntryListPtr original = std::make_shared<WorldEntryList>();
  bool allowMultiSelection = false;
  int32_t world_key = 0;
  bool isNextStep = false;
  std::function<void(bool)> onComplete;
  // The panel the next list reply fills.
  UI_Contents_Character_TitleLink_Step* curStep = nullptr;
  WorldChoiceSubject subject = std::make_shared<platform::Subject<bool>>();

  using Base::Show;
  // World form: the world's categories of the given kinds ({-1}: the template's), each as a list of its entries.
  void Show(int32_t world_key, WorldEntryListPtr selected, bool allowMultiSelection,
            std::function<void(bool)> onComplete, std::vector<int32_t> catalog_keys);
  // Book form: the entries of one kind already linked to the book.
  void Show(int32_t book_key, int32_t catalog_key, WorldEntryListPtr selected, bool allowMultiSelection,
            std::function<void(bool)> onComplete);
  // Slides out, gives the panels' list units back, hides and asks the host to destroy the view.
  void Hide() override;
  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}
  void Dispose(bool disposing) override;

  // The category keys as the item list request writes them: "2,0".
  static std::string CategoryText(const std::vector<int32_t>& catalog_keys,
                                  const std::vector<eWorldDetailCategory>& templateKeys);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine JobShowWorld(std::string categories);
  platform::Routine JobShowBook(int32_t book_key, int32_t catalog_key);
  // One page 1 into curStep: a world category's entries, or the book's links of a kind.
  platform::Routine JobList(int32_t world_list_key, int32_t paginate, std::string word);
  platform::Routine JobBookList(int32_t book_key, eWorldDetailCategory kind, std::string word);
  platform::Routine JobNext(int32_t world_list_key);
  platform::Routine JobBack();
  platform::Routine JobSearch(int32_t world_list_key, std::string word);
  platform::Routine JobHide();
  void Open(WorldEntryListPtr selectedList, bool isMultiSelection, std::function<void(bool)> onDone);
  // Makes the panel the one on screen and the one the next reply fills; hides the other.
  void Enable(size_t index);
  UI_Contents_Character_TitleLink_Step* StepAt(size_t index) const;
  void Complete(bool confirmed);
  void WireSteps();

  bool isClosing_ = false;
};

}  // namespace UI
