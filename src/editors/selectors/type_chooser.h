// The small dialog in which the user picks the kind of a new statement, of a statement's
// new selector or of a part of a compound selector, before that kind's editor opens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/selectors/statement_editor.h"

namespace qw {

class SelectorTypeChooser : public StatementEditor {
 public:
  explicit SelectorTypeChooser(const EditorCatalog& catalog);
  // One of `kinds` (every kind of statement when empty) chosen over `owner`, the first
  // shown at first; none when cancelled.
  std::optional<std::string> choose(Window& owner, CssStyleSheet* sheet, std::string_view prompt,
                                    const std::vector<std::string>& kinds);

 private:
  StaticControl* prompt_;
  PopupMenu* types_;
};

}  // namespace qw
