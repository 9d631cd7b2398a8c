#pragma once

#include <cstdint>

namespace UI {

// The button layout of a common popup.
enum class ePopupBtnType : int32_t { Confirm = 0, YesOrNo = 1, YesNoConfirm = 2, Timer = 3 };

// What a popup's result handler receives.
enum class ePopupResult : int32_t { Confirm = 0, Yes = 1, No = 2 };

// The screen edge a page or popup slides in from.
enum class ETweenDirection : int32_t { None = 0, Right_Left = 1, Left_Right = 2, Top_Bottom = 3, Bottom_Top = 4 };

// The icon of a toast.
enum class eToastIconType : int32_t {
  Book = 0,
  Page = 1,
  QuestionFace = 2,
  OkFace = 3,
  SadFace = 4,
  Congratulation = 5
};

}  // namespace UI
