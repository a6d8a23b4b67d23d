// The base of every property page. A page is a table of rows, each a property shown in one
// control (a value editor or a popup) with its label, its question button and its warning
// button; the base loads the rows from the selected rule, clears and disables them when
// there is nothing to edit, refreshes the warnings and writes every change back. A page
// codes only what differs: controls that follow others, or a value made of several controls.
//
//   PageColumn column = this->column(kLabelColumn);
//   auto& top = addProperty<CssValueEditingView>(column.line(), {PropertyId::MarginTop, "Margin Top Property",
//                                                "margin-top", "Top"});
//
// A page works on the style sheet of the window that holds it (a SheetContext), never on
// whichever window is in front.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editors/values/css_editing_view.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/static_control.h"
#include "framework/windows/layout.h"
#include "properties/css_property.h"
#include "shell/property_page.h"

namespace qw {

class CssStatement;
class CssStyleSheet;

// The shared measures of the pages, so that every page looks alike.
// The area below the style sheet window's tabs at the window's default and smallest size,
// where the tab strip takes three rows (measured under Wine with MS Sans Serif 8).
inline constexpr Size kPageSize{234, 371};
inline constexpr int kPageMargin = 8;
inline constexpr int kPageLineSpacing = 4;
inline constexpr int kPageButtonSize = 16;  // the question and warning buttons
inline constexpr int kPopupDroppedHeight = 200;

// One line of a page: a label, the control's place, and the two buttons at its right end.
struct PropertyLine {
  Rect label;
  Rect control;
  Rect info;
  Rect warning;
};

// A column of property lines, all with one label width, so that labels and controls align
// and the buttons stand one under the other. Groups are framed with a title.
class PageColumn {
 public:
  PageColumn(Rect area, int labelWidth);

  // The next line; `controlWidth` narrows the control (a popup), 0 takes the whole width.
  PropertyLine line(int controlWidth = 0, int height = kLineHeight);
  // Starts a framed group: returns the frame's top, for endGroup.
  int beginGroup();
  // The frame of the group begun at `top`, to give a GroupBoxFake.
  Rect endGroup(int top);
  void gap() { next_ += kSpacing; }
  // Where the next line starts, and moving it.
  int bottom() const { return next_; }
  void moveTo(int top) { next_ = top; }
  const Rect& area() const { return area_; }

 private:
  Rect area_;
  // The area less a group's frames, framed or not, so that grouped and single lines align.
  Rect inner_;
  int labelWidth_;
  int next_;
};

class CssPropertyEditingView : public PropertyPage {
 public:
  // What a row is: the property class, the control's item name, the CSS name that names its
  // buttons, and the message key of its label (none for a control without one).
  struct RowSpec {
    PropertyId id;
    std::string item;
    std::string css;
    std::string label{};
    // The balloon help of the label and of the control; none when empty.
    std::string labelHelp{};
    std::string help{};
    // The name its question button explains, where the explanations know it by another.
    std::string explain{};
  };

  explicit CssPropertyEditingView(std::string name);

  // Loads the page from the selected rule: with none (or a rule the page may not edit) the
  // page is cleared and disabled; otherwise it keeps the properties it accepts, in order,
  // and shows them.
  void editProperties(const PropertyList* properties) final;
  // The properties of the rule that the page edits: the declaration's own objects.
  const std::vector<PropertyPtr>& properties() const { return properties_; }

  // The question and warning buttons' clicks.
  void explainProperty(std::string_view css);
  void issueCompatibilityWarning(std::string_view css);

  // A control of the page changed: its value is written into its property.
  virtual void updateProperty(WindowItem& control);

  // Lays out from the page's top left corner, inside its margin.
  PageColumn column(int labelWidth = kLabelWidth) const;

