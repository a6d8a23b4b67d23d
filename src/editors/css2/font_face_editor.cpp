// The @font-face editor: the rule's source (a local name, an address and its format) and
// its descriptors, one list for each descriptor it knows and one combined list of the lines
// that will be written. Lines of descriptors it has no list for stay as they were written.
#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "base/css_split.h"
#include "base/text.h"
#include "document/css_statement.h"
#include "document/css_text.h"
#include "editors/css2/at_rule_editors.h"
#include "editors/css2/at_rule_text.h"
#include "editors/properties/font_family_picker.h"
#include "editors/selectors/statement_editor.h"
#include "editors/values/css_url_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/windows/multiple_view.h"

namespace qw {

namespace {

constexpr int kWidth = 470;
constexpr int kViewHeight = 150;
constexpr int kListWidth = 150;

// The descriptors with a keyword list, and the order in which all are written.
struct KeywordDescriptor {
  const char* name;
  std::vector<std::string> values;
};
const std::array<KeywordDescriptor, 4> kKeywordDescriptors{{
    {"font-style", {"normal", "oblique", "italic", "all"}},
    {"font-variant", {"normal", "small-caps", "all"}},
    {"font-weight", {"normal", "lighter", "100", "200", "300", "400", "500", "600", "700", "800", "900", "all"}},
    {"font-stretch",
     {"normal", "ultra-condensed", "extra-condensed", "condensed", "semi-condensed", "semi-expanded", "expanded",
      "extra-expanded", "ultra-expanded", "all"}},
}};
const std::vector<std::string> kWrittenOrder{"font-variant", "font-weight",  "font-size",
                                             "font-style",   "font-stretch", "font-family"};
const std::vector<std::string> kFormats{
    " ", "truedoc-pfr", "embedded-opentype", "type-1", "truetype", "opentype", "truetype-gx", "speedo", "intellifont"};

class FontFaceRuleEditor : public StatementEditor {
 public:
  explicit FontFaceRuleEditor(const EditorCatalog& catalog)
      : StatementEditor({.name = "@font-face Rule Editor",
                         .title = "@font-face Rule Editor",
                         .typeName = "@font-face Rule",
                         .okName = "OK"},
                        catalog) {
    Column column = Column::inside(kWidth);
    addLabel(column.next(kLabelHeight), "@font-face");
    column.gap();
    addLabel(column.next(kLabelHeight), "Source");
    Row source = column.row();
    addLabel(source.left(40), "local");
    local_ = &view().add<CssNotifyingEditText>("Local Source", {.frame = source.left(200)});
    const Rect formatFrame = source.right(130);
    addLabel(source.right(40), "format");
    Row address = column.row();
    addLabel(address.left(40), "URL");
    url_ = &view().add<CssUrlEditingView>("Source URL View", {.frame = address.rest(),
                                                              .choices = {"url", "locate"},
                                                              .initialChoice = "url",
                                                              .hasLabel = false,
                                                              .offersInherit = false});
    format_ = &addPopup("Format", formatFrame, kFormats, " ");
    column.gap();
    auto chooser = column.labeled(100);
    addLabel(chooser.label, "Edit Descriptors");
    std::vector<std::string> names{"font-family",  "font-style", "font-variant", "font-weight",
                                   "font-stretch", "font-size",  "other"};
    descriptorChooser_ = &addPopup("Descriptor Chooser", chooser.control, names, "font-family");
    descriptorChooser_->onClick([this] { descriptors_->setCurrentView(descriptorChooser_->text()); });
    descriptors_ =
        &view().add<MultipleView>("Multiple View", {.frame = column.next(kViewHeight), .initialView = "font-family"});
    const Rect inner{0, 0, kViewHeight, kWidth};
    addFamilyView(inner);
    for (const auto& keyword : kKeywordDescriptors) addListView(keyword.name, inner, &keyword.values);
    addListView("font-size", inner, nullptr);
    addOtherView(inner);
    column.gap();
    addLabel(column.next(kLabelHeight), "Current Descriptors");
    Row current = column.row(90);
    combined_ =
        &view().add<ScrollList>("Descriptor List", {.frame = current.left(kWidth - 90), .flags = LBS_NOINTEGRALHEIGHT});
    addButton("Remove Font #2", current.right(kButtonSize), "Remove").onClick([this] { removeSelectedDescriptor(); });
    finishLayout(column, 0);
  }

