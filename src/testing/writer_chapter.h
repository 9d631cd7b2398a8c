#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/world/e_world_detail_category.h"
#include "net/messages/studio_messages.h"
#include "writing/editor/book_chapter_state_param.h"

namespace UI {
class UI_Popup_Common_AB;
}

namespace testhost {

class TestHost;

// The signed-in writer's next chapter of one of their books, as the book pick's record of it; null, with the test
// failed, when the book or its chapter does not come.
std::shared_ptr<BookChapterStateParam> NextChapterOf(TestHost& host, const std::string& bookName);

// Links entries to the chapter on the backend, as an earlier visit of the world-building stage would have, and
// forgets the requests that made; the new link keys in order.
std::vector<int32_t> LinkToChapter(TestHost& host, int32_t chapterKey, eWorldDetailCategory category,
                                   const std::vector<StudioWorldBuildingData>& entries);

// A world entry of the sample world as the picker offers it, with a picture.
StudioWorldBuildingData SampleEntry(int32_t detailKey, const std::string& title, eWorldDetailCategory category,
                                    int32_t listKey);

}  // namespace testhost

namespace testhost {

// The scripted web views answer the editor's calls as the backend's editor page does: the handshake "check()" with
// "check", "back()" with the command "back", and "getUrls()" with no media.
void AnswerAsEditorPage(TestHost& host);

// The message-only popup the chapter flow's screens ask with (leave, Close/FAQ) while it shows, and its text.
UI::UI_Popup_Common_AB* ShownTitlePopup(TestHost& host);
std::string ShownTitlePopupText(TestHost& host);

}  // namespace testhost
