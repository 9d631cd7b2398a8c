#pragma once

#include <string>
#include <string_view>

namespace backend {

// A chapter's stored text as markup a reader's page may show: only the tags the editor writes, without
// attributes but a picture's web address; text and everything else comes out as text. Whatever a writer stored,
// the result opens and closes its own tags and runs no script.
std::string ReaderMarkup(std::string_view content);

}  // namespace backend
