/*
 * Builds and fills the block of a novel's settings: five rows, each with a label, a value and an
 * edit button. BuildTemplate creates the objects and stores pointers to them in the view, Awake
 * writes the fixed texts and connects the buttons, and InitContent then puts in the book's values.
 * The character count comes on its own through SetCharacterCount, so until then the block says
 * that there are no characters. The button callbacks belong to the owner and are looked up at the
 * click.
 */
#include "writing/novels/settings/ui_contents_edit_novel_v2.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
namespace parts = UI::parts;

constexpr Vector2 kBlockSize{1080, 900};
constexpr Vector2 kEditButtonSize{160, 90};
constexpr Vector2 kGenreChipSize{200, 70};
constexpr float kRowHeight = 150;
constexpr float kFirstRowY = 300;
// Compared with a path already turned to lower case, so this has to stay in lower case to match
// anything.
constexpr const char* kOfferedCoverFolder = "illust/";

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// One row: its label at the left, its value and its edit button.
GameObject* Row(GameObject* parent, const char* name, int order, platform::Text*& label, platform::Button*& edit) {
  // Each row sits one row height below the last: order 0 is at 300, order 2 at 0 and order 4 at
  // -300. The label and the button are handed back through the reference parameters, which
  // BuildTemplate binds to the view's own fields.
  GameObject* row =
      parts::Place(name, parent, {0, kFirstRowY - kRowHeight * static_cast<float>(order)}, {kBlockSize.x, kRowHeight});
  label = parts::Label("TxtLabel", row, {-420, 0});
  platform::Text* buttonLabel = nullptr;
  edit = parts::TextButton("BtnEdit", row, {440, 0}, kEditButtonSize, buttonLabel);
  buttonLabel->text = TxtMgr::Get("Btn_Story_Edit");
  return row;
}

}  // namespace

bool UI_Contents_Edit_Novel_V2::IsOfferedCover(const std::string& coverUrl) {
  std::string lower = coverUrl;
  // tolower is undefined for negative values other than EOF, and bytes of non-ASCII text can be
  // negative in a plain char, so each one passes through unsigned char first.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The folder may stand anywhere in the path, so a full address matches as well as a relative
  // one: Illust/Cover/3.png is offered, book/none/missing.png is not.
  return lower.find(kOfferedCoverFolder) != std::string::npos;
}

void UI_Contents_Edit_Novel_V2::Awake() {
  LoopCellBase::Awake();
  if (txtBlockTitle) txtBlockTitle->text = TxtMgr::Get("Story_Edit_1");
  if (txtTitleLabel) txtTitleLabel->text = TxtMgr::Get("Story_Edit_2");
  if (txtCoverLabel) txtCoverLabel->text = TxtMgr::Get("Story_Edit_3");
  if (txtGenreLabel) txtGenreLabel->text = TxtMgr::Get("Story_Edit_4");
  if (txtCharacterLabel) txtCharacterLabel->text = TxtMgr::Get("Story_Edit_4_1");
  if (txtIntroLabel) txtIntroLabel->text = TxtMgr::Get("Story_Edit_5");
  if (txtNoCharacter) txtNoCharacter->text = TxtMgr::Get("Story_Edit_4_2");
  SetShown(txtCharacterCount ? &txtCharacterCount->gameObject() : nullptr, false);
  SetShown(txtNoCharacter ? &txtNoCharacter->gameObject() : nullptr, true);
  using Action = std::function<void()> UI_Contents_Edit_Novel_V2::*;
  const std::pair<platform::Button*, Action> buttons[] = {
      {btnEditName, &UI_Contents_Edit_Novel_V2::onClickEditName},
      {btnEditImage, &UI_Contents_Edit_Novel_V2::onClickEditImage},
      {btnEditHashTag, &UI_Contents_Edit_Novel_V2::onClickEditHashTag},
      {btnEditCharacter, &UI_Contents_Edit_Novel_V2::onClickEditCharacter},
      {btnEditIntro, &UI_Contents_Edit_Novel_V2::onClickEditIntro}};
  // The lambda keeps a pointer to the member, not a copy of the function, so a callback set or
  // replaced after Awake still takes effect and an empty one does nothing. The subscription is
  // tied to lifetime() because it captures this.
  for (const auto& [button, action] : buttons)
    if (button)
      button->onClick().Subscribe(lifetime(), [this, action = action] {
        if (this->*action) (this->*action)();
      });
}

