#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "content/tables/data_rows.h"
#include "content/tables/e_widget_category.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/routine_of.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/text/date_format.h"

class IWorldHome;
class IWorldUser;
class ImageAspectRatioFitter;

namespace platform {
class Button;
class Image;
class RawImage;
class ScrollRect;
class Text;
class Toggle;
struct Texture;
}  // namespace platform

namespace UI {

class AbstractWidget;
class DateTimeScroller;
class IWidgetPairListUnit;
class UI_Common_Tab_Bar;
class UI_Contents_InputField_Bottom;
class UI_Contents_Edit_Dday;
class UI_Contents_MainMenuBar_World;
class UI_ContentsUnit_WidgetItem;
class UI_Widget_Dday;
class UI_Widget_Image;
class UI_Widget_Vote;

// The widget editor of a world's home: a full-screen popup over the home with a live preview of the chosen style,
// the catalogue rows of one editor category as thumbnail cells, that category's tools and a top bar with cancel,
// confirm and the user's coins. Confirm validates, checks the page has room, uploads a chosen picture where one is
// needed and hands a ResultData to the page, which places and saves it.
class UI_Popup_Widget : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Widget";
  static constexpr std::string_view kBigPairTemplate = "UI_ContentsUnit_WidgetItem_Big_Pair";
  static constexpr std::string_view kSmallPairsTemplate = "UI_ContentsUnit_WidgetItem_Small_Pairs";
  static constexpr int kTextLineLimit = 10;
  static constexpr int kTextCharacterLimit = 100;
  static constexpr int kGalleryMaxSize = 1024;
  static constexpr int32_t kUploadTypeBg = 3;
  static constexpr int32_t kUploadTypeImage = 4;

  enum class eAlign : int32_t { Center = 0, Left = 1, Right = 2 };
  static constexpr std::array<eAlign, 3> ALIGN_OPTIONS{eAlign::Center, eAlign::Left, eAlign::Right};
  static constexpr platform::Color COLOR_SELECTED_ON_WHITE{0.7294118f, 0.7372549f, 0.7764706f, 1};

  // What a confirmed edit hands to the page.
  struct ResultData {
    eWidgetCategory category{};
    AbstractWidget* widget = nullptr;
    AbstractWidget* originalWidget = nullptr;
    std::string text;
    std::shared_ptr<platform::Texture> texture;
    int32_t bgTableId = 0;
    bool isMultipleBg = false;
    int32_t themeKey = 0;
  };

  // One colour swatch of the text tools.
  struct sColorUnit {
    platform::Button* btnColor = nullptr;
    platform::Image* imgColor = nullptr;
  };

  // Template parts.
  UI_Contents_MainMenuBar_World* topBar = nullptr;
  platform::ScrollRect* scrollList = nullptr;
  platform::GameObject* listContent = nullptr;
  platform::GameObject* holderSmallUnits = nullptr;
  platform::GameObject* holderBigUnits = nullptr;
  platform::RawImage* imgBgPreview = nullptr;
  ImageAspectRatioFitter* bgPreviewFitter = nullptr;
  platform::Image* imgThemePreview = nullptr;
  platform::GameObject* previewAnchor = nullptr;
  platform::Text* txtGuide = nullptr;
  UI_Common_Tab_Bar* tabBarDate = nullptr;
  platform::GameObject* objDimmed = nullptr;
  platform::GameObject* objListSheet = nullptr;
  platform::GameObject* objBgOption = nullptr;
  platform::Text* txtBgOptionTitle = nullptr;
  platform::Text* txtBgOptionDesc = nullptr;
  platform::GameObject* objBgOptionOn = nullptr;
  platform::GameObject* objBgOptionOff = nullptr;
  platform::Button* btnBgOption = nullptr;
  platform::GameObject* objBgButtons = nullptr;
  platform::Button* btnGallery = nullptr;
  platform::Text* txtGallery = nullptr;
  platform::Button* btnAiImage = nullptr;
  platform::Text* txtAiImage = nullptr;
  platform::GameObject* objTextTools = nullptr;
  platform::Button* btnDesign = nullptr;
  platform::Button* btnAlign = nullptr;
  platform::Image* imgAlignIcon = nullptr;
  platform::Button* btnColor = nullptr;
  platform::Button* btnBold = nullptr;
  platform::Button* btnEdit = nullptr;
  platform::GameObject* objColorSwatches = nullptr;
  std::vector<sColorUnit> unitColors;
  platform::Image* imgColorSelected = nullptr;
  // The date and time wheels the vote and D-day tools share; built with the vote tools' parts.
  DateTimeScroller* dateTimeScroller = nullptr;
  UI_Contents_InputField_Bottom* inputFieldBottom = nullptr;

