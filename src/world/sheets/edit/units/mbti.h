#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "net/messages/world_page_messages.h"
#include "world/sheets/character_component_enums.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

// One option label of an MBTI axis: its Korean name and its letter.
struct MbtiElmnt {
  platform::Text* txtKr = nullptr;
  platform::Text* txtEn = nullptr;
};

// One axis control of the MBTI edit unit, bound to one pair: the left option (e, s, t, j) or the right one (i, n, f,
// p). Choosing an option writes its letter, of the axis the pair's key names (EI when the key names none), in lower
// case.
class Mbti {
 public:
  std::array<MbtiElmnt, 2> mbtiElmnts;
  platform::Button* btnToggle = nullptr;
  platform::GameObject* goLeft = nullptr;
  platform::GameObject* goRight = nullptr;

  // Shows the axis's labels (Korean from the text table, letters as written).
  void SetLabels(eMBTI axis);
  // Binds the record's pair at index and shows its option: left when the value is exactly e, s, t or j.
  void Bind(std::shared_ptr<WorldCharacterComponent> record, size_t index);
  void Unbind() { record_.reset(); }
  void OnLeftRight();
  void OnLeft() { Choose(true); }
  void OnRight() { Choose(false); }
  bool IsLeft() const { return left == 1; }
  // The bound pair; none when unbound or past the record's contents.
  WorldCharacterComponentContent* Data() const;

  // The axis a pair's key names; EI for an empty or unknown key.
  static eMBTI AxisOf(const std::string& key);
  static const char* KeyOf(eMBTI axis);

 private:
  void Choose(bool isLeft);
  void Show();

  std::shared_ptr<WorldCharacterComponent> record_;
  size_t index_ = 0;
  int left = 1;
};
