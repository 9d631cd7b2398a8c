#pragma once

#include <string>

class IGameUI;

namespace platform {
class GameObject;
}

namespace UI {
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Comment;
class UI_Page_CommentBase;
}  // namespace UI

// What the talk board's page and its reply page build and check alike.
namespace talk_page_parts {

// The top bar over the board's tree: the list starts below it, the cell menu lies over it.
UI::UI_Contents_MainMenuBar* PlaceTopBar(platform::GameObject& root, UI::UI_Page_CommentBase& page);

// A new cell takes talk records.
void PrepareCell(UI::UI_ContentsUnit_Comment& unit);

// Each shown comment cell is named after the comment it shows, counted from the first below the leading cells
// ("Comment_3"), and each waiting one "Idle", so that a comment can be reached by its path whatever cell shows it.
void NameCellsByRow(UI::UI_Page_CommentBase& page);

// The loading cover while it lives: shown when made, hidden when gone, so that a routine stopped mid-request
// leaves no cover behind.
class LoadingCover {
 public:
  explicit LoadingCover(IGameUI* ui);
  ~LoadingCover();
  LoadingCover(const LoadingCover&) = delete;
  LoadingCover& operator=(const LoadingCover&) = delete;

 private:
  IGameUI* ui_;
};

// Empty or blank text is not sent: a toast says so. True when the text was refused.
bool RefuseBlank(IGameUI* ui, const std::string& text);

}  // namespace talk_page_parts
