#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/boards/comment_records.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class IGameUI;
class IWorldStorage;
class IWorldUser;
class ImageAspectRatioFitter;

namespace UI {

// One comment or reply as a cell draws it: the writer's portrait, grade, level and nickname, the owner and
// pinned badges, the date, the text, the like and reply buttons, and the notice of a comment an administrator
// hid. The same view takes the three comment records.
class UI_Contents_Comment : public platform::Component {
 public:
  static constexpr platform::Color DEFAULT_BG_COLOR = comment_records::DEFAULT_BG_COLOR;
  static constexpr int kPortraitMaxSize = 256;
  static constexpr float kBlockedNickAlpha = 0.3f;
  static constexpr float kRestrictedTextAlpha = 121.0f / 255;

  platform::Image* imgBg = nullptr;
  platform::RectTransform* rtfBgOutline = nullptr;
  platform::RawImage* imgPortrait = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Button* btnPortrait = nullptr;
  platform::Button* btnUser = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* textLevel = nullptr;
  platform::Text* textNickName = nullptr;
  platform::GameObject* objOwner = nullptr;
  platform::Text* textOwner = nullptr;
  platform::Text* textDate = nullptr;
  platform::Text* textComment = nullptr;
  platform::Button* btnLike = nullptr;
  platform::GameObject* objLikeOn = nullptr;
  platform::GameObject* objLikeOff = nullptr;
  platform::Text* textLikeCount = nullptr;
  platform::Button* btnReply = nullptr;
  platform::GameObject* objRestrict = nullptr;
  platform::Text* textRestrict = nullptr;
  platform::Text* textRestrictDesc = nullptr;
  std::vector<platform::Image*> toColorChange;
  platform::GameObject* objFixed = nullptr;
  platform::Text* textFixed = nullptr;
  platform::Text* textReplyCount = nullptr;
  platform::Text* textReplyBtn = nullptr;  // may be absent
  IGameUI* iGameUI = nullptr;
  IWorldStorage* iWorldStorage = nullptr;
  IWorldUser* iWorldUser = nullptr;
  std::shared_ptr<platform::Texture> defaultPortrait;

  std::function<void(const std::string& nickName)> onClickPortrait;
  std::function<void()> onClickLike;
  std::function<void()> onClickReplyCount;
  std::function<void()> onClickReply;

  int CommentKey = 0;
  bool IsMyself = false;
  std::string nickName;
  std::string originalOwnerName;
  std::string originalNickName;

  void Initialize(IGameUI* iGameUI);
  void SetLikeComment(bool isLike, int likeCount);
  void SetReplyCount(int count);
  void SetData(const WorldCategoryCommentStructure* unit_data);
  void SetData(const WorldCommentStructure* unit_data);
  void SetData(const CommentStructure* unit_data);
  void SetProfileImage(const std::string& profile_url, bool isRestrictedUser);
  void SetTopFixed(int fix_sort, const std::string& ownerName);
  void SetRestricted(bool isRestrict, const std::string& content, const std::string& mentionNickName = {});
  bool IsOwner(const std::string& nickName, const std::string& ownerName) const;
  // The outline takes the background's height, which is returned.
  float AdjustSize();

  bool HoldsPortrait() const { return poolUnit.Holds(); }
  bool IsReplyView() const { return isReplyView_; }

  // The view's tree under parent: the main view of a cell, or its reply view (indented, no reply count).
  static UI_Contents_Comment* Build(platform::GameObject& parent, const char* name, bool isReplyView);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class eOwnerRule { SameName, OwnerNames };
  template <class R>
  void Show(const R& record, eOwnerRule ownerRule);
  void ReturnPortrait();

  WebPicture poolUnit;
  bool isReplyView_ = false;
  platform::RectTransform* rtfFooter_ = nullptr;
};

}  // namespace UI
