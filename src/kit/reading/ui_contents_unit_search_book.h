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

// A book found by the search: cover, the book's world, title, writer, level and summary. The cover is rented for
// the row shown and given back when the cell shows another row, is returned to its list or goes.
class UI_ContentsUnit_Search_Book : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Search_Book";
  static constexpr int kMaxImageSize = 256;
  // The writer line of a book by a blocked writer.
  static constexpr float kBlockedWriterAlpha = 0.3f;

  platform::RawImage* imgCover = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Text* textWorldName = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textWriterName = nullptr;
  platform::Image* imgLevel = nullptr;
  platform::Text* textDescribe = nullptr;
  platform::Button* btnCell = nullptr;
  platform::Button* btnEdit = nullptr;
  platform::GameObject* objRestrict = nullptr;
  platform::Text* textRestrict = nullptr;
  platform::GameObject* objAdult = nullptr;

  std::function<void(int bookKey)> onClick;
  std::function<void(int bookKey, std::shared_ptr<platform::Texture> cover)> onClickEdit;
  int bookKey = -1;
  // The row shown; none until a book row came.
  std::shared_ptr<const BookMainStructure> Data;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  // Shows the picture at the image storage address url (relative to its base).
  void JobLoad(const std::string& url);
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickCell();

  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
