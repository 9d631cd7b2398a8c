#include "economy/support/state_support_writer.h"

#include "economy/support/ui_page_support_item_list.h"

namespace GameState {

platform::Routine StateSupportWriter::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_SupportItem_List>(game); }

void StateSupportWriter::Resume() { ReshowOwnPage(); }

}  // namespace GameState
