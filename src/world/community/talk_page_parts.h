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

// A new cell takes talk records and is named in the order the cells were made, which is the order of the rows
// they first show, so that each can be reached by its path.
void PrepareCell(UI::UI_ContentsUnit_Comment& unit, int& madeCells);

// Empty or blank text is not sent: a toast says so. True when the text was refused.
bool RefuseBlank(IGameUI* ui, const std::string& text);

}  // namespace talk_page_parts
