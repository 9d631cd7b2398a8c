#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/reading_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_MainMenuBar_Dashboard;
class UI_Contents_Dashboard_Story;
class UI_Contents_Dashboard_Message;
class UI_ContentsUnit_Research;
class UI_ContentsUnit_Character;
class UI_Contents_Modal_Menu;
class UI_ContentsUnit_Message;

// One book's dashboard: a banner on its planned length, the book block, its newest reader messages, the research
// on its readers and its most liked characters. A message's menu blocks its sender through the report flow.
class UI_Page_Dashboard_Story : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Dashboard_Story";

  UI_Contents_MainMenuBar_Dashboard* topBar = nullptr;
  platform::Text* txtTopBanner = nullptr;
  UI_Contents_Dashboard_Story* contentsStory = nullptr;
  UI_Contents_Dashboard_Message* contentsMessage = nullptr;
  UI_ContentsUnit_Research* contentsResearch = nullptr;
  UI_ContentsUnit_Character* contentsCharacter = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;
  UI_ContentsUnit_Message* selectedMessageUnit = nullptr;

  void InitAfterCreation(IGameUI* ui) override;
  void ScrollToTop() override {}
  void SetTopBanner(const BookPageStructure& book);
  void OnClickMessageUnit(UI_ContentsUnit_Message& unit);
  void OnClickModalMenu(int index);

  // The banner's text for the planned last chapter and the last chapter written.
  static std::string TopBannerText(int32_t in_chapter_no, int32_t finalchapter_no);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  platform::ObjectRef selectedObject_;
};

}  // namespace UI
