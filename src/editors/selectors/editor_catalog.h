// What an editor needs of the other editors: to make a selector of another kind in that
// kind's editor, to edit a selector again in the editor of its own kind, and to let the
// user choose a kind. The table of editors answers it, so that no editor names another.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

class CssSelector;
class CssStyleSheet;
class Window;

class EditorCatalog {
 public:
  // A new selector of the kind, made in its editor over `owner`: its text, or none when
  // the user cancelled or no editor makes that kind.
  virtual std::optional<std::string> makeSelector(std::string_view kind, Window& owner, CssStyleSheet* sheet) const = 0;
  // The selector in the editor of its own kind, changed in place; false when cancelled.
  virtual bool editSelector(CssSelector& selector, Window& owner, CssStyleSheet* sheet) const = 0;
  // The selector in the editor of the named kind; false when cancelled or unknown.
  virtual bool editSelectorAs(std::string_view kind, CssSelector& selector, Window& owner,
                              CssStyleSheet* sheet) const = 0;
  // One of the kinds, chosen in the type chooser over `owner`; none when cancelled.
  virtual std::optional<std::string> chooseKind(Window& owner, CssStyleSheet* sheet, std::string_view prompt,
                                                const std::vector<std::string>& kinds) const = 0;

 protected:
  ~EditorCatalog() = default;
};

}  // namespace qw
