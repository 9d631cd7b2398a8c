#include "aiimage/state_ai_image_photo_card.h"

#include "aiimage/ui_page_ai_image_photocard.h"

namespace GameState {

platform::Routine StateAIimagePhotoCard::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_AIimage_Photocard>(game);
}

void StateAIimagePhotoCard::Resume() { ReshowOwnPage(); }

}  // namespace GameState
