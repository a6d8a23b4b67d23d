// A resource of the program's executable, named by a number or by a name that the message
// name table turns into one ("Question", "splash"), and the raw data of such a resource.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string>
#include <variant>

namespace qw {

using ResourceId = std::variant<int, std::string>;

// The number itself, or the number the name table gives for the name (compared exactly,
// letter case included); 0 for a name that is not there.
int resourceNumber(const ResourceId& id);
std::string resourceIdText(const ResourceId& id);

// The module resources are loaded from: the program's own unless a test or a caller set
// another; 0 puts the program's own back.
HMODULE resourceModule();
void setResourceModule(HMODULE module);

// The raw data of one resource of a given type. Loaded data belong to the module and need
// no release.
class Resource {
 public:
  explicit Resource(int type, ResourceId id = 0) : type_(type), id_(std::move(id)) {}

  // Loads the resource again; empty data when it is not found.
  void open();
  void close() { data_ = {}; }
  bool isLoaded() const { return !data_.empty(); }
  std::span<const std::byte> data() const { return data_; }

  const ResourceId& id() const { return id_; }
  // The data already loaded stay until close().
  void setId(ResourceId id) { id_ = std::move(id); }
  int type() const { return type_; }

 private:
  int type_;
  ResourceId id_;
  std::span<const std::byte> data_;
};

}  // namespace qw
