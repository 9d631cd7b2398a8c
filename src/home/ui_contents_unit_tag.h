#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class CustomScrollRect;
struct GenreInfo;

namespace UI {

// A genre chip: the genre's name in a selected and an unselected look, each as wide as its text; the chip is as
// wide as the look it shows. A tap reports the genre.
class UI_ContentsUnit_Tag : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Tag";

  platform::RectTransform* rtfRoot = nullptr;
  platform::RectTransform* rtfResizableOn = nullptr;
  platform::RectTransform* rtfResizableOff = nullptr;
  platform::Text* txtOn = nullptr;
  platform::Text* txtOff = nullptr;
  platform::Button* btnAction = nullptr;

  std::function<void(int genre_key)> onClick;

  void SetData(int genre_key, const std::string& genre_name);
  void SetSelected(bool isSelected);
  int GenreKey() const { return genreKey_; }
  bool IsSelected() const { return rtfResizableOn && rtfResizableOn->gameObject().activeSelf(); }

  // Fills a row of chips from the genres in order: the first min(genre count, chip count) chips are shown with a
  // genre and report taps to onClick, the rest are hidden, and the first genre is selected; its key is returned.
  // Without genres (none, or an empty list) the chips stay as they are and the answer is 0.
  static int SetGenres(const std::vector<UI_ContentsUnit_Tag*>& chips, const std::vector<GenreInfo>* genres,
                       const std::function<void(int genre_key)>& onClick);
  // Every shown chip takes its selected look exactly when it is the genre's.
  static void Select(const std::vector<UI_ContentsUnit_Tag*>& chips, int genre_key);

  // A sideways scrolling strip of hidden chips, stretched along the bottom of parent at the given height.
  struct Strip {
    CustomScrollRect* scroll = nullptr;
    std::vector<UI_ContentsUnit_Tag*> chips;
  };
  static Strip BuildStrip(platform::GameObject* parent, std::string name, int chipCount, float height);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_Tag* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void LateUpdate() override { Fit(); }

 private:
  // Each look as wide as its text, and the frame as wide as the look shown.
  void Fit();

  int genreKey_ = 0;
};

}  // namespace UI
