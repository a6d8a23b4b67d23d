// The @import, @media and @page editors. The first two share the media lists: the media
// that can be added on the left, the rule's own on the right, and the line they make.
#include "editors/css2/at_rule_editors.h"

#include "base/messages.h"
#include "base/text.h"
#include "document/css_statement.h"
#include "document/html_document.h"
#include "editors/css2/at_rule_text.h"
#include "editors/selectors/statement_editor.h"
#include "framework/windows/graphic_item.h"
#include "inhouse/alert_window.h"
#include "inhouse/grey_scale.h"
#include "properties/keywords.h"

namespace qw {

namespace {

constexpr int kWidth = 330;
constexpr int kListWidth = 120;
constexpr int kListHeight = 130;

// An editor with the two media lists.
class MediaEditor : public StatementEditor {
 protected:
  MediaEditor(Frame frame, const EditorCatalog& catalog, bool dropAll, bool needsMedium)
      : StatementEditor(std::move(frame), catalog), dropAll_(dropAll), needsMedium_(needsMedium) {}

  void addMediaLists(Column& column) {
    Row lists = column.row(kListHeight);
    choices_ = &view().add<ScrollList>("Choose Media", {.frame = lists.left(kListWidth),
                                                        .flags = LBS_NOINTEGRALHEIGHT,
                                                        .items = {mediaTypes().begin(), mediaTypes().end()}});
    choices_->onClick([this] { setUpControls(); });
    Column buttons({lists.rest().top + 30, lists.rest().left}, kButtonSize.width);
    lists.skip(kButtonSize.width);
    current_ = &view().add<ScrollList>("Current Media", {.frame = lists.rest(), .flags = LBS_NOINTEGRALHEIGHT});
    current_->onClick([this] { setUpControls(); });
    add_ = &addButton("Add", buttons.next(kButtonSize.height), "Add");
    add_->onClick([this] {
      current_->setItems(addMedia(current_->items(), selectedChoices(), dropAll_));
      setUpControls();
    });
    remove_ = &addButton("Remove", buttons.next(kButtonSize.height), "Remove");
    remove_->onClick([this] {
      current_->removeSelectedRows();
      setUpControls();
    });
    auto line = column.labeled(50, kLabelHeight);
    addKeyLabel(line.label, "media");
    line_ = &addLabel(line.control, "", "Media");
  }

  void showMedia(const std::vector<std::string>& media) { current_->setItems(media); }
  std::string mediaLine() const { return listToString(current_->items(), ", "); }

  void updateControls() override {
    const std::string line = mediaLine();
    if (line_->text() != line) line_->setText(line);
    add_->setActive(canAddMedia(current_->items(), selectedChoices()));
    remove_->setActive(!current_->selection().empty());
  }
  std::optional<bool> canAccept() override { return !needsMedium_ || current_->rowCount() > 0; }

 private:
  std::vector<std::string> selectedChoices() const {
    const ItemValue value = choices_->value();
    if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) return *texts;
    return {};
  }

  bool dropAll_;
  bool needsMedium_;
  ScrollList* choices_ = nullptr;
  ScrollList* current_ = nullptr;
  PushButton* add_ = nullptr;
  PushButton* remove_ = nullptr;
  StaticControl* line_ = nullptr;
};

class ImportRuleEditor : public MediaEditor {
 public:
  explicit ImportRuleEditor(const EditorCatalog& catalog)
      : MediaEditor({.name = "@import Rule Editor",
                     .title = "@import Rule Editor",
                     .typeName = "@import Rule CSS2",
                     .okName = "OK",
                     .topic = AssistantTopic::AtRule,
                     .helpFamily = "@media Rule Editor"},
                    catalog, true, false) {
    Column column = Column::inside(kWidth);
    // The address reads as the rule begins: import URL: [a.css].
    auto url = column.labeled(60);
    Row words(url.label);
    addKeyLabel(words.left(30), "import");
    addKeyLabel(words.rest(), "URL:");
    address_ = &view().add<CssNotifyingEditText>("@rule Instruction", {.frame = url.control});
    address_->onChange([this] { fieldHasChanged(); });
    Row locate = column.row(kButtonSize.height);
    locate_ = &addButton("Choose URL", locate.right({kButtonSize.height, 100}), "Locate File...");
    locate_->onClick([this] { locateFile(); });
    // A line parts the address from the media it applies to.
    column.gap();
    const Rect separator = column.next(2);
    view().add<GraphicItem>("Graphic Item", {.frame = separator,
                                             .graphic = std::make_shared<EtchedLine>(
                                                 separator.topLeft(), Point{separator.top, separator.right})});
    column.gap();
    addMediaLists(column);
    setTabOrder({"@rule Instruction", "Choose URL", "Choose Media", "Add", "Remove", "Current Media", "OK", "Cancel"});
    finishLayout(column, 58);
  }

  bool edit(const EditorContext& context, CssAtRule& rule) {
    if (!rule.isValid()) {
      (void)showAnAlert(getMessage("Can't Edit Invalid @rule"), "", AlertKind::Stop);
      return false;
    }
    address_->setText(importAddress(rule.instruction()));
    showMedia(rule.mediaList());
    const std::string media = rule.media();
    if (!run(context.owner, context.sheet)) return false;
    if (const auto instruction = importInstruction(address_->text())) rule.setInstruction(*instruction);
    if (mediaLine() != media) rule.setMedia(mediaLine());
    return true;
  }