  bool edit(const EditorContext& context, CssAtFontFaceRule& rule) {
    const auto lines = descriptorLines(rule.descriptors());
    std::vector<std::string> shown;
    std::vector<std::string> srcValues;
    for (const auto& line : lines) {
      const auto descriptor = readDescriptor(line);
      if (descriptor.name == "src")
        srcValues.insert(srcValues.end(), descriptor.values.begin(), descriptor.values.end());
      else
        shown.push_back(line);
    }
    combined_->setItems(shown);
    setUpDescriptorEditors(shown);
    sources_ = readSources(srcValues);
    local_->setText(sources_.local);
    if (!sources_.url.empty()) url_->setText(sources_.url);
    if (!sources_.format.empty()) {
      if (std::find(kFormats.begin(), kFormats.end(), sources_.format) == kFormats.end())
        format_->insertEntry(sources_.format, 2);
      format_->setText(sources_.format);
    }
    const auto loadedSources = sourceControls();
    if (!run(context.owner, context.sheet)) return false;

    std::vector<std::string> entries = srcValues;
    if (sourceControls() != loadedSources) {
      FontSources edited = sources_;
      edited.local = local_->text();
      edited.url = std::string(trim(url_->text()));
      edited.format = format_->text() == " " ? std::string() : format_->text();
      entries = writeSources(edited);
    }
    std::string text = "@font-face {";
    if (!entries.empty()) text += "src: " + listToString(entries, ", ") + ";\r\n";
    text += listToString(combined_->items(), ";\r\n");
    text += "}";
    rule.setValue(text);
    return true;
  }

 private:
  // The lists and chooser of one descriptor's view.
  struct DescriptorEditor {
    ScrollList* list = nullptr;
    std::function<std::string()> chosen;
  };

  void addListView(const std::string& name, const Rect& inner, const std::vector<std::string>* keywords) {
    auto& page = descriptors_->add<View>(name, {.frame = inner});
    DescriptorEditor editor;
    if (keywords) {
      auto& popup =
          page.add<PopupMenu>(name + " Descriptor Chooser",
                              {.frame = {0, 0, 200, kListWidth}, .items = *keywords, .value = keywords->front()});
      editor.chosen = [&popup] { return popup.text(); };
    } else {
      auto& size = page.add<CssValueEditingView>(name + " Descriptor Chooser",
                                                 {.frame = {0, 0, kLineHeight, kListWidth + 20},
                                                  // px at first; "inherit" is added as a word
                                                  .units = {"inherit", "px", "pc", "pt", "in", "cm", "mm"},
                                                  .signs = std::nullopt,
                                                  .offersInherit = false});
      editor.chosen = [&size] { return size.text(); };
    }
    editor.list = &page.add<ScrollList>(
        name + " Descriptor List", {.frame = {0, kListWidth + 30, kViewHeight, kWidth - 2 * kButtonSize.width - 20},
                                    .flags = LBS_NOINTEGRALHEIGHT});
    const int buttons = kWidth - kButtonSize.width;
    page.add<PushButton>("Add " + name, {.frame = Rect::at({0, buttons}, kButtonSize), .title = "Add"})
        .onClick([this, name] { addDescriptor(name); });
    page.add<PushButton>("Remove " + name,
                         {.frame = Rect::at({kButtonSize.height + kSpacing, buttons}, kButtonSize), .title = "Remove"})
        .onClick([this, name] {
          editors_[name].list->removeSelectedRows();
          updateDescriptors();
        });
    editors_[name] = editor;
  }

