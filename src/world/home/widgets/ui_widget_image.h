#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/web_picture_slot.h"
#include "world/home/widgets/abstract_widget.h"

class IWorldStorage;
class ImageAspectRatioFitter;

namespace platform {
class CanvasGroup;
class Image;
class RawImage;
class Text;
struct Texture;
}  // namespace platform

namespace UI {

// A picture from the world's image storage, plain or in the round frame of its template.
class UI_Widget_Image : public AbstractWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Image";
  static constexpr std::string_view kRoundTypeName = "UI_Widget_Image_Round";
  static constexpr platform::Vector2Int kSize{4, 2};
  static constexpr platform::Vector2Int kRoundSize{2, 2};
  // Pictures of widgets wider or taller than kLargeCells cells are rented at kLargeMaxSize, others at kSmallMaxSize.
  static constexpr int kLargeCells = 2;
  static constexpr int kLargeMaxSize = 1536;
  static constexpr int kSmallMaxSize = 320;

  platform::CanvasGroup* hitSwitch = nullptr;
  platform::RawImage* imgPicture = nullptr;
  ImageAspectRatioFitter* fitter = nullptr;
  platform::Image* imgFrame = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;

  void Initialize(IGameUI* iGameUI, IWorldHome* home) override;
  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  void SetDataForModify(AbstractWidget& other) override;
  void SetData(const WidgetSaveData& record) override;
  void MakeCaching() override;
  void SetCachedInfo(AbstractWidget& other) override;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;
  void SetPreviewMode() override;
  // The other image widget's picture and its address.
  void SetInfos(AbstractWidget& other) override;
  WidgetSaveData ToWidgetSaveData() const override;
  std::optional<std::string> DetailImageUrl() const override { return imageUrl; }
  // A picture is chosen.
  bool HasAllInputValue() const override;
  // As the editor's preview: the user picks a picture, which stays in the preview, not uploaded yet, until confirm.
  void OnClickPreview(UI_Popup_Widget& editor) override;

  void SetImage(std::shared_ptr<platform::Texture> texture);
  std::shared_ptr<platform::Texture> Image() const;
  const std::string& ImageUrl() const { return imageUrl; }
  void SetImageUrl(std::string url) { imageUrl = std::move(url); }
  // Lets the user pick a picture from the device's gallery and shows it as not uploaded yet (no ImageUrl); a picture
  // too large to read is told in a popup. onComplete hears of a picked picture only.
  void LoadImage(std::function<void(std::shared_ptr<platform::Texture>)> onComplete);
  // The longer side of a picture picked from the gallery.
  static constexpr int kGalleryMaxSize = 1024;
  // The size limit a rented picture gets for this widget's size.
  int PictureMaxSize() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static std::unique_ptr<platform::GameObject> BuildRoundTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static std::unique_ptr<platform::GameObject> Build(std::string_view name, platform::Vector2Int cells);

  IWorldStorage* storage = nullptr;
  WebPictureSlot picture{this};
  std::shared_ptr<platform::Texture> cachedTexture;
  std::string cachedImageUrl;
  std::string imageUrl;
};

}  // namespace UI
