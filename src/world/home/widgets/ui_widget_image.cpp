/*
 * Shows a picture in a framed tile, either one stored under a path or one picked from the gallery.
 * Initialize binds the picture loader to the image, row data then sets the frame and clears the
 * picture, and the saved record starts the fetch. A gallery pick replaces the picture at once but
 * leaves the path empty until one is given. The texture and imageUrl belong together: copying and
 * caching move both, while SetImage changes only the texture and the empty marker.
 */
#include "world/home/widgets/ui_widget_image.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/tables/data_rows.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_image_address.h"
#include "platform/scene/widgets.h"
#include "services/utilities/utilities.h"

namespace UI {

void UI_Widget_Image::Awake() {
  AbstractWidget::Awake();
  if (textEmpty) textEmpty->text = TxtMgr::Get("ImageWidget_placeholder_2");
}

void UI_Widget_Image::OnDestroy() {
  picture.Return();
  AbstractWidget::OnDestroy();
}

void UI_Widget_Image::Initialize(IGameUI* ui, IWorldHome* home) {
  AbstractWidget::Initialize(ui, home);
  storage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  picture.Bind(storage, imgPicture, fitter);
}

void UI_Widget_Image::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  // Runs even for a null row, so the texture of an earlier use goes; imageUrl is left for the
  // record to set.
  SetImage(nullptr);
  if (!row || !imgFrame) return;
  if (uiService) imgFrame->sprite = uiService->GetSprite(std::string(row->image));
  if (ETCExtension::HasVaue(row->image_color_1)) imgFrame->color = row->color_image_1;
}

void UI_Widget_Image::SetDataForModify(AbstractWidget& other) {
  AbstractWidget::SetDataForModify(other);
  SetInfos(other);
}

void UI_Widget_Image::SetInfos(AbstractWidget& other) {
  if (auto* image = dynamic_cast<UI_Widget_Image*>(&other)) {
    // The texture is shared through its pointer, not copied. SetImage does not touch the path, so
    // that is carried over separately.
    SetImage(image->Image());
    imageUrl = image->imageUrl;
  }
}

// Asks for the texture and not the path, because a freshly picked picture has no path yet.
bool UI_Widget_Image::HasAllInputValue() const { return Image() != nullptr; }

void UI_Widget_Image::OnClickPreview(UI_Popup_Widget&) { LoadImage(nullptr); }

void UI_Widget_Image::SetData(const WidgetSaveData& record) {
  AbstractWidget::SetData(record);
  picture.Return();
  if (record.contents.empty()) return;
  imageUrl = record.contents[0];
  // A stored path that is not a plain relative path stays the widget's path but is never fetched.
  auto address = WorldImageAddress::Of(imageUrl);
  if (!address) return;
  // The empty marker stays until the stored picture arrives and takes its place; one that never arrives leaves it.
  picture.Show(*address, PictureMaxSize(), std::nullopt, [this] {
    if (objEmpty && !isPreviewMode) objEmpty->SetActive(false);
  });
}

int UI_Widget_Image::PictureMaxSize() const {
  // One side longer than kLargeCells is enough for the large limit; a side equal to it still
  // counts as small.
  return size.x > kLargeCells || size.y > kLargeCells ? kLargeMaxSize : kSmallMaxSize;
}

void UI_Widget_Image::MakeCaching() {
  // The cached pointer keeps the texture alive after the widget shows another, so SetCachedInfo
  // can bring it back.
  cachedTexture = Image();
  cachedImageUrl = imageUrl;
}

void UI_Widget_Image::SetCachedInfo(AbstractWidget& other) {
  if (auto* image = dynamic_cast<UI_Widget_Image*>(&other)) {
    SetImage(image->cachedTexture);
    imageUrl = image->cachedImageUrl;
  }
}

void UI_Widget_Image::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  if (hitSwitch) hitSwitch->blocksRaycasts = !isEditMode;
}

