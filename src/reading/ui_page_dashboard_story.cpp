/*
 * Builds a book's dashboard as one scrolling column of blocks and connects the blocks to the page.
 * InitAfterCreation hands the UI or the game to the blocks and sets up a modal menu with one
 * entry. A tap on a message stores that message's unit and shows the menu; choosing the entry then
 * opens the block flow for the stored unit. Apart from the banner text, the page puts no book data
 * into its blocks itself.
 */
#include "reading/ui_page_dashboard_story.h"

#include <string>
#include <utility>

#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "reading/ui_contents_dashboard_message.h"
#include "reading/ui_contents_dashboard_story.h"
#include "reading/ui_contents_main_menu_bar_dashboard.h"
#include "reading/ui_contents_unit_character.h"
#include "reading/ui_contents_unit_message.h"
#include "reading/ui_contents_unit_research.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr float kBlockSpacing = 20;
}  // namespace

std::string UI_Page_Dashboard_Story::TopBannerText(int32_t in_chapter_no, int32_t finalchapter_no) {
  // A plan below 1 counts as none, and the written chapters are then not looked at.
  if (in_chapter_no < 1) return TxtMgr::Get("Dashboard_Story_0");
  // Planned minus written, widened to 64 bits so that the subtraction cannot overflow. With 50
  // planned, 47 written gives d = 3 and the text that takes the number, 50 written gives 0 and
  // Dashboard_Story_1, 52 written gives -2 and Dashboard_Story_2.
  const int64_t d = static_cast<int64_t>(in_chapter_no) - finalchapter_no;
  if (d > 0) return TxtMgr::Get("Dashboard_Story_3", d);
  return TxtMgr::Get(d < 0 ? "Dashboard_Story_2" : "Dashboard_Story_1");
}

void UI_Page_Dashboard_Story::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topBar) topBar->Initialize(ui);
  if (contentsStory) contentsStory->Initialize(iGame);
  if (contentsMessage) {
    contentsMessage->Initialize(iGame);
    contentsMessage->onClickUnit = platform::BindToOwner<UI_ContentsUnit_Message&>(
        Ref(), [this](UI_ContentsUnit_Message& unit) { OnClickMessageUnit(unit); });
  }
  if (contentsResearch) contentsResearch->InitAfterCreation(ui);
  if (contentsCharacter) contentsCharacter->InitAfterCreation(ui);
  if (modalMenu) {
    modalMenu->Init(ui);
    // Index 0 must agree with the check in OnClickModalMenu and with the single entry
    // BuildTemplate asks for.
    modalMenu->SetData(0, UI_ContentsUnit_Modal_Menu::eType::icon_warn, TxtMgr::Get("Alert_Report_Title"),
                       platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); }));
  }
}

void UI_Page_Dashboard_Story::SetTopBanner(const BookPageStructure& book) {
  if (txtTopBanner) txtTopBanner->text = TopBannerText(book.in_chapter_no, book.finalchapter_no);
}

void UI_Page_Dashboard_Story::OnClickMessageUnit(UI_ContentsUnit_Message& unit) {
  selectedMessageUnit = &unit;
  // Kept beside the raw pointer because the unit may be gone by the time the menu is answered;
  // OnClickModalMenu tests this reference before it follows the pointer.
  selectedObject_ = platform::ObjectRef(&unit.gameObject());
  if (modalMenu) modalMenu->Show();
}

void UI_Page_Dashboard_Story::OnClickModalMenu(int index) {
  if (index != 0 || !selectedObject_ || !selectedMessageUnit || !iGame) return;
  UI_ContentsUnit_Message::OpenBlock(*iGame, selectedMessageUnit->Data.get());
}

std::unique_ptr<GameObject> UI_Page_Dashboard_Story::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Dashboard_Story>();
  page->topBar = UI_Contents_MainMenuBar_Dashboard::BuildUnder(root.get(), "TopBar");
  GameObject* scroll = GameObject::Create("Scroll", root.get());
  scroll->transform().Stretch();
  // Lowers the scroll area's top edge by the bar's height, so that the column starts below the
  // bar.
  scroll->transform().SetOffsetMax({0, -UI_Contents_MainMenuBar_Dashboard::kHeight});
  scroll->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(scroll, kBlockSpacing);
  auto* rect = scroll->AddComponent<CustomScrollRect>();
  rect->horizontal = false;
  rect->SetContent(&column->gameObject());
  GameObject* content = &column->gameObject();
  // From here on, the order of creation is the order of the blocks in the column.
  page->txtTopBanner = parts::Label("TxtTopBanner", parts::Place("ObjTopBanner", content, {}, {1000, 100}));
  page->contentsStory =
      UI_Contents_Dashboard_Story::BuildUnder(content, "ContentsStory")->GetComponent<UI_Contents_Dashboard_Story>();
  page->contentsMessage = UI_Contents_Dashboard_Message::BuildUnder(content, "ContentsMessage")
                              ->GetComponent<UI_Contents_Dashboard_Message>();
  page->contentsResearch = UI_ContentsUnit_Research::BuildUnder(content, "ContentsResearch");
  page->contentsCharacter = UI_ContentsUnit_Character::BuildUnder(content, "ContentsCharacter");
  std::unique_ptr<GameObject> menu = UI_Contents_Modal_Menu::BuildTemplate(1);
  menu->SetName("ModalMenu");
  // Adopt takes ownership and leaves menu empty, so the page keeps the raw pointer it gets from
  // the adopted object.
  page->modalMenu = root->Adopt(std::move(menu))->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

}  // namespace UI
