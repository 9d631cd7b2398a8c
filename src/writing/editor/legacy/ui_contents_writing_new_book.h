/*
 * Declares the cover block and the state its two sections share. InitUI must run before the tiles
 * and the gallery button work, and may run again with a new list: it replaces the tiles and closes
 * both sections. After that the page reads the choice through GetSendData, and switching sections
 * clears the held address and texture.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/studio_messages.h"
#include "platform/scene/widgets.h"

class IWorldUser;
namespace platform {
class LayoutElement;
}

namespace UI {

class UI_ContentsUnit_World_Illust;

// Where the cover of the user's new-book draft is chosen: the writer's own picture from the gallery or one of the
// offered illustrations, in two sections of which at most one is open. The block only holds the choice; its page
// writes it into the draft.
class UI_Contents_Writing_New_Book : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Writing_New_Book";
  static constexpr int kGalleryMaxSize = 1024;
  // Two cells of 220 and one gap of 10 make the grid 450 wide; SizeGrid and BuildTemplate both
  // count on these values.
  static constexpr int kGridColumns = 2;
  static constexpr float kGridSpacing = 10;
  static constexpr platform::Vector2 kCellSize{220, 220};

  enum class SelectCoverType { MyImage = 0, Offered = 1 };

  platform::GameObject* scrollContentParent = nullptr;
  platform::GameObject* contentGroup = nullptr;
  platform::Button* btnCheckCoverMyImg = nullptr;
  platform::Button* btnUnCheckCoverMyImg = nullptr;
  platform::GameObject* objCoverMyImg = nullptr;
  platform::Button* btnCheckCoverOffered = nullptr;
  platform::Button* btnUnCheckCoverOffered = nullptr;
  platform::GameObject* objCoverOfferedRoot = nullptr;
  platform::GameObject* objCoverOffered = nullptr;
  platform::GameObject* objCoverOfferedBase = nullptr;
  platform::GameObject* coverOfferedGrid = nullptr;
  platform::Button* btnOpenGallery = nullptr;
  platform::RawImage* texMyTexture = nullptr;
  platform::Text* textImage = nullptr;
  platform::GameObject* objOfferedImgItem = nullptr;
  platform::Button* btnNext = nullptr;
  platform::GameObject* objNextButtonOn = nullptr;
  platform::GameObject* objNextButtonOff = nullptr;

  void InitUI(IWorldUser* iUser, IGameUI* iUI, const std::vector<IllustUrlStructure>& illustUrls,
              std::function<void()> onAllIllustDownloaded);
  // With active true it opens the given section and closes the other; with false it only closes
  // the other.
  void SetCoverSelectType(SelectCoverType selectType, bool active);
  void SetSelectGalleryImage(const std::string& url, std::shared_ptr<platform::Texture> image);
  void SetInitCoverImageState();
  std::tuple<bool, std::string, std::shared_ptr<platform::Texture>> GetSendData() const;
  float RectHeight() const;

  // The pointers hold until the next InitUI, which destroys these tiles.
  const std::vector<UI_ContentsUnit_World_Illust*>& Tiles() const { return listIllust; }
  // Counts tiles that have reported, including ones that could not be built or had no image store.
  int DownloadTextureCount() const { return downloadTextureCount; }
  bool IsMyImageOpen() const { return objCoverMyImg && objCoverMyImg->activeSelf(); }
  bool IsOfferedOpen() const { return objCoverOffered && objCoverOffered->activeSelf(); }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void DestroyTiles();
  void SizeGrid(int count);
  void OnDownloaded(int total);
  void OnAllDownloaded();
  void OnClickTile(const std::string& url, std::shared_ptr<platform::Texture> texture);
  void OpenGallery();
  void GrowHeights(float by);
  // Adds the layout element on first use, so the block needs none in its template.
  platform::LayoutElement* Layout();

  IWorldUser* iUser_ = nullptr;
  IGameUI* iUI = nullptr;
  std::vector<UI_ContentsUnit_World_Illust*> listIllust;
  // The offered root's vertical place while the writer's section is open above it.
  float orgOriginalPos = 0;
  float orgOriginalHeight = 0;
  // Either a gallery path or an illustration's address; isMyImage tells which kind of choice it
  // belongs to.
  std::string selectedIllustUrl;
  std::shared_ptr<platform::Texture> selectedTexture;
  int downloadTextureCount = 0;
  bool isMyImage = false;
  // Replaced by each InitUI, may be empty, and is called once all tiles of that set-up have
  // reported.
  std::function<void()> onAllIllustDownloaded_;
  // Stays true across set-ups, because the click subscription lasts as long as the block.
  bool galleryWired_ = false;
};

}  // namespace UI
