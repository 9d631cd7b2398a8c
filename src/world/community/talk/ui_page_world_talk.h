#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/boards/ui_page_comment_base.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_talk_messages.h"
#include "platform/runtime/routine.h"

class IWorldFunction;

namespace platform {
class Texture;
}

namespace UI {

class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;

// A world's talk board: its members' posts, newest or most liked first, up to three pinned by the owner on top,
// with the subscription bell of a member and the comment colour offer.
class UI_Page_World_Talk : public UI_Page_CommentBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Talk";
  static constexpr float kScrollSpeed = 5000;
  // The fixed cell ahead of the posts: the sort tabs.
  static constexpr int kOwnFixedCells = 1;
  // The notification kind of a world's talk.
  static constexpr int32_t kTalkNotificationType = 300;

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  UI_ContentsUnit_Banner_Ads* adBanner = nullptr;
  platform::GameObject* objNativeAdBanner = nullptr;
  platform::RawImage* imgWorldBg = nullptr;
  int precedeCellCount = kOwnFixedCells;
  IWorldFunction* iFunction = nullptr;

  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isPersonalWorld = false;
  std::string worldTitle;
  int32_t world_type_for_GA = 0;
  // 1 while the user is subscribed to the talk's notifications.
  int subcribeState = 0;

  // Set by the state: the comment colour offer of the rewarded-ad banner.
  std::function<void()> onRequestAdReward;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }

  void InitAfterCreation(IGameUI* iGameUI) override;

  void SetData(int subcribeState, const std::vector<WorldCommentStructure>& datas, int32_t worldKey,
               eWorldRole worldRole, bool isOriginalWorld, bool isPersonal, bool isOwner, const std::string& ownerName,
               const std::string& worldTitle, int32_t world_type_for_GA, std::shared_ptr<platform::Texture> worldBg);
  void SetWorldRole(eWorldRole role);
  // The first page again in that sort.
  void Load1stData(eListSortType sort_type);
  void UpdateLike(int commentKey, bool isLike, int count);
  void Delete(int comment_key);
  // The bell shows on for a member exactly while the device allows notifications and the user is subscribed.
  void RefreshAlarmState();
  bool CheckDeviceNotificationStatus() const;
  platform::Routine SubmitImpl(std::string text);

  // ---- the comment board's operations ----
  int PRECEDE_CELL_COUNT() const override { return precedeCellCount; }
  void UpdateReplyCount(int commentKey, int changedCount) override;
  eCommentType GetCommentType() const override;
  eReportType GetReportType() const override;
  bool OnRefresh() override;
  void ReqDelete(UI_ContentsUnit_Comment* unit) override;
  void OnAddScrollUnit(UI_ContentsUnit_Comment* unit) override;
  void OnReachEndOfScroll() override;
  void OnClickSubmit(const std::string& text) override;
  void OnClickSubimtGuide() override;
  void OnClickLike(UI_ContentsUnit_Comment* unit) override;
  void OnClickReply(UI_ContentsUnit_Comment* unit) override;
  std::vector<CellRow> GetFixedCommentCount() override;
  std::optional<CommentFixStructure> ToCommentFixStructure(const CellRow& data, int sort) override;
  void OnFixedComment() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focus) override;

 private:
  // The list from the precede rows and these posts; the empty notice, pull-to-refresh and tabs follow.
  void FillList(const std::vector<WorldCommentStructure>& posts);
  // Only the leading cells left: the list shows the empty notice.
  void ShowEmptyWhenNoPost();
  void OnClickTab(int index);
  void OnClickTalkAlarm();
  void OnClickShowAd();
  platform::Routine LoadFirstPage(eListSortType sort_type);
  platform::Routine LoadNextPage(Pager::Ticket ticket);
  platform::Routine SendLike(int commentKey);
  platform::Routine SendDelete(int commentKey);
  platform::Routine SendSubscribe(bool subscribe);
  void AddPostedRow(const WorldAddComment_Ack& ack, const std::string& text);
  void SendPostEvent() const;

  platform::RoutineHandle submitRoutine_;
  TapLatch likeLatch_;
  TapLatch subscribeLatch_;
};

}  // namespace UI
