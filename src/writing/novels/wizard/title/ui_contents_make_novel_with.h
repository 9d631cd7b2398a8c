#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ZRInputField;

namespace GameState {
class StateMakeNovel_With;
}

namespace UI {

// The outside-link form: linked or not, and the linked page's address with its clear button and wrong-address mark.
class UI_Contents_MakeNovel_With : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeNovel_With";
  static constexpr platform::Color kValidColor{0, 0, 0, 1};
  static constexpr platform::Color kInvalidColor{1, 0, 0, 1};

  platform::Button* btnNonWith = nullptr;
  platform::GameObject* objNonWithOn = nullptr;
  platform::Button* btnWith = nullptr;
  platform::GameObject* objWithOn = nullptr;
  platform::Button* btnQuestion = nullptr;
  ZRInputField* inputField = nullptr;
  platform::Button* btnSetInputEmpty = nullptr;
  platform::GameObject* objWrongUrl = nullptr;

  // Fills the form from the step's record and binds its buttons to the step (once).
  void InitContents(GameState::StateMakeNovel_With& state);
  // The valid look hides the mark and draws the address black; the invalid one shows it, in red.
  void SetValidUrl(bool isValid);

  std::string Address() const;
  bool IsWithShown() const { return objWithOn && objWithOn->activeSelf(); }
  bool IsNonWithShown() const { return objNonWithOn && objNonWithOn->activeSelf(); }
  bool IsWrongShown() const { return objWrongUrl && objWrongUrl->activeSelf(); }

  static UI_Contents_MakeNovel_With* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;

 private:
  // After either choice: the address follows the linked look, and the step hears the choice.
  void Chosen();
  void ShowAddress(bool shown);

  std::function<void(bool)> onChoice_;
  std::function<void()> onQuestion_;
};

}  // namespace UI
