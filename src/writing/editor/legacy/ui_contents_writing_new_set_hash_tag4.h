#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/messages/book_writing_messages.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/input/input_field.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Btn_HashTag;

// A genre and hashtag panel: one main genre chosen from rows of genre buttons, and free tags typed into inputs.
class UI_Contents_Writing_new_SetHashTag4 : public platform::Component {
 public:
  // The row width the buttons are laid out in, and the gap between buttons and rows.
  static constexpr float kRowWidth = 264;
  static constexpr float kGap = 10;

  // The main genre's tag, the free tags joined by ",", and whether it goes forward.
  using OnClickNext = std::function<void(const std::string& mainTag, const std::string& tags, bool forward)>;

  platform::Text* txtHashRequired = nullptr;
  UI_Btn_HashTag* btnHashTagEmnt = nullptr;
  std::vector<UI_Btn_HashTag*> btnsGenre;
  platform::Button* btnCancelGenre = nullptr;
  std::vector<platform::InputField*> inputsHashTag;
  platform::Button* btnNext = nullptr;
  platform::Button* btnPrev = nullptr;

  // Builds a button for each genre, lays them out in rows a frame later and marks the one whose genre is main;
  // sub, the tags chosen before joined by ",", fills the tag inputs in order.
  platform::Routine Init(std::vector<GenreInfo> genreList, std::string main, std::string sub, OnClickNext onClickNext);
  // Turns off, without telling, every genre button of another genre.
  void RefreshTagButton(int32_t genreKey);
  std::string GetTagString() const;

  static UI_Contents_Writing_new_SetHashTag4* BuildUnder(platform::GameObject* parent, int tagInputs);

 private:
  void OnTag(const std::string& tag, int32_t genreKey, bool on);
  void LayOutRows();

  platform::Disposable next_;
  platform::Disposable prev_;
};

}  // namespace UI
