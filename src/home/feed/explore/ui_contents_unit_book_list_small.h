#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;
class ImageAspectRatioFitter;

namespace UI {

// A small book row: cover, title, an optional summary, the writer with the grade icon or the service's own
// mark, and the adult mark. A tap reports the book key once the viewer may open the book.
class UI_ContentsUnit_Book_List_Small : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Book_List_Small";
  static constexpr int kMaxImageSize = 256;
  static constexpr float kBlockedWriterAlpha = 0.3f;

  platform::Button* btnMain = nullptr;
  platform::RawImage* imgBookCover = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Text* txtTitle = nullptr;
  // Rows without a summary leave it out.
  platform::Text* txtSummary = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::GameObject* objFmIcon = nullptr;
  platform::Text* txtWriter = nullptr;
  platform::GameObject* objAdult = nullptr;

  int BookKey = 0;
  bool isAdult = false;
  std::string nickName;
  std::function<void(int bookKey)> onClick;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The row is filled by its owner with SetData, not by a list.
  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}
  void SetData(const BookStructure& data);
  void SetData(const BookMainStructure& data);
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_Book_List_Small* BuildUnder(platform::GameObject* parent,
                                                     std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Everything but the grade icon and the service's mark.
  void Fill(const BookMainStructure& data);
  void OnClickMain();

  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
