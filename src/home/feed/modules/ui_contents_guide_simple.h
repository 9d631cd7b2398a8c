#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/widgets.h"

namespace UI {

// A collapsible guide box: a title row that opens and closes a text body. Its height follows the body's, checked
// once a frame.
class UI_Contents_Guide_Simple : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Guide_Simple";
  // The title row's height: the whole box when closed.
  static constexpr float kClosedHeight = 50;
  static constexpr float kDimmedAlpha = 0.5f;

  // From the template.
  platform::RectTransform* rtfRoot = nullptr;
  platform::LayoutElement* layout = nullptr;
  platform::Button* btnAction = nullptr;
  platform::Image* imgIcon = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textContents = nullptr;
  platform::GameObject* objArrowUp = nullptr;
  platform::GameObject* objArrowDown = nullptr;
  platform::RectTransform* rtfResizableContents = nullptr;
  // How the body text is aligned; labels here carry no alignment of their own.
  platform::TextAnchor contentsAlignment = platform::TextAnchor::UpperLeft;

  void SetData(const HomeModuleGuideStructure& data, const std::string& contents, platform::TextAnchor alignment);
  void SetActiveContents(bool isActive);
  bool IsOpen() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_Guide_Simple* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void SetHeight(float height);

  float watchedHeight_ = -1;
};

}  // namespace UI
