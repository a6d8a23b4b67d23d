// The undoable commands on a document's statements: cut, paste, duplicate and remove.
// Each keeps the statements from before and after it, and the selection of each, so undo
// and redo put back exactly what was there.
#pragma once

#include <memory>
#include <vector>

#include "document/css_style_sheet.h"
#include "framework/commands/command.h"

namespace qw {

class CssStatementTask : public Task {
 public:
  enum class Kind { Cut, Paste, Duplicate, Remove };

  CssStatementTask(Kind kind, const std::shared_ptr<CssStyleSheet>& sheet);

  bool perform(Commander& commander) override;
  void undo(Commander& commander) override;
  void redo(Commander& commander) override;

 private:
  Kind kind_;
  std::weak_ptr<CssStyleSheet> sheet_;
  StatementTree before_;
  StatementTree after_;
  std::vector<int> selectionBefore_;
  std::vector<int> selectionAfter_;
};

}  // namespace qw
