#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/lists/loop_cell_base.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class ImageAspectRatioFitter;
class IWorldUser;

namespace platform {
class Texture;
}

namespace UI {

// The head of the older world view: cover, title, owner, level, members, likes, the introduction that opens
// out, the hashtags and the block notice.
class UI_Contents_Original_World_View : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Original_World_View";
  static constexpr float TOP_CONTENT_HEIGHT = 293.1f;
  static constexpr int kCoverMaxSize = 256;
  static constexpr float kBlockedAlpha = 0.3f;
  static constexpr int kTagCount = 3;
  // An introduction longer than this, or of more than two lines, opens out.
  static constexpr size_t kSummaryLength = 51;
  static constexpr int32_t kLevelListType = 1;
  static constexpr float kToastSeconds = 2;

  struct sTag {
    platform::Button* btnMain = nullptr;
    platform::Text* txtName = nullptr;
  };

  platform::RectTransform* rtRoot = nullptr;
  platform::RectTransform* rtInfoArea = nullptr;
  platform::GameObject* objLevelBlock = nullptr;
  platform::GameObject* objOfficial = nullptr;
  platform::GameObject* objWith = nullptr;
  platform::RawImage* imgCover = nullptr;
  ImageAspectRatioFitter* fitterCover = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Button* btnLevel = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Image* imgLevel = nullptr;
  platform::Button* btnWriter = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtWriter = nullptr;
  platform::Button* btnMember = nullptr;
  platform::Text* txtMember = nullptr;
  platform::Image* imgMember = nullptr;
  platform::Button* btnLike = nullptr;
  platform::Text* txtLikeCount = nullptr;
  platform::GameObject* objLikeOn = nullptr;
  platform::GameObject* objLikeOff = nullptr;
  platform::GameObject* objSummaryShort = nullptr;
  platform::Button* btnSummaryShort = nullptr;
  platform::Text* txtSummaryShort = nullptr;
  platform::GameObject* objSummaryLong = nullptr;
  platform::Button* btnSummaryLong = nullptr;
  platform::Text* txtSummaryLong = nullptr;
  platform::GameObject* objOpen = nullptr;
  platform::GameObject* objClose = nullptr;
  std::vector<sTag> tags;
  platform::GameObject* objBlock = nullptr;
  platform::Text* txtBlockTitle = nullptr;
  platform::Text* txtBlockDesc = nullptr;
  platform::Button* btnBlockReason = nullptr;
  platform::Button* btnInquiry = nullptr;

  int worldKey = 0;
  std::string world_title;
  int world_type_for_GA = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isContractUser = false;
  int worldLevel = 0;
  bool isPersonal = false;
  std::string nickName;
  std::vector<WorldTagStructure> tagData;
  // The page's withdraw action; nothing in the head raises it.
  std::function<void()> onClickWithdraw;

  // Whether an introduction opens out: longer than 51 characters, or a line break after a character more than once.
  static bool IsExpandable(const std::string& content);

  void Initialize(IGame* game);
  void SetData(const WorldViewHomeStructure& data, const std::vector<WorldTagStructure>& tagData, int worldKey,
               const std::string& worldTitle, int world_key_for_ga);
  void SetRole(eWorldRole role, bool isRefresh);
  void SetLike(bool isLike, int count);
  void ShowInfoDetail(bool isShow, bool isEnableSummaryBtn);
  void OnClickTag(int index);
  std::shared_ptr<platform::Texture> ImgCoverTexture() const;
  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}

  void OnClickLevel();
  void OnClickBlockReason();
  void OnClickLike();
  void OnClickMember();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine FitRootHeight();
  platform::Routine LevelImpl();
  platform::Routine BlockReasonImpl();
  platform::Routine LikeImpl();

  IWorldUser* iUser_ = nullptr;
  WebPicture cover_;
  bool hasCover_ = false;
  platform::RoutineHandle heightRoutine_;
  // One like out at a time: a second tap would take the like back.
  TapLatch likeLatch_;
};

}  // namespace UI
