#pragma once

#include <string>
#include <vector>

namespace content {

// Writes the C++ source that defines the client's embedded data assets (content/assets/embedded_assets.h): one byte
// array per asset and the table of names, kinds and sizes.
class EmbeddedSourceWriter {
 public:
  void Add(std::string name, std::string kind, std::string bytes);
  std::string Finish() const;

 private:
  struct Item {
    std::string name;
    std::string kind;
    std::string bytes;
  };
  std::vector<Item> items_;
};

}  // namespace content