 protected:
  void updateControls() override {
    MediaEditor::updateControls();
    // A relative address needs the sheet's own file.
    locate_->setActive(sheetPath().has_value());
  }
  std::optional<bool> canAccept() override { return importInstruction(address_->text()).has_value(); }
  std::string explanation() override { return getMessage("Long @rule Explanation"); }

 private:
  void locateFile() {
    const auto chosen =
        chooseFile({{"Style Sheets", "*.CSS"}, {"Text Files", "*.TXT;*.DOC;*.BAK"}, {"All Files", "*.*"}});
    const auto base = sheetPath();
    if (!chosen || !base) return;
    address_->setText(relativePath(*base, *chosen));
    setUpControls();
  }

  CssNotifyingEditText* address_;
  PushButton* locate_;
};

class MediaRuleEditor : public MediaEditor {
 public:
  explicit MediaRuleEditor(const EditorCatalog& catalog)
      : MediaEditor({.name = "@media Rule Editor",
                     .title = "@media Rule Editor",
                     .typeName = "@media Rule",
                     .okName = "OK",
                     .topic = AssistantTopic::AtMedia},
                    catalog, false, true) {
    Column column = Column::inside(kWidth);
    addMediaLists(column);
    setTabOrder({"Choose Media", "Add", "Remove", "Current Media", "OK", "Cancel"});
    finishLayout(column, 44);
  }

  bool edit(const EditorContext& context, CssAtMediaRule& rule) {
    showMedia(rule.mediaList());
    const std::string media = rule.media();
    if (!run(context.owner, context.sheet)) return false;
    if (mediaLine() != media) rule.setMedia(mediaLine());
    return true;
  }

 protected:
  std::string explanation() override {
    return "@media rules allow you to specify different parts of a style sheet to be applied to different \"media\", "
           "for instance \"screen\", \"print\", \"palm\" or \"tv\".";
  }
};

// A page name: a CSS name, not beginning with a digit.
bool isPageName(std::string_view name) {
  if (name.empty()) return true;
  if (isAsciiDigit(static_cast<unsigned char>(name.front()))) return false;
  if (name.front() == '-' && (name.size() == 1 || isAsciiDigit(static_cast<unsigned char>(name[1])))) return false;
  for (unsigned char c : name)
    if (!(isAsciiLetterOrHyphen(c) || isAsciiDigit(c) || c == '_' || c >= 128)) return false;
  return true;
}

class PageRuleEditor : public StatementEditor {
 public:
  explicit PageRuleEditor(const EditorCatalog& catalog)
      : StatementEditor({.name = "@page Rule Editor",
                         .title = "@page Rule Editor",
                         .typeName = "@page Rule",
                         .okName = "OK",
                         .topic = AssistantTopic::AtPage},
                        catalog) {
    Column column = Column::inside(260);
    auto page = column.labeled(60);
    addKeyLabel(page.label, "page:");
    page_ = &addPopup("Which Page?", page.control, {"all", "left", "right"}, "all");
    page_->onClick([this] { setUpControls(); });
    auto name = column.labeled(60);
    addKeyLabel(name.label, "Name:");
    name_ = &view().add<CssNotifyingEditText>("Page Name", {.frame = name.control});
    name_->onChange([this] { fieldHasChanged(); });
    setTabOrder({"Which Page?", "Page Name", "OK", "Cancel"});
    finishLayout(column, 44);
  }

  bool edit(const EditorContext& context, CssAtPageSelector& selector) {
    name_->setText(selector.pageName());
    showStored(*page_, selector.page().empty() ? std::string("all") : selector.page());
    const std::string loadedPage = page_->text();
    const std::string loadedName = name_->text();
    if (!run(context.owner, context.sheet)) return false;
    if (page_->text() == loadedPage && name_->text() == loadedName) return true;
    fill(selector);
    return true;
  }

 protected:
  std::optional<bool> canAccept() override { return isPageName(name_->text()); }
  std::string explanation() override {
    CssAtPageSelector selector;
    fill(selector);
    return selector.explanation();
  }

 private:
  void fill(CssAtPageSelector& selector) const {
    const std::string page = page_->text();
    if (page == "all" || page == "left" || page == "right") {
      selector.setPageName(name_->text());
      selector.setPage(page == "all" ? "" : page);
    } else {
      // A page the popup does not offer (:first) stays as it was written.
      selector = *CssAtPageSelector::fromText("@page " + name_->text() + ":" + page);
    }
  }

  PopupMenu* page_;
  CssNotifyingEditText* name_;
};

}  // namespace

void addAtRuleEditors(EditorTable& table) {
  table.add(statementRow<CssAtRule, ImportRuleEditor>("@import Rule"));
  table.add(statementRow<CssAtMediaRule, MediaRuleEditor>("@media Rule"));
  table.add(selectorRow<CssAtPageSelector, PageRuleEditor>("@page Rule"));
  // A new @page rule comes as a statement; its selector is what the editor edits.
  table.add({.kind = "@page Rule Statement",
             .edits = typeid(CssAtPageRule),
             .editStatement = [](const EditorContext& c, CssStatement& s) {
               return makeEditor<PageRuleEditor>(c.catalog)->edit(c, static_cast<CssAtPageRule&>(s).pageSelector());
             }});
}

}  // namespace qw
