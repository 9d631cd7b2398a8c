#pragma once

#include <functional>
#include <string>

#include "app/states/abstract_game_state.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"

namespace UI {
class UI_Page_Search;
}

namespace GameState {

// Search by world, book, writer and tag. One search asks the four kinds in turn, page 1 of 30 each; the page then
// asks each kind's next pages by itself. The state keeps each kind's last asked and last existing page.
class StateSearch : public AbstractGameState {
 public:
  static constexpr int REQ_ITEM_COUNT = 30;
  // The search kinds, in tab order.
  enum class eKind { World = 0, Book = 1, Writer = 2, Tag = 3 };
  static constexpr int kKindCount = 4;

  using SearchCallback =
      std::function<void(StateSearch& state, const WorldViewListStructure& worlds, const BookMainInfoStructure& books,
                         const AuthorInfoListStructure& writers, const TagInfoListStructure_V1& tags)>;

  int currentPageWorld = 1;
  int currentPageBook = 1;
  int currentPageWriter = 1;
  int currentPageTag = 1;
  int lastPageWorld = 1;
  int lastPageBook = 1;
  int lastPageWriter = 1;
  int lastPageTag = 1;

  EGameState GameState() const override { return EGameState::Search; }
  void Init(IGame& game) override;
  void OnChangedState() override;
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;
  void Pause() override;
  void Resume() override;

  // One search of the text as typed; the callback gets the four first pages unless the world search refused the
  // text with its too-short code. The routine runs on whoever starts it (the page) and ends with it.
  platform::Routine RequestSearch(std::string searchTarget, SearchCallback callback);
  // One page of a kind. onRecv gets the kind's list; onError a refusal or a failed request.
  void RequestSearchWorld(const std::string& searchString, int paginate, int page,
                          std::function<void(const WorldSearchList_Ack&)> onRecv,
                          std::function<void(const WorldSearchList_Ack&)> onError);
  void RequestSearchBook(const std::string& searchString, int paginate, int page,
                         std::function<void(const BookMainInfoStructure&)> onRecv, std::function<void()> onError);
  void RequestSearchWriter(const std::string& searchString, int paginate, int page,
                           std::function<void(const AuthorInfoListStructure&)> onRecv, std::function<void()> onError);
  void RequestSearchTag(const std::string& searchString, int paginate, int page,
                        std::function<void(const TagInfoListStructure_V1&)> onRecv, std::function<void()> onError);

  int& CurrentPage(eKind kind);
  int& LastPage(eKind kind);
  // Every kind's next search starts again at page 1.
  void ResetPages();
  UI::UI_Page_Search* StateUI() const;

 private:
  // Takes in a kind's page that came back: its last page, and the end of its list when this page is the last.
  void AcceptPage(eKind kind, int page, int lastPage);
};

}  // namespace GameState
