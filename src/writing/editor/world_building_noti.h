#pragma once

#include <memory>

class BookChapterStateParam;

// Tells the owners of the world entries newly linked to a chapter, without waiting: the entries the backend
// accepted leave the flow's notiSent even when the stage that sent them is gone by then; a refusal or a failure
// keeps them for a later try.
class WorldBuildingNoti {
 public:
  static void Send(const std::shared_ptr<BookChapterStateParam>& param);
};
