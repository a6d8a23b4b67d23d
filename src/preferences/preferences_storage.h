// How the preferences are kept between runs: one key per setting, the setting's name glued
// to the end of the key path and used again as the value's name. Texts are stored as they
// stand; flags, lists, locations and sizes in the text form of StoredValue.
//
//   Software\Harbourlight\Quillwork\1.8\ToolbarLive Preview?   value "Live Preview?" = TRUE
//
// The settings are read and written in one fixed order. A setting that is missing, or whose
// stored text is not of the kind the setting holds, leaves the preference as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "preferences/preferences.h"
#include "preferences/setting_store.h"

namespace qw {

// The key path of a setting: the prefix below followed directly by the setting's name.
inline constexpr std::string_view kSettingKeyPrefix = R"(Software\Harbourlight\Quillwork\1.8\Toolbar)";
std::string settingKeyPath(std::string_view setting);

// The program's root folder when no "Root Directory" is stored.
inline constexpr std::string_view kDefaultRootDirectory = R"(C:\Program Files\Harbourlight\Quillwork 1.8\)";

// What saving and loading need of the running program besides the preferences. The shell
// implements it over the main window, the process's current directory and the file system.
class ProgramState {
 public:
  virtual ~ProgramState() = default;
  // The main window's frame at this moment; nothing while it is maximised or minimised.
  virtual std::optional<WindowFrame> currentMainWindowSize() = 0;
  // The process's current directory, whole; nothing when it cannot be had.
  virtual std::optional<std::string> currentDirectory() = 0;
  // Makes the last run's directory current again; a directory that is gone is ignored.
  virtual void setCurrentDirectory(const std::string& path) = 0;
  virtual bool fileExists(const std::string& path) = 0;
};

// Reads every stored setting into the preferences and restores the current directory.
void loadPreferences(Preferences& preferences, SettingStore& store, ProgramState& program);
// Writes every setting; the recent documents whose files are gone are left out. False when
// the store refused a write (the others are written all the same).
[[nodiscard]] bool savePreferences(const Preferences& preferences, SettingStore& store, ProgramState& program);

// The program's root folder as "Root Directory" gives it, exactly as stored; the default
// when there is none. The program never writes it.
std::string rootDirectory(SettingStore& store);

}  // namespace qw
