#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/views/ui_base.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/page_bg_save_data.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/messages/world_widget_messages.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/routine_of.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/vector2_int.h"
#include "world/home/i_world_home.h"
#include "world/home/widgets/ui_popup_widget.h"
#include "world/home/world_common_state_param.h"

class IWorldData;
class IWorldUser;
class IWorldFunction;
class IWorldStorage;
class IWorldPurchesedItem;
class IWorldWidgetManage;
class PageSnapScrollRect;
class ImageAspectRatioFitter;
struct WorldWidgetData;
struct SaveWidgetPageMessage;

namespace platform {
class AspectRatioFitter;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class TweenScale;
}  // namespace platform

namespace UI {

class AbstractWidget;
class UI_Contents_MainMenuBar_World;
class UI_Contents_Modal_Menu;
class UI_Contents_World_Details;
class UI_Popup_Widget;
class UI_Widget_Page;
class UI_Widget_Vote;
class UI_WorldHome_ButtonCollection;
class UI_Common_Tab_Bar;

// A world's home: the title bar, a row of snapping background pages that carry the widgets, a page counter, the
// join button for visitors and a menu whose entries follow the user's role. The world home state hands it the
// role, the home record and the page records; the layout half (pages, edit mode, saving) is in
// ui_page_world_home_layout.cpp.
class UI_Page_World_Home : public Base, public IWorldHome {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Home";
  // A page's own background text names a background table row after this prefix.
  static constexpr std::string_view PREFIX_BG_TABLE_KEY = "/BG_TABLE_KEY/";
  static constexpr platform::Color COLOR_JOIN_BTN_NORMAL{67 / 255.0f, 45 / 255.0f, 241 / 255.0f, 1.0f};
  static constexpr platform::Color COLOR_JOIN_BTN_DISABLE{186 / 255.0f, 188 / 255.0f, 198 / 255.0f, 1.0f};
  // The world top bar's buttons the page answers (UI_Contents_MainMenuBar_World::eType's values).
  static constexpr int32_t kBtnBack = 1;
  static constexpr int32_t kBtnHome = 2;
  static constexpr int32_t kBtnInfo = 4;
  static constexpr int32_t kBtnMenu = 8;
  static constexpr int32_t kBtnTextL = 16;
  static constexpr int32_t kBtnCoin = 64;
  static constexpr int32_t kBtnDelete = 128;

  // ---- views, set in the template ----
  UI_Contents_MainMenuBar_World* topBar = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  PageSnapScrollRect* scrollSnap = nullptr;
  UI_Contents_World_Details* worldDetails = nullptr;
  // The common background behind every page.
  platform::RawImage* imgBg = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  UI_WorldHome_ButtonCollection* buttonCollection = nullptr;
  platform::GameObject* objTextDetail = nullptr;
  platform::TweenScale* tweenTextDetail = nullptr;
  platform::Text* txtTextDetail = nullptr;
  platform::Button* btnCloseTextDetail = nullptr;
  platform::GameObject* objAddPage = nullptr;
  platform::Button* btnAddPage = nullptr;
  platform::Button* btnJoinWorld = nullptr;
  platform::Text* txtJoinWorldBtn = nullptr;
  platform::Text* txtPageCount = nullptr;
  platform::RectTransform* rtfPageCount = nullptr;
  UI_Common_Tab_Bar* bottomTabBar = nullptr;
  platform::Text* txtBottomTabGuide = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;
  std::vector<platform::CanvasGroup*> canvasGroup;

  // ---- the world, from the home record and the role reply ----
  WorldViewHomeStructure data;
  std::vector<WorldTagStructure> worldtag;
  eWorldRole role = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isOriginalWorldType = false;
  bool isPersonalWorld = false;
  bool isOwner = false;
  bool isContractUser = false;
  IWorldPurchesedItem* iPurchasedItem = nullptr;
  IWorldWidgetManage* iWidgetMgr = nullptr;
  // The same list, held weakly, for the screens opened from here (the package shop's parameter).
  std::weak_ptr<IWorldPurchesedItem> iPurchasedItemRef;

