#include "preferences/setting_store.h"

namespace qw {

std::optional<std::string> MemorySettingStore::read(std::string_view keyPath, std::string_view valueName) {
  const auto found = values_.find({std::string(keyPath), std::string(valueName)});
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

bool MemorySettingStore::write(std::string_view keyPath, std::string_view valueName, std::string_view text) {
  if (refusing_) return false;
  values_[{std::string(keyPath), std::string(valueName)}] = std::string(text);
  return true;
}

}  // namespace qw