void UI_Widget_Image::SetPreviewMode() {
  AbstractWidget::SetPreviewMode();
  // Taps must reach the preview, since OnClickPreview opens the gallery; a later SetEditMode call
  // overrides this.
  if (hitSwitch) hitSwitch->blocksRaycasts = true;
}

WidgetSaveData UI_Widget_Image::ToWidgetSaveData() const {
  WidgetSaveData record = AbstractWidget::ToWidgetSaveData();
  record.contents = {imageUrl};
  return record;
}

void UI_Widget_Image::SetImage(std::shared_ptr<platform::Texture> texture) {
  if (imgPicture) imgPicture->texture = texture;
  if (texture) {
    // The fitter is handed no size, so the new texture has to be in place before it runs.
    if (fitter) fitter->SetAspectRatioFitter();
    // In preview mode a picture does not hide the marker; its text changes to the other
    // placeholder instead.
    if (!isPreviewMode) {
      if (objEmpty) objEmpty->SetActive(false);
      return;
    }
    if (textEmpty) textEmpty->text = TxtMgr::Get("ImageWidget_placeholder");
    return;
  }
  if (objEmpty) objEmpty->SetActive(true);
  if (textEmpty) textEmpty->text = TxtMgr::Get("ImageWidget_placeholder_2");
}

void UI_Widget_Image::LoadImage(std::function<void(std::shared_ptr<platform::Texture>)> onComplete) {
  IGameUI* ui = uiService;
  // The gallery answers later, so both callbacks are bound to Ref(); the size error needs just the
  // ui and captures no this.
  auto onSizeError = platform::BindToOwner<>(Ref(), [ui] {
    if (ui) ui->OpenPopupNormal(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
  });
  auto onLoaded = platform::BindToOwner<const std::string&, std::shared_ptr<platform::Texture>>(
      Ref(),
      [this, onComplete = std::move(onComplete)](const std::string&, std::shared_ptr<platform::Texture> texture) {
        // Without a texture the shown picture and its path stay, and onComplete is not called.
        if (!texture) return;
        // A picked picture is not uploaded yet: the editor uploads it and gives the widget its path.
        picture.Return();
        imageUrl.clear();
        SetImage(texture);
        if (onComplete) onComplete(texture);
      });
  Utilities::ShowGallery(ui, imgPicture, std::move(onSizeError), std::move(onLoaded), nullptr, kGalleryMaxSize);
}

std::shared_ptr<platform::Texture> UI_Widget_Image::Image() const { return imgPicture ? imgPicture->texture : nullptr; }

// Builds both templates, which differ only in name and cell count; the full-tile parts take their
// size from the root's sizeDelta.
std::unique_ptr<platform::GameObject> UI_Widget_Image::Build(std::string_view name, platform::Vector2Int cells) {
  auto root = BuildBase<UI_Widget_Image>(name, cells);
  auto& view = *root->GetComponent<UI_Widget_Image>();
  platform::GameObject* content = Content(*root);
  const platform::Vector2 size = root->transform().sizeDelta;
  platform::GameObject* hits = parts::Place("HitSwitch", content, {}, size);
  view.hitSwitch = hits->AddComponent<platform::CanvasGroup>();
  platform::GameObject* pictureObject = parts::Place("ImgPicture", hits, {}, size);
  view.imgPicture = pictureObject->AddComponent<platform::RawImage>();
  view.fitter = pictureObject->AddComponent<ImageAspectRatioFitter>();
  view.imgFrame = parts::Place("ImgFrame", hits, {}, size)->AddComponent<platform::Image>();
  view.objEmpty = parts::Place("ObjEmpty", hits, {}, size);
  view.textEmpty = parts::Label("TxtEmpty", view.objEmpty);
  return root;
}

std::unique_ptr<platform::GameObject> UI_Widget_Image::BuildTemplate() { return Build(kTypeName, kSize); }

std::unique_ptr<platform::GameObject> UI_Widget_Image::BuildRoundTemplate() {
  return Build(kRoundTypeName, kRoundSize);
}

}  // namespace UI
