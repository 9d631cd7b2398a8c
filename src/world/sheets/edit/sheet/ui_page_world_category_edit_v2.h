#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_page_messages.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/rx/completable_subject.h"
#include "platform/scene/math.h"

namespace platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform

namespace UI {

class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Edit;

// The page on which a writer edits one sheet: a column of edit units, one per component, in the sheet's order.
// The writer reorders units by dragging a unit's handle (the column scrolls by itself when the dragged unit
// passes an edge of the visible area); fixed units are never displaced. The page answers the editor state's
// questions (validity, changes, the components now, the name, introduction and MBTI texts) and sends no
// requests. Character sheets (category 2) use this page, every other category UI_Page_WorldBuilding_Edit.
class UI_Page_WorldCategory_Edit_V2 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldCategory_Edit_V2";
  // The top bar's back, title and complete.
  static constexpr int32_t kTopBarType = 65584;
  // Least distance, in canvas units, between the dragged unit's edge corner and the visible area's corner that
  // starts an auto-scroll.
  static constexpr float kArrival = 11.5f;
  // Seconds an auto-scroll takes from where it starts to the top or the bottom.
  static constexpr float kAutoScrollSeconds = 1.5f;

  using Component = std::shared_ptr<WorldCharacterComponent>;
  using OnUnitLoaded = std::function<void(UI_ContentsUnit_Edit*)>;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  platform::ScrollRect* scrlRect = nullptr;
  platform::RectTransform* rtRect = nullptr;
  platform::RectTransform* trScrollContentRoot = nullptr;
  platform::RectTransform* trScroll = nullptr;
  platform::Button* btnAdd = nullptr;
  platform::Text* txtAdd = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Dispose(bool disposing) override;

  // Keeps the category; the top bar shows title; a category other than character names itself on the add button.
  void Set(const std::string& title, int32_t categoryKey, const std::string& categoryTitle);
  // Adds a unit for the component at the end, without waiting; onComplete gets the unit once it is bound.
  void Load(Component component, OnUnitLoaded onComplete = nullptr);
  // Adds one unit for the component with the given order and waits until it is bound. A type the component type
  // table lacks, or one without an edit template, adds nothing and onComplete is not called.
  platform::Routine JobLoad(Component component, int idx, OnUnitLoaded onComplete = nullptr);
  void Unload(UI_ContentsUnit_Edit* unit);
  void Unloads();
  // Every unit takes its current contents as its saved state.
  void SynchronizeDatas();
  // False with info = the title of the first necessary unit in order that is not valid.
  bool IsValid(std::string& info) const;
  bool HasDifferences() const;
  // Every unit's component, in unit order.
  std::vector<Component> Datas() const;
  const std::vector<UI_ContentsUnit_Edit*>& Units() const { return units; }
  // The values of the name, introduction and MBTI units; empty when the sheet has none.
  std::string Title() const;
  std::string Intro() const;
  std::string Mbti() const;
  // Delete taps of the units; the editor state removes the unit.
  platform::CompletableSubject<UI_ContentsUnit_Edit*>& RemoveUnitAsObservable();
  void ScrollToTop() override;
  void ScrollToEnd();

  // The hooks a unit's controls reach the page by: its delete button and its drag handle's begin and end.
  void OnClickDelete(UI_ContentsUnit_Edit& unit);
  void BeginDrag(UI_ContentsUnit_Edit& unit);
  void EndDrag();

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  platform::Button* BtnAdd() const { return btnAdd; }
  platform::ScrollRect* ScrlRect() const { return scrlRect; }
  UI_ContentsUnit_Edit* UnitTitle() const { return unitTitle; }
  int32_t CategoryKey() const { return categoryKey; }
  const std::string& CategoryTitle() const { return categoryTitle; }
  UI_ContentsUnit_Edit* CurUnit() const { return curUnit; }
  bool IsPickedUp() const { return isPickedUp; }
  // Which auto-scroll runs: 1 towards the top, 0 towards the bottom, -1 none.
  int AutoScrollTarget() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  // Every frame: the layout kept, and a drag followed.
  void Update() override;
  // Builds the object tree of a page of this class or a subclass; addView puts the page's class on the root.
  static std::unique_ptr<platform::GameObject> BuildPage(
      std::string_view name, UI_Page_WorldCategory_Edit_V2* (*addView)(platform::GameObject&));

 private:
  void KeepLayout();
  void FollowDrag();
  void TestAutoScroll();
  void TestExchange();
  void Exchange(UI_ContentsUnit_Edit& other, bool otherMovesDown);
  void StartAutoScroll(int to);
  void StopAutoScroll();
  platform::Routine JobAutoScroll(int to);
  void Wire(UI_ContentsUnit_Edit& unit);
  // Drops the page's hold on the unit: its wiring, its place in units and the name, introduction and MBTI marks.
  void Forget(UI_ContentsUnit_Edit* unit);
  void Return(UI_ContentsUnit_Edit* unit);
  // The layout a unit's moving part has under its unit, kept while the part floats above the column.
  struct MovingPartLayout {
    platform::Vector2 anchorMin, anchorMax, pivot, sizeDelta;
  };
  MovingPartLayout LiftMovingPart(UI_ContentsUnit_Edit& unit);
  void SettleMovingPart(UI_ContentsUnit_Edit& unit, const MovingPartLayout& layout, bool keepPlace);
  platform::GameObject* ScrollContent() const;

  std::string categoryTitle;
  int32_t categoryKey = 0;
  std::vector<UI_ContentsUnit_Edit*> units;
  UI_ContentsUnit_Edit* curUnit = nullptr;
  UI_ContentsUnit_Edit* unitTitle = nullptr;
  UI_ContentsUnit_Edit* unitIntro = nullptr;
  UI_ContentsUnit_Edit* unitMbti = nullptr;
  platform::RoutineHandle crtAutoScroll;
  int autoScrollTo = -1;
  platform::Vector2 def{};
  bool isPickedUp = false;
  std::unique_ptr<platform::CompletableSubject<UI_ContentsUnit_Edit*>> subject;
  MovingPartLayout curLayout{};
  // The subscriptions of each unit, ended when the unit leaves the page.
  std::vector<std::pair<UI_ContentsUnit_Edit*, std::unique_ptr<platform::Lifetime>>> wiring;
};

}  // namespace UI
