#include "framework/app/registry.h"

#include <utility>
#include <vector>

#include "framework/app/application.h"

namespace qw {

namespace {

RegistryKeyHandle openExisting(HKEY root, const std::string& path, REGSAM access) {
  HKEY key = nullptr;
  return RegistryKeyHandle(RegOpenKeyExA(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

RegistryKeyHandle create(const RegistryRoots& roots, HKEY root, const std::string& path, REGSAM access) {
  HKEY key = nullptr;
  const LONG result = roots.createKey ? roots.createKey(root, path, access, &key)
                                      : RegCreateKeyExA(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                                        nullptr, &key, nullptr);
  return RegistryKeyHandle(result == ERROR_SUCCESS ? key : nullptr);
}

bool holdsValue(HKEY key, std::string_view name) {
  const std::string valueName(name);
  return RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

}  // namespace

RegistryRoots RegistryRoots::current() {
  const Application* app = application();
  if (app == nullptr) return {};
  return app->environment().registry;
}

Registry::Registry(RegistryFolders folders, RegistryRoots roots) : folders_(std::move(folders)), roots_(roots) {}

Registry::~Registry() { close(); }

std::string Registry::startupKeyPath() const {
  return "Software" + folders_.company + folders_.product + folders_.version + "Startup";
}

bool Registry::openForReading(const std::string& path) {
  close();
  key_ = openExisting(roots_.user, path, KEY_READ);
  if (!key_) key_ = openExisting(roots_.machine, path, KEY_READ);
  return isOpen();
}

bool Registry::openForWriting(const std::string& path, std::string_view valueName) {
  close();
  if (RegistryKeyHandle user = openExisting(roots_.user, path, KEY_READ | KEY_WRITE);
      user && holdsValue(user.get(), valueName)) {
    key_ = std::move(user);
    return true;
  }
  key_ = create(roots_, roots_.machine, path, KEY_READ | KEY_WRITE);
  if (!key_) key_ = create(roots_, roots_.user, path, KEY_READ | KEY_WRITE);
  return isOpen();
}

std::optional<HKEY> Registry::writableRoot(const std::string& path) const {
  for (HKEY root : {roots_.machine, roots_.user})
    if (create(roots_, root, path, KEY_WRITE)) return root;
  return std::nullopt;
}

bool Registry::close() {
  if (!key_) return false;
  key_.reset();
  return true;
}

std::optional<std::string> Registry::getString(std::string_view name) const {
  if (!key_) return std::nullopt;
  const std::string valueName(name);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(key_.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return std::nullopt;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
  // One byte more than stored, so that a value written without its NUL still ends.
  std::vector<char> buffer(size + 1, '\0');
  DWORD read = size;
  if (RegQueryValueExA(key_.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &read) !=
      ERROR_SUCCESS)
    return std::nullopt;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
  buffer[std::min<std::size_t>(read, size)] = '\0';
  return std::string(buffer.data());
}

bool Registry::setString(std::string_view name, std::string_view value) const {
  if (!key_) return false;
  const std::string valueName(name);
  const std::string data(value);
  return RegSetValueExA(key_.get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                        static_cast<DWORD>(data.size() + 1)) == ERROR_SUCCESS;
}

std::optional<std::string> RegistrySettingStore::read(std::string_view keyPath, std::string_view valueName) {
  Registry registry({}, roots_);
  if (!registry.openForReading(std::string(keyPath))) return std::nullopt;
  return registry.getString(valueName);
}

bool RegistrySettingStore::write(std::string_view keyPath, std::string_view valueName, std::string_view text) {
  Registry registry({}, roots_);
  return registry.openForWriting(std::string(keyPath), valueName) && registry.setString(valueName, text);
}

std::optional<std::string> getRegistryValue(std::string_view name) {
  Registry registry;
  if (!registry.openForReading(registry.startupKeyPath())) return std::nullopt;
  return registry.getString(name);
}

bool setRegistryValue(std::string_view name, std::string_view text) {
  Registry registry;
  if (!registry.openForWriting(registry.startupKeyPath(), name)) return false;
  return registry.setString(name, text);
}

std::optional<std::string> getPreferences() {
  if (std::optional<std::string> stored = getRegistryValue("Preferences")) return stored;
  (void)setPreferences("NULL");
  return std::nullopt;
}

bool setPreferences(std::string_view text) { return setRegistryValue("Preferences", text); }

}  // namespace qw
