#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
struct Texture;
}
struct WorldViewHome_Ack;

namespace UI {

// The screens the workroom opens that belong to feature folders: the main page fills them in when it starts, and
// one left empty opens nothing.
struct WorkroomScreens {
  std::function<void(int32_t worldKey)> worldHome;
  // The world, its shown cover (none when it is no plain texture) and its home record with tags.
  std::function<void(int32_t worldKey, std::shared_ptr<platform::Texture> worldImg, const WorldViewHome_Ack& home)>
      editWorld;
  // The whole list of that kind of the user's worlds (0 created, 1 joined), restricted ones included.
  std::function<void(int32_t type, int32_t userKey)> worldList;
  std::function<void(bool isWritingNovel)> novelList;
  // The settings of one of the user's novels, with the cover its cell showed.
  std::function<void(int32_t bookKey, std::shared_ptr<platform::Texture> coverImage)> editNovel;
  std::function<void()> dashboard;
  std::function<void()> requestList;
};

}  // namespace UI
