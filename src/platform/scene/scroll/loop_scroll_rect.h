#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/runtime/owner.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"

namespace platform {

// Hands out and takes back the objects of a recycling scroll rect's cells.
class LoopScrollPrefabSource {
 public:
  virtual ~LoopScrollPrefabSource() = default;
  // Leading cells the source keeps apart from the reused ones.
  virtual int PrecedeCellCount() const { return 0; }
  // An active object for cell index; the scroll rect puts it in its content.
  virtual GameObject* GetObject(int index) = 0;
  // The object shown before cell 0, or none.
  virtual GameObject* GetHeaderObject() = 0;
  // Takes back the object of a cell that left the viewport and its margin.
  virtual void ReturnObject(GameObject& cell) = 0;
};

// Fills a cell's object with what cell index shows.
class LoopScrollDataSource {
 public:
  virtual ~LoopScrollDataSource() = default;
  virtual void ProvideData(GameObject& cell, int index) = 0;
};

// A scroll area that keeps objects only for the cells in its viewport and a margin beyond it, numbered
// 0 to totalCount - 1 along its axis. A cell that leaves is given back to the cell source; the one
// coming in is asked of it and filled by the data source.
//
// The content holds only the live cells, laid out from its leading edge (after the leading padding,
// and after the header while cell 0 is live). Its anchored position along the axis is the scroll
// offset from that edge: 0 with the first cell at the top, negative while pulled past it. As cells
// leave or come in at the front the content moves by their extent, so positions stay small however
// long the list is.
class LoopScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  enum class Axis { Vertical, Horizontal };
  // Vertical lists use top and bottom, horizontal ones left and right.
  struct Padding {
    float top = 0, bottom = 0, left = 0, right = 0;
  };

  // A cell never counts as smaller than this, so a template without size cannot fill a viewport with
  // every cell of the list.
  static constexpr float kMinCellExtent = 1;
  // Assumed for cells not yet seen when a jump skips over them.
  static constexpr float kDefaultCellExtent = 100;

  Axis axis = Axis::Vertical;
  Padding padding;
  float spacing = 0;
  // Filled beyond each end of the viewport; one row's height (the cells' mean extent) unless given.
  std::optional<float> additionalSizeToFill;
  int totalCount = 0;
  // Whether the cell source is asked for a header.
  bool hasHeader = false;

  bool inertia = true;
  // The share of its velocity a released list keeps after one second.
  float decelerationRate = 0.135f;
  // Seconds a list let go past its end takes to come back.
  float elasticity = 0.1f;
  float scrollSensitivity = 1;
  // With snapping on, a released list comes to rest with a cell at its leading edge, moving at snapSpeed.
  bool snapToCell = false;
  float snapSpeed = 2000;
  // The cell the last snap brought to the leading edge.
  int currentTopSnapIndex = 0;

  // Run after a layout in which the last cell came in; once per arrival.
  std::function<void()> onEndItem;
  // Run when a drag of this list is let go.
  std::function<void()> onEndDrag;

  // A list inside another scroll area that scrolls the other way (a strip of cards across a page): a drag that
  // starts across this list's axis goes to the drag handlers on outer, begin, steps and end alike, so the outer
  // area moves and this list stays. Ties count as vertical. Kept weak: the outer area may go first.
  void SetOuterDragTarget(GameObject* outer);
  GameObject* outerDragTarget() const { return outer_.get(); }

  // The sources are used only while owner lives.
  void SetSources(OwnerRef owner, LoopScrollPrefabSource* cells, LoopScrollDataSource* data);
  // The content node and the viewport; made and taken from this node when not set before Awake.
  void SetContent(GameObject* content);
  void SetViewport(GameObject* viewport);
  GameObject* content() const { return content_.get(); }
  GameObject* viewport() const;

