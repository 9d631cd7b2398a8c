#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_page_messages.h"
#include "platform/rx/subject.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"
#include "services/world/manage_world_category_detail_state_param.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/view/ui_contents_page_comment_button.h"

class IWorldUser;

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_Modal_Menu;
class UI_Contents_NovelPage2_1;
class UI_ContentsUnit_View;
class UI_ContentsUnit_Character_Approval_View;

// The full-screen view of a sheet viewer: the writer and the creation date, one view unit per component, the ad
// banner, the approval bar of a page under review, the world's card, a top bar whose menu depends on who reads,
// and the like and comment bar. It builds and returns the view units and reports the reader's taps as actions;
// it sends no requests itself.
class UI_Popup_World_Category_Detail_V2 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_World_Category_Detail_V2";
  static constexpr int BOTTOM_BAR_HEIGHT = 60;
  // The top bar with its menu button, and without it.
  static constexpr int32_t kTopBarWithMenu = 56;
  static constexpr int32_t kTopBarWithoutMenu = 48;

  using ActionStream = platform::Subject<eWorldDetailAction>;

  // Parts of the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  UI_Contents_NovelPage2_1* unitWorldSimple = nullptr;
  platform::Button* btnWriter = nullptr;
  platform::Image* imgLv = nullptr;
  platform::GameObject* goMark = nullptr;
  platform::Text* txtWriter = nullptr;
  platform::Text* txtCreateDt = nullptr;
  platform::GameObject* objBottomBar = nullptr;
  platform::Button* btnLike = nullptr;
  platform::Text* txtLikeCount = nullptr;
  platform::GameObject* objLikeOn = nullptr;
  platform::GameObject* objLikeOff = nullptr;
  // The comment button with its count; it opens the page's comments itself.
  UI_Contents_PageCommentButton* commentButton = nullptr;
  platform::GameObject* objAdBanner = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  platform::Button* BtnLike() const { return btnLike; }
  platform::Button* BtnComment() const { return commentButton ? commentButton->btnComment : nullptr; }
  const std::vector<UI_ContentsUnit_View*>& Units() const { return units; }
  UI_ContentsUnit_Character_Approval_View* UnitApproval() const { return unitApproval; }
  platform::ScrollRect* ScrollRect() const { return scrollRect; }
  platform::RectTransform* RtBanner() const { return rtBanner; }

  // The action stream, made anew when it was ended.
  std::shared_ptr<ActionStream> OnClickAsObservable();

  // The one viewer the popup serves: a viewer of the same kind opened higher takes it over. Taking over returns
  // the units, ends the action stream and the earlier holder's subscriptions, and sets the popup up as new.
  void TakeOver(const void* holder);
  const void* Holder() const { return holder_; }
  // Subscriptions of the holder to the popup's buttons; they end when another viewer takes the popup.
  void AddHolderSubscription(platform::Disposable subscription);
  void ReleaseHolderSubscriptions();

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Fills the top bar, the menu, the header, the counts and the world card; nothing without a parameter.
  void SetData(const std::shared_ptr<ManageWorldCategoryDetailStateParam>& param);
  // Adds the view unit of one component, or gives it to the shared basic unit.
  platform::Routine JobLoad(WorldCharacterComponent component, std::function<void()> onComplete = nullptr);
  // Adds the approve/refuse bar at the end of the column.
  // The approval unit's answer goes to onApproval. It is a member, not the routine's argument: GCC 12 may destroy a
  // routine's function argument twice.
  std::function<void(bool)> onApproval;
  platform::Routine JobLoadApproval();
  // Lays the column out. Done once all units are in: a layout after each unit walked every unit again, which cost
  // the square of their number.
  void LayOutUnits();
  // Liked or not, and the count (a negative count shows 0).
  void SetLike(bool isLike, int32_t count);
  // Adds the change to the shown comment count (at least 0).
  void ChangeCommentCount(int32_t worldListDetailKey, int32_t changedCommentCount);
  // Every unit and the approval bar back to the pool.
  void Unloads();
  void UnloadUnitApproval();
  void Unload(UI_ContentsUnit_View* unit);
  void OnClickModalMenu(int index);
  void ScrollToTop() override;
  void Dispose(bool disposing) override;

  // The header's date: "24.03.09" from "2024-03-09 18:00:00"; empty for a text that is not such a date.
  static std::string FormatCreateDate(const std::string& createDt);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  // The viewer's tree named name, with the view class addView attaches; both viewers are built so.
  using AddView = std::function<UI_Popup_World_Category_Detail_V2*(platform::GameObject&)>;
  static std::unique_ptr<platform::GameObject> BuildViewerTemplate(std::string_view name, const AddView& addView);

  std::vector<UI_ContentsUnit_View*> units;
  // The template each unit was rented by, beside it.
  std::vector<std::string> unitTemplates;
  std::vector<platform::Disposable> approvalSubscriptions;
  UI_ContentsUnit_Character_Approval_View* unitApproval = nullptr;
  platform::RectTransform* rtBanner = nullptr;
  IWorldUser* iUser = nullptr;
  IGameApplication* iApplication = nullptr;
  std::shared_ptr<ManageWorldCategoryDetailStateParam> cachedManageCachedParamData;
  // What the units are given: the entry parameter without the order record, which no unit reads and which,
  // copied into every unit, would cost the size of the sheet once per unit.
  std::shared_ptr<const ManageWorldCategoryDetailStateParam> unitParam;
  WorldCategoryDetailUiParam cachedParamData;
  std::shared_ptr<ActionStream> subject;

 private:
  // The creation set-up: top bar, world card, writer line, banner, bottom bar and menu.
  void SetUpOnCreation();
  void Raise(eWorldDetailAction action);
  void SetMenu(const ManageWorldCategoryDetailStateParam& param);
  void ReturnToPool(UI::Base* unit);

  const void* holder_ = nullptr;
  platform::Disposable writerSubscription;
  std::vector<platform::Disposable> holderSubscriptions;
};

}  // namespace UI
