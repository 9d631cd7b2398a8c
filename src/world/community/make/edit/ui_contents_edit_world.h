#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_ContentsUnit_MakeWorld_HashTagRow;

// The edit-world hub's contents: the world's name, the kind of its cover, its tags and its introduction, each
// with its edit button.
class UI_Contents_Edit_World : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Edit_World";
  // An offered illustration's address holds this folder (in any case).
  static constexpr std::string_view kIllustFolder = "illust/";

  // From the template.
  platform::Text* txtTitle = nullptr;
  platform::Text* txtNameTitle = nullptr;
  platform::Text* txtImageTitle = nullptr;
  platform::Text* txtHashTagTitle = nullptr;
  platform::Text* txtIntroTitle = nullptr;
  platform::Text* txtName = nullptr;
  platform::Text* txtImage = nullptr;
  UI_ContentsUnit_MakeWorld_HashTagRow* hashTagRow = nullptr;
  platform::Text* txtIntro = nullptr;
  platform::Button* btnEditName = nullptr;
  platform::Button* btnEditImage = nullptr;
  platform::Button* btnEditHashTag = nullptr;
  platform::Button* btnEditIntro = nullptr;

  void InitContent(const WorldViewHomeStructure& info, const std::vector<WorldTagStructure>& tags,
                   std::function<void()> onClickEditName, std::function<void()> onClickEditImage,
                   std::function<void()> onClickEditHashTag, std::function<void()> onClickEditIntro);

  // Whether the address is one of the offered illustrations'.
  static bool IsOfferedCover(std::string_view imgUrl);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  std::function<void()> onEditName_, onEditImage_, onEditHashTag_, onEditIntro_;
};

}  // namespace UI