  // Adds a row: its label, its control (told to update the page when the user changes it),
  // its question button and its hidden warning button, in this reading order. The ...To forms
  // place them in a view inside the page.
  template <typename Control>
  Control& addProperty(const PropertyLine& line, const RowSpec& spec, typename Control::Options options = {}) {
    return addPropertyTo<Control>(*this, line, spec, std::move(options));
  }
  template <typename Control>
  Control& addPropertyTo(View& in, const PropertyLine& line, const RowSpec& spec,
                         typename Control::Options options = {}) {
    if (!spec.label.empty()) addLabelTo(in, line.label, spec.label, spec.labelHelp);
    auto& control = addControlTo<Control>(in, spec.item, line.control, std::move(options));
    control.setBalloonHelp(helpOf(spec.help));
    addButtonsTo(in, line, spec.css, spec.explain);
    rows_.push_back({spec.id, &control});
    return control;
  }
  // A control that tells the page of its changes but is no row of its own (one of several
  // that make one value).
  template <typename Control>
  Control& addControl(std::string name, const Rect& frame, typename Control::Options options = {}) {
    return addControlTo<Control>(*this, std::move(name), frame, std::move(options));
  }
  template <typename Control>
  Control& addControlTo(View& in, std::string name, const Rect& frame, typename Control::Options options = {}) {
    options.frame = frameFor<Control>(frame);
    auto& control = in.add<Control>(std::move(name), options);
    connect(control);
    return control;
  }
  // A popup of CSS values: "inherit" goes in front of its choices.
  static ComboBox::Options cssPopup(Rows choices);
  // A label, its text taken from the message of the key.
  StaticControl& addLabel(const Rect& frame, std::string_view key, std::string_view help = {}) {
    return addLabelTo(*this, frame, key, help);
  }
  StaticControl& addLabelTo(View& in, const Rect& frame, std::string_view key, std::string_view help = {});
  // A titled frame around a group of lines, named after its title unless a name is given.
  void addFrame(const Rect& frame, std::string_view titleKey, std::string name = {}) {
    addFrameTo(*this, frame, titleKey, std::move(name));
  }
  void addFrameTo(View& in, const Rect& frame, std::string_view titleKey, std::string name = {});
  // The question and warning buttons of a CSS name, at the line's end.
  void addButtons(const PropertyLine& line, const std::string& css) { addButtonsTo(*this, line, css); }
  // `explain`, when given, is what the question button explains in place of the CSS name.
  void addButtonsTo(View& in, const PropertyLine& line, const std::string& css, std::string explain = {});
  // Balloon help showing the text; none for the empty text.
  static std::optional<BalloonHelp> helpOf(std::string_view text);

  // A row of the table: a property class and the control that shows it.
  struct Row {
    PropertyId id;
    WindowItem* control;
  };
  const std::vector<Row>& rows() const { return rows_; }

 protected:
  // The sheet of the window holding the page; none while the page is in no such window.
  CssStyleSheet* styleSheet() const;

  // Whether the page edits this property; by default, a property of one of its rows' classes
  // or of the classes accepted besides.
  virtual bool canEditProperty(const CssProperty& property) const;
  // Whether the page edits @page rules; only the printing page does.
  virtual bool editsPageRules() const { return false; }
  // A control the page placed itself, without the table's label and buttons, that shows a
  // property of the rule; the page loads and writes it with code of its own.
  void addRow(PropertyId id, WindowItem& control) { rows_.push_back({id, &control}); }
  // Classes the page keeps on its list without showing them (shorthands, clip).
  void alsoAccept(std::vector<PropertyId> ids) { alsoAccepted_ = std::move(ids); }

  // The steps of a load, in the order they run; each page replaces what differs.
  virtual void clearView();
  virtual void enableView();
  virtual void disableView();
  // Shows one property; by default in the row of its class.
  virtual void showProperty(const CssProperty& property);
  // Makes dependent controls follow, after every load and every change.
  virtual void updateControls() {}
  void updateCompatibility();

  // The change contract. The property that a change of a control writes: the last of the
  // class on the page's list (the one the page shows), or a new one.
  PropertyPtr propertyFor(PropertyId id) const;
  // After a property's value was set: a new property joins the list, one whose value became
  // empty leaves it; the sheet is told; the dependent controls follow. A value that is the
  // one already written changes nothing, nor does an empty one for a property the rule lacks.
  void propertyChanged(const PropertyPtr& property);
  // Sets the control's text into the property of the class and tells as above; " " (the
  // blank choice of a popup) is the empty text.
  void writeProperty(PropertyId id, std::string_view text);

  const Row* rowOf(const WindowItem& control) const;
  const Row* rowOf(PropertyId id) const;
  bool contains(const PropertyPtr& property) const;
  // Whether the page's list holds a property of the class.
  bool hasProperty(PropertyId id) const;

 private:
  template <typename Control>
  static Rect frameFor(const Rect& control) {
    if constexpr (std::is_base_of_v<ComboBox, Control>)
      return {control.top, control.left, control.top + kPopupDroppedHeight, control.right};
    else
      return control;
  }
  void connect(WindowItem& control);

  struct Warning {
    std::string css;
    WindowItem* button;
  };

  // Whether the page is loaded with the sheet's current rule, so that a change may go into it.
  // A field left only after the page moved on to another statement writes nothing.
  bool showsCurrentRule() const;

  std::vector<PropertyPtr> properties_;
  // The text of each listed property as the rule holds it, to tell a change from none.
  std::map<const CssProperty*, std::string> written_;
  // The rule the page was loaded with; none while the page is cleared and disabled.
  std::weak_ptr<const CssStatement> rule_;
  bool editing_ = false;
  std::vector<Row> rows_;
  std::vector<Warning> warnings_;
  std::vector<PropertyId> alsoAccepted_;
};

// The blank choice of a popup: no value.
inline constexpr std::string_view kBlankChoice = " ";

}  // namespace qw
