#pragma once

#include <cstdint>
#include <string>

#include "platform/device/gallery.h"
#include "platform/image/texture.h"
#include "platform/runtime/routine.h"

class IGameUI;

// The steps a picture of the AI image maker takes into the phone's gallery.
namespace AIimage {

// The popup of a refused write permission: Yes opens the app's settings page when the gallery can, otherwise
// tells that it cannot.
void ShowGalleryPermissionPopup(IGameUI* ui);

// Asks for the write permission when it is not granted yet; a refusal shows the popup. granted tells the end.
platform::Routine EnsureWritePermission(platform::Gallery& gallery, IGameUI* ui, bool& granted);

// Asks the task's saved settings behind the loading cover, as a save always has; nothing depends on the answer,
// and a refusal ends the wait too. The cover goes down also when the routine is stopped.
platform::Routine AwaitTaskSettings(IGameUI* ui, int32_t task_id);

// Writes the picture into the album, then tells what became of it: the written file, a failed write, or the
// permission popup when the gallery refused.
platform::Routine SavePicture(IGameUI* ui, platform::Gallery& gallery, const platform::Texture& picture,
                              std::string album, std::string name);

}  // namespace AIimage
