#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/messages/reading_messages.h"
#include "net/messages/writing_assistant_messages.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class IGame;

namespace UI {

// One book on its dashboard: cover, name, adult mark, read, like and favourite counts (or the outside-link notice),
// its genre tags, and the average chapter rating with the button to the per-chapter ratings.
class UI_Contents_Dashboard_Story : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Dashboard_Story";
  static constexpr int kStars = 5;
  static constexpr int kTags = 3;
  static constexpr int kCoverMaxSize = 256;

  struct sTag {
    platform::Button* btnMain = nullptr;
    platform::Text* txtName = nullptr;
  };

  platform::Text* txtTitle = nullptr;
  platform::GameObject* objAdult = nullptr;
  platform::RawImage* imgBookCover = nullptr;
  platform::AspectRatioFitter* ratioFitter = nullptr;
  platform::GameObject* objNormalCount = nullptr;
  platform::Text* txtViewCount = nullptr;
  platform::Text* txtLikeCount = nullptr;
  platform::Text* txtFavoriteCount = nullptr;
  platform::GameObject* objLinkCount = nullptr;
  platform::Text* txtLinkViewCount = nullptr;
  platform::Button* btnRating = nullptr;
  std::array<platform::Slider*, kStars> sliderRating{};
  platform::Text* txtRating = nullptr;
  std::array<sTag, kTags> tags{};
  int32_t book_key = 0;
  std::string book_nm;

  void Initialize(IGame* game);
  void SetData(const BookPage_Ack& data);
  // An average that does not read changes nothing.
  void SetRating(const StoryRatingStructure& rating);
  void OnClickRating();
  bool HoldsCover() const { return poolUnit.Holds(); }

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  IGame* iGame = nullptr;
  WebPicture poolUnit;
};

}  // namespace UI
