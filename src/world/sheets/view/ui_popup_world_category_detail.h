/*
 * Declares a popup whose widgets are set by BuildTemplate and whose decisions are left to
 * callbacks the opener assigns. InitAfterCreation has to run before SetData, which otherwise finds
 * no user and treats the writer as a reader. After SetData the like, comment and refresh methods
 * update the page on show.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "world/sheets/view/manage_world_category_detail_state_param.h"

class IWorldUser;
class RefreshWorldCategoryDetailMessage;

namespace platform {
class ScrollRect;
class Texture;
}  // namespace platform

namespace UI {

class UI_Contents_Modal_Menu;
class UI_Contents_TotalDepthMenu;
class UI_Contents_World_Category_Detail;

// The older single-scroll popup of one world page: its body, likes and comments below, and the menu of its writer
// or of a reader. The opener decides what accept, refuse, delete, edit, report and writer taps do.
class UI_Popup_World_Category_Detail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_World_Category_Detail";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_World_Category_Detail;
  // Used for both the bar's height and the scroll area's lower margin, so the two stay in step.
  static constexpr float BOTTOM_BAR_HEIGHT = 60;
  // The join-application review screen shows no menu.
  static constexpr EGameState kReviewState = EGameState::WorldManageApplyDetail;
  // The allow_yn value for which SetData hides the bottom bar.
  static constexpr int kRefused = 2;

  // These point into the popup's own object tree and own nothing. The code checks them for null
  // before use, so a template may lack some.
  platform::RectTransform* rtRoot = nullptr;
  UI_Contents_TotalDepthMenu* topBar = nullptr;
  UI_Contents_World_Category_Detail* contents = nullptr;
  platform::ScrollRect* scroll = nullptr;
  platform::GameObject* objBottomBar = nullptr;
  platform::Button* btnLike = nullptr;
  platform::Text* txtLikeCount = nullptr;
  platform::GameObject* objLikeOn = nullptr;
  platform::GameObject* objLikeOff = nullptr;
  platform::Button* btnComment = nullptr;
  platform::Text* txtCommentCount = nullptr;
  platform::GameObject* objNativeAd = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;

  // Each of these callbacks may stay empty; a tap then does nothing.
  std::function<void(bool isAccept)> onResult;
  std::function<void()> onClickReport;
  std::function<void(const std::string& nickName)> onClickWriter;
  std::function<void(int pageKey)> onClickBlockReson;
  std::function<void(int pageKey)> onDelete;
  // Receives the popup's own param object, not a copy, and a null texture when no picture is
  // shown.
  std::function<void(std::shared_ptr<ManageWorldCategoryDetailStateParam>, std::shared_ptr<platform::Texture>)> onEdit;

  UI_Contents_TotalDepthMenu* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(std::shared_ptr<ManageWorldCategoryDetailStateParam> param, bool isResult, int allow_yn);
  void SetLike(bool isLike, int count);
  void RefreshData(const RefreshWorldCategoryDetailMessage& message);
  void ChangeCommentCount(int worldListDetailKey, int delta);
  void OnClickModalMenu(int index);
  void OnClickLike();
  void OnClickComment();
  bool IsLike() const { return isLike; }
  // Gives 0 before the first SetData.
  int CommentCount() const { return cached_ ? cached_->data.comment_cnt : 0; }
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnShowImage(float height);
  void ShowCommentCount();
  void OpenContactChannel();
  platform::Routine LikeImpl();

  // Null until the first SetData, and shared with the opener, who therefore sees comment count
  // changes.
  std::shared_ptr<ManageWorldCategoryDetailStateParam> cached_;
  int world_list_detail_key = 0;
  std::string writerName;
  bool isLike = false;
  // Null until InitAfterCreation; without it a like leads to the login screen.
  IWorldUser* iUser_ = nullptr;
  // True while a like request is under way; further taps are ignored until it ends.
  bool liking_ = false;
};

}  // namespace UI
