// The one table of statement editors, by kind: what each kind's editor edits, how a new
// selector of the kind is made for the other-selector flow, and how the editor is run. New
// Statement, Edit Statement, a selector's own editor and the other-selector flow all look
// their editor up here.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "editors/selectors/editor_catalog.h"
#include "editors/selectors/statement_editor.h"

namespace qw {

class CssStatement;

// Where an editor runs: over which window and on which sheet, with the table for the
// editors it starts in turn.
struct EditorContext {
  const EditorCatalog& catalog;
  Window& owner;
  CssStyleSheet* sheet;
};

class EditorTable : public EditorCatalog {
 public:
  struct Row {
    std::string kind{};
    // The class of selector or statement this row's editor is the editor of; none for a
    // kind that is only made, never looked up by class.
    std::optional<std::type_index> edits{};
    // A new selector of the kind, for the other-selector flow; none for the statements.
    std::function<std::unique_ptr<CssSelector>()> make{};
    std::function<bool(const EditorContext&, CssSelector&)> editSelector{};
    std::function<bool(const EditorContext&, CssStatement&)> editStatement{};
  };

  void add(Row row) { rows_.push_back(std::move(row)); }
  const Row* rowOfKind(std::string_view kind) const;
  bool hasSelectorEditor(std::string_view kind) const {
    const Row* row = rowOfKind(kind);
    return row && row->editSelector;
  }

  // EditorCatalog
  std::optional<std::string> makeSelector(std::string_view kind, Window& owner, CssStyleSheet* sheet) const override;
  bool editSelector(CssSelector& selector, Window& owner, CssStyleSheet* sheet) const override;
  bool editSelectorAs(std::string_view kind, CssSelector& selector, Window& owner, CssStyleSheet* sheet) const override;
  std::optional<std::string> chooseKind(Window& owner, CssStyleSheet* sheet, std::string_view prompt,
                                        const std::vector<std::string>& kinds) const override;

  // The editor of the statement's class; false, changing nothing, for a class without one.
  bool editStatement(CssStatement& statement, Window& owner, CssStyleSheet* sheet) const;

 private:
  const Row* rowOfClass(std::type_index type) const;
  std::vector<Row> rows_;
};

// The row of the editor E, made with the arguments, of selectors of class S; E edits one
// with edit(context, selector).
template <typename S, typename E, typename... Args>
EditorTable::Row selectorRow(std::string kind, Args... args) {
  return {.kind = std::move(kind),
          .edits = typeid(S),
          .make = [] { return std::make_unique<S>(); },
          .editSelector =
              [args...](const EditorContext& c, CssSelector& s) {
                return makeEditor<E>(c.catalog, args...)->edit(c, static_cast<S&>(s));
              }};
}

// The row of the editor E of statements of class S.
template <typename S, typename E>
EditorTable::Row statementRow(std::string kind) {
  return {.kind = std::move(kind), .edits = typeid(S), .editStatement = [](const EditorContext& c, CssStatement& s) {
            return makeEditor<E>(c.catalog)->edit(c, static_cast<S&>(s));
          }};
}

// Adds the rows of the selector, comment and HTML comment tag editors.
void addSelectorEditors(EditorTable& table);

// The rows each family of editors contributes.
void addElementEditors(EditorTable& table);
void addGroupEditors(EditorTable& table);
void addLinkEditor(EditorTable& table);
void addCommentEditors(EditorTable& table);
void addCurrentSelectorsEditor(EditorTable& table);

}  // namespace qw