  std::function<void(const ResultData&)> onClickConfirm;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetWorldHome(IWorldHome* home);
  void SetData(eWidgetCategory category, std::shared_ptr<platform::Texture> bg, int pageIndex,
               const std::string& bg_url, int bg_table_key, bool isMultipleBg, int theme_key, AbstractWidget* widget);
  void SetToDefault();
  void Hide() override;
  void ScrollToTop() override;

  // Read by the page and by tests.
  eWidgetCategory Category() const { return category; }
  AbstractWidget* CurrentWidget() const;
  AbstractWidget* OriginalWidget() const;
  UI_ContentsUnit_WidgetItem* CurrentUnit() const;
  const std::vector<IWidgetPairListUnit*>& UnitList() const { return unitList; }
  // Every cell now in the list, left to right and top to bottom, hidden ones included.
  std::vector<UI_ContentsUnit_WidgetItem*> ListedUnits() const;
  int32_t BgTableId() const { return bgTableId; }
  int AlignIndex() const { return alignIndex; }
  int32_t ThemeKey() const { return themeKey; }
  // Whether the apply-to-all option now says every page shares one background.
  bool IsBgOptionOn() const { return bgOptionOn; }
  // The list rows made so far, parked or listed; reopening reuses them.
  int MadeRowCount() const { return madeRowCount; }

  // Cell taps (also what a test or the driver reaches through the cell's button).
  void OnClickWidgetUnit(UI_ContentsUnit_WidgetItem* unit);
  // The top bar's cancel and confirm.
  void OnClickCancel();
  void OnClickConfirm();
  // The preview widgets' taps; each kind decides what its preview's tap does.
  void OnClickWidget(AbstractWidget* widget);
  // Brings up the keyboard over the bottom input.
  void ShowKeyboard();
  // The D-day editor sheet with the preview's title and date.
  void ShowDdayEditor(UI_Widget_Dday& preview);
  // Text tools.
  void OnClickDesign();
  void OnClickColorTool();
  void OnClickEdit();
  void OnClickColor(int index);
  void OnClickAlign();
  void OnClickBold();
  // Background tools.
  void OnClickGallery();
  void OnClickAiImage();
  void OnClickBgOption();
  // The Date category's tabs.
  void OnClickDateTab(int index);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnDisable() override;
  void Update() override;

 private:
  using Row = std::shared_ptr<WorldWidgetData>;
  using Completion = std::function<void(bool isBoughtNow)>;

  // Lists.
  std::vector<Row> RowsOf(eWidgetCategory c);
  std::vector<Row> DateRowsOf(int tabIndex);
  void BuildList(const std::vector<Row>& rows, bool bigPairs);
  IWidgetPairListUnit* TakeRow(bool bigPairs);
  void ParkRows(bool bigPairs);
  void ClearListSelection();
  void MarkSelected(UI_ContentsUnit_WidgetItem* unit);
  void ShowList(bool showList);

  // Choosing and unlocking.
  Completion CompletionFor(UI_ContentsUnit_WidgetItem* unit, eWidgetCategory rowCategory);
  void ChooseUnit(UI_ContentsUnit_WidgetItem* unit, bool isBoughtNow);
  void ShouldBuyWidget(UI_ContentsUnit_WidgetItem* unit, Completion onComplete);
  platform::Routine BuyWidgetImpl(Row row, Completion onComplete);
  void PublishPurchase(const WorldWidgetData& row);
  platform::Routine LoadBgImpl(Row row);

  // Previews.
  AbstractWidget* GetPreviewWidget(std::string_view templateName);
  AbstractWidget* SetupPreviewWidget(const Row& row);
  // The current preview when it is of the kind whose own tools the editor shows, else none.
  UI_Widget_Image* CurrentImage() const;
  UI_Widget_Vote* CurrentVote() const;
  UI_Widget_Dday* CurrentDday() const;

  // Text tools.
  void OnInputChanged(const std::string& text);
  void MarkColor(const platform::Color& color);
  void SetAlignIcon();

  // Background tools.
  void ShowBg(std::shared_ptr<platform::Texture> texture);
  void SetBgOption(bool on);

  // Confirm.
  bool CheckValidData();
  // The vote rows of the validation: the title and every choice have a value; with the end-time option on, the end
  // time is not before now.
  bool CheckValidVote();
  void HandOver(ResultData result);
  platform::Routine UploadBgImpl(ResultData result, std::shared_ptr<platform::Texture> texture);
  platform::Routine UploadImageImpl(ResultData result, UI_Widget_Image* image);
  platform::Routine SaveVoteImpl(ResultData result, UI_Widget_Vote* vote);

