#pragma once

// The data assets that ship inside the client (the embedded text table), written by the content
// builder at build time from the readable sources under fixtures/content.
namespace embedded_assets {

struct Item {
  const char* name;
  const char* kind;
  const unsigned char* bytes;
  unsigned long size;
};

extern const Item kItems[];
extern const unsigned long kCount;

}  // namespace embedded_assets
