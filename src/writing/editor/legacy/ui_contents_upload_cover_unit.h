#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/studio_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;

namespace UI {

// One offered cover illustration in the upload block's strip: its picture is rented once the tile scrolls onto
// the page, held while the tile lives, and a tap is its owner's to wire.
class UI_Contents_Upload_Cover_Unit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Upload_Cover_Unit";
  static constexpr int kMaxSize = 256;

  platform::Button* btnSlct = nullptr;
  platform::GameObject* goSlct = nullptr;
  platform::RawImage* imgCover = nullptr;
  platform::RectTransform* rtCover = nullptr;
  PooledWebImage unit;
  IWorldStorage* iStorage = nullptr;
  IllustUrlStructure Data;

  platform::Button* BtnSlct() const { return btnSlct; }
  bool IsReady() const { return goSlct && goSlct->activeSelf(); }
  // The shown picture, none while it has not come.
  std::shared_ptr<platform::Texture> Texture() const { return imgCover ? imgCover->texture : nullptr; }

  void Set(const IllustUrlStructure& data);
  void Activate();
  void Deactivate();
  void InitAfterCreation(IGameUI* ui) override;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine LoadWhenShown();
  bool LiesOverPage() const;

  platform::RoutineHandle loading_;
};

}  // namespace UI
