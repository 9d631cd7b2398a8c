/*
 * Declares a list cell for one talk post whose record and callbacks are public, so the view around
 * it can fill and read them. SetData takes a post directly, while OnUpdateScroll is the entry for
 * a scrolling list that hands over an index and a row. A report tap passes on the cell itself, and
 * the receiver finds the post in Data. The portrait is borrowed through picture_, which ReturnCell
 * gives back.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/world_talk_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;
class IWorldUser;

namespace platform {
class LayoutElement;
}

namespace UI {

// One talk post as the older world view shows it: portrait, nickname, level, owner and pinned marks, how long
// ago, the text and, for another's post, the report button. A restricted post shows its notice instead.
class UI_ContentsUnit_Discuss : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Discuss";
  static constexpr int kPortraitMaxSize = 256;
  static constexpr float kBlockedAlpha = 0.3f;
  // About 0.47 of full opacity.
  static constexpr float kRestrictedTextAlpha = 121.0f / 255;
  // Pinned posts have a sort below this.
  static constexpr int kNotPinnedFrom = 99;
  static constexpr const char* kDefaultPortraitSprite = "image_nonprofile2";

  // The widgets are plain pointers that start out null.
  platform::LayoutElement* layoutElement = nullptr;
  platform::Image* imgBg = nullptr;
  platform::RawImage* imgPortrait = nullptr;
  ImageAspectRatioFitter* fitterPortrait = nullptr;
  platform::Button* btnPortrait = nullptr;
  platform::Button* btnNickName = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::GameObject* objOwner = nullptr;
  platform::Text* txtDate = nullptr;
  platform::Text* txtComment = nullptr;
  platform::Button* btnReport = nullptr;
  platform::Text* txtReport = nullptr;
  platform::GameObject* objFixed = nullptr;
  platform::Text* txtFixed = nullptr;
  platform::GameObject* objRestrict = nullptr;

  // Empty until a post has been set. The world page's report handler tests it before reading the
  // comment key and writer, so a cell without a post opens no report.
  std::optional<WorldCommentStructure> Data;
  std::function<void(const std::string& nickName)> onClickPortrait;
  std::function<void(UI_ContentsUnit_Discuss* cell)> onClickReport;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const WorldCommentStructure* post, bool isShowReport);
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  // Equal names are not the one match: the page test also expects the mark when the official
  // account posts in a world whose owner is given as the original-owner text.
  bool IsOwner(const std::string& nickName, const std::string& ownerName) const;
  void SetTopFixed(int fix_sort, const std::string& ownerName);
  void SetReported();
  // Reads the cell's own copy of the name; callers get a reference that is valid as long as the
  // cell is.
  const std::string& NickName() const { return nickName_; }
  void ReturnCell() override { picture_.Return(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowPortrait(const WorldCommentStructure& post);
  void ShowRestriction(const WorldCommentStructure& post, bool isShowReport);
  platform::Routine FitHeight();

  std::string nickName_;
  std::shared_ptr<platform::Texture> defaultPortrait_;
  platform::Color colorDisable_{200.f / 255, 200.f / 255, 200.f / 255, 1};
  std::string originalOwnerName_;
  std::string originalNickName_;
  WebPictureSlot picture_{this};
  platform::RoutineHandle heightRoutine_;
};

}  // namespace UI
