#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/boards/ui_page_reply_base.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_talk_messages.h"
#include "platform/runtime/routine.h"

class IWorldFunction;
class WorldReplyStateParam;

namespace UI {

class UI_Contents_MainMenuBar;

// One post of a world's talk board with its replies below it. Every change of the reply count, of the post's
// like and the post's deletion goes back to the board beneath.
class UI_Page_World_Reply : public UI_Page_ReplyBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Reply";
  static constexpr float kScrollSpeed = 5000;

  UI_Contents_MainMenuBar* topBar = nullptr;
  IWorldFunction* iFunction = nullptr;
  // The post: the first row of the list.
  WorldCommentStructure parentData;
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isPersonalWorld = false;
  std::string worldTitle;
  int32_t world_type_for_ga = 0;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }

  void InitAfterCreation(IGameUI* iGameUI) override;

  void SetData(const WorldReplyStateParam& param, const std::vector<WorldCommentStructure>& datas);
  void SetWorldRole(eWorldRole role);
  // The user's new reply, accepted with this answer.
  void SetSubmitResult(const WorldAddComment_Ack& ack, const std::string& text);

  // ---- the board's operations ----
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

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  platform::Routine LoadNextPage(Pager::Ticket ticket);
  platform::Routine SendReply(Submission sent);
  platform::Routine SendPostLike(int commentKey);
  platform::Routine SendReplyLike(int commentKey2);
  platform::Routine SendReplyDelete(int commentKey2);
  platform::Routine SendPostDelete(int commentKey);

  TapLatch likeLatch_;
};

}  // namespace UI
