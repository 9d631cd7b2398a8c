#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class IGameState;
class ImageAspectRatioFitter;
struct BookMainStructure;
struct BookPage_Ack;
struct BookStructure;
struct StorySimpleStructure;

namespace UI {

// The book card: cover, title, writer (or the blocked-writer text), grade icon, read count or outside-link mark,
// and adult mark. A tap reports the book once the adult-content check lets it through. As a list cell it shows
// rows whose record is a BookMainStructure, and gives its cover back when the list takes it back.
class UI_ContentsUnit_Book_Horizontal : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Book_Horizontal";
  // The longer side of a rented cover.
  static constexpr int kCoverMaxSize = 256;

  platform::RawImage* imgCover = nullptr;
  ImageAspectRatioFitter* fitterCover = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtNickname = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::GameObject* objReadCount = nullptr;
  platform::Text* txtReadCount = nullptr;
  platform::GameObject* objLink = nullptr;
  platform::GameObject* objAdult = nullptr;
  platform::Button* btnAction = nullptr;
  // The writer's line (grade icon and name), hidden on the reader's own books.
  platform::GameObject* objWriter = nullptr;
  // The brand's original-work mark; this card never shows it.
  platform::GameObject* objFmIcon = nullptr;
  platform::GameObject* objRestrict = nullptr;
  platform::Text* textRestrict = nullptr;
  // Shown only on the reader's own books.
  platform::Button* btnEdit = nullptr;

  std::function<void(int book_key, const std::string& book_name)> onClick;
  std::function<void(int book_key, std::shared_ptr<platform::Texture> cover)> onClickEdit;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const BookMainStructure& data);
  // A restricted book cannot be tapped; the reader's own book shows no writer and offers its edit button.
  void SetData(const BookStructure& data, bool isMyBook);
  // Cover and title only.
  void SetData(const StorySimpleStructure& data);
  // Gives the cover back and clears the picture and the book.
  void ResetUnit();

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override { ResetUnit(); }

  int BookKey() const { return book_key_; }
  bool HoldsCover() const { return cover_.Holds(); }

  // Opens the book's page over the current state with the page reply of the book a card reported.
  static void OpenBookPage(IGameState* iGameState, const BookPage_Ack& page);
  // Asks the page of the book a card reported under the loading cover and opens it over the current state; a refusal
  // goes to the common error. `onAnswer` runs first when the answer comes, only while `owner` lives.
  static void RequestAndOpenBookPage(const platform::OwnerRef& owner, IGame* game, int book_key,
                                     std::function<void()> onAnswer);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_Book_Horizontal* BuildUnder(platform::GameObject* parent,
                                                     std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnClickAction();
  void ShowBook(int book_key, const std::string& book_name, const std::string& coverPath);
  void ReturnCover();
  void LoadCover();
  void ShowWriter(const std::string& nickName, int userBlockType, int lv);
  void ShowCount(const std::string& linkUrl, int readCnt);

  WebPicture cover_;
  std::string img_url_;
  int book_key_ = 0;
  std::string book_name_;
  bool isAdult_ = false;
  std::string ownerName_;
};

}  // namespace UI
