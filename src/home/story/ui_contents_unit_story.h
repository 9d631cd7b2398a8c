#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class ImageAspectRatioFitter;
struct Home_RecommendStoryStructure;

namespace UI {

// A recommended story's card: cover, title, summary, writer with grade, and rating. A tap reports the book.
class UI_ContentsUnit_Story : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Story";
  static constexpr int kCoverMaxSize = 256;

  platform::RawImage* imgBookCover = nullptr;
  ImageAspectRatioFitter* fitterBookCover = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtDesc = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtNickname = nullptr;
  platform::Text* txtRate = nullptr;
  platform::Button* btnAction = nullptr;

  std::function<void(int book_key)> onClick;

  void Initialize(IGameUI* iGameUI);
  void SetData(const Home_RecommendStoryStructure& data);
  void ScrollToTop() override {}

  int BookKey() const { return book_key; }
  bool HoldsCover() const { return cover_.Holds(); }

  // The rating as shown: the decimal text cut down to tenths, in its shortest form ("4.56" "4.5", "4.0" "4");
  // "0" for a text that is no number.
  static std::string RatingText(const std::string& rated_avg);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_Story* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReturnCover();

  int book_key = 0;
  WebPicture cover_;
};

}  // namespace UI
