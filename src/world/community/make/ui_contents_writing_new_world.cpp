/*
 * Shows two cover sources as folding sections, a gallery picture and a grid of offered tiles, and
 * writes a pick into the records of the step it was set up for. InitUI binds the step, closes both
 * sections and builds the tiles. SetInitCoverImageState comes after it, since restoring an earlier
 * choice needs those tiles and that step. A record can hold a picture and a url side by side, and
 * its image type tells which of them is the choice.
 */
#include "world/community/make/ui_contents_writing_new_world.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "kit/world/ui_contents_unit_world_illust.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "services/utilities/utilities.h"
#include "world/community/make/edit/state_edit_world_image.h"
#include "world/community/make/wizard/state_make_world_image.h"
#include "world/community/make/world_new_records.h"

namespace {

constexpr platform::Vector2 kHeaderSize{1000, 120};
constexpr platform::Vector2 kOptionButtonSize{80, 80};
constexpr platform::Vector2 kGalleryButtonSize{300, 100};
constexpr platform::Vector2 kPreviewSize{600, 400};
constexpr float kSectionSpacing = 24;
// A panel as large as what it holds, so that the sections below it never lie over its buttons.
void FitToContent(platform::GameObject& panel) {
  auto* fitter = panel.AddComponent<platform::ContentSizeFitter>();
  fitter->horizontalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
}

// The make-world image step's own record and the name step's.
constexpr int kMakeWorldRecords = 2;

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_Writing_New_World::Awake() {
  Base::Awake();
  if (textImage) textImage->text = TxtMgr::Get("ImageWith_Guide_2");
  if (textNextOffBtn) textNextOffBtn->text = TxtMgr::Get("Next");
  if (textNextOnBtn) textNextOnBtn->text = TxtMgr::Get("Complete");
  // Both check buttons start hidden, which leaves the uncheck buttons as the ones that open a
  // section and matches the initial state of None.
  if (btnCheckCoverMyImg) btnCheckCoverMyImg->gameObject().SetActive(false);
  if (btnCheckCoverOffered) btnCheckCoverOffered->gameObject().SetActive(false);
  // The two options are exclusive sections: opening one closes the other, and tapping the open one closes it.
  auto wire = [this](platform::Button* tapped, platform::Button* other, SelectCoverType type, bool active) {
    if (!tapped) return;
    tapped->onClick().Subscribe(lifetime(), [this, tapped, other, type, active] {
      // The buttons are swapped before SetCoverSelectType runs, because that call ends by
      // rebuilding the layout and has to measure the row as it will be shown.
      if (other) other->gameObject().SetActive(true);
      tapped->gameObject().SetActive(false);
      SetCoverSelectType(type, active);
    });
  };
  wire(btnUnCheckCoverMyImg, btnCheckCoverMyImg, SelectCoverType::MyImage, true);
  // The closing taps name the opposite type on purpose. SetCoverSelectType hides the panel of the
  // type it is not given, so closing the user's own picture means passing Offered with false:
  // objCoverMyImg goes away, nothing opens, and the option becomes None.
  wire(btnCheckCoverMyImg, btnUnCheckCoverMyImg, SelectCoverType::Offered, false);
  wire(btnUnCheckCoverOffered, btnCheckCoverOffered, SelectCoverType::Offered, true);
  wire(btnCheckCoverOffered, btnUnCheckCoverOffered, SelectCoverType::MyImage, false);
}

// ---- records --------------------------------------------------------------------------------------

std::shared_ptr<WorldNewStateParam> UI_Contents_Writing_New_World::StepRecord() const {
  auto step = stepRef.lock();
  return step ? world_new_records::RecordOf(step.get()) : nullptr;
}

std::vector<std::shared_ptr<WorldNewStateParam>> UI_Contents_Writing_New_World::ChoiceRecords() const {
  auto step = stepRef.lock();
  // When the step is gone the list is empty, so the loops that store a choice write nothing.
  if (!step) return {};
  return world_new_records::RecordsDown(step.get(), currentState ? kMakeWorldRecords : 1);
}

// ---- set-up ---------------------------------------------------------------------------------------

void UI_Contents_Writing_New_World::InitUI(GameState::StateMakeWorld_Image* makeState,
                                           GameState::StateEditWorld_Image* editState,
                                           const std::vector<IllustUrlStructure>& illustUrls,
                                           std::function<void()> /*onClickNext*/,
                                           std::function<void()> onAllIllustDownloaded) {
  currentState = makeState;
  currentEditState = editState;
  GameState::AbstractGameState* step = makeState ? static_cast<GameState::AbstractGameState*>(makeState)
                                                 : static_cast<GameState::AbstractGameState*>(editState);
  // From here on the step is reached through this weak reference. currentState serves only as a
  // null test that tells the wizard from the edit step, so it is not dereferenced after the step
  // has died.
  stepRef = step ? step->weak_from_this() : std::weak_ptr<GameState::AbstractGameState>();
  // The old tiles and their count go first, so that a second set-up neither doubles the grid nor
  // starts counting from the earlier total.
  DestroyTiles();
  if (objOfferedImgItem) objOfferedImgItem->SetActive(false);
  SetGallaryButton();
  // Two calls are needed to close everything: the first hides the user's picture panel, the second
  // hides the offered one, and both leave the option at None.
  SetCoverSelectType(SelectCoverType::Offered, false);
  SetCoverSelectType(SelectCoverType::MyImage, false);
  IWorldStorage* store = iGame ? iGame->GetWorld<IWorldStorage>() : nullptr;
  // The tiles go straight into the offered panel when it has no grid of its own.
  GameObject* grid = coverOfferedGrid ? coverOfferedGrid : objCoverOffered;
  if (!grid) return;
  const int total = static_cast<int>(illustUrls.size());
  // The tiles' callbacks share one function object through this pointer instead of each holding a
  // copy. With no urls the loop builds nothing and the function is not run.
  auto allDownloaded = std::make_shared<std::function<void()>>(std::move(onAllIllustDownloaded));
  for (const IllustUrlStructure& illust : illustUrls) {
    auto* tile =
        BuildUnderParent<UI_ContentsUnit_World_Illust>(grid, std::string(UI_ContentsUnit_World_Illust::kTypeName));
    if (!tile) continue;
    tile->gameObject().SetActive(true);
    tile->transform().localScale = {1, 1, 1};
    // The tile is listed before SetUnit gets its callbacks, so a callback can already find it in
    // listIllust.
    listIllust.push_back(tile);
    // A tile answers only while it lives, and the tiles go with this block.
    tile->SetUnit(
        illust.img_url, store,
        [this, total, allDownloaded] {
          // With three urls the counts 1 and 2 pass by and the third runs the callback. The test
          // is for equality, so a count beyond the total would not run it again.
          if (++downloadTextureCount == total && *allDownloaded) (*allDownloaded)();
        },
        [this](const std::string& url, std::shared_ptr<platform::Texture>) { OnClickTile(url); });
  }
}

void UI_Contents_Writing_New_World::DestroyTiles() {
  // Only tiles made by InitUI are in this list; the template's own item under the grid is not, and
  // stays.
  for (UI_ContentsUnit_World_Illust* tile : listIllust)
    if (tile) GameObject::Destroy(&tile->gameObject());
  listIllust.clear();
  downloadTextureCount = 0;
}

// ---- options --------------------------------------------------------------------------------------

void UI_Contents_Writing_New_World::SetCoverSelectType(SelectCoverType type, bool active) {
  const bool inMakeWorld = currentState != nullptr;
  if (type == SelectCoverType::Offered) {
    // The other section's panel is closed whether or not this one is to open, which is what the
    // closing taps rely on.
    if (objCoverMyImg && objCoverMyImg->activeSelf()) {
      objCoverMyImg->SetActive(false);
      if (objMyTextureAreaBg) objMyTextureAreaBg->SetActive(true);
    }
    if (active) {
      if (btnCheckCoverMyImg) btnCheckCoverMyImg->gameObject().SetActive(false);
      if (btnUnCheckCoverMyImg) btnUnCheckCoverMyImg->gameObject().SetActive(true);
      if (objCoverOffered) objCoverOffered->SetActive(true);
      currentSelectCoverType = SelectCoverType::Offered;
      std::shared_ptr<WorldNewStateParam> record = StepRecord();
      // Opening the section changes the stored type only in the wizard and only if a tile was
      // picked before. A user who has a gallery picture and merely looks at the offered tiles,
      // with the url still empty, keeps MyImage; with an earlier url, opening the section makes
      // that tile the choice again.
      if (inMakeWorld && record && !record->worldImageUrl.empty())
        for (auto& r : ChoiceRecords()) r->worldImageType = SelectCoverType::Offered;
    } else {
      currentSelectCoverType = SelectCoverType::None;
    }
  } else if (type == SelectCoverType::MyImage) {
    if (objCoverOffered && objCoverOffered->activeSelf()) objCoverOffered->SetActive(false);
    if (active) {
      if (btnCheckCoverOffered) btnCheckCoverOffered->gameObject().SetActive(false);
      if (btnUnCheckCoverOffered) btnUnCheckCoverOffered->gameObject().SetActive(true);
      if (objCoverMyImg) objCoverMyImg->SetActive(true);
      currentSelectCoverType = SelectCoverType::MyImage;
      std::shared_ptr<WorldNewStateParam> record = StepRecord();
      // The same rule for the gallery: the type moves to MyImage only when a picture is already
      // held, so an opened but unused section does not replace a chosen tile.
      if (inMakeWorld && record && record->worldImage)
        for (auto& r : ChoiceRecords()) r->worldImageType = SelectCoverType::MyImage;
    } else {
      currentSelectCoverType = SelectCoverType::None;
    }
  }
  // Any call sets this, including the two closing calls InitUI makes, so it does not mean that a
  // section has been opened.
  isInit = true;
  // Rebuilt from the inside out, because the size of this block feeds its parent's layout and that
  // one feeds the grandparent's.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(transform());
  if (GameObject* parent = gameObject().parent()) {
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(parent->transform());
    if (GameObject* grand = parent->parent())
      platform::LayoutRebuilder::ForceRebuildLayoutImmediate(grand->transform());
  }
}

// ---- choices --------------------------------------------------------------------------------------

void UI_Contents_Writing_New_World::OnClickTile(const std::string& url) {
  for (auto& record : ChoiceRecords()) {
    record->worldImageUrl = url;
    // The path is cleared so that it does not stand beside the new url, while worldImage is kept,
    // which lets the user return to the gallery picture by reopening its section.
    record->worldImagePath.clear();
    record->worldImageType = SelectCoverType::Offered;
  }
  // Selection goes by url, so the previous tile is unmarked in the same pass, and tiles with equal
  // urls are marked together.
  for (UI_ContentsUnit_World_Illust* tile : listIllust)
    if (tile) tile->SetActiveSelect(tile->URL() == url);
}

void UI_Contents_Writing_New_World::SetGallaryButton() {
  // Wired once: a second set-up must not open the gallery twice a tap.
  if (!btnOpenGallery || galleryWired_) return;
  // Set only once a button exists, so a call made without one does not block a later wiring.
  galleryWired_ = true;
  btnOpenGallery->onClick().Subscribe(lifetime(), [this] { OpenGallery(); });
}

void UI_Contents_Writing_New_World::OpenGallery() {
  Utilities::ShowGallery(
      iGameUI, texMyTexture, [this] { OpenFileSizePopup(); },
      [this](const std::string& path, std::shared_ptr<platform::Texture> texture) {
        // A null texture is ignored by this call and by the test below, which leaves the earlier
        // choice and its fitting as they were.
        SetSelectGalleryImage(path, texture);
        if (texture)
          Utilities::SetAspectRatioFitter(texMyTexture, platform::AspectRatioFitter::AspectMode::FitInParent, 1,
                                          imageFitter);
      },
      nullptr, kGalleryMaxSize);
}

void UI_Contents_Writing_New_World::OpenFileSizePopup() {
  if (iGameUI)
    iGameUI->OpenPopupNormal(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
}

void UI_Contents_Writing_New_World::SetSelectGalleryImage(const std::string& /*path*/,
                                                          std::shared_ptr<platform::Texture> texture) {
  if (!texture) return;
  for (auto& record : ChoiceRecords()) {
    // The records share one texture object, and worldImageUrl is left alone so that an earlier
    // tile can be chosen again.
    record->worldImage = texture;
    record->worldImageType = SelectCoverType::MyImage;
  }
  // Awake gives this label its first text; once a picture is held, picked or restored, it offers a
  // change instead.
  if (textImage) textImage->text = TxtMgr::Get("Change_Photo");
}

void UI_Contents_Writing_New_World::SetInitCoverImageState(const WorldNewStateParam& record) {
  // The picture is shown even when a tile is the current choice, so that it is there when the user
  // opens that section.
  if (record.worldImage && texMyTexture) {
    texMyTexture->texture = record.worldImage;
    Utilities::SetAspectRatioFitter(texMyTexture, platform::AspectRatioFitter::AspectMode::FitInParent, 1, imageFitter);
  }
  if (!record.worldImageUrl.empty())
    for (UI_ContentsUnit_World_Illust* tile : listIllust)
      if (tile && tile->URL() == record.worldImageUrl) tile->SetActiveSelect(true);
  if (record.worldImageType == SelectCoverType::MyImage) {
    // A copy is taken because the record passed in may be one of those written during the click
    // and the call below.
    std::shared_ptr<platform::Texture> texture = record.worldImage;
    // Clicking the button instead of calling SetCoverSelectType swaps the two header buttons as
    // well, so the header and the panel agree.
    if (btnUnCheckCoverMyImg) btnUnCheckCoverMyImg->OnPointerClick();
    // In the edit step this also writes the picture back to its record; with no texture the
    // section opens and nothing else changes.
    SetSelectGalleryImage("", texture);
  } else if (record.worldImageType == SelectCoverType::Offered) {
    if (btnUnCheckCoverOffered) btnUnCheckCoverOffered->OnPointerClick();
  }
}

// ---- template -------------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Contents_Writing_New_World::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->AddComponent<platform::VerticalLayoutGroup>()->spacing = kSectionSpacing;
  auto* view = root->AddComponent<UI_Contents_Writing_New_World>();
  // The button pointers are taken by reference, so each call fills the view's own fields.
  auto header = [&](const char* name, const char* smallKey, const char* titleKey, platform::Button*& check,
                    platform::Button*& uncheck) {
    GameObject* h = parts::Place(name, root.get(), {}, kHeaderSize);
    parts::Label("TxtSmallTitle", h)->text = TxtMgr::Get(smallKey);
    parts::Label("TxtTitle", h)->text = TxtMgr::Get(titleKey);
    GameObject* on = parts::Place("BtnCheck", h, {}, kOptionButtonSize);
    on->AddComponent<platform::Image>();
    check = on->AddComponent<platform::Button>();
    GameObject* off = parts::Place("BtnUnCheck", h, {}, kOptionButtonSize);
    off->AddComponent<platform::Image>();
    uncheck = off->AddComponent<platform::Button>();
  };
  // Children are created in the order they are to be stacked, each header before the panel it
  // opens.
  header("HeaderMyImg", "StoryImage_Guide_1", "Cover_Image_Custom", view->btnCheckCoverMyImg,
         view->btnUnCheckCoverMyImg);
  GameObject* my = GameObject::Create("ObjCoverMyImg", root.get());
  my->AddComponent<platform::VerticalLayoutGroup>();
  FitToContent(*my);
  parts::Label("TxtGuide1", my)->text = TxtMgr::Get("StoryImage_Guide_2");
  parts::Label("TxtGuide2", my)->text = TxtMgr::Get("World_Image_Guide_2");
  GameObject* preview = parts::Place("TexMyTexture", my, {}, kPreviewSize);
  view->texMyTexture = preview->AddComponent<platform::RawImage>();
  view->imageFitter = preview->AddComponent<platform::AspectRatioFitter>();
  // TextButton hands its label back through this variable; it becomes textImage, whose text
  // follows the picture state.
  platform::Text* galleryLabel = nullptr;
  view->btnOpenGallery = parts::TextButton("BtnOpenGallery", my, {}, kGalleryButtonSize, galleryLabel);
  view->textImage = galleryLabel;
  view->objCoverMyImg = my;
  GameObject* bg = parts::Place("ObjMyTextureAreaBg", root.get(), {}, kPreviewSize);
  bg->AddComponent<platform::Image>();
  view->objMyTextureAreaBg = bg;
  header("HeaderOffered", "NovelImage_Guide_10", "NovelImage_Guide_11", view->btnCheckCoverOffered,
         view->btnUnCheckCoverOffered);
  GameObject* offered = GameObject::Create("ObjCoverOffered", root.get());
  offered->AddComponent<platform::VerticalLayoutGroup>();
  FitToContent(*offered);
  parts::Label("TxtGuide", offered)->text = TxtMgr::Get("World_Image_Guide_3");
  GameObject* grid = GameObject::Create("CoverOfferedGrid", offered);
  grid->AddComponent<platform::HorizontalLayoutGroup>();
  FitToContent(*grid);
  view->coverOfferedGrid = grid;
  auto* itemTemplate = BuildUnderParent<UI_ContentsUnit_World_Illust>(grid, "ObjOfferedImgItem");
  // InitUI hides this item, and the tiles it shows are built separately.
  view->objOfferedImgItem = itemTemplate ? &itemTemplate->gameObject() : nullptr;
  view->objCoverOffered = offered;
  GameObject* next = GameObject::Create("BtnNext", root.get());
  view->textNextOffBtn = parts::Label("TextNextOffBtn", next);
  view->textNextOnBtn = parts::Label("TextNextOnBtn", next);
  // The button's object stays inactive, though its two labels exist for Awake to fill.
  next->SetActive(false);
  return root;
}

}  // namespace UI