void UI_Contents_Edit_Novel_V2::InitContent(const BookPageStructure& data, const std::vector<GenreInfo>& tagData) {
  if (txtTitle) txtTitle->text = data.book_nm;
  if (txtCover)
    txtCover->text = TxtMgr::Get(IsOfferedCover(data.illust_img_url) ? "Cover_Image_Official" : "Cover_Image_Custom");
  for (size_t i = 0; i < objGenres.size(); ++i) {
    // Slots keep their positions: with the keys 5, -1 and 9, chips 0 and 2 show and chip 1 stays
    // hidden between them. Tags past the last slot are ignored, and a slot without a tag is
    // emptied so that no earlier book's genre remains.
    const bool listed = i < tagData.size() && tagData[i].tag_genre_key != -1;
    SetShown(objGenres[i], listed);
    if (txtGenres[i]) txtGenres[i]->text = listed ? tagData[i].genre_nm : std::string();
  }
  if (txtIntro) txtIntro->text = data.book_summary;
}

void UI_Contents_Edit_Novel_V2::SetCharacterCount(int count) {
  // Zero and negative counts both mean none. Exactly one of the two labels is left on, which
  // matters because they lie at the same place.
  const bool none = count < 1;
  SetShown(txtNoCharacter ? &txtNoCharacter->gameObject() : nullptr, none);
  SetShown(txtCharacterCount ? &txtCharacterCount->gameObject() : nullptr, !none);
  if (!none && txtCharacterCount) txtCharacterCount->text = TxtMgr::Get("MemberCount", count);
}

std::unique_ptr<GameObject> UI_Contents_Edit_Novel_V2::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kBlockSize;
  // The view's pointers are plain ones into this tree. The returned root owns the objects, so the
  // pointers hold only as long as it lives.
  auto* view = root->AddComponent<UI_Contents_Edit_Novel_V2>();
  view->txtBlockTitle = parts::Label("TxtBlockTitle", root.get(), {-400, kFirstRowY + kRowHeight});

  GameObject* title = Row(root.get(), "RowTitle", 0, view->txtTitleLabel, view->btnEditName);
  view->txtTitle = parts::Label("TxtValue", title, {-100, 0});
  GameObject* cover = Row(root.get(), "RowCover", 1, view->txtCoverLabel, view->btnEditImage);
  view->txtCover = parts::Label("TxtValue", cover, {-100, 0});
  GameObject* genres = Row(root.get(), "RowGenre", 2, view->txtGenreLabel, view->btnEditHashTag);
  GameObject* genreRow = parts::Place("GenreRow", genres, {-100, 0}, {660, kGenreChipSize.y});
  for (size_t i = 0; i < view->objGenres.size(); ++i) {
    const std::string name = "Genre" + std::to_string(i);
    // Subtracting 1 centres three chips: with a width of 200 and a gap of 20 they stand at -220, 0
    // and 220. Another number of slots would need another offset and a wider row.
    GameObject* chip = parts::Place(name.c_str(), genreRow, {(static_cast<float>(i) - 1) * (kGenreChipSize.x + 20), 0},
                                    kGenreChipSize);
    chip->AddComponent<platform::Image>();
    view->objGenres[i] = chip;
    view->txtGenres[i] = parts::Label("Text", chip);
    // Chips start hidden, so an unfilled block shows no empty ones; InitContent turns on those
    // that have a genre.
    chip->SetActive(false);
  }
  GameObject* characters = Row(root.get(), "RowCharacter", 3, view->txtCharacterLabel, view->btnEditCharacter);
  view->txtCharacterCount = parts::Label("TxtCount", characters, {-100, 0});
  view->txtNoCharacter = parts::Label("TxtNoCharacter", characters, {-100, 0});
  GameObject* intro = Row(root.get(), "RowIntro", 4, view->txtIntroLabel, view->btnEditIntro);
  view->txtIntro = parts::Label("TxtValue", intro, {-100, 0});
  return root;
}

}  // namespace UI