  // Services taken at set-up.
  IWorldData* iData = nullptr;
  IWorldUser* iUser = nullptr;
  IWorldFunction* iFunction = nullptr;
  IWorldStorage* iStorage = nullptr;

  ~UI_Page_World_Home() override;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}
  static std::unique_ptr<platform::GameObject> BuildTemplate();

  // IWorldHome
  int32_t WorldKey() const override { return data.world_key; }
  eWorldRole Role() const override { return role; }
  bool HasWidget(int type) const override;
  bool HasAvailablePlace(AbstractWidget* widgetToPlace, AbstractWidget* originalWidget) override;

  // ---- called by the world home state ----
  void SetRole(eWorldRole role);
  void SetData(const WorldViewHome_Ack& reply, IWorldPurchesedItem* iPurchasedItem, IWorldWidgetManage* iWidgetMgr,
               bool isReload);
  // Standby: an application is pending and the join button is greyed out.
  void SetJoinState(bool isStandby);
  // Fetches today's and the total visitor count (0 on any failure) and, when updateWidget, shows them on every
  // visitor widget.
  platform::Routine CheckVisitorCountImpl(bool updateWidget);
  // 2 original, 3 contract, 0 personal, 1 any other world.
  int32_t GetWorlType_ForGA() const;

  // ---- role menu, top bar and joining ----
  void SetTopBarMenu(eWorldRole role);
  void OnClickModalMenu(int index);
  // The top bar's button, as UI_Contents_MainMenuBar_World::eType's value.
  void OnClickTopBar(int32_t type);
  void OnClickRequestJoin(bool isOriginalWorld, const std::string& worldTitle);

  // ==== tap half (ui_page_world_home_taps.cpp) ====
  // A widget's or a see-more icon's tap: in edit mode it selects the widget; otherwise the widget's catalogue row
  // decides by its action where it leads.
  void OnClickWidget(AbstractWidget* widget);
  // A vote choice's tap: casts or cancels the user's vote on it.
  void OnClickVoteItem(UI_Widget_Vote* widget, int index);
  // The owner's end button on a vote.
  void OnClickVoteForceClose(UI_Widget_Vote* widget);
  // The background picture the screens opened from here show: the current page's own in per-page mode, else the
  // common one.
  std::shared_ptr<platform::Texture> CurrentBgPicture() const;

 private:
  platform::Routine LikeImpl(AbstractWidget* widget);
  // Casts the user's vote on the choice, or cancels it.
  platform::Routine VoteImpl(UI_Widget_Vote* widget, int index, bool cancel);
  platform::Routine EndVoteImpl(UI_Widget_Vote* widget);
  void ShowTextDetail(AbstractWidget* widget);
  void ShowImage(AbstractWidget* widget);
  void OpenAttendance(AbstractWidget* widget);
  void OpenVoteMembers(AbstractWidget* widget);

 public:
  // ==== end of tap half ====

  // ==== background half (ui_page_world_home_background.cpp) ====
  // Rented common background pictures are at most this large.
  static constexpr int kBgMaxSize = 256;
  // Reads the background and theme settings of the home record's property; in common mode shows the common
  // background. Unreadable text is logged and gives the defaults.
  void ReadBgSettings(const std::string& property);
  // Shows the common background: a stored picture under the image base, or the catalogue row's built-in picture
  // (row 26 when the row is missing).
  void SetSingleBg(const std::string& url, int tableKey);
  // Restyles the widgets, the details panel, the see-more collection and the top bar by the theme's parts; a key
  // without a catalogue row changes nothing.
  void ApplyTheme(int32_t key);
  // The common background picture now shown; null when none.
  std::shared_ptr<platform::Texture> CommonBgPicture() const;

 private:
  // The editor's confirmation of a background: the page's own or the common one, in the chosen mode. Nothing
  // changes here unless every request of the save was accepted; on a refusal the editor stays open.
  platform::Routine SaveBgImpl(UI_Popup_Widget::ResultData result);
  platform::Routine SaveThemeImpl(UI_Popup_Widget::ResultData result);
  // Sends the settings as the world's property; true when the backend took them.
  platform::RoutineOf<bool> SendBgSettingsImpl(PageBgSaveData settings);
  // The common image shows the texture, fitted to its aspect.
  void ShowCommonBg(std::shared_ptr<platform::Texture> texture);
  void SetActiveCommonBg(bool isActive);

