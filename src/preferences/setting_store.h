// Where the preferences are kept: text values by key path and value name, as the Windows
// registry holds them. The registry implementation lives in the Windows layers; it keeps the
// keys below HKEY_LOCAL_MACHINE where the system allows writing there and otherwise, and for
// a value found there first, below HKEY_CURRENT_USER. It reads without creating keys,
// accepts only string data, stops at the first NUL and never reads past the stored size.
// MemorySettingStore stands in for it in tests and wherever nothing may persist.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qw {

class SettingStore {
 public:
  virtual ~SettingStore() = default;
  // The text of the value, or nothing when the key or the value is missing or unreadable.
  virtual std::optional<std::string> read(std::string_view keyPath, std::string_view valueName) = 0;
  // Writes the text as a string value, creating the key as needed; false when the system
  // refused.
  [[nodiscard]] virtual bool write(std::string_view keyPath, std::string_view valueName, std::string_view text) = 0;
};

class MemorySettingStore final : public SettingStore {
 public:
  std::optional<std::string> read(std::string_view keyPath, std::string_view valueName) override;
  [[nodiscard]] bool write(std::string_view keyPath, std::string_view valueName, std::string_view text) override;

  // Every value by (key path, value name).
  const std::map<std::pair<std::string, std::string>, std::string>& values() const { return values_; }
  // While refusing, every write fails and stores nothing.
  void setRefusingWrites(bool refuse) { refusing_ = refuse; }

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
  bool refusing_ = false;
};

}  // namespace qw
