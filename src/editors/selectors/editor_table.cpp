#include "editors/selectors/editor_table.h"

#include "document/css_selector.h"
#include "document/css_statement.h"
#include "editors/selectors/statement_editor.h"
#include "editors/selectors/type_chooser.h"

namespace qw {

const EditorTable::Row* EditorTable::rowOfKind(std::string_view kind) const {
  for (const auto& row : rows_)
    if (row.kind == kind) return &row;
  return nullptr;
}

const EditorTable::Row* EditorTable::rowOfClass(std::type_index type) const {
  for (const auto& row : rows_)
    if (row.edits == type) return &row;
  return nullptr;
}

std::optional<std::string> EditorTable::makeSelector(std::string_view kind, Window& owner, CssStyleSheet* sheet) const {
  const Row* row = rowOfKind(kind);
  if (!row || !row->make || !row->editSelector) return std::nullopt;
  auto selector = row->make();
  if (!row->editSelector({*this, owner, sheet}, *selector)) return std::nullopt;
  return selector->value();
}

bool EditorTable::editSelector(CssSelector& selector, Window& owner, CssStyleSheet* sheet) const {
  const Row* row = rowOfClass(typeid(selector));
  // A selector of a class without an editor of its own is edited as any selector.
  if (!row || !row->editSelector) row = rowOfKind("Any Selector");
  return row && row->editSelector && row->editSelector({*this, owner, sheet}, selector);
}

bool EditorTable::editSelectorAs(std::string_view kind, CssSelector& selector, Window& owner,
                                 CssStyleSheet* sheet) const {
  const Row* row = rowOfKind(kind);
  return row && row->editSelector && row->editSelector({*this, owner, sheet}, selector);
}

bool EditorTable::editStatement(CssStatement& statement, Window& owner, CssStyleSheet* sheet) const {
  const Row* row = rowOfClass(typeid(statement));
  return row && row->editStatement && row->editStatement({*this, owner, sheet}, statement);
}

std::optional<std::string> EditorTable::chooseKind(Window& owner, CssStyleSheet* sheet, std::string_view prompt,
                                                   const std::vector<std::string>& kinds) const {
  return makeEditor<SelectorTypeChooser>(*this)->choose(owner, sheet, prompt, kinds);
}

void addSelectorEditors(EditorTable& table) {
  addElementEditors(table);
  addGroupEditors(table);
  addLinkEditor(table);
  addCommentEditors(table);
  addCurrentSelectorsEditor(table);
}

}  // namespace qw
