// Where the manual, the tutorial and the quick start lie: folders below the program's root
// folder, which "Root Directory" names when it is stored. Without it the installed folder is
// used when it exists, else the folder beside the executable that holds the pages.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qw {

class HelpLocations {
 public:
  // The root from the stored value, or the installed folder when it exists, or the
  // program's own help folder when that exists, or the program's folder.
  static HelpLocations resolve(const std::optional<std::string>& storedRoot, const std::string& programFolder,
                               const std::function<bool(const std::string&)>& folderExists);
  explicit HelpLocations(std::string root) : root_(std::move(root)) {}

  // The root, and every folder below it, end with one "\".
  const std::string& root() const { return root_; }
  std::string helpFolder() const { return below("qk_manual\\"); }
  std::string tutorialFolder() const { return below("hands_on_tutorial_qk\\"); }
  std::string quickstartFolder() const { return below("qk_quickstart\\"); }
  // Shown in place of a page that is missing.
  std::string downloadDocumentation() const { return below("download_documentation.html"); }
  // The manual's contents page.
  std::string helpFileLocation() const { return helpFolder() + "Welcome.html"; }
  // A page of the tutorial, by its name; its contents page; the quick start guide.
  std::string tutorialChapter(std::string_view page) const { return tutorialFolder() + std::string(page); }
  std::string tutorialContents() const { return tutorialChapter("index.html"); }
  std::string quickstart() const { return quickstartFolder() + "qk_quickstart.html"; }
  // The page when it exists; otherwise the file error alert names it, and the answer is
  // the download-documentation page.
  std::string pageOrDownload(const std::string& page) const;

 private:
  std::string below(std::string_view name) const { return root_ + std::string(name); }
  std::string root_;
};

// The folder with exactly one "\" at its end.
std::string withOneSeparator(std::string_view folder);

}  // namespace qw
