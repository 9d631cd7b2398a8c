/*
 * Offers two ways to choose a novel's cover, the writer's own gallery picture or one of a row of
 * offered illustrations, and passes the choice on to the creation or edit step. InitUI must run
 * before SetInitCoverImageState, since it sets the step and builds the tiles that the latter
 * marks. Option buttons, tiles and gallery picks all reach the step through Step(), which gives
 * null once the step has expired, so a late tap or pick reaches no step. At most one option panel
 * is meant to be open, and SetCoverSelectType is where the panels are switched.
 */
#include "writing/novels/wizard/cover/ui_contents_writing_new_novel.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/abstract_game_state.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "kit/world/ui_contents_unit_world_illust.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "services/utilities/utilities.h"
#include "writing/novels/wizard/cover/novel_cover_choice.h"

namespace {

constexpr platform::Vector2 kHeaderSize{1000, 120};
constexpr platform::Vector2 kOptionButtonSize{80, 80};
constexpr platform::Vector2 kGalleryButtonSize{300, 100};
constexpr platform::Vector2 kPreviewSize{600, 400};
constexpr float kSectionSpacing = 24;
constexpr float kTileSpacing = 20;

// A panel as large as what it holds, so that the sections below it never lie over its buttons.
void FitToContent(platform::GameObject& panel) {
  auto* fitter = panel.AddComponent<platform::ContentSizeFitter>();
  fitter->horizontalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
}

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_Writing_New_Novel::Awake() {
  Base::Awake();
  // Both options start with their checked look hidden, to match the closed panels that InitUI sets
  // up.
  if (btnCheckCoverMyImg) btnCheckCoverMyImg->gameObject().SetActive(false);
  if (btnCheckCoverOffered) btnCheckCoverOffered->gameObject().SetActive(false);
  auto set = [](platform::Text* label, const char* key) {
    if (label) label->text = TxtMgr::Get(key);
  };
  set(textT_Option1, "StoryImage_Guide_1");
  set(textTitle_Option1, "Cover_Image_Custom");
  set(textGuide1_Option1, "StoryImage_Guide_2");
  set(textGuide2_Option1, "StoryImage_Guide_3");
  set(textImage, "ImageWith_Guide_2");
  set(textT_Option2, "NovelImage_Guide_10");
  set(textTitle_Option2, "NovelImage_Guide_11");
  set(textGuide1_Option2, "NovelImage_Guide_12");
  // Tapping an unchecked look opens its option; tapping the checked look closes it.
  auto wire = [this](platform::Button* tapped, platform::Button* other, SelectCoverType type, bool active) {
    if (!tapped) return;
    tapped->onClick().Subscribe(lifetime(), [this, tapped, other, type, active] {
      // The two looks are swapped before SetCoverSelectType is called, and that method returns
      // early without a live step, so the buttons change even then.
      if (other) other->gameObject().SetActive(true);
      tapped->gameObject().SetActive(false);
      SetCoverSelectType(type, active);
    });
  };
  wire(btnUnCheckCoverMyImg, btnCheckCoverMyImg, SelectCoverType::MyImage, true);
  // Closing passes the opposite type, because SetCoverSelectType hides the panel of the option it
  // is not given. Offered with false therefore closes the own-picture panel; MyImage with false
  // would hide the offered panel and leave this one open.
  wire(btnCheckCoverMyImg, btnUnCheckCoverMyImg, SelectCoverType::Offered, false);
  wire(btnUnCheckCoverOffered, btnCheckCoverOffered, SelectCoverType::Offered, true);
  wire(btnCheckCoverOffered, btnUnCheckCoverOffered, SelectCoverType::MyImage, false);
}

INovelCoverChoice* UI_Contents_Writing_New_Novel::Step() const {
  // The weak reference is tested before a raw pointer is handed out, so callers need only a null
  // check. When both steps are set, the creation step wins.
  if (stepRef.expired()) return nullptr;
  return currentState ? currentState : currentEditState;
}

// ---- set-up ---------------------------------------------------------------------------------------

void UI_Contents_Writing_New_Novel::InitUI(INovelCoverChoice* makeState, INovelCoverChoice* editState,
                                           const std::vector<std::shared_ptr<IllustUrlStructure>>& illustUrls,
                                           std::function<void()> /*onClickNext*/,
                                           std::function<void()> onAllIllustDownloaded) {
  currentState = makeState;
  currentEditState = editState;
  auto* step = dynamic_cast<GameState::AbstractGameState*>(makeState ? makeState : editState);
  stepRef = step ? step->weak_from_this() : std::weak_ptr<GameState::AbstractGameState>();
  // Tiles of an earlier set-up go first, and the download count returns to zero with them.
  DestroyTiles();
  // The sample item lives in the same grid as the real tiles, so it is hidden to keep it from
  // showing as one of them.
  if (objOfferedImgItem) objOfferedImgItem->SetActive(false);
  SetGallaryButton();
  // Each call hides the panel of the other type, so the pair closes both and leaves the selection
  // at None. With active false, the step is not told.
  SetCoverSelectType(SelectCoverType::Offered, false);
  SetCoverSelectType(SelectCoverType::MyImage, false);
  IWorldStorage* store = iGame ? iGame->GetWorld<IWorldStorage>() : nullptr;
  // Without a grid of their own, the tiles go straight into the offered panel.
  GameObject* grid = coverOfferedGrid ? coverOfferedGrid : objCoverOffered;
  // Shared, so that the callbacks of all tiles refer to one function instead of each holding a
  // copy.
  auto allDownloaded = std::make_shared<std::function<void()>>(std::move(onAllIllustDownloaded));
  // With no tile to wait for, the end of the downloads is reported at once; otherwise the caller
  // would never hear of it.
  if (illustUrls.empty() || !grid) {
    if (*allDownloaded) (*allDownloaded)();
    return;
  }
  // The reports are compared with the full count and not with listIllust, which is still growing
  // in the loop. With three illustrations, a first tile that reports during SetUnit gives 1
  // against 3, not 1 against 1, so the wait does not end early.
  const int total = static_cast<int>(illustUrls.size());
  // A null entry is not skipped: it still gets a tile, set up with an empty address.
  for (const std::shared_ptr<IllustUrlStructure>& illust : illustUrls) {
    // Named by place, so that each tile has a path of its own.
    auto* tile = BuildUnderParent<UI_ContentsUnit_World_Illust>(grid, "Illust" + std::to_string(listIllust.size() + 1));
    if (!tile) continue;
    tile->gameObject().SetActive(true);
    tile->transform().localScale = {1, 1, 1};
    listIllust.push_back(tile);
    // A tile answers only while it lives, and the tiles go with this block.
    tile->SetUnit(
        illust ? illust->img_url : std::string(), store,
        [this, total, allDownloaded] {
          // Equality lets the callback run for the report that reaches the total and not again for
          // a later one.
          if (++downloadTextureCount == total && *allDownloaded) (*allDownloaded)();
        },
        [this](const std::string& url, std::shared_ptr<platform::Texture>) { OnClickTile(url); });
  }
}

void UI_Contents_Writing_New_Novel::DestroyTiles() {
  for (UI_ContentsUnit_World_Illust* tile : listIllust)
    if (tile) GameObject::Destroy(&tile->gameObject());
  // Cleared at once, so that no later loop over the list touches a destroyed tile.
  listIllust.clear();
  // Left at 3 after a first set-up of three tiles, the count would run from 4 to 6 in the next one
  // and never equal 3.
  downloadTextureCount = 0;
}

float UI_Contents_Writing_New_Novel::RectHeight() const { return transform().rect().height; }

// ---- options --------------------------------------------------------------------------------------

void UI_Contents_Writing_New_Novel::SetCoverSelectType(SelectCoverType type, bool active) {
  // Without a live step the panels, the selection and the layout all stay as they are.
  INovelCoverChoice* step = Step();
  if (!step) return;
  if (type == SelectCoverType::Offered) {
    // Hidden whether the offered option opens or closes; the closing of the own-picture option
    // relies on this.
    if (objCoverMyImg) objCoverMyImg->SetActive(false);
    if (active) {
      // The other option's panel has just been hidden, so its buttons go back to the unchecked
      // look to agree with it.
      if (btnCheckCoverMyImg) btnCheckCoverMyImg->gameObject().SetActive(false);
      if (btnUnCheckCoverMyImg) btnUnCheckCoverMyImg->gameObject().SetActive(true);
      if (objCoverOffered) objCoverOffered->SetActive(true);
      currentSelectCoverType = SelectCoverType::Offered;
      step->OpenCoverOption(SelectCoverType::Offered);
    } else {
      // A closing changes only this view's selection; the step hears of openings alone.
      currentSelectCoverType = SelectCoverType::None;
    }
  } else if (type == SelectCoverType::MyImage) {
    // Mirror of the branch above: the offered panel is hidden in both cases.
    if (objCoverOffered) objCoverOffered->SetActive(false);
    if (active) {
      if (btnCheckCoverOffered) btnCheckCoverOffered->gameObject().SetActive(false);
      if (btnUnCheckCoverOffered) btnUnCheckCoverOffered->gameObject().SetActive(true);
      if (objCoverMyImg) objCoverMyImg->SetActive(true);
      currentSelectCoverType = SelectCoverType::MyImage;
      step->OpenCoverOption(SelectCoverType::MyImage);
    } else {
      currentSelectCoverType = SelectCoverType::None;
    }
  }
  isInit = true;
  // Showing or hiding a panel changes the height of this block. The rebuild goes from the inside
  // out, block, parent, then grandparent, because each outer size depends on the inner one.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(transform());
  if (GameObject* parent = gameObject().parent()) {
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(parent->transform());
    if (GameObject* grand = parent->parent())
      platform::LayoutRebuilder::ForceRebuildLayoutImmediate(grand->transform());
  }
}

// ---- choices --------------------------------------------------------------------------------------

void UI_Contents_Writing_New_Novel::OnClickTile(const std::string& url) {
  INovelCoverChoice* step = Step();
  if (!step) return;
  // The choice is passed on by address, and the tiles are then marked by comparing addresses, so
  // two tiles with the same address would both be marked.
  step->ChooseOfferedCover(url);
  for (UI_ContentsUnit_World_Illust* tile : listIllust)
    if (tile) tile->SetActiveSelect(tile->URL() == url);
}

void UI_Contents_Writing_New_Novel::SetGallaryButton() {
  // Bound once: a second set-up must not open the gallery twice a tap.
  if (!btnOpenGallery || galleryWired_) return;
  // The flag outlives a repeated InitUI. The one handler still serves a new step, since it asks
  // Step() only when a picture arrives.
  galleryWired_ = true;
  btnOpenGallery->onClick().Subscribe(lifetime(), [this] { OpenGallery(); });
}

void UI_Contents_Writing_New_Novel::OpenGallery() {
  // Copied to a local so that the failure callback does not need this view.
  IGameUI* ui = iGameUI;
  Utilities::ShowGallery(
      ui, texMyTexture,
      [ui] {
        if (ui)
          ui->OpenPopupNormal(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
      },
      [this](const std::string& path, std::shared_ptr<platform::Texture> texture) {
        SetSelectGalleryImage(path, texture);
        // A null texture has changed nothing in the call above, and the preview keeps its fit as
        // well.
        if (texture)
          Utilities::SetAspectRatioFitter(texMyTexture, platform::AspectRatioFitter::AspectMode::FitInParent, 1,
                                          imageFitter);
      },
      nullptr, kGalleryMaxSize);
}

void UI_Contents_Writing_New_Novel::SetSelectGalleryImage(const std::string& path,
                                                          std::shared_ptr<platform::Texture> texture) {
  // False marks a fresh pick by the writer, as opposed to the restore in SetInitCoverImageState.
  ApplyGalleryImage(path, std::move(texture), false);
}

// Shared by a fresh pick and the restore of a stored picture; the flag is handed to the step so
// that it can tell them apart. With no texture or no live step, neither the choice nor the caption
// changes.
void UI_Contents_Writing_New_Novel::ApplyGalleryImage(const std::string& path,
                                                      std::shared_ptr<platform::Texture> texture, bool restoring) {
  if (!texture) return;
  INovelCoverChoice* step = Step();
  if (!step) return;
  step->ChooseOwnCover(path, texture, restoring);
  if (textImage) textImage->text = TxtMgr::Get("Change_Photo");
}

void UI_Contents_Writing_New_Novel::SetInitCoverImageState(const MakeNovelStateParam& param) {
  // The stored picture goes into the preview whatever type the record names, so it is already
  // there if the writer opens that option later.
  if (param.coverImage && texMyTexture) {
    texMyTexture->texture = param.coverImage;
    Utilities::SetAspectRatioFitter(texMyTexture, platform::AspectRatioFitter::AspectMode::FitInParent, 1, imageFitter);
  }
  // This only marks the tile and does not call OnClickTile, so the step gets no new choice. The
  // test for an empty address keeps an unset one from matching a tile that was given none.
  if (!param.strCoverImageUrl.empty())
    for (UI_ContentsUnit_World_Illust* tile : listIllust)
      if (tile && tile->URL() == param.strCoverImageUrl) tile->SetActiveSelect(true);
  // Copies first: opening an option may write into the record the values are read from.
  const SelectCoverType type = param.coverImageType;
  const std::string url = param.strCoverImageUrl;
  std::shared_ptr<platform::Texture> texture = param.coverImage;
  if (type == SelectCoverType::MyImage) {
    // Replays a tap instead of opening the panel directly, so the button looks, the panel and the
    // step all change just as they do for the writer.
    if (btnUnCheckCoverMyImg) btnUnCheckCoverMyImg->OnPointerClick();
    // Has to follow the opening, which may write into the record; the copies taken above then put
    // the stored picture back.
    ApplyGalleryImage(url, texture, true);
  } else if (type == SelectCoverType::Offered) {
    // No choice is sent after this opening; the matching tile was already marked above.
    if (btnUnCheckCoverOffered) btnUnCheckCoverOffered->OnPointerClick();
  }
}

// ---- template -------------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Contents_Writing_New_Novel::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->AddComponent<platform::VerticalLayoutGroup>()->spacing = kSectionSpacing;
  FitToContent(*root);
  auto* view = root->AddComponent<UI_Contents_Writing_New_Novel>();
  // Builds the title row of one option and fills the view's fields through the reference
  // parameters, so both options share the same structure.
  auto header = [&](const char* name, platform::Text*& small, platform::Text*& title, platform::Button*& check,
                    platform::Button*& uncheck) {
    GameObject* h = parts::Place(name, root.get(), {}, kHeaderSize);
    small = parts::Label("TxtT", h);
    title = parts::Label("TxtTitle", h);
    GameObject* on = parts::Place("BtnCheck", h, {}, kOptionButtonSize);
    on->AddComponent<platform::Image>();
    check = on->AddComponent<platform::Button>();
    GameObject* off = parts::Place("BtnUnCheck", h, {}, kOptionButtonSize);
    off->AddComponent<platform::Image>();
    uncheck = off->AddComponent<platform::Button>();
  };
  header("HeaderMyImg", view->textT_Option1, view->textTitle_Option1, view->btnCheckCoverMyImg,
         view->btnUnCheckCoverMyImg);
  // The option's whole content sits in one panel, so a single SetActive shows or hides it. Its
  // header stays outside under the root and can still be tapped while the panel is closed.
  GameObject* my = GameObject::Create("ObjCoverMyImg", root.get());
  my->AddComponent<platform::VerticalLayoutGroup>();
  FitToContent(*my);
  view->textGuide1_Option1 = parts::Label("TxtGuide1", my);
  view->textGuide2_Option1 = parts::Label("TxtGuide2", my);
  GameObject* bg = parts::Place("ObjMyTextureAreaBg", my, {}, kPreviewSize);
  bg->AddComponent<platform::Image>();
  view->objMyTextureAreaBg = bg;
  // The preview is a child of the frame and not of the panel, because FitInParent takes its bounds
  // from the parent.
  GameObject* preview = parts::Place("TexMyTexture", bg, {}, kPreviewSize);
  view->texMyTexture = preview->AddComponent<platform::RawImage>();
  view->imageFitter = preview->AddComponent<platform::AspectRatioFitter>();
  platform::Text* galleryLabel = nullptr;
  view->btnOpenGallery = parts::TextButton("BtnOpenGallery", my, {}, kGalleryButtonSize, galleryLabel);
  view->textImage = galleryLabel;
  view->objCoverMyImg = my;
  header("HeaderOffered", view->textT_Option2, view->textTitle_Option2, view->btnCheckCoverOffered,
         view->btnUnCheckCoverOffered);
  GameObject* offered = GameObject::Create("ObjCoverOffered", root.get());
  offered->AddComponent<platform::VerticalLayoutGroup>();
  FitToContent(*offered);
  view->textGuide1_Option2 = parts::Label("TxtGuide1", offered);
  // The row is separate from the panel, so the tiles line up side by side while the guide text
  // stays in the panel's column.
  GameObject* grid = GameObject::Create("CoverOfferedGrid", offered);
  grid->AddComponent<platform::HorizontalLayoutGroup>()->spacing = kTileSpacing;
  FitToContent(*grid);
  view->coverOfferedGrid = grid;
  auto* itemTemplate = BuildUnderParent<UI_ContentsUnit_World_Illust>(grid, "ObjOfferedImgItem");
  // If the sample item cannot be built, the field stays null, which InitUI accepts.
  view->objOfferedImgItem = itemTemplate ? &itemTemplate->gameObject() : nullptr;
  view->objCoverOffered = offered;
  return root;
}

}  // namespace UI
