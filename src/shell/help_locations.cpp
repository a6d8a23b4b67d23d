#include "shell/help_locations.h"

#include "framework/media/file.h"
#include "preferences/preferences_storage.h"

namespace qw {

std::string withOneSeparator(std::string_view folder) {
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.remove_suffix(1);
  return std::string(folder) + "\\";
}

HelpLocations HelpLocations::resolve(const std::optional<std::string>& storedRoot, const std::string& programFolder,
                                     const std::function<bool(const std::string&)>& folderExists) {
  if (storedRoot && !storedRoot->empty()) return HelpLocations(withOneSeparator(*storedRoot));
  const std::string installed = withOneSeparator(kDefaultRootDirectory);
  if (folderExists(installed)) return HelpLocations(installed);
  // The build and a copied program keep the pages in a folder "help" beside the executable.
  const std::string beside = withOneSeparator(programFolder) + "help\\";
  if (folderExists(beside)) return HelpLocations(beside);
  return HelpLocations(withOneSeparator(programFolder));
}

std::string HelpLocations::pageOrDownload(const std::string& page) const {
  File file(page);
  return file.exists() ? page : downloadDocumentation();
}

}  // namespace qw
