#pragma once

// The commands a web view is opened with; each decides the page's user agent, its per-frame script
// and which page messages become results.
enum class EWebCommand {
  Nothing = 0,
};
