#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/widget_page_save_data.h"
#include "platform/rx/subject.h"
#include "platform/scene/dump_note.h"
#include "platform/scene/input.h"
#include "platform/scene/math.h"
#include "platform/scene/vector2_int.h"
#include "world/home/widgets/snapshot_widget.h"

struct WorldVoteItemStructure;
struct WorldWidgetData;
class IWorldData;
class IWorldUser;
class IWorldHome;

namespace platform {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace UI {

class DropCell;
class DropZone;
class UI_Popup_Widget;
class UI_Widget_Page;
class WidgetCell;
struct WidgetTextStyle;

// The base of every widget on a world home's background page: its catalogue row, its size in grid cells, its place
// on the grid, its drag handles and the drag and drop that moves it in the owner's edit mode. Every committed move
// publishes SaveWidgetPageMessage.
class AbstractWidget : public Base, public platform::DumpNoteSource {
 public:
  // One grid cell in canvas units.
  static constexpr float WIDTH_UNIT = 70;
  static constexpr float HALF_WIDTH_UNIT = 35;
  static constexpr float HEIGHT_UNIT = 85;
  static constexpr float HALF_HEIGHT_UNIT = 42.5f;
  // Holding a dragged widget past a page edge this long carries it to the neighbouring page.
  static constexpr double OUT_OF_BOUND_THRESHOLD = 0.9;

  // Template parts, set by each kind's view template.
  platform::RectTransform* rt = nullptr;
  platform::Vector2Int size{1, 1};
  platform::GameObject* objSelected = nullptr;
  platform::Button* btnMain = nullptr;
  platform::Button* btnModify = nullptr;
  platform::Button* btnDelete = nullptr;
  platform::GameObject* cellContainer = nullptr;
  std::vector<WidgetCell*> cells;

  // Hooks the world home page listens to.
  platform::Subject<AbstractWidget*, int> onOutOfBound;
  platform::Subject<AbstractWidget*> onClick;
  platform::Subject<AbstractWidget*> onBeginDrag;
  platform::Subject<AbstractWidget*> onEndDrag;
  platform::Subject<AbstractWidget*> onClickModify;
  platform::Subject<AbstractWidget*> onClickRemove;

  platform::Vector2Int Size() const { return size; }
  int32_t ID() const { return id; }
  const std::shared_ptr<const WorldWidgetData>& TableData() const { return tableData; }
  bool IsDragging() const { return isDragging; }
  bool IsReservedToRemove() const { return isReservedToRemove; }
  void SetIsReservedToRemove(bool reserved) { isReservedToRemove = reserved; }
  platform::Vector2Int PositionInZone() const { return positionInZone; }
  bool IsImmutable() const;
  bool IsPreviewMode() const { return isPreviewMode; }
  UI_Widget_Page* Page() const;
  DropZone* Zone() const;
  IWorldHome* Home() const { return iWorldHome; }
  const Snapshot_Widget* SnapshotEdit() const { return snapshot_edit ? &*snapshot_edit : nullptr; }

  // Slots, in order after the creation step (Awake) and the per-frame step (Update).
  virtual void Initialize(IGameUI* iGameUI, IWorldHome* home);
  virtual void SetPage(UI_Widget_Page* page);
  virtual void SetData(std::shared_ptr<const WorldWidgetData> row);
  virtual void SetDataForModify(AbstractWidget& other);
  virtual void SetData(const WidgetSaveData& record);
  virtual void MakeCaching();
  virtual void SetCachedInfo(AbstractWidget& other);
  virtual void SetInfos(AbstractWidget& other);
  virtual void SetEditMode(bool isEditMode, bool isResetPosition);
  virtual void SetPreviewMode();
  virtual void SetSelected(bool isSelected);
  virtual void SetToDefault();
  virtual WidgetSaveData ToWidgetSaveData() const;
  virtual void OnClick();
  virtual void OnClickDelete();