  // Forgets the chosen cell and preview, parks the list rows and resets the tools; the page may hide the view by
  // turning it off, so this runs then as well.
  void EndOpening();
  void ShowCoin(int coin);
  void OnClickCoin();

  // ==== vote and D-day tools (ui_popup_widget_vote_tools.cpp) ====
 public:
  // Template parts of the vote tools.
  platform::GameObject* objVoteTools = nullptr;
  platform::Toggle* toggleEndTime = nullptr;
  platform::Text* txtToggleEndTime = nullptr;
  platform::Toggle* toggleMultiple = nullptr;
  platform::Text* txtToggleMultiple = nullptr;
  platform::GameObject* objDateRow = nullptr;
  platform::Button* btnVoteDate = nullptr;
  platform::Text* txtVoteDate = nullptr;
  platform::Button* btnVoteTime = nullptr;
  platform::Text* txtVoteTime = nullptr;
  // The D-day editor sheet.
  UI_Contents_Edit_Dday* uiEditDday = nullptr;

  // What the bottom input writes into in a vote preview.
  enum class eVoteFocus : int32_t { None = 0, Title = 1, VoteItem = 2 };

  // The end time the date row gives; now plus 10 days when its texts do not read.
  platform::text::LocalDateTime GetVoteEndTime() const;
  bool IsVoteEndTimeOn() const;
  bool IsVoteMultipleOn() const;
  // The vote rules of confirm's validation: the title and every choice have a value ("Invalid_Input_Detail"); with
  // the end-time option on, the end time is not before now ("Vote_Time_Error"). Shows the refusal; true when valid.
  bool CheckValidVoteData();
  // Vote creation: the subject, then its choices; ends with true on success.
  platform::RoutineOf<bool> SaveVoteWidgetImpl(UI_Widget_Vote* widget);

 private:
  // Adds the vote tool parts and the D-day sheet to the editor's template.
  static void AddVoteToolParts(platform::GameObject& root, UI_Popup_Widget& view);
  // Once, when the view is created: labels, toggles, the date buttons and the D-day sheet's hooks.
  void InitVoteTools();
  // Each opening with category Vote: guide, end time tomorrow this moment, toggles off, date row hidden.
  void PrepareVoteTools();
  // The first vote style chosen takes the toggles' options and the end time.
  void ApplyVoteToolsToPreview(UI_Widget_Vote& preview);
  // Hides the vote preview's title and choice taps into the focus; wired when a vote preview is made.
  void HookVotePreview(UI_Widget_Vote& preview);
  // The bottom input's change in a vote preview goes to the focused text.
  void WriteVoteText(const std::string& text);
  // The tapped title or choice becomes the focus: the bottom input takes its text and comes up.
  void FocusVoteText(eVoteFocus focus, int index, const std::string& text);
  void OnToggleEndTime(bool isOn);
  void OnToggleMultiple(bool isOn);
  void OnClickVoteDate();
  void OnClickVoteTime();
  void OnPickVoteDateTime(const std::string& picked, bool isDate);
  // Both toggles off (the editor hides).
  void ResetVoteToggles();
  void OnDdayTitleChanged(const std::string& title);
  void OnClickDdayDate();
  void OnToggleDdayOption(bool isOn);
  void OnShowDdayEditor(bool isShown);
  bool IsDdayEditorShown() const;

  eVoteFocus voteFocus = eVoteFocus::None;
  int voteFocusIndex = 0;
  // ==== end of the vote and D-day tools ====

 private:
  IWorldHome* iHome = nullptr;
  IWorldUser* iUser = nullptr;
  eWidgetCategory category{};
  std::vector<IWidgetPairListUnit*> unitList;
  std::vector<AbstractWidget*> widgetList;
  AbstractWidget* originalWidget = nullptr;
  platform::ObjectRef originalWidgetObject;
  AbstractWidget* currentWidget = nullptr;
  UI_ContentsUnit_WidgetItem* currentUnit = nullptr;
  int32_t bgTableId = 0;
  std::string originalBgTextureName;
  bool isMultipleBg = false;
  bool bgOptionOn = false;
  int alignIndex = 0;
  int32_t themeKey = 0;
  int pageIndex = 0;
  bool cachedDateRowsMade = false;
  std::vector<Row> cachedWidgetDatas;
  int madeRowCount = 0;
  bool isOpen = false;
};

}  // namespace UI
