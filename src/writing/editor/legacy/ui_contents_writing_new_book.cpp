/*
 * Lets a writer pick a cover from two folding sections and keeps block, content group and layout
 * heights in step with what is open. InitUI sizes the grid, closes both sections, then builds a
 * tile per illustration; each tile reports once handled, and the last report runs OnAllDownloaded,
 * which shows the draft's present cover. Radio taps go through SetCoverSelectType, which also
 * drops the held choice. Tile taps and gallery picks fill the same three fields, which GetSendData
 * hands out.
 */
#include "writing/editor/legacy/ui_contents_writing_new_book.h"

#include "app/host/book_insert.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "kit/world/ui_contents_unit_world_illust.h"
#include "platform/scene/layout_element.h"
#include "services/utilities/utilities.h"

namespace {

constexpr platform::Vector2 kBlockSize{1000, 600};
constexpr platform::Vector2 kRadioSize{80, 80};
constexpr platform::Vector2 kGalleryButtonSize{300, 100};
constexpr platform::Vector2 kPreviewSize{600, 400};
constexpr float kMyImgSectionHeight = 560;
constexpr float kOfferedRootHeight = 120;
constexpr float kOfferedRootY = -200;

// A missing object counts as zero height, so the sums in SetCoverSelectType hold for a block
// without that section.
float HeightOf(const platform::GameObject* go) { return go ? go->transform().sizeDelta.y : 0; }

void GrowBy(platform::GameObject* go, float by) {
  if (go) go->transform().sizeDelta.y += by;
}

void ShowButton(platform::Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_Writing_New_Book::Awake() {
  Base::Awake();
  if (objCoverOfferedRoot) {
    // Taken before a section folds. SetCoverSelectType derives the root's place from this value
    // each time, so repeated opening and closing cannot make it drift.
    orgOriginalPos = objCoverOfferedRoot->transform().anchoredPosition.y;
    orgOriginalHeight = HeightOf(objCoverOfferedRoot);
  }
  auto wire = [this](platform::Button* unchecked, platform::Button* checked, SelectCoverType type) {
    if (!unchecked) return;
    // The tap swaps only its own pair of buttons; SetCoverSelectType puts the other pair back when
    // it opens the section.
    unchecked->onClick().Subscribe(lifetime(), [this, unchecked, checked, type] {
      ShowButton(checked, true);
      ShowButton(unchecked, false);
      SetCoverSelectType(type, true);
    });
  };
  wire(btnUnCheckCoverMyImg, btnCheckCoverMyImg, SelectCoverType::MyImage);
  wire(btnUnCheckCoverOffered, btnCheckCoverOffered, SelectCoverType::Offered);
  ShowButton(btnCheckCoverMyImg, false);
  ShowButton(btnCheckCoverOffered, false);
}

platform::LayoutElement* UI_Contents_Writing_New_Book::Layout() {
  return gameObject().GetOrAddComponent<platform::LayoutElement>();
}

float UI_Contents_Writing_New_Book::RectHeight() const { return transform().sizeDelta.y; }

// ---- set-up ---------------------------------------------------------------------------------------

void UI_Contents_Writing_New_Book::InitUI(IWorldUser* iUser, IGameUI* ui,
                                          const std::vector<IllustUrlStructure>& illustUrls,
                                          std::function<void()> onAllIllustDownloaded) {
  iUser_ = iUser;
  iUI = ui;
  onAllIllustDownloaded_ = std::move(onAllIllustDownloaded);
  // Also sets the report count back to zero, without which a second set-up would miss its total.
  DestroyTiles();
  if (objOfferedImgItem) objOfferedImgItem->SetActive(false);
  if (std::shared_ptr<::BookInsert> draft = iUser_ ? iUser_->BookInsert() : nullptr) {
    bool offered = false;
    for (const IllustUrlStructure& illust : illustUrls)
      if (illust.img_url == draft->req.illust_img_url) offered = true;
    // The draft's cover counts as the writer's own when no offered address equals it.
    draft->isMyCover = !offered;
  }
  // Must come before the sections are closed: an open grid is resized together with the block, so
  // closing it then takes off exactly the height that was counted.
  SizeGrid(static_cast<int>(illustUrls.size()));
  // Bound once: a second set-up must not open the gallery twice a tap.
  if (btnOpenGallery && !galleryWired_) {
    galleryWired_ = true;
    btnOpenGallery->onClick().Subscribe(lifetime(), [this] { OpenGallery(); });
  }
  // With active false a call only closes the opposite section, so this pair closes both. From the
  // template, the block goes from 600 to 40 and the offered root moves from -200 to 360.
  SetCoverSelectType(SelectCoverType::MyImage, false);
  SetCoverSelectType(SelectCoverType::Offered, false);
  const int total = static_cast<int>(illustUrls.size());
  if (total == 0) {
    // No tile will report, so completion is announced here.
    OnAllDownloaded();
    return;
  }
  IGame* game = iGame ? iGame : static_cast<IGame*>(ui);
  IWorldStorage* store = game ? game->GetWorld<IWorldStorage>() : nullptr;
  GameObject* grid = objCoverOffered;
  for (const IllustUrlStructure& illust : illustUrls) {
    auto* tile = BuildUnderParent<UI_ContentsUnit_World_Illust>(grid, "Illust" + std::to_string(listIllust.size() + 1));
    if (!tile) {
      // A tile that could not be built still counts, or the total would never be reached.
      OnDownloaded(total);
      continue;
    }
    tile->gameObject().SetActive(true);
    tile->transform().localScale = {1, 1, 1};
    // Listed before SetUnit, so that a report made during that call already finds this tile when
    // OnAllDownloaded marks the draft's cover.
    listIllust.push_back(tile);
    // The tiles go with this block, and a tile answers only while it lives.
    tile->SetUnit(
        illust.img_url, store, [this, total] { OnDownloaded(total); },
        [this](const std::string& url, std::shared_ptr<platform::Texture> texture) { OnClickTile(url, texture); });
    // Without an image store the tile never reports; it counts as reported, so the count still completes.
    if (!store) OnDownloaded(total);
  }
}

void UI_Contents_Writing_New_Book::DestroyTiles() {
  for (UI_ContentsUnit_World_Illust* tile : listIllust)
    if (tile) GameObject::Destroy(&tile->gameObject());
  listIllust.clear();
  downloadTextureCount = 0;
}

void UI_Contents_Writing_New_Book::SizeGrid(int count) {
  if (!objCoverOffered) return;
  // Rounds up to whole rows and keeps one row for an empty list: 5 pictures take (5 - 1) / 2 + 1 =
  // 3 rows, 3 * 220 + 2 * 10 = 680 high.
  const int rows = count <= 0 ? 1 : (count - 1) / kGridColumns + 1;
  const float height = kCellSize.y * rows + kGridSpacing * (rows - 1);
  // Negative when the new list needs fewer rows, in which case the same calls shrink the block.
  const float grown = height - HeightOf(objCoverOffered);
  objCoverOffered->transform().sizeDelta = {kCellSize.x * kGridColumns + kGridSpacing, height};
  // Only an open grid takes room in the block.
  if (objCoverOffered->activeSelf()) {
    GrowBy(objCoverOfferedRoot, grown);
    GrowHeights(grown);
  }
}

void UI_Contents_Writing_New_Book::GrowHeights(float by) {
  transform().sizeDelta.y += by;
  // The layout element must repeat the new size, since a parent layout goes by the preferred
  // height.
  Layout()->preferredHeight = transform().sizeDelta.y;
  GrowBy(contentGroup, by);
}

void UI_Contents_Writing_New_Book::OnDownloaded(int total) {
  // Testing for equality announces completion once, at the last expected report, and not again for
  // a later one.
  if (++downloadTextureCount == total) OnAllDownloaded();
}

void UI_Contents_Writing_New_Book::OnAllDownloaded() {
  if (onAllIllustDownloaded_) onAllIllustDownloaded_();
  // Fetched after the callback has run, so changes the owner makes to the draft there are seen
  // here.
  std::shared_ptr<::BookInsert> draft = iUser_ ? iUser_->BookInsert() : nullptr;
  if (!draft || draft->req.illust_img_url.empty()) return;
  if (!draft->isMyCover) {
    // A click on the button, not a direct call, swaps the radio pair as well as opening the
    // section. If the button is hidden, Offered is already chosen.
    if (btnUnCheckCoverOffered && btnUnCheckCoverOffered->gameObject().activeSelf())
      btnUnCheckCoverOffered->OnPointerClick();
    for (UI_ContentsUnit_World_Illust* tile : listIllust)
      if (tile) tile->SetActiveSelect(tile->URL() == draft->req.illust_img_url);
    return;
  }
  isMyImage = true;
  selectedIllustUrl = draft->req.illust_img_url;
  selectedTexture = draft->tex;
  if (texMyTexture) texMyTexture->texture = draft->tex;
}

void UI_Contents_Writing_New_Book::SetInitCoverImageState() {
  // A hidden unchecked button means this choice is already made; clicking again would only clear
  // the held picture.
  if (btnUnCheckCoverMyImg && btnUnCheckCoverMyImg->gameObject().activeSelf()) btnUnCheckCoverMyImg->OnPointerClick();
}

// ---- sections -------------------------------------------------------------------------------------

void UI_Contents_Writing_New_Book::SetCoverSelectType(SelectCoverType selectType, bool active) {
  // Both totals are worked out in locals and written once at the end, so block and content group
  // change by the same amounts.
  float a = RectHeight();
  float b = HeightOf(contentGroup);
  // Runs on every call, even one that opens or closes nothing, so a choice has to be stored after
  // the section is set.
  selectedIllustUrl.clear();
  selectedTexture = nullptr;
  const float myHeight = HeightOf(objCoverMyImg);
  const float gridHeight = HeightOf(objCoverOffered);
  if (selectType == SelectCoverType::Offered) {
    if (objCoverMyImg && objCoverMyImg->activeSelf()) {
      objCoverMyImg->SetActive(false);
      // The offered root moves up into the room the closed section leaves: -200 + 560 = 360.
      if (objCoverOfferedRoot) objCoverOfferedRoot->transform().anchoredPosition.y = orgOriginalPos + myHeight;
      a -= myHeight;
      b -= myHeight;
    }
    // An open section stays as it is: its room is already counted.
    if (active && objCoverOffered && !objCoverOffered->activeSelf()) {
      ShowButton(btnCheckCoverMyImg, false);
      ShowButton(btnUnCheckCoverMyImg, true);
      objCoverOffered->SetActive(true);
      // The root holds the grid, so it grows too: with one row it goes from 120 to 340, and a
      // closed block of 40 becomes 260.
      GrowBy(objCoverOfferedRoot, gridHeight);
      a += gridHeight;
      b += gridHeight;
    }
  } else {
    if (objCoverOffered && objCoverOffered->activeSelf()) {
      objCoverOffered->SetActive(false);
      // Takes off what opening added, using the grid's present height; SizeGrid keeps the two
      // equal while the grid is open.
      GrowBy(objCoverOfferedRoot, -gridHeight);
      a -= gridHeight;
      b -= gridHeight;
    }
    if (active && objCoverMyImg && !objCoverMyImg->activeSelf()) {
      ShowButton(btnCheckCoverOffered, false);
      ShowButton(btnUnCheckCoverOffered, true);
      objCoverMyImg->SetActive(true);
      // The writer's section is back above it, so the root returns to its recorded place.
      if (objCoverOfferedRoot) objCoverOfferedRoot->transform().anchoredPosition.y = orgOriginalPos;
      a += myHeight;
      b += myHeight;
    }
  }
  transform().sizeDelta.y = a;
  Layout()->preferredHeight = a;
  if (contentGroup) contentGroup->transform().sizeDelta.y = b;
}

// ---- choices --------------------------------------------------------------------------------------

void UI_Contents_Writing_New_Book::OnClickTile(const std::string& url, std::shared_ptr<platform::Texture> texture) {
  std::shared_ptr<::BookInsert> draft = iUser_ ? iUser_->BookInsert() : nullptr;
  if (draft && url == draft->req.illust_img_url) return;
  // Only the flag is set on the draft; the address and texture stay in this block until
  // GetSendData is read.
  if (draft) draft->isChanged = true;
  isMyImage = false;
  selectedIllustUrl = url;
  selectedTexture = std::move(texture);
  // Comparing addresses marks the tapped tile and unmarks the others in one pass; tiles with the
  // same address are marked together.
  for (UI_ContentsUnit_World_Illust* tile : listIllust)
    if (tile) tile->SetActiveSelect(tile->URL() == url);
}

void UI_Contents_Writing_New_Book::OpenGallery() {
  // The interface given to InitUI goes first and the base's own stands in. It is captured by
  // value, and the failure handler checks it for null.
  IGameUI* ui = iUI ? iUI : iGameUI;
  Utilities::ShowGallery(
      ui, texMyTexture,
      [ui] {
        if (ui)
          ui->OpenPopupNormal(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
      },
      [this](const std::string& path, std::shared_ptr<platform::Texture> texture) {
        SetSelectGalleryImage(path, std::move(texture));
      },
      nullptr, kGalleryMaxSize);
}

void UI_Contents_Writing_New_Book::SetSelectGalleryImage(const std::string& url,
                                                         std::shared_ptr<platform::Texture> image) {
  // Without a texture the earlier choice, label and draft flag stay as they were.
  if (!image) return;
  if (std::shared_ptr<::BookInsert> draft = iUser_ ? iUser_->BookInsert() : nullptr) draft->isChanged = true;
  selectedIllustUrl = url;
  selectedTexture = std::move(image);
  if (textImage) textImage->text = TxtMgr::Get("Change_Photo");
  isMyImage = true;
}

std::tuple<bool, std::string, std::shared_ptr<platform::Texture>> UI_Contents_Writing_New_Book::GetSendData() const {
  // The flag tells how to read the string: true for the writer's own picture, false for an offered
  // one. An empty string means no choice is held.
  return {isMyImage, selectedIllustUrl, selectedTexture};
}

// ---- template -------------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Contents_Writing_New_Book::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kBlockSize;
  auto* view = root->AddComponent<UI_Contents_Writing_New_Book>();
  view->contentGroup = parts::Place("ContentGroup", root.get(), {}, kBlockSize);
  auto radio = [&](const char* name, platform::Vector2 pos) {
    GameObject* go = parts::Place(name, root.get(), pos, kRadioSize);
    go->AddComponent<platform::Image>();
    return go->AddComponent<platform::Button>();
  };
  view->btnCheckCoverMyImg = radio("BtnCheckCoverMyImg", {-400, 260});
  // Shares its position with the checked button, so hiding one and showing the other looks like a
  // single control.
  view->btnUnCheckCoverMyImg = radio("BtnUnCheckCoverMyImg", {-400, 260});
  // Starts open, and its 560 are part of the block's 600; the first closing in InitUI takes them
  // off.
  view->objCoverMyImg = parts::Place("ObjCoverMyImg", root.get(), {0, 0}, {1000, kMyImgSectionHeight});
  GameObject* preview = parts::Place("TexMyTexture", view->objCoverMyImg, {0, 60}, kPreviewSize);
  view->texMyTexture = preview->AddComponent<platform::RawImage>();
  platform::Text* galleryLabel = nullptr;
  view->btnOpenGallery =
      parts::TextButton("BtnOpenGallery", view->objCoverMyImg, {0, -220}, kGalleryButtonSize, galleryLabel);
  view->textImage = galleryLabel;
  view->objCoverOfferedRoot =
      parts::Place("ObjCoverOfferedRoot", root.get(), {0, kOfferedRootY}, {1000, kOfferedRootHeight});
  view->btnCheckCoverOffered = radio("BtnCheckCoverOffered", {-400, kOfferedRootY});
  view->btnUnCheckCoverOffered = radio("BtnUnCheckCoverOffered", {-400, kOfferedRootY});
  view->objCoverOfferedBase = parts::Place("ObjCoverOfferedBase", view->objCoverOfferedRoot, {}, {1000, 0});
  view->objCoverOffered = parts::Place("ObjCoverOffered", view->objCoverOfferedRoot, {0, -kOfferedRootHeight},
                                       {kCellSize.x * kGridColumns + kGridSpacing, kCellSize.y});
  view->objCoverOffered->AddComponent<platform::HorizontalLayoutGroup>()->spacing = kGridSpacing;
  // Starts closed because neither the root's 120 nor the block's 600 includes the grid's height.
  view->objCoverOffered->SetActive(false);
  view->coverOfferedGrid = view->objCoverOffered;
  auto* item = BuildUnderParent<UI_ContentsUnit_World_Illust>(view->objCoverOffered, "ObjOfferedImgItem");
  // A sample tile inside the grid; InitUI hides it and builds the real ones beside it.
  view->objOfferedImgItem = item ? &item->gameObject() : nullptr;
  return root;
}

}  // namespace UI