  void addOtherView(const Rect& inner) {
    auto& page = descriptors_->add<View>("other", {.frame = inner});
    page.add<StaticControl>("Other Label", {.frame = {3, 0, 3 + kLabelHeight, 120}, .text = "A whole descriptor:"});
    other_ =
        &page.add<EditText>("other Descriptor Chooser", {.frame = {0, 124, kLineHeight, kWidth - 90}, .wrap = false});
    page.add<PushButton>("Add Other", {.frame = Rect::at({0, kWidth - kButtonSize.width}, kButtonSize), .title = "Add"})
        .onClick([this] {
          // A brace of the line is escaped, so that it neither ends the rule nor opens a block,
          // and what it leaves open is closed, so that the rule's closing brace stays its own.
          std::string line = escapeEarlyEnds(trim(other_->text()), {.openingBrace = true, .strayClosingBrace = true});
          line += closingSuffix(line);
          if (!line.empty()) otherLines_.push_back(line);
          updateDescriptors();
        });
  }

  void addFamilyView(const Rect& inner) {
    auto& page = descriptors_->add<View>("font-family", {.frame = inner});
    const int buttons = kListWidth + 10;
    families_.place(page, {.familyList = {0, buttons + kButtonSize.width + 10, kViewHeight, kWidth},
                           .remove = Rect::at({30 + kButtonSize.height + kSpacing, buttons}, kButtonSize),
                           .chooser = {0, 0, kLineHeight, kListWidth},
                           .candidates = {kLineHeight + kSpacing, 0, kViewHeight, kListWidth},
                           .add = Rect::at({30, buttons}, kButtonSize)});
    families_.onChange([this] { updateDescriptors(); });
  }

  std::vector<std::string> sourceControls() const { return {local_->text(), url_->text(), format_->text()}; }

  // Puts the values of each line into the list of its descriptor; lines of others are kept.
  void setUpDescriptorEditors(const std::vector<std::string>& lines) {
    for (auto& [name, editor] : editors_) editor.list->setItems({});
    otherLines_.clear();
    Rows families;
    for (const auto& line : lines) {
      const auto descriptor = readDescriptor(line);
      if (descriptor.name == "font-family") {
        families.insert(families.end(), descriptor.values.begin(), descriptor.values.end());
      } else if (const auto at = editors_.find(descriptor.name); at != editors_.end()) {
        for (const auto& value : descriptor.values) at->second.list->appendRow(value);
      } else {
        otherLines_.push_back(line);
      }
    }
    families_.setFamilies(families);
  }

  void updateDescriptors() {
    std::vector<std::string> lines;
    for (const auto& name : kWrittenOrder) {
      const auto values = name == "font-family" ? families_.families() : editors_[name].list->items();
      if (!values.empty()) lines.push_back(name + ": " + listToString(values, ", "));
    }
    lines.insert(lines.end(), otherLines_.begin(), otherLines_.end());
    combined_->setItems(lines);
  }

  void addDescriptor(const std::string& name) {
    auto& editor = editors_[name];
    const std::string value(trim(editor.chosen()));
    // A size without a number is no value, unless it is the keyword.
    const bool hasNumber =
        std::any_of(value.begin(), value.end(), [](char c) { return isAsciiDigit(static_cast<unsigned char>(c)); });
    if (!value.empty() && (name != "font-size" || hasNumber || value == "inherit")) editor.list->appendRow(value);
    updateDescriptors();
  }

  void removeSelectedDescriptor() {
    combined_->removeSelectedRows();
    setUpDescriptorEditors(combined_->items());
  }

  CssNotifyingEditText* local_;
  CssUrlEditingView* url_;
  PopupMenu* format_;
  PopupMenu* descriptorChooser_;
  MultipleView* descriptors_;
  FontFamilyPicker families_{{.familyListName = "font-family Descriptor List", .allFontsTitle = "Current Fonts"}};
  EditText* other_ = nullptr;
  ScrollList* combined_;
  std::map<std::string, DescriptorEditor> editors_;
  std::vector<std::string> otherLines_;
  FontSources sources_;
};

}  // namespace

void addFontFaceEditor(EditorTable& table) {
  table.add(statementRow<CssAtFontFaceRule, FontFaceRuleEditor>("@font-face Rule"));
}

}  // namespace qw
