#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "backend/pages/web_page_templates.h"
#include "backend/server/route_table.h"
#include "backend/stores/book_store.h"
#include "backend/stores/viewer_tickets.h"

namespace backend {

// The chapter page the app's viewer shows: "/viewer/chapter/{chapter_key}?device=…&user_key=…&ticket=…", the
// address "getchapterviewurl" (and the guest's "getfreechapterviewurl") answers. It shows the chapter's title, text
// and writer's word, the poll, the characters to vote for, the survey and the stars, with a control for every
// message the app takes from the page, and it takes every call the app makes in it.
// The text shows only under a living pass made for that reader and chapter, and a paid chapter's only to one who
// bought it (or wrote it); a blocked chapter's only to its writer. The stored text passes through the allowed
// tags, and the page's policy runs no script but its own.
class ViewerPage {
 public:
  using Clock = ViewerTickets::Clock;
  static constexpr const char* kPath = "/viewer/chapter/";

  explicit ViewerPage(BookStore& books, std::filesystem::path folder = WebPageTemplates::DefaultFolder(),
                      std::function<Clock::time_point()> now = Clock::now);
  void Register(RouteTable& routes);
  Reply Serve(const RecordedRequest& request) const;

 private:
  BookStore& books_;
  WebPageTemplates templates_;
  std::function<Clock::time_point()> now_;
};

}  // namespace backend
