#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/studio_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;
class ImageAspectRatioFitter;

namespace UI {

// One chosen world-building entry: its cover, title, a remove and a detail button the owner binds, and a choice
// marker. The cover is asked once the unit lies over the page panel, one request at a time; a request that
// brings nothing is not repeated until the unit is given an entry again.
class UI_ContentsUnit_World_CategoryDetail_Simple_V1 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_CategoryDetail_Simple_V1";
  static constexpr int kMaxImageSize = 256;
  static constexpr platform::Vector2 kSize{300, 360};

  // From the template.
  platform::Button* btnDetail = nullptr;
  platform::Button* btnRemove = nullptr;
  platform::RawImage* texCoverImage = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Text* textTitle = nullptr;
  platform::GameObject* goChoice = nullptr;

  platform::Button* BtnDetail() const { return btnDetail; }
  platform::Button* BtnRemove() const { return btnRemove; }
  const std::optional<StudioWorldBuildingData>& Data() const { return data; }
  bool IsChoice() const { return goChoice && goChoice->activeSelf(); }

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Shows the entry's title; its cover is asked anew.
  void Set(const StudioWorldBuildingData& entry);
  void ShowRemove(bool isShown);
  void Select(bool isChoice);
  // Gives the cover back, hides the marker and the remove button, and drops a cover still to be asked.
  void Clear();
  void Dispose(bool disposing) override;
  // Nothing of this unit scrolls: logged as not implemented.
  void ScrollToTop() override;
  bool HoldsPicture() const { return poolUnit.IsHeld(); }
  bool IsAsking() const { return isAsked_ && !poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  bool LiesOverPage() const;

  std::optional<StudioWorldBuildingData> data;
  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
  bool isUpdatedByForce = false;
  // A cover was asked for the entry of the last Set; until the next Set nothing else is asked.
  bool isAsked_ = false;
};

}  // namespace UI
