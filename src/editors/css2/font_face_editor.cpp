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
constexpr int kChooserWidth = 170;     // the left column of a descriptor's view
constexpr int kSourceLabelWidth = 40;  // "local", "URL", "format"
constexpr int kCurrentHeight = 90;
constexpr int kExplanationHeight = 44;

// Where the parts of one descriptor's view go, the same in every view: the chooser of a
// value at the top of the left column (with what it chooses from under it), Add and Remove
// beside that column, and the descriptor's values filling the rest.
struct ViewPlaces {
  Rect chooser;
  Rect below;
  Rect add;
  Rect remove;
  Rect list;
};

ViewPlaces viewPlaces(int width) {
  Row across({0, 0, kViewHeight, width}, kGap);
  const Rect left = across.left(kChooserWidth);
  const Rect buttons = across.left(kButtonSize.width);
  ViewPlaces places;
  places.chooser = {left.top, left.left, left.top + kLineHeight, left.right};
  places.below = {places.chooser.bottom + kSpacing, left.left, left.bottom, left.right};
  Column column({places.below.top, buttons.left}, buttons.width());
  places.add = column.next(kButtonSize.height);
  places.remove = column.next(kButtonSize.height);
  places.list = across.rest();
  return places;
}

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
    // The source: a local name and its format on one line, the address under them.
    Column source = beginFrame(column);
    Row naming = source.row();
    addLabel(naming.left(kSourceLabelWidth), "local");
    local_ = &view().add<CssNotifyingEditText>("Local Source", {.frame = naming.left(200)});
    const Rect formatFrame = naming.right(130);
    addLabel(naming.right(kSourceLabelWidth), "format");
    format_ = &addPopup("Format", formatFrame, kFormats, " ");
    Row address = source.row();
    addLabel(address.left(kSourceLabelWidth), "URL");
    url_ = &view().add<CssUrlEditingView>("Source URL View", {.frame = address.rest(),
                                                              .choices = {"url", "locate"},
                                                              .initialChoice = "url",
                                                              .hasLabel = false,
                                                              .offersInherit = false});
    endFrame(column, source, "Source");

    // One descriptor's editor at a time, chosen by its name.
    column.gap();
    Column edit = beginFrame(column);
    Row chooser = edit.row();
    addLabel(chooser.left(100), "Edit Descriptors");
    std::vector<std::string> names{"font-family",  "font-style", "font-variant", "font-weight",
                                   "font-stretch", "font-size",  "other"};
    descriptorChooser_ = &addPopup("Descriptor Chooser", chooser.left(kChooserWidth), names, "font-family");
    descriptorChooser_->onClick([this] { descriptors_->setCurrentView(descriptorChooser_->text()); });
    // Tab goes through the items of the descriptor on show.
    descriptors_ = &view().add<MultipleView>(
        "Multiple View",
        {.frame = edit.next(kViewHeight), .initialView = "font-family", .tabOrders = {names.size(), std::nullopt}});
    const ViewPlaces places = viewPlaces(edit.width());
    const Rect inner{0, 0, kViewHeight, edit.width()};
    addFamilyView(inner, places);
    for (const auto& keyword : kKeywordDescriptors) addListView(keyword.name, inner, places, &keyword.values);
    addListView("font-size", inner, places, nullptr);
    addOtherView(inner);
    endFrame(column, edit, "");

    // The lines that will be written.
    column.gap();
    Column current = beginFrame(column);
    addLabel(current.next(kLabelHeight), "Current Descriptors");
    Row lines = current.row(kCurrentHeight);
    const Rect removeFrame = lines.right(kButtonSize);
    combined_ = &view().add<ScrollList>("Descriptor List", {.frame = lines.rest(), .flags = LBS_NOINTEGRALHEIGHT});
    combined_->onClick([this] { setUpControls(); });
    removeLine_ = &addButton("Remove Font #2", removeFrame, "Remove");
    removeLine_->onClick([this] { removeSelectedDescriptor(); });
    endFrame(column, current, "");
    // The editor explains nothing of its own: the box is emptied when the controls are set up.
    finishLayout(column, kExplanationHeight, ExplanationBox::Scrolling);
    explanation_->setText("@font-face rules");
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
    PushButton* remove = nullptr;
    std::function<std::string()> chosen;
  };

 protected:
  // A Remove is there for a selected line of its list.
  void updateControls() override {
    removeLine_->setActive(!combined_->selection().empty());
    for (const auto& [name, editor] : editors_) editor.remove->setActive(!editor.list->selection().empty());
  }

 private:
  void addListView(const std::string& name, const Rect& inner, const ViewPlaces& places,
                   const std::vector<std::string>* keywords) {
    auto& page = descriptors_->add<View>(name, {.frame = inner});
    DescriptorEditor editor;
    if (keywords) {
      Rect dropped = places.chooser;
      dropped.bottom = dropped.top + 200;
      auto& popup = page.add<PopupMenu>(name + " Descriptor Chooser",
                                        {.frame = dropped, .items = *keywords, .value = keywords->front()});
      editor.chosen = [&popup] { return popup.text(); };
    } else {
      auto& size = page.add<CssValueEditingView>(name + " Descriptor Chooser",
                                                 {.frame = places.chooser,
                                                  // px at first; "inherit" is added as a word
                                                  .units = {"inherit", "px", "pc", "pt", "in", "cm", "mm"},
                                                  .signs = std::nullopt,
                                                  .offersInherit = false});
      editor.chosen = [&size] { return size.text(); };
    }
    page.add<PushButton>("Add " + name, {.frame = places.add, .title = "Add"}).onClick([this, name] {
      addDescriptor(name);
    });
    editor.remove = &page.add<PushButton>("Remove " + name, {.frame = places.remove, .title = "Remove"});
    editor.remove->onClick([this, name] {
      editors_[name].list->removeSelectedRows();
      updateDescriptors();
    });
    editor.list =
        &page.add<ScrollList>(name + " Descriptor List", {.frame = places.list, .flags = LBS_NOINTEGRALHEIGHT});
    editor.list->onClick([this] { setUpControls(); });
    editors_[name] = editor;
  }

  // A whole descriptor line, typed on one line between its label and Add.
  void addOtherView(const Rect& inner) {
    auto& page = descriptors_->add<View>("other", {.frame = inner});
    Row line({0, 0, kLineHeight, inner.width()});
    const Rect label = line.left(110);
    page.add<StaticControl>("Other Label",
                            {.frame = {label.top + 3, label.left, label.top + 3 + kLabelHeight, label.right},
                             .text = "A whole descriptor:"});
    const Rect add = line.right(kButtonSize.width);
    other_ = &page.add<EditText>("other Descriptor Chooser", {.frame = line.rest(), .wrap = false});
    page.add<PushButton>("Add Other", {.frame = Rect::at(add.topLeft(), kButtonSize), .title = "Add"}).onClick([this] {
      // A brace of the line is escaped, so that it neither ends the rule nor opens a block,
      // and what it leaves open is closed, so that the rule's closing brace stays its own.
      std::string line = escapeEarlyEnds(trim(other_->text()), {.openingBrace = true, .strayClosingBrace = true});
      line += closingSuffix(line);
      if (!line.empty()) otherLines_.push_back(line);
      updateDescriptors();
    });
  }

  void addFamilyView(const Rect& inner, const ViewPlaces& places) {
    auto& page = descriptors_->add<View>("font-family", {.frame = inner});
    families_.place(page, {.familyList = places.list,
                           .remove = places.remove,
                           .chooser = places.chooser,
                           .candidates = places.below,
                           .add = places.add,
                           .candidatesFirst = true});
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
    setUpControls();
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
    setUpControls();
  }

  CssNotifyingEditText* local_;
  CssUrlEditingView* url_;
  PopupMenu* format_;
  PopupMenu* descriptorChooser_;
  MultipleView* descriptors_;
  FontFamilyPicker families_{{.familyListName = "font-family Descriptor List", .allFontsTitle = "Current Fonts"}};
  EditText* other_ = nullptr;
  ScrollList* combined_;
  PushButton* removeLine_;
  std::map<std::string, DescriptorEditor> editors_;
  std::vector<std::string> otherLines_;
  FontSources sources_;
};

}  // namespace

void addFontFaceEditor(EditorTable& table) {
  table.add(statementRow<CssAtFontFaceRule, FontFaceRuleEditor>("@font-face Rule"));
}

}  // namespace qw
