#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// What the content sources say should be packed: the bundles in manifest order with their assets, and the
// assets compiled into the client. Read from bundles.json and embedded.json.
struct AssetSource {
  enum class Kind {
    Text,      // a text table from a "key<TAB>text" source
    Table,     // a data table from a tab-separated source with a header line
    Texture,   // a PNG or JPEG picture, kept as it is
    Template,  // a view template compiled into the client: the bundle only names it, no source
    Bytes,     // any file, kept as it is
  };
  std::string name;
  Kind kind = Kind::Bytes;
  std::string source;  // relative to the content folder; empty for templates
};

struct BundleSource {
  std::string name;
  std::vector<AssetSource> assets;
};

class AssetPlan {
 public:
  // `where` names the file in messages. Throws ContentError for text that is not the expected JSON, an
  // unknown kind, a bundle or asset name that is empty or unsafe as a storage path, a name given twice,
  // and a source path that could leave the content folder.
  static std::vector<BundleSource> ReadBundles(std::string_view json, const std::string& where);
  static std::vector<AssetSource> ReadEmbedded(std::string_view json, const std::string& where);

  static std::string_view KindName(AssetSource::Kind kind);
};

}  // namespace content
