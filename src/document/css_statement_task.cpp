#include "document/css_statement_task.h"

#include <algorithm>

#include "document/css_reader.h"
#include "document/css_text.h"
#include "document/sheet_content.h"

namespace qw {

namespace {

const char* nameOf(CssStatementTask::Kind kind) {
  switch (kind) {
    case CssStatementTask::Kind::Cut:
      return "Cut Statement";
    case CssStatementTask::Kind::Paste:
      return "Paste Statement";
    case CssStatementTask::Kind::Duplicate:
      return "Duplicate Statement";
    case CssStatementTask::Kind::Remove:
      return "Remove Statement";
  }
  return "";
}

using Row = CssStyleSheet::FlatRow;

// The selected rows' statements; a selected @media rule stands for all it holds.
std::vector<Row> selectedRows(const CssStyleSheet& sheet, const std::vector<int>& selection) {
  std::vector<Row> rows;
  const auto& all = sheet.flatRows();
  for (int n : selection) {
    if (n < 1 || n > int(all.size())) continue;
    const auto& row = all[std::size_t(n - 1)];
    // A statement inside a selected @media rule goes with the rule.
    if (row.media &&
        std::find(selection.begin(), selection.end(), sheet.rowsOf({row.media}).front()) != selection.end()) {
      continue;
    }
    rows.push_back(row);
  }
  return rows;
}

void removeRows(StatementTree& tree, const std::vector<Row>& rows) {
  for (const auto& row : rows) {
    if (row.media) {
      for (auto& [media, inner] : tree.media) {
        if (media == row.media) inner.erase(std::remove(inner.begin(), inner.end(), row.statement), inner.end());
      }
    } else {
      tree.main.erase(std::remove(tree.main.begin(), tree.main.end(), row.statement), tree.main.end());
    }
  }
}

// Puts statements after a row: into the row's @media rule (after the rule's head when the
// row is the head), except those that may not stand inside one, which go after it.
void insertAfter(StatementTree& tree, const Row* anchor, const StatementList& statements) {
  auto topIndex = [&](const StatementPtr& top) {
    return std::size_t(std::find(tree.main.begin(), tree.main.end(), top) - tree.main.begin());
  };
  std::size_t mainAt = tree.main.size();
  std::shared_ptr<CssAtMediaRule> media;
  StatementPtr innerAnchor;
  if (anchor) {
    media = anchor->media ? anchor->media : std::dynamic_pointer_cast<CssAtMediaRule>(anchor->statement);
    innerAnchor = anchor->media ? anchor->statement : nullptr;
    mainAt = topIndex(media ? StatementPtr(media) : anchor->statement) + 1;
  }
  for (const auto& statement : statements) {
    const bool nests = media && nestsInMedia(*statement);
    if (nests) {
      for (auto& [rule, inner] : tree.media) {
        if (rule != media) continue;
        auto at = innerAnchor ? std::find(inner.begin(), inner.end(), innerAnchor) + 1 : inner.begin();
        innerAnchor = *inner.insert(at, statement);
      }
    } else {
      mainAt = std::min(mainAt, tree.main.size());
      tree.main.insert(tree.main.begin() + long(mainAt++), statement);
      if (auto added = std::dynamic_pointer_cast<CssAtMediaRule>(statement)) {
        tree.media.emplace_back(added, added->statements());
      }
    }
  }
}

}  // namespace

CssStatementTask::CssStatementTask(Kind kind, const std::shared_ptr<CssStyleSheet>& sheet)
    : Task(nameOf(kind), true), kind_(kind), sheet_(sheet) {
  setOwner(std::weak_ptr<const void>(sheet));
}

bool CssStatementTask::perform(Commander&) {
  const auto sheet = sheet_.lock();
  if (!sheet) return false;
  before_ = sheet->tree();
  selectionBefore_ = sheet->selection();
  after_ = before_;
  const auto rows = selectedRows(*sheet, selectionBefore_);
  StatementList added;
  switch (kind_) {
    case Kind::Cut:
    case Kind::Remove: {
      if (rows.empty()) return false;
      if (kind_ == Kind::Cut) {
        // Copies, as Copy puts there: an undo brings the statements themselves back into the
        // sheet, where later edits must not reach what the clipboard holds.
        StatementList cut;
        for (const auto& row : rows) cut.push_back(row.statement->clone());
        if (auto* clipboard = sheet->clipboard()) clipboard->putStatements(cut, writeStatements(cut));
      }
      removeRows(after_, rows);
      break;
    }
    case Kind::Paste: {
      auto* clipboard = sheet->clipboard();
      if (!clipboard) return false;
      // Each paste makes statements of its own, so pasting twice gives two copies.
      for (const auto& statement : clipboard->statements()) added.push_back(statement->clone());
      if (added.empty()) added = readStatements(collapseCssWhitespace(clipboard->text()));
      if (added.empty()) return false;
      const auto& all = sheet->flatRows();
      const Row* anchor = nullptr;
      if (!selectionBefore_.empty() && selectionBefore_.back() >= 1 && selectionBefore_.back() <= int(all.size())) {
        anchor = &all[std::size_t(selectionBefore_.back() - 1)];
      }
      insertAfter(after_, anchor, added);
      break;
    }
    case Kind::Duplicate: {
      if (rows.empty()) return false;
      for (std::size_t i = rows.size(); i-- > 0;) {
        auto copy = rows[i].statement->clone();
        insertAfter(after_, &rows[i], {copy});
        added.insert(added.begin(), copy);
      }
      break;
    }
  }
  sheet->setTree(after_, {});
  selectionAfter_ = sheet->rowsOf(added);
  sheet->setTree(after_, selectionAfter_);
  return true;
}

// Undone and redone from wherever the user is: the sheet comes up to show what changes.
void CssStatementTask::undo(Commander&) {
  if (const auto sheet = sheet_.lock()) {
    sheet->bringToFront();
    sheet->setTree(before_, selectionBefore_);
  }
}

void CssStatementTask::redo(Commander&) {
  if (const auto sheet = sheet_.lock()) {
    sheet->bringToFront();
    sheet->setTree(after_, selectionAfter_);
  }
}

}  // namespace qw
