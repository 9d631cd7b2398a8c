#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGameUI;
struct WorldWidgetData;

namespace UI {

// The top bar of a world's screens: eight buttons, each shown by one bit of a flag word, a normal and an edit
// group, and a coin counter. The bar decides nothing: every button raises onClickBtn with its own flag, and the
// hosts that listen act on it.
class UI_Contents_MainMenuBar_World : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MainMenuBar_World";

  enum class eType : int32_t {
    Btn_Back = 1,
    Btn_Home = 2,
    Btn_Info = 4,
    Btn_Menu = 8,
    Btn_Text_L = 16,
    Btn_Text_R = 32,
    Btn_Coin = 64,
    Btn_Delete = 128,
    Type_WorldHome = 223,
    Type_Popup_Widget = 112,
  };

  platform::GameObject* objMain = nullptr;
  platform::Button* btnBack = nullptr;
  platform::Button* btnHome = nullptr;
  platform::Button* btnInfo = nullptr;
  platform::Text* txtInfoTitle = nullptr;
  platform::Image* imgInfoBg = nullptr;
  platform::Image* imgInfoIcon = nullptr;
  platform::Button* btnMenu = nullptr;
  platform::GameObject* objEditMode = nullptr;
  platform::Button* btnText_L = nullptr;
  platform::Text* txtTextBtn_L = nullptr;
  platform::Button* btnText_R = nullptr;
  platform::Text* txtTextBtn_R = nullptr;
  platform::Button* btnCoin = nullptr;
  platform::Text* txtCoinTitle = nullptr;
  platform::Text* txtCoin = nullptr;
  platform::Button* btnDelete = nullptr;

  // Every listener hears every press, in the order of attachment; a listener ends with its lifetime or handle.
  platform::Subject<eType> onClickBtn;

  // Each button is shown exactly when its bit is set.
  void SetType(int32_t flags);
  void SetType(eType flags) { SetType(static_cast<int32_t>(flags)); }
  // Normal mode shows objMain, edit mode objEditMode.
  void SetEditMode(bool isEditMode);
  void SetInfoTitle(const std::string& title);
  void SetTextBtn_L(const std::string& text);
  void SetTextBtn_R(const std::string& text);
  void SetActiveDeleteBtn(bool isActive);
  // The host writes the user's coins here, formatted.
  void SetTxtCoin(const std::string& text);
  // Styles the info button from a top-bar theme row.
  void ApplyTheme(const WorldWidgetData& row, IGameUI* iGameUI);
  // Raises the click event as if the flag's button had been pressed.
  void ForceRaiseEvent(eType flag);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_MainMenuBar_World* BuildUnder(platform::GameObject* parent,
                                                   std::string name = std::string(kTypeName));

 protected:
  void Awake() override;

 private:
  // Every button with the flag it raises and is shown by.
  std::array<std::pair<platform::Button*, eType>, 8> Buttons() const;
};

}  // namespace UI
