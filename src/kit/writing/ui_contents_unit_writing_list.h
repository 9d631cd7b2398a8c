#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "kit/writing/book_scroll_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;
class ImageAspectRatioFitter;

namespace UI {

// The book tile of a book list cell: cover, title, the "in writing" label and the adult mark. The cover is asked
// a frame after the book is set, once the cover lies over the page; one load at a time, and setting another book
// ends the earlier load, so a reused cell always ends showing the cover of its own book. Only the cover shown is
// held, so the covers held stay as many as the cells.
class UI_ContentsUnit_Writing_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Writing_List";
  static constexpr int kMaxImageSize = 512;
  static constexpr platform::Vector2 kSize{1000, 240};

  // From the template.
  platform::Button* btnSelect = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtProgressing = nullptr;
  platform::RawImage* imgCover = nullptr;
  platform::GameObject* objAdult = nullptr;
  platform::RectTransform* rtMyCover = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;

  std::shared_ptr<BookScrollData> bookData;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Shows the row's book; no row leaves the tile as it is.
  void SetItem(const std::shared_ptr<BookScrollData>& row);
  // Each tap of the tile passes its row; no screen needs it, the book pick page listens to btnSelect itself.
  void SetOnClick(std::function<void(const std::shared_ptr<BookScrollData>&)> onClick);
  // Gives the cover back and asks none until the next book (a cell the list took back).
  void ClearCover();
  void Dispose(bool disposing) override;
  // Nothing of this tile scrolls: logged as not implemented.
  void ScrollToTop() override;

  bool HoldsCover() const { return poolUnit.IsHeld(); }
  // The cover address of the book set last, asked or still due; empty for a book without one.
  const std::string& CoverUrl() const { return coverUrl_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  bool LiesOverPage() const;

  IWorldStorage* iStorage = nullptr;
  PooledWebImage poolUnit;
  std::string coverUrl_;
  // The cover of the book set last is still to be asked; counts the frames since the set.
  bool isCoverDue_ = false;
  int framesSinceSet_ = 0;
};

}  // namespace UI
