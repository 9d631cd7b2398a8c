#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/owner.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class IGameUI;
class ImageAspectRatioFitter;
struct BookMainStructure;
struct BookStructure;

namespace UI {

// The upright book card, one half of a two-column row: cover, title, writer, grade icon (or the original-work
// mark), read count or outside-link mark, adult and reader-message marks. Its owner reports taps; a hidden card
// holds no cover.
class UI_ContentsUnit_Book_Vertical : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Book_Vertical";
  static constexpr int kCoverMaxSize = 256;

  platform::Button* btnMain = nullptr;
  platform::RawImage* imgBookCover = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::GameObject* objFmIcon = nullptr;
  platform::Text* txtWriter = nullptr;
  platform::GameObject* objViewCount = nullptr;
  platform::GameObject* objLink = nullptr;
  platform::Text* txtViewCount = nullptr;
  platform::Text* txtSummary = nullptr;
  platform::GameObject* objDeleted = nullptr;
  platform::Text* txtDeleted = nullptr;
  platform::GameObject* objAdult = nullptr;
  platform::GameObject* objMessage = nullptr;

  platform::Button* BtnMain() const { return btnMain; }
  int BookKey() const { return bookKey_; }
  bool IsAdult() const { return isAdult_; }
  bool HoldsCover() const { return cover_.Holds(); }

  // Keeps the UI service and takes the picture storage from it.
  void Initialize(IGameUI* ui);
  void SetData(const BookStructure& data);
  void SetData(const BookMainStructure& data);
  // Forgets the picture and gives the cover back.
  void ResetUnit();

  // The card under `parent` at x, `width` wide and `height` tall.
  static UI_ContentsUnit_Book_Vertical* BuildUnder(platform::GameObject* parent, const std::string& name, float x,
                                                   float width, float height);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowBook(int bookKey, const std::string& bookName, const std::string& imgUrl, bool isAdult,
                const std::string& nickName, int userBlockType, int lv, const std::string& linkUrl, int readCnt);
  void LoadCover();
  void ReturnCover();

  IGameUI* iGameUI_ = nullptr;
  WebPicture cover_;
  int bookKey_ = 0;
  bool isAdult_ = false;
  std::string img_url_;
};

}  // namespace UI