  // Gives every cell back and builds the visible ones again, starting with cell startIndex at the
  // leading edge (0: the top of the list, header included).
  void RefillCells(int startIndex = 0);
  // Fills every live cell again and lays out, keeping the scroll position.
  void RefreshCells();
  // Gives every cell back and shows none; the total count becomes 0.
  void ClearCells();
  // Moves cell index to the leading edge, or as near as the ends allow, at speed units per second
  // (not a positive number: at once). Indices past either end mean that end; cell 0 means the top,
  // header included.
  void ScrollToCell(int index, float speed);
  void StopMovement();

  // The live cells: numbers itemTypeStart() to itemTypeEnd() - 1 (-1 is the header).
  int itemTypeStart() const { return itemStart_; }
  int itemTypeEnd() const { return itemEnd_; }
  int LiveCellCount() const;
  GameObject* CellAt(int index) const;
  GameObject* header() const { return header_.get(); }
  // The scroll offset: the content's anchored position along the axis.
  float contentPosition() const { return pos_; }
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  bool scrolling() const { return target_.has_value(); }

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Cell {
    ObjectRef object;
    int index = 0;
    float start = 0;
    float extent = 0;
  };
  struct Bounds {
    std::optional<float> min, max;
  };

  LoopScrollPrefabSource* cellSource() const { return owner_.Alive() && !owner_.IsNone() ? cells_ : nullptr; }
  LoopScrollDataSource* dataSource() const { return owner_.Alive() && !owner_.IsNone() ? data_ : nullptr; }
  float Lead() const { return axis == Axis::Vertical ? padding.top : padding.left; }
  float Trail() const { return axis == Axis::Vertical ? padding.bottom : padding.right; }
  float ViewExtent() const;
  // Where a cell after the last live one would start.
  float NextStart() const { return live_.empty() ? Lead() : live_.back().start + live_.back().extent + spacing; }
  float AxisDelta(Vector2 d) const { return axis == Axis::Vertical ? d.y : -d.x; }
  int MinIndex() const { return header_ ? -1 : 0; }
  Bounds CurrentBounds() const;

  bool EnsureContent();
  void UpdateCells();
  bool FillStep();
  // Builds and gives back cells until they cover the viewport and the margin.
  void FillCells();
  void SkipWhileEmpty(float fillStart, float fillEnd);
  bool Build(int index, bool atFront);
  void GiveBack(const Cell& cell);
  void Layout();
  void Place(const Cell& cell);
  float Measure(GameObject& go) const;
  void Shift(float by);
  void ClampHard();
  void ReturnAll();
  void RunDeferred();
  void StepScroll(float dt);
  void StepRelease(float dt);
  std::optional<int> NearestCellToLead() const;
  // Hands a drag event to every drag handler on the outer target.
  template <class F>
  void HandOn(F&& deliver);

  OwnerRef owner_;
  ObjectRef outer_;
  // The current drag belongs to the outer target.
  bool handingOn_ = false;
  // Set while an event is on its way out, so that lists set as each other's outer target drop it.
  bool delivering_ = false;
  LoopScrollPrefabSource* cells_ = nullptr;
  LoopScrollDataSource* data_ = nullptr;
  ObjectRef content_;
  ObjectRef viewport_;
  ObjectRef header_;
  std::deque<Cell> live_;
  int itemStart_ = 0;
  int itemEnd_ = 0;
  float pos_ = 0;
  float contentExtent_ = 0;
  float averageExtent_ = kDefaultCellExtent;
  // Whether averageExtent_ comes from cells seen rather than the default.
  bool rowsMeasured_ = false;
  float lastViewExtent_ = -1;

  bool dragging_ = false;
  float prevPos_ = 0;
  float velocity_ = 0;
  bool snapPending_ = false;
  struct ScrollTarget {
    int index;
    float speed;
    bool snap;
  };
  std::optional<ScrollTarget> target_;
  // The last release step pulled the content back from past an end.
  bool pullingBack_ = false;

  // Layout runs to its end before anything it calls out to may start another one.
  bool updating_ = false;
  bool endArrived_ = false;
  bool fillFailed_ = false;
  std::optional<int> deferredRefill_;
  bool deferredRefresh_ = false;
  bool deferredClear_ = false;
};

}  // namespace platform
