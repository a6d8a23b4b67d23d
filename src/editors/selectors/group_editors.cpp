// The editors of selectors made of other selectors: a group (h1, h2), and the chains of
// the contextual (ul li), child (ul>li) and adjacent (h1+p) selectors. They are one editor
// that differs by its separator, its title, whether an element may be added twice, and the
// kinds it offers for "Other Selector...".
#include <algorithm>
#include <functional>

#include "base/messages.h"
#include "document/css_selector.h"
#include "editors/selectors/editor_table.h"
#include "editors/selectors/selector_text.h"
#include "editors/selectors/statement_editor.h"
#include "framework/controls/drag_scroll_list.h"

namespace qw {

namespace {

struct GroupKind {
  std::string kind;
  std::string title;
  char separator;
  // A group adds an element only once; a chain may hold one twice (div div).
  bool addsOnce;
  std::vector<std::string> otherKinds;
  AssistantTopic topic;
  // The editor whose balloon texts this one shows.
  std::string helpFamily{};
};

const std::vector<std::string> kChainKinds{"Class Selector",
                                           "ID Selector",
                                           "Link Pseudo Class Selector",
                                           "Dynamic Pseudo Class Selector",
                                           "Language Pseudo Class Selector",
                                           "Pseudo Element Selector",
                                           "First Child Selector",
                                           "Child Selector",
                                           "Attribute Selector",
                                           "Row and Column Selector",
                                           "Current Selectors"};

std::vector<std::string> withKinds(std::vector<std::string> kinds, std::vector<std::pair<int, std::string>> added) {
  for (auto& [at, kind] : added) kinds.insert(kinds.begin() + at, kind);
  return kinds;
}

const GroupKind kGroupKind{"Selector Group",
                           "Selector Group Editor",
                           ',',
                           true,
                           withKinds(kChainKinds, {{2, "Contextual Selector"}, {8, "Adjacent Selector"}}),
                           AssistantTopic::Group};
const GroupKind kContextualKind{"Contextual Selector",
                                "Contextual Selector Editor",
                                ' ',
                                false,
                                withKinds(kChainKinds, {{7, "Adjacent Selector"}}),
                                AssistantTopic::Contextual};
const GroupKind kChildKind{"Child Selector",      "Child Selector Editor", '>', false, kChainKinds,
                           AssistantTopic::Child, "Selector Group Editor"};
const GroupKind kAdjacentKind{"Adjacent Selector",      "Adjacent Selector Editor",  '+', false, kChainKinds,
                              AssistantTopic::Adjacent, "Contextual Selector Editor"};

constexpr int kListWidth = 190;
constexpr int kListHeight = 150;

class GroupSelectorEditor : public StatementEditor {
 public:
  GroupSelectorEditor(const EditorCatalog& catalog, const GroupKind& kind)
      : StatementEditor({.name = kind.title,
                         .title = kind.title,
                         .typeName = kind.kind,
                         .topic = kind.topic,
                         .helpFamily = kind.helpFamily},
                        catalog),
        kind_(kind) {
    Column column = Column::inside(2 * kListWidth + kGap);
    addHtmlSetPopup(column, "Choose Selectors from");
    Row lists = column.row(kListHeight);
    addSelectorList(lists.left(kListWidth), true);
    lists.skip(kGap - kSpacing);
    members_ = &view().add<KvDragScrollList>("Group List",
                                             {.frame = lists.rest(), .flags = LBS_NOINTEGRALHEIGHT, .multiple = true});
    members_->onClick([this](const ItemAction& action) { clickGroupList(action); });
    members_->onMove([this] { setUpControls(); });
    Row buttons = column.row(kButtonSize.height);
    addButton("Add Other", buttons.left({kButtonSize.height, 110}), "Other Selector...").onClick([this] {
      addOther();
    });
    remove_ = &addButton("Remove", buttons.right(kButtonSize), "Remove");
    remove_->onClick([this] {
      members_->removeSelectedRows();
      setUpControls();
    });
    add_ = &addButton("Add", buttons.right(kButtonSize), "Add");
    add_->onClick([this] { addSelected(); });
    setTabOrder({"Selector List", "Group List", "Add Other", "Add", "Remove", "Create", "Cancel", "Use HTML Set"});
    finishLayout(column, 58, ExplanationBox::Scrolling);
  }

  bool edit(const EditorContext& context, CssCombinedSelector& selector) {
    const auto loaded = splitMembers(selector.value(), kind_.separator);
    members_->setItems(loaded);
    if (!run(context.owner, context.sheet)) return false;
    const auto rows = members_->items();
    if (rows != loaded) selector.setValue(joinMembers(rows, kind_.separator));
    return true;
  }

 protected:
  void updateControls() override {
    add_->setActive(canAdd());
    remove_->setActive(!members_->selection().empty());
  }
  std::optional<bool> canAccept() override { return members_->rowCount() >= 2; }
  std::string explanation() override {
    const auto rows = members_->items();
    if (rows.empty()) return getMessage("Empty Selector Explanation");
    return formatMessage("Group Selector Explanation", {explainText(joinMembers(rows, kind_.separator))});
  }

  void clickSelectorList(const ItemAction& action) override {
    setUpControls();
    if (action.doubleClick() && !justAdded_ && canAdd()) {
      addSelected();
      justAdded_ = true;
      return;
    }
    justAdded_ = false;
  }

 private:
  std::vector<std::string> selectedElements() const {
    std::vector<std::string> names;
    for (int n : selectorList_->selection())
      if (const auto entry = selectorList_->row(n)) names.push_back(entryElement(*entry));
    return names;
  }
  bool canAdd() const {
    const auto names = selectedElements();
    if (names.empty()) return false;
    if (!kind_.addsOnce) return true;
    const auto rows = members_->items();
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
      return std::find(rows.begin(), rows.end(), name) == rows.end();
    });
  }
  void append(const std::vector<std::string>& texts) {
    for (const auto& text : texts) members_->appendRow(text);
    members_->setValue(texts);
  }
  void addSelected() {
    const auto names = selectedElements();
    if (names.empty()) return;
    append(names);
    setUpControls();
  }
  void addOther() {
    const std::string text = otherSelector(kind_.otherKinds);
    if (text.empty()) return;
    append({text});
    setUpControls();
  }
  void clickGroupList(const ItemAction& action) {
    if (!action.doubleClick()) {
      setUpControls();
      return;
    }
    const auto rows = members_->selection();
    if (rows.empty()) return;
    const auto text = members_->row(rows.front());
    if (!text) return;
    members_->replaceRow(editAgain(*text), rows.front());
    setUpControls();
  }

  const GroupKind& kind_;
  KvDragScrollList* members_;
  PushButton* add_;
  PushButton* remove_;
  bool justAdded_ = false;
};

template <typename S>
EditorTable::Row groupRow(const GroupKind& kind) {
  return selectorRow<S, GroupSelectorEditor>(kind.kind, std::cref(kind));
}

}  // namespace

void addGroupEditors(EditorTable& table) {
  table.add(groupRow<CssGroupSelector>(kGroupKind));
  table.add(groupRow<CssContextualSelector>(kContextualKind));
  table.add(groupRow<CssChildSelector>(kChildKind));
  table.add(groupRow<CssAdjacentSelector>(kAdjacentKind));
}

}  // namespace qw
