// Settings kept as string values in the registry. A key is named from three folders
// (company, product, version) below "Software"; it is written below the machine root and,
// where the system refuses that (an ordinary user may not write HKEY_LOCAL_MACHINE), at the
// same path below the user root. A value found below the user root is read first and is the
// one updated. The roots come from the application's Environment.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/media/handle.h"
#include "preferences/setting_store.h"

namespace qw {

struct RegistryRoots {
  HKEY machine = HKEY_LOCAL_MACHINE;
  HKEY user = HKEY_CURRENT_USER;
  // Creates or opens a key for writing (RegCreateKeyExA when empty); the seam through which
  // a test makes the system refuse.
  std::function<LONG(HKEY root, const std::string& path, REGSAM access, HKEY* key)> createKey;
  // The current application's roots, or the system's.
  static RegistryRoots current();
};

// Folder names, each with a leading backslash; the version with a trailing one too.
struct RegistryFolders {
  std::string company = "\\Quire Labs";
  std::string product = "\\Application Kit";
  std::string version = "\\3.0\\";
};

class Registry {
 public:
  explicit Registry(RegistryFolders folders = {}, RegistryRoots roots = RegistryRoots::current());
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;
  virtual ~Registry();

  // "Software" with the three folders and "Startup".
  std::string startupKeyPath() const;

  // Opens the key for reading: the user root's when it is there, else the machine root's.
  // False when neither exists; nothing is created.
  [[nodiscard]] bool openForReading(const std::string& path);
  // Opens the key for writing: the user root's when it already holds the value, else the
  // machine root's, else the user root's; keys are created as needed.
  [[nodiscard]] bool openForWriting(const std::string& path, std::string_view valueName);
  // The root below which the key can be written, creating it there: the machine root when
  // the system allows it, else the user root; nothing when both refuse.
  std::optional<HKEY> writableRoot(const std::string& path) const;
  // Closes the open key; false when none was open.
  bool close();
  bool isOpen() const { return static_cast<bool>(key_); }

  // A string value of the open key, whole and terminated; nothing when it is missing or is
  // not a string.
  std::optional<std::string> getString(std::string_view name) const;
  // Writes a REG_SZ value into the open key; false when the system refuses.
  [[nodiscard]] bool setString(std::string_view name, std::string_view value) const;

 protected:
  const RegistryRoots& roots() const { return roots_; }

 private:
  RegistryFolders folders_;
  RegistryRoots roots_;
  RegistryKeyHandle key_;
};

// The preferences' store over the registry: each key path below the roots, with the same
// fallback and reading order.
class RegistrySettingStore final : public SettingStore {
 public:
  explicit RegistrySettingStore(RegistryRoots roots = RegistryRoots::current()) : roots_(std::move(roots)) {}
  std::optional<std::string> read(std::string_view keyPath, std::string_view valueName) override;
  [[nodiscard]] bool write(std::string_view keyPath, std::string_view valueName, std::string_view text) override;

 private:
  RegistryRoots roots_;
};

// One value of the start-up key.
std::optional<std::string> getRegistryValue(std::string_view name);
[[nodiscard]] bool setRegistryValue(std::string_view name, std::string_view text);

// The stored preferences text; when there is none, the text of no value ("NULL") is stored
// and nothing is answered.
std::optional<std::string> getPreferences();
[[nodiscard]] bool setPreferences(std::string_view text);

}  // namespace qw
