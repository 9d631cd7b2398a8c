/*
 * Shows books as a horizontal strip of reusable cards and opens the page of a tapped one. SetData
 * binds each visible card to OnClickUnit, which starts the OpenBook routine; that asks the server
 * for the page and then opens it, goes to sign-in, or ends quietly. The game pointer kept by
 * Initialize serves both the cards and the routine, so Initialize belongs before SetData.
 */
#include "world/community/legacy/ui_world_page_novel.h"

#include "app/host/i_game.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{960, 420};
constexpr float kCardGap = 220;

}  // namespace

void UI_WorldPage_Novel::Awake() {
  Base::Awake();
  if (btnSeeMore)
    btnSeeMore->onClick().Subscribe(lifetime(), [this] {
      if (onClickSeeMore) onClickSeeMore();
    });
}

void UI_WorldPage_Novel::Initialize(IGame* game) {
  // The first non-null game is kept; later calls don't replace it.
  if (!iGame) iGame = game;
}

void UI_WorldPage_Novel::SetData(const std::vector<BookMainStructure>& books) {
  // The cast yields null when iGame is null or its object does not implement IGameUI, and the
  // cards are then given that null.
  IGameUI* ui = dynamic_cast<IGameUI*>(iGame);
  for (size_t i = 0; i < units.size(); ++i) {
    UI_ContentsUnit_Book_Horizontal* unit = units[i];
    if (!unit) continue;
    unit->gameObject().SetActive(i < books.size());
    if (i >= books.size()) continue;
    unit->InitAfterCreation(ui);
    unit->SetData(books[i]);
    // Assigning replaces the card's earlier handler, so repeated SetData calls do not stack up
    // taps.
    unit->onClick = [this](int bookKey, const std::string& bookName) { OnClickUnit(bookKey, bookName); };
  }
  if (objEmpty) objEmpty->SetActive(books.empty());
}

void UI_WorldPage_Novel::OnClickUnit(int bookKey, const std::string& /*bookName*/) { StartRoutine(OpenBook(bookKey)); }

platform::Routine UI_WorldPage_Novel::OpenBook(int bookKey) {
  const RequestAnswer<BookPage_Ack> answer =
      co_await HttpConnector::Instance().Await(&ReadingRequests::ReqBookPage, bookKey);
  // Both ways out below need the game: the sign-in push dereferences it and the book page is
  // opened on it.
  if (!iGame) co_return;
  if (!answer.ok()) {
    // A failure without an error object counts as code 0, which matches neither sign-in code, so
    // the routine ends without changing the screen.
    const int code = answer.error ? answer.error->result_code : 0;
    if (code == kSignInAgain || code == kUnauthorized)
      PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    co_return;
  }
  // An answer that arrived can still carry a refusal in its own result; only err 0 goes on to open
  // the page.
  if (answer.reply->result.err != 0) co_return;
  // The card let the tap through only once the adult-content check allowed the book.
  UI_ContentsUnit_Book_Horizontal::OpenBookPage(dynamic_cast<IGameState*>(iGame), *answer.reply);
}

std::unique_ptr<platform::GameObject> UI_WorldPage_Novel::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_WorldPage_Novel>();
  platform::Text* label = nullptr;
  view->btnSeeMore = parts::TextButton("BtnSeeMore", root.get(), {400, 170}, {120, 60}, label);
  view->objEmpty = parts::Place("ObjEmpty", root.get(), {}, {900, 200});
  platform::GameObject* strip = parts::Place("Scroll", root.get(), {0, -30}, {960, 340});
  view->scroll = strip->AddComponent<platform::ScrollRect>();
  view->scroll->vertical = false;
  platform::GameObject* content = parts::Place("Content", strip, {}, {kCardGap * kUnitCount, 340});
  view->scroll->SetContent(content);
  for (int i = 0; i < kUnitCount; ++i) {
    auto* unit = UI_ContentsUnit_Book_Horizontal::BuildUnder(content, "Book_" + std::to_string(i));
    // Cards are placed by hand from their index: card 3 sits at x 660, and the content is 2200
    // wide for ten.
    unit->transform().anchoredPosition = {i * kCardGap, 0};
    unit->gameObject().SetActive(false);
    view->units.push_back(unit);
  }
  return root;
}

}  // namespace UI
