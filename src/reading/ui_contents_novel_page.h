#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/badge_structure.h"
#include "app/lists/loop_cell_base.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/reading_messages.h"
#include "net/messages/support_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class ImageAspectRatioFitter;
class IWorldUser;

namespace UI {

// The first fixed row of a book's page: cover, counts (or the outside-link mark), genre tags, title, writer, the
// summary that opens and closes, the adult mark, the favourite and support buttons and the book's badges. Writer,
// cover and genre taps go to the owners; favourites, support and badges are handled here.
class UI_Contents_NovelPage : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_NovelPage";
  static constexpr int kCoverMaxSize = 1024;
  // Longer summaries are offered closed with an open button.
  static constexpr size_t kShortSummaryChars = 51;
  static constexpr size_t kTagSlots = 3;
  static constexpr float kRootPadding = 40;

  struct sTag {
    platform::Button* btnMain = nullptr;
    platform::Text* txtName = nullptr;
  };

  platform::LayoutElement* layoutRoot = nullptr;
  platform::RectTransform* rtfInfoArea = nullptr;
  platform::RawImage* imgBookCover = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Button* btnBookCover = nullptr;
  platform::GameObject* objAdult = nullptr;
  platform::Button* btnFavorite = nullptr;
  platform::GameObject* objFavoriteOn = nullptr;
  platform::GameObject* objFavoriteOff = nullptr;
  platform::Text* txtFavoriteOn = nullptr;
  platform::Text* txtFavoriteOff = nullptr;
  platform::GameObject* objNormalCount = nullptr;
  platform::Text* txtViewCount = nullptr;
  platform::Text* txtLikeCount = nullptr;
  platform::Text* txtFavoriteCount = nullptr;
  platform::GameObject* objLinkCount = nullptr;
  platform::Text* txtLinkViewCount = nullptr;
  std::array<sTag, kTagSlots> tags{};
  platform::Text* txtTitle = nullptr;
  platform::Button* btnWriter = nullptr;
  platform::Text* txtWriter = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::GameObject* imgOriginal = nullptr;
  platform::Button* btnWriterWithoutSupport = nullptr;
  platform::Text* txtWriterWithoutSupport = nullptr;
  platform::Image* imgGradeWithoutSupport = nullptr;
  platform::GameObject* imgOriginalWithoutSupport = nullptr;
  platform::Button* btnSupport = nullptr;
  platform::GameObject* objSummary_Short = nullptr;
  platform::Text* txtSummary_Short = nullptr;
  platform::Button* btnSummary_Short = nullptr;
  platform::GameObject* objSummary_Long = nullptr;
  platform::Text* txtSummary_Long = nullptr;
  platform::Button* btnSummary_Long = nullptr;
  platform::GameObject* objOpen = nullptr;
  platform::GameObject* objClose = nullptr;
  std::vector<BadgeStructure> badges;

  std::function<void(const std::string& nickName)> onClickWriter;
  std::function<void(const std::shared_ptr<platform::Texture>& cover)> onClickBookCover;
  std::function<void(int tagGenreKey, const std::string& genreName)> onClickGenre;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}

  void SetData(const BookPage_Ack& data, const std::vector<GenreInfo>& tagData);
  void SetData(const std::vector<AchievementStructure>& achievements);
  void ShowInfoDetail(bool isShow, bool isEnableSummaryBtn);
  void SetFavorite(bool isFavorite);
  void OnClickFavorite(bool isFavorite);
  void OnClickGenre(int index);
  void OnClickUnit_Achievement(const std::optional<AchievementStructure>& data);
  void GoToAchievement();

  // The cover's texture once it has arrived.
  std::shared_ptr<platform::Texture> TexBookCover() const;
  bool HoldsCover() const { return cover_.Holds(); }
  int TagCount() const { return tagCount_; }
  bool IsMyself() const { return isMyself_; }
  const std::vector<AchievementStructure>& AchievementDatas() const { return achievementDatas_; }
  bool IsFavoriteRequestOut() const { return favoriteBusy_; }

  // Whether a summary is offered closed with an open button: more than 51 characters as received, or more than one
  // line break that follows a character once carriage returns are line breaks.
  static bool IsLongSummary(const std::string& received);
  // The push topic of a book's favourite: "book" and the key, then the server target's name off the live target.
  static std::string FavoriteTopic(int bookKey, int32_t serverTarget);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void _SetFavorite(bool isFavorite);
  void RequestFavorite(bool add);
  void OnClickSupport();
  void OpenLogin();
  void Resize();

  WebPicture cover_;
  IWorldUser* iUser_ = nullptr;
  BookPage_Ack bookData_;
  bool hasBook_ = false;
  std::vector<GenreInfo> genreData_;
  std::vector<AchievementStructure> achievementDatas_;
  int tagCount_ = 0;
  bool isMyself_ = false;
  bool favoriteBusy_ = false;
};

}  // namespace UI
