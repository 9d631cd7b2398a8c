/*
 * Declares the book card, whose owner sets onClick, calls Init once a game is at hand and then
 * SetData for each book to show. Only the book key is kept from the record; the other values go
 * straight into the widgets.
 */
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "net/messages/mypage_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IGame;
class IGameUI;
class IWorldStorage;

namespace UI {

// The editor's-pick book card: cover, read count, world, title, writer, description and the writer's grade.
// A tap reports the book key.
class UI_ContentsUnit_Main_Editorspick : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Main_Editorspick";
  static constexpr int kMaxImageSize = 256;

  platform::RawImage* imgBookCover = nullptr;
  platform::Button* btnMain = nullptr;
  platform::Text* txtViewCount = nullptr;
  platform::Text* txtWorld = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtWriter = nullptr;
  platform::Text* txtDescription = nullptr;
  platform::Image* imgLevel = nullptr;
  std::function<void(int bookKey)> onClick;

  // Set by SetData and handed to onClick; 0 until then.
  int bookKey = 0;

  void Init(IGame* iGame);
  void SetData(const BookMainStructure& data);
  // True while the card holds a pooled cover, which ends at the latest when OnDestroy returns it.
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  IWorldStorage* iWorldStorage = nullptr;
  // Found by a cast in Init, so it may stay null although iWorldStorage is set.
  IGameUI* iGameUI = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