  // What differs by kind outside the slots above; the base is a widget that takes no part.
  // The world's visitor counts, today and in total; a visitor counter shows the one its row names.
  virtual void SetVisitorCounts(int32_t today, int32_t total);
  // The world's like state and count; the like icon shows them.
  virtual void SetLike(bool isLike, int count);
  // The text, colour, alignment and style a text kind keeps; none for other kinds.
  virtual std::optional<WidgetTextStyle> TextStyle() const;
  // The stored picture's path an image kind shows in full; none for other kinds.
  virtual std::optional<std::string> DetailImageUrl() const;
  // A tap outside edit mode on an attendance widget: attends today when the user has not yet; true when the user
  // had attended already, so the page opens the list of who attended.
  virtual bool OnClickAttendance();
  // A vote's backend choice records, for the list of who voted; none for other kinds.
  virtual const std::vector<WorldVoteItemStructure>* VoteDatas() const;
  // Whether what the user entered in the editor's preview is complete enough to place.
  virtual bool HasAllInputValue() const;
  // A tap on the widget as the editor's preview.
  virtual void OnClickPreview(UI_Popup_Widget& editor);

  void SetID(int32_t widgetId) { id = widgetId; }
  // By grid place: the reference handle (the first) onto the cell at (x, y). A place outside the grid is refused:
  // false, and the widget keeps its place.
  bool SetPosition(int x, int y, bool isCheckOverlap, bool isRestore);
  // The dragged handle onto the drop cell; false when the widget went back to its committed place instead.
  bool SetPosition(const WidgetCell& handle, DropCell& dropCell, bool isCheckOverlap, bool isRestore);
  // Sets the grid place only (a new widget before its first save).
  void SetPostionInZone(int x, int y) { positionInZone = {x, y}; }
  void RestorePosition();
  void CancelDrag(bool isResetPosition);
  // Shows or hides the drag handles.
  void SetActiveCells(bool isActive);

  // Keeps a place that lies outside the grid (a stored one) as the widget's grid place and commits it without
  // covering a cell, so the widget stays listed and is written back; the view stands where that place would be.
  bool PlaceOffGrid(int x, int y);

  void OnBeginDragCell(const platform::PointerEventData& e);
  void OnDragCell(const platform::PointerEventData& e);
  void OnEndDragCell(const platform::PointerEventData& e);

  void ScrollToTop() override {}
  // "row <id> at (<x>, <y>)".
  std::string DumpNote() const override;
  // The container each kind's template puts its own parts in, below the handles.
  static platform::GameObject* Content(platform::GameObject& root);

  // The parts every kind's template shares: root size from the cell size, the selected marker, the three buttons
  // and one handle per covered cell. Kinds add their own parts to the returned root.
  template <class W>
  static std::unique_ptr<platform::GameObject> BuildBase(std::string_view name, platform::Vector2Int cellsSize);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  IGameUI* uiService = nullptr;
  IWorldData* iWorldData = nullptr;
  IWorldUser* iWorldUser = nullptr;
  IWorldHome* iWorldHome = nullptr;
  UI_Widget_Page* page = nullptr;
  platform::ObjectRef pageObject;
  DropZone* dropZone = nullptr;
  platform::RectTransform* pageArea = nullptr;

  int32_t id = 0;
  std::shared_ptr<const WorldWidgetData> tableData;
  bool isDragging = false;
  bool isReservedToRemove = false;
  platform::Vector2Int positionInZone;

  std::optional<platform::PointerEventData> dragEvent;
  float areaMaxX = 0;
  float areaMinX = 0;
  float halfWidth = 0;
  int outOfBound = 0;
  double outOfBoundTime = 0;

  std::optional<Snapshot_Widget> snapshot_edit;
  bool isPreviewMode = false;

 private:
  void Commit();
  // The handles' hit switches and the whole widget's: off while dragged, so the release reaches the grid below.
  void SetTakesHits(bool takesHits);
  platform::CanvasGroup* rootHits = nullptr;
  // Whether the drag now ending was released over a drop cell.
  bool droppedThisDrag = false;
  // The page whose grid the drag brought to the front; the widget may end the drag on another page.
  platform::ObjectRef dragStartPageObject;
  UI_Widget_Page* dragStartPage = nullptr;

  static std::unique_ptr<platform::GameObject> BuildParts(std::unique_ptr<platform::GameObject> root,
                                                          AbstractWidget* view, platform::Vector2Int cellsSize);
};

template <class W>
std::unique_ptr<platform::GameObject> AbstractWidget::BuildBase(std::string_view name, platform::Vector2Int cellsSize) {
  auto root = std::make_unique<platform::GameObject>(std::string(name));
  W* view = root->AddComponent<W>();
  return BuildParts(std::move(root), view, cellsSize);
}

}  // namespace UI
