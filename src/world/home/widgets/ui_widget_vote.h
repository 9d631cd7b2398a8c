#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/world_widget_messages.h"
#include "platform/runtime/routine.h"
#include "platform/rx/subject.h"
#include "platform/text/date_format.h"
#include "world/home/widgets/abstract_widget.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace platform

namespace UI {

// A vote of the world on its home: a title, one row per choice with its share of the votes, the end time when it
// has one, an "ended" mark and, for the owner, a button that ends a vote without end time. The page record keeps
// only the world and vote keys; the rest is loaded each time the widget gets its record. Casting, cancelling and
// ending are the page's requests, raised through the three hooks; the page hands the answers back through SetState
// and RefreshProgress.
class UI_Widget_Vote : public AbstractWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Vote";
  static constexpr platform::Vector2Int kSize{2, 2};
  // The choice rows of the template.
  static constexpr int kItemCount = 3;

  // Bit flags, stored as the vote property's "type".
  enum class eOption : int32_t { None = 0, EndTime = 1, MultipleVote = 2 };
  // Which text the editor types into.
  enum class eFocusType { None = 0, Title = 1, VoteItem = 2 };

  // One choice row of the view.
  struct VoteItem {
    platform::Slider* slider = nullptr;
    platform::Image* imgFill = nullptr;
    platform::Text* txtTitle = nullptr;
    platform::Text* txtTitlePlaceholder = nullptr;
    platform::Text* txtPercent = nullptr;
    platform::GameObject* objVoted = nullptr;
    platform::Button* btnVote = nullptr;
    int32_t world_vote_list_key = 0;
    bool isVoted = false;
    int32_t voted_count = 0;
  };

  // Template parts.
  platform::CanvasGroup* hitSwitch = nullptr;
  platform::Image* imgBg = nullptr;
  platform::Text* txtEndTime = nullptr;
  platform::Text* txtExpired = nullptr;
  platform::Button* btnEnd = nullptr;
  platform::Text* txtEnd = nullptr;
  platform::Button* btnTitle = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtTitlePlaceholder = nullptr;

  // Hooks the world home page (and the editor) listen to: a choice tapped with its index, the end button (ends the
  // vote early), the title (in edit mode).
  platform::Subject<UI_Widget_Vote*, int> onClickVoteItem;
  platform::Subject<UI_Widget_Vote*> onClickForceExpire;
  platform::Subject<UI_Widget_Vote*> onClickTitle;

  // The option flags of a vote property's JSON text ({"type":..,"data":..}); None when it does not read.
  static int32_t OptionOfProperty(std::string_view property);
  static bool HasOption(int32_t options, eOption flag) {
    return (options & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
  }

  // Slots.
  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  void SetData(const WidgetSaveData& record) override;
  void MakeCaching() override;
  void SetCachedInfo(AbstractWidget& other) override;
  void SetInfos(AbstractWidget& other) override;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;
  void SetPreviewMode() override;
  WidgetSaveData ToWidgetSaveData() const override;
  void OnClickDelete() override;

  void SetTitle(const std::string& title);
  void SetItemTitle(int index, const std::string& title);
  // Keeps the end time; its text shows exactly when the vote has the EndTime option.
  void SetEndTime(const platform::text::LocalDateTime& time);
  void SetOption(eOption flag, bool isActive);
  void SetActiveTimeText(bool isActive);
  void SetFocusType(eFocusType type, int index);
  void SetText_ByFocusType(const std::string& text);
  // The title and every choice title are neither empty nor blank.
  bool HasAllInputValue() const override;

  // The backend's choice records: titles, keys, counts and shares. True when the user voted for any of them.
  bool SetData(const std::vector<WorldVoteItemStructure>& list);
  void SetState(bool isOwner, bool isExpired, bool isVoted);
  // The shares from the rows' own counts.
  void RefreshProgress();

  VoteItem* GetVoteItem(int index);
  std::vector<VoteItem>& VoteItems() { return voteItems; }
  const std::vector<VoteItem>& VoteItems() const { return voteItems; }
  platform::Text* TxtTitle() const { return txtTitle; }
  platform::Text* TextEndTime() const { return txtEndTime; }
  int32_t Option() const { return option; }
  void SetOptionValue(int32_t value) { option = value; }
  const platform::text::LocalDateTime& EndTime() const { return endTime; }
  eFocusType FocusedType() const { return focusedType; }
  int FocusItemIndex() const { return focusItemIndex; }
  int32_t WorldKey() const { return worldKey; }
  void SetWorldKey(int32_t key) { worldKey = key; }
  int32_t VoteKey() const { return voteKey; }
  void SetVoteKey(int32_t key) { voteKey = key; }
  const std::vector<WorldVoteItemStructure>& Datas() const { return datas; }
  const std::vector<WorldVoteItemStructure>* VoteDatas() const override { return &datas; }
  void SetDatas(std::vector<WorldVoteItemStructure> list) { datas = std::move(list); }
  // The end time is not later than now.
  bool IsExpired() const;
  bool IsVoted() const;

  float ItemTextDefaultWidth() const { return ITEM_TEXT_DEFAULT_WIDTH; }
  float ItemTextMaxWidth() const { return ITEM_TEXT_MAX_WIDTH; }
  float ItemTextMaxWidthWithIcon() const { return ITEM_TEXT_MAX_WIDTH_WITH_ICON; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine Load();
  void SetItemWidth(VoteItem& item, float width);

  std::vector<VoteItem> voteItems;
  int32_t option = 0;
  float ITEM_TEXT_MAX_WIDTH = 0;
  float ITEM_TEXT_MAX_WIDTH_WITH_ICON = 0;
  float ITEM_TEXT_DEFAULT_WIDTH = 0;
  eFocusType focusedType = eFocusType::None;
  int focusItemIndex = 0;
  int32_t worldKey = 0;
  int32_t voteKey = 0;
  std::vector<WorldVoteItemStructure> datas;
  platform::text::LocalDateTime endTime = platform::text::LocalDateTime{9999, 12, 31, 23, 59, 59, 999, -1};
  platform::text::LocalDateTime cachedEndTime;
  std::string cachedTitle;
  std::vector<std::string> cachedItemTitles;
  int32_t cachedOption = 0;
};

}  // namespace UI