  // The rented common background picture, given back when replaced or when the page goes.
  WebPictureSlot poolUnit{this};
  // The built-in picture or stored path the common image shows; empty when none.
  std::string shownCommonBgName_;

 public:
  // ==== end of background half ====

  // Destroys the widget editor view when there is one; the world home state does it when it goes.
  void DestroyWidgetEditor();
  // The world home state's handler of the top bar's buttons, called after the page's own.
  std::function<void(int32_t)> onClickTopBar;

  // Visitor counts of the last CheckVisitorCountImpl.
  int32_t TodayVisitorCount() const { return todayVisitorCount; }
  int32_t TotalVisitorCount() const { return totalVisitorCount; }

  // ==== layout half (ui_page_world_home_layout.cpp) ====
  // Background pages in scroll order; the index is the snap position.
  std::vector<UI_Widget_Page*> pages;
  UI_Popup_Widget* uiPopupWidget = nullptr;
  AbstractWidget* movingWidget = nullptr;
  bool isEditMode = false;
  // Background and theme settings, read from the home record's property.
  bool isMultipleBg = false;
  std::string bg_img_url;
  int32_t bgTableKey = 0;
  int32_t themeKey = 0;

  static constexpr int kMaxPages = 5;
  static constexpr int kBottomTabCount = 7;
  static constexpr float kSnapSpeedNormal = 7.5f;
  static constexpr float kSnapSpeedMovingWidget = 45.0f;
  static constexpr float kPageCountHeightEdit = 110.0f;
  static constexpr float kPageCountHeightNormal = 30.0f;
  static constexpr int32_t kDefaultThemeKey = 1000001;

  // Builds one page per record, in order; a record whose widgets cannot be read gives a page without widgets.
  platform::Routine SetPageDataImpl(std::vector<WorldPageStructre> records);
  // The seven widgets of a world without page records; stored as a new page only when the user owns the world.
  platform::Routine SetDefaultPageImpl();
  void ClearAllPages();
  // onComplete gets the new record, or nothing when the backend refused it.
  platform::Routine AddWorldPageImpl(UI_Widget_Page* widgetPage,
                                     std::function<void(std::optional<WorldPageStructre>)> onComplete);
  platform::Routine DeleteWorldPageImpl();
  // addedWidget may be null; ends with true on success.
  platform::RoutineOf<bool> SaveWorldPageImpl(UI_Widget_Page* widgetPage, AbstractWidget* addedWidget);
  platform::Routine AddWidgetImpl(const WorldWidgetData* data, UI_Widget_Page* widgetPage, int x, int y,
                                  std::function<void(AbstractWidget*)> onComplete);
  // SaveWidgetImpl(UI_Popup_Widget::ResultData) joins here with the widget editor's header.
  AbstractWidget* CreateWidget(const WorldWidgetData& row, UI_Widget_Page* page);

  void SetEditMode(bool on);
  void OnClickBottomBar(int index);
  void OnClickAddPage();
  // The top bar's delete button.
  void OnClickDeletePage();
  void OnClickModifyWidget(AbstractWidget* widget);
  void OnClickRemoveWidget(AbstractWidget* widget);
  void OnWidgetOutOfBound(AbstractWidget* widget, int direction);
  void OnBeginDragWidget(AbstractWidget* widget);
  void OnEndDragWidget(AbstractWidget* widget);
  // The pointer left the page: every drag is cancelled.
  void OnPointerExitPage();
  void OnPageChangeStarted();
  void OnPageChangeEnded(int index);
  void Show_UI_Popup_Widget();
  void Hide_UI_Popup_Widget();
  // The widget editor's confirmation: places, replaces or changes the widget and saves the current page.
  platform::Routine SaveWidgetImpl(UI_Popup_Widget::ResultData result);
  // A widget settled on a new place: the pages it left and entered are saved.
  void OnReceiveMessage(const SaveWidgetPageMessage& m);

