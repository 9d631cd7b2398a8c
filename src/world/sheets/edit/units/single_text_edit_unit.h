#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/sheets/edit/units/edit_text_binding.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

class ZRInputField;

namespace platform {
class Text;
}  // namespace platform

namespace UI {

// The edit units that hold one text in pair 0 (the name, the introduction, the free text): the input shows the
// pair, and each change writes the pair with the kind's key and updates the counters.
class SingleTextEditUnit : public UI_ContentsUnit_Edit {
 public:
  platform::Text* txtTitle = nullptr;
  platform::Text* txtSub = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  std::string Title() const override;
  void Set(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle) override;
  void Unset() override;

 protected:
  // The kind's text keys: the pair's key, the sub line before and at binding, the input's placeholder.
  struct Keys {
    const char* pair;
    const char* sub1;
    const char* sub2;
    bool particles;
    const char* placeholder;
  };
  explicit SingleTextEditUnit(Keys keys) : keys_(keys) {}

  virtual ZRInputField* Input() const = 0;
  virtual std::vector<platform::Text*> Counters() const = 0;
  const std::string& Text() const { return text_.Text(); }

 private:
  Keys keys_;
  EditTextBinding text_;
};

}  // namespace UI
