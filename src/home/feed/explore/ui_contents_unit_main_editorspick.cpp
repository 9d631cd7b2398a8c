/*
 * Fills the book card from one record and reports taps with the book key that the record brought.
 * Init gets the storage for the cover and the source of grade sprites, SetData uses both, and
 * OnDestroy returns the cover to its pool. BuildTemplate lays the widgets out from the top edge
 * downwards.
 */
#include "home/feed/explore/ui_contents_unit_main_editorspick.h"

#include <string>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kSize{500, 760};
constexpr platform::Vector2 kCoverSize{500, 500};
constexpr platform::Vector2 kIconSize{30, 30};

}  // namespace

void UI_ContentsUnit_Main_Editorspick::Awake() {
  if (imgBookCover) imgBookCover->color = Common::Globals::IMG_LOADING_COLOR;
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      // The key is read at the tap, so a card that was filled again reports its newest book;
      // before the first SetData it would report 0.
      if (onClick) onClick(bookKey);
    });
}

void UI_ContentsUnit_Main_Editorspick::Init(IGame* game) {
  if (!game) return;
  iWorldStorage = game->GetWorld<IWorldStorage>();
  // Null when the game does not offer this interface; SetData then shows no grade sprite, and the
  // rest of the card is filled as usual.
  iGameUI = dynamic_cast<IGameUI*>(game);
}

void UI_ContentsUnit_Main_Editorspick::SetData(const BookMainStructure& data) {
  bookKey = data.book_key;
  poolUnit.Load(iWorldStorage, imgBookCover, data.illust_img_url, kMaxImageSize);
  if (txtViewCount) txtViewCount->text = std::to_string(data.read_cnt);
  // Mind the field names: the record's title goes to the world line, and book_nm is what the title
  // line shows.
  if (txtWorld) txtWorld->text = data.title;
  if (txtTitle) txtTitle->text = data.book_nm;
  if (txtWriter) txtWriter->text = data.nick_nm;
  if (txtDescription) txtDescription->text = data.book_summary;
  if (imgLevel) imgLevel->sprite = iGameUI ? iGameUI->GetUserGradeSprite(data.lv) : nullptr;
}

void UI_ContentsUnit_Main_Editorspick::OnDestroy() { poolUnit.Return(); }

std::unique_ptr<GameObject> UI_ContentsUnit_Main_Editorspick::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* card = root->AddComponent<UI_ContentsUnit_Main_Editorspick>();
  GameObject* main = parts::Place("BtnMain", root.get(), {}, kSize);
  main->AddComponent<platform::Image>();
  card->btnMain = main->AddComponent<platform::Button>();
  // Offsets count from the card's centre, so top is 760 / 2 = 380. The cover's centre is at 380 -
  // 250 = 130, its lower edge at -120, and the text lines follow from -150 down to -320, above the
  // card's bottom edge at -380.
  const float top = kSize.y / 2;
  card->imgBookCover = parts::Place("ImgBookCover", root.get(), {0, top - kCoverSize.y / 2}, kCoverSize)
                           ->AddComponent<platform::RawImage>();
  card->txtViewCount = parts::Label("TxtViewCount", root.get(), {180, top - 30});
  card->txtWorld = parts::Label("TxtWorld", root.get(), {0, top - kCoverSize.y - 30});
  card->txtTitle = parts::Label("TxtTitle", root.get(), {0, top - kCoverSize.y - 80});
  card->imgLevel = parts::Place("ImgLevel", root.get(), {-200, top - kCoverSize.y - 130}, kIconSize)
                       ->AddComponent<platform::Image>();
  card->txtWriter = parts::Label("TxtWriter", root.get(), {0, top - kCoverSize.y - 130});
  card->txtDescription = parts::Label("TxtDescription", root.get(), {0, top - kCoverSize.y - 200});
  return root;
}

}  // namespace UI
