#include "framework/media/resource.h"

#include "base/messages.h"

namespace qw {

namespace {

HMODULE theModule = nullptr;

}  // namespace

int resourceNumber(const ResourceId& id) {
  if (const int* number = std::get_if<int>(&id)) return *number;
  return lookUpName(std::get<std::string>(id)).number;
}

std::string resourceIdText(const ResourceId& id) {
  if (const int* number = std::get_if<int>(&id)) return std::to_string(*number);
  return std::get<std::string>(id);
}

HMODULE resourceModule() { return theModule ? theModule : GetModuleHandleA(nullptr); }

void setResourceModule(HMODULE module) { theModule = module; }

void Resource::open() {
  data_ = {};
  HMODULE module = resourceModule();
  const int number = resourceNumber(id_);
  if (!module || number <= 0 || number > 0xFFFF) return;
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(number), MAKEINTRESOURCEA(type_));
  if (!found) return;
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return;
  data_ = {static_cast<const std::byte*>(bytes), SizeofResource(module, found)};
}

}  // namespace qw
