#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// Whether a text input takes one line (a name, a title, a tag) or many (a comment, a post, an introduction).
enum class LineKind { SingleLine, MultiLine };

// What typed text becomes before anyone sends it: C0 control characters go, except the line breaks (LF, CR)
// and the tab; a single line also loses the bidirectional embeddings, overrides and isolates (U+202A..U+202E,
// U+2066..U+2069), which would let a name show itself reversed. Every invalid byte becomes U+FFFD, so that no
// lenient reader downstream takes an overlong form for one of the characters dropped here; U+FFFD counts one
// unit, as the invalid byte did, so lengths stay as the user saw them.
std::string CleanTypedText(std::string_view utf8, LineKind kind);

}  // namespace platform::text
