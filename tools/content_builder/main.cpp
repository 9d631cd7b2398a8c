// lumendeck-content SOURCE_FOLDER OUTPUT_FOLDER APP_VERSION
// Builds the content storage of the loopback backend and the client's embedded assets from the readable
// sources (fixtures/content). Exits with 1 and a message naming the source when a source is refused.
#include <cstdio>
#include <exception>

#include "content_builder/content_builder.h"
#include "content_builder/content_error.h"
#include "content_builder/output_folder.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: lumendeck-content SOURCE_FOLDER OUTPUT_FOLDER APP_VERSION\n");
    return 2;
  }
  try {
    const content::ContentBuilder builder(argv[1], argv[3]);
    // Everything is built and checked before the first file is written.
    const content::ContentBuilder::Files files = builder.Build();
    const content::OutputFolder out(argv[2]);
    int changed = 0;
    for (const auto& [path, bytes] : files) changed += out.Write(path, bytes) ? 1 : 0;
    std::printf("lumendeck-content: %zu files, %d changed, in %s\n", files.size(), changed, argv[2]);
    return 0;
  } catch (const content::ContentError& error) {
    std::fprintf(stderr, "lumendeck-content: %s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumendeck-content: unexpected failure: %s\n", error.what());
  }
  return 1;
}
