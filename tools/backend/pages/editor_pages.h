#pragma once

#include <filesystem>

#include "backend/pages/web_page_templates.h"
#include "backend/server/route_table.h"
#include "backend/stores/book_store.h"

namespace backend {

// The two pages of chapter writing that the app shows in its web views:
// - "/editor?user_key=…&chapter_key=…&ticket=…" (the address "editor/url" answers, with the app's own
//   device, auto_save and version after it): the chapter editor, served once per ticket, to the writer
//   and for the chapter the ticket was made for. The working copy reaches the page as JSON text in an
//   attribute, so nothing the writer stored can become markup.
// - "/editor/note2?chapter_key=…&publishing=0|1&device=…": the writer's note and vote before publishing;
//   it holds nothing of the chapter, the app hands it what it shows.
// Both talk to the app only through the web view's bridge.
class EditorPages {
 public:
  EditorPages(BookStore& books, std::filesystem::path folder = WebPageTemplates::DefaultFolder());
  void Register(RouteTable& routes);

 private:
  Reply Editor(const RecordedRequest& request);
  Reply Note(const RecordedRequest& request);
  Reply Refusal(int status, const char* message) const;

  BookStore& books_;
  WebPageTemplates templates_;
};

}  // namespace backend
