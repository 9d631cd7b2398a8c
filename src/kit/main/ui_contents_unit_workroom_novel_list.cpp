#include "kit/main/ui_contents_unit_workroom_novel_list.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "kit/main/workroom_row_frame.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/http_connector.h"
#include "net/messages/reading_messages.h"
#include "net/reading_requests.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace UI {

using platform::GameObject;
using platform::Routine;
using platform::Vector2;

namespace {

constexpr Vector2 kRowSize{1080, 440};
constexpr float kHeaderY = 190;
constexpr float kStripY = -50;
constexpr float kStripHeight = 300;
constexpr Vector2 kEditPlace{420, 80};
constexpr Vector2 kEditSize{80, 80};

}  // namespace

void UI_ContentsUnit_Workroom_NovelList::Awake() {
  if (textSeeMoreBtn) textSeeMoreBtn->text = TxtMgr::Get("Btn_SeeMore");
  if (btnSeeMore) btnSeeMore->onClick().Subscribe(lifetime(), [this] { OnClickSeeMore(); });
}

void UI_ContentsUnit_Workroom_NovelList::Init(IGame* game, const WorkroomScreens* screens) {
  screens_ = screens;
  iGameState_ = dynamic_cast<IGameState*>(game);
  iWorldUser = game ? game->GetWorld<IWorldUser>() : nullptr;
  auto* ui = dynamic_cast<IGameUI*>(game);
  for (size_t i = 0; i < units.size(); ++i) {
    UI_ContentsUnit_Book_Horizontal* unit = units[i];
    if (!unit) continue;
    unit->InitAfterCreation(ui);
    unit->onClick = platform::BindToOwner<int, const std::string&>(
        Ref(), [this](int bookKey, const std::string& bookName) { OnClickNovel(bookKey, bookName); });
    if (i < editButtons.size() && editButtons[i])
      editButtons[i]->onClick().Subscribe(lifetime(), [this, unit] {
        OnClickEditNovel(unit->BookKey(), unit->imgCover ? unit->imgCover->texture : nullptr);
      });
  }
}

void UI_ContentsUnit_Workroom_NovelList::SetData(const std::vector<BookStructure>& datas, const std::string& title,
                                                 const std::string& empty, bool writingNovel) {
  isWritingNovel = writingNovel;
  if (textTitle) textTitle->text = title;
  if (textEmpty) {
    textEmpty->text = empty;
    textEmpty->gameObject().SetActive(datas.empty());
  }
  if (btnSeeMore) btnSeeMore->gameObject().SetActive(!datas.empty());
  for (size_t i = 0; i < units.size(); ++i) {
    UI_ContentsUnit_Book_Horizontal* unit = units[i];
    if (!unit) continue;
    const bool shown = i < datas.size();
    unit->gameObject().SetActive(shown);
    if (!shown) {
      unit->ResetUnit();
      continue;
    }
    // One of the user's own books: the edit button instead of the writer's name and grade.
    BookMainStructure book = datas[i].ToBookMainStructure();
    book.isFromWorkroom = true;
    unit->SetData(book);
    if (unit->txtNickname) unit->txtNickname->gameObject().SetActive(false);
    if (unit->imgGrade) unit->imgGrade->gameObject().SetActive(false);
    if (i < editButtons.size() && editButtons[i]) editButtons[i]->gameObject().SetActive(true);
  }
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
}

int UI_ContentsUnit_Workroom_NovelList::ShownCards() const {
  int shown = 0;
  for (const UI_ContentsUnit_Book_Horizontal* unit : units)
    if (unit && unit->gameObject().activeSelf()) ++shown;
  return shown;
}

void UI_ContentsUnit_Workroom_NovelList::OnClickNovel(int32_t bookKey, const std::string&) {
  if (!iWorldUser || !iWorldUser->HasToken()) {
    if (iGameState_) PushOverCurrent<GameState::StateLogin>(*iGameState_, std::make_shared<LoadStateParam>());
    return;
  }
  // One book page at a time: a second tap while it is out asks nothing.
  if (openRoutine_.IsRunning()) return;
  openRoutine_ = StartRoutine(OpenNovel(bookKey));
}

Routine UI_ContentsUnit_Workroom_NovelList::OpenNovel(int32_t bookKey) {
  const RequestAnswer<BookPage_Ack> answer =
      co_await HttpConnector::Instance().Await(&ReadingRequests::ReqBookPage, bookKey);
  if (!answer.ok() || answer.reply->result.err != 0) co_return;
  UI_ContentsUnit_Book_Horizontal::OpenBookPage(iGameState_, *answer.reply);
}

void UI_ContentsUnit_Workroom_NovelList::OnClickEditNovel(int32_t bookKey,
                                                          std::shared_ptr<platform::Texture> coverImage) {
  if (bookKey > 0 && screens_ && screens_->editNovel) screens_->editNovel(bookKey, std::move(coverImage));
}

void UI_ContentsUnit_Workroom_NovelList::OnClickSeeMore() {
  if (screens_ && screens_->novelList) screens_->novelList(isWritingNovel);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Workroom_NovelList::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  auto* view = root->AddComponent<UI_ContentsUnit_Workroom_NovelList>();
  const WorkroomRowFrame frame = BuildWorkroomRowFrame(*root, kRowSize, kHeaderY, kStripY, kStripHeight);
  view->textTitle = frame.title;
  view->btnSeeMore = frame.seeMore;
  view->textSeeMoreBtn = frame.seeMoreText;
  view->textEmpty = frame.empty;
  view->scrollRect = frame.strip;
  GameObject* content = frame.cards;
  for (int i = 0; i < kCardCount; ++i) {
    auto* card = BuildUnderParent<UI_ContentsUnit_Book_Horizontal>(content, "Card" + std::to_string(i));
    GameObject* edit = parts::Place("BtnEdit", &card->gameObject(), kEditPlace, kEditSize);
    edit->AddComponent<platform::Image>();
    view->editButtons.push_back(edit->AddComponent<platform::Button>());
    view->units.push_back(card);
  }
  return root;
}

}  // namespace UI
