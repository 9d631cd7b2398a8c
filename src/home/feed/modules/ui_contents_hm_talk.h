#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/host/i_world.h"
#include "app/views/web_picture_slot.h"
#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/image/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;

namespace UI {

// The newest talk-board comment of a featured world: the writer's portrait, grade, level and nickname, the
// comment's date and text, a shortcut that opens the world, and a refresh that fetches the newest comment again.
class UI_Contents_HM_Talk : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_Talk";
  static constexpr int kPortraitMaxSize = 256;
  static constexpr const char* kNoPortraitSprite = "image_nonprofile2";
  static constexpr const char* kDatePattern = "yy.MM.dd";

  // From the template.
  platform::Text* txtTitle = nullptr;
  platform::Button* btnRefresh = nullptr;
  platform::TweenRotation* tweenRefresh = nullptr;
  // Shown for writers without portrait; may be absent.
  std::shared_ptr<platform::Texture> defaultPortrait;
  platform::RawImage* imgPortrait = nullptr;
  ImageAspectRatioFitter* ratioFitterPortrait = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* textLevel = nullptr;
  platform::Text* textNickName = nullptr;
  platform::Text* textDate = nullptr;
  platform::Text* textComment = nullptr;
  platform::Button* btnShortcut = nullptr;
  platform::Text* textShortcutBtn = nullptr;
  platform::RectTransform* rtfRoot = nullptr;
  platform::LayoutElement* layout = nullptr;
  platform::RectTransform* rtfResizable = nullptr;

  int hometab_key() const { return hometab_key_; }
  int world_key() const { return world_key_; }
  bool IsRequesting() const { return isReq; }
  const IWorldStorage::SpriteUnit& PoolUnit() const { return poolUnit.unit(); }

  void SetTitle(const std::string& title);
  void SetData(int hometab_key, const Home_WorldTalkStructure& data);
  void Clear() override;
  void OnClick();
  void OnClickRefresh();

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_HM_Talk* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowDefaultPortrait();
  // Ends a refresh: the flag and the cover go together.
  void EndRefresh();

  WebPictureSlot poolUnit{this};
  int hometab_key_ = 0;
  int world_key_ = 0;
  bool isReq = false;
};

}  // namespace UI
