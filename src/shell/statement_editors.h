// The modal dialogs that make and change statements: the chooser of a new statement's kind
// and the editors of selectors and @rules. The editors provide them and main.cpp hands them
// to the shell. Each runs modal over the window it was started from, works on that window's
// sheet (its warnings, its current selectors) and edits in place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/css_selector.h"
#include "document/css_statement.h"

namespace qw {

class CssStyleSheet;
class Window;

class StatementEditors {
 public:
  virtual ~StatementEditors() = default;
  // One of `kinds`, or any kind of statement when the list is empty; none when cancelled.
  virtual std::optional<std::string> chooseStatementKind(Window& owner, CssStyleSheet& sheet, std::string_view prompt,
                                                         const std::vector<std::string>& kinds) = 0;
  // The editor of the selector's kind (`generic`: of any selector); false when cancelled.
  [[nodiscard]] virtual bool editSelector(Window& owner, CssStyleSheet& sheet, CssSelector& selector, bool generic) = 0;
  // A new selector in the editor of the kind the user chose for it; false when cancelled.
  [[nodiscard]] virtual bool editNewSelector(Window& owner, CssStyleSheet& sheet, CssSelector& selector,
                                             std::string_view kind) = 0;
  // The editor of the statement's kind; false when cancelled.
  [[nodiscard]] virtual bool editStatement(Window& owner, CssStyleSheet& sheet, CssStatement& statement) = 0;
};

}  // namespace qw