 private:
  // Where the backend holds a widget: the page and grid place of the last saved record that listed it.
  struct StoredPlace {
    int32_t pageKey = 0;
    platform::Vector2Int place;
  };
  UI_Widget_Page* LoadPageView();
  // Hands the pages, and the add-page tile while it is shown, to the snapping scroller.
  void RefreshSnapItems();
  bool IsAddTileShown() const;
  void ShowAddTile();
  // Hides the add-page tile and parks it under the scroll view.
  void ParkAddTile();
  UI_Widget_Page* FindPage(int32_t pageKey) const;
  // The page at the snap position; null on the add-page tile.
  UI_Widget_Page* CurrentPage() const;
  void ShowPageCount(int index);
  void ShowLike(AbstractWidget* widget);
  // The background text a new backend page is stored with.
  std::string PageBgText(const UI_Widget_Page* page) const;
  platform::Routine AddPageByHandImpl();
  void NoteSaved(int32_t pageKey, const std::vector<std::pair<int32_t, platform::Vector2Int>>& places);
  // Sends one page's layout; places name where each listed widget stands in it.
  platform::RoutineOf<bool> SavePageRecordImpl(int32_t pageKey, std::string positionInfo,
                                               std::vector<std::pair<int32_t, platform::Vector2Int>> places);
  // The saves of one move: where the moved widgets stood in the backend, and how the saves ended.
  struct MoveSave {
    std::vector<std::pair<int32_t, StoredPlace>> homes;
    std::vector<int32_t> accepted;
    int pending = 0;
    bool refused = false;
  };
  // Saves a page a widget left or entered; when the last save of the move is in and one was refused, the move is
  // undone.
  platform::Routine SaveMovedPageImpl(int32_t pageKey, std::shared_ptr<MoveSave> move);
  void UndoMove(const MoveSave& move);
  AbstractWidget* FindWidget(int32_t id) const;
  void PutBack(AbstractWidget* widget, const StoredPlace& place);
  static std::vector<int32_t> CatalogueMarks();
  bool NeedsPurchasedItems();
  platform::Routine CheckPurchasedItemsImpl();
  platform::Routine RemoveWidgetImpl(AbstractWidget* widget);
  UI_Popup_Widget* WidgetEditor() const;
  void OpenPackageShop();
  void OpenWidgetEditor(eWidgetCategory category, AbstractWidget* widget);
  AbstractWidget* MovingWidget() const;
  void SetMovingWidget(AbstractWidget* widget);
  void SetTouchable(bool touchable);

  std::map<int32_t, StoredPlace> backendPlaces_;  // by run-time widget id
  // The catalogue's unlock marks as each world's bought-items check left them, by world key: the page may serve
  // several world homes in turn.
  std::map<int32_t, std::vector<int32_t>> marksAfterCheck_;
  platform::ObjectRef movingWidgetObject_;
  platform::ObjectRef uiPopupWidgetObject_;

 public:
  // ==== end of layout half ====

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Services, the top bar, menus, the see-more collection and the overlays; once after creation.
  void SetUp();
  void SetUpLayout();
  void ShareWorld();
  void ReportWorld();
  void LeaveWorld();
  void DeleteWorld();
  platform::Routine LeaveWorldImpl();
  platform::Routine DeleteWorldImpl();
  void OnJoinedAsCreator();
  void SendRefreshWorld();
  // The world was left or deleted: the parents refresh their lists and the home closes.
  void CloseAfterWorldGone();
  void ShowWorldDetails();
  void ShowVisitorCounts();
  bool IsSignedIn() const;
  // A parameter naming this world, for the screens the menu opens.
  std::shared_ptr<WorldCommonStateParam> WorldParam() const;

  // What each row of the role menu does, in row order, for the current role.
  enum class MenuAction { EditWidgets, EditWorld, JoinApplications, Categories, Share, Report, Leave, Delete };
  std::vector<MenuAction> MenuActions() const;

  int32_t todayVisitorCount = 0;
  int32_t totalVisitorCount = 0;
};

}  // namespace UI
