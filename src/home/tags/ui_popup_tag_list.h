#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_TotalDepthMenu;

// The worlds of one tag, 30 a page, under "#" and the tag: a full-screen popup. Further pages come as the list
// reaches its end, until a page comes back empty. A world opens its home; the close button and the back key
// (while no popup stands in front) run the top bar's close action.
class UI_Popup_TagList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_TagList";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_TagList;
  static constexpr int kPageSize = 30;
  static constexpr float kTweenSeconds = 0.25f;

  // From the template.
  UI_Contents_TotalDepthMenu* topUI = nullptr;
  InfinityScrollView* scroll = nullptr;

  // Set by the opener; called when the popup closes through its close action.
  std::function<void()> onClose;
  int tagKey = 0;
  // After a short first page only an empty one ends the list.
  Pager pager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};

  UI_Contents_TotalDepthMenu* TopBar() const { return topUI; }
  void InitPopup(const std::string& strTitle, const std::vector<WorldViewStructure>& datas, IGameUI* iGameUI);
  void SetData(int tagKey, const std::string& strTitle, const std::vector<WorldViewStructure>& datas);
  void OnReachEndOfScroll();
  void ClosePopup();
  void ScrollToTop() override {}
  int RowCount() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Routine ClosePopupImpl();
  platform::Routine JobNextPage(Pager::Ticket ticket);
  void OnClickWorld(int worldKey);

  bool closing_ = false;
};

}  // namespace UI
