// The pages of the style sheet window's tab control "Statement Values". Every page but the
// value field is a PropertyPage, made by the editors and the preview and handed to the shell
// by main.cpp; the window loads the page shown whenever the selection or its rule changes.
// A page finds its sheet through its window, which is a SheetContext.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/windows/view.h"
#include "properties/css_property.h"

namespace qw {

// The tabs in their order; the value of each is its tab number.
enum class Page {
  Value = 1,
  Preview,
  Font,
  TextStyle,
  TextLayout,
  Background,
  Border,
  Margin,
  Padding,
  Display,
  Layout,
  TextShadow,
  Printing,
  PageBreak,
  Interface,
  Content,
  Quotes,
  Counters,
};

class PropertyPage : public View {
 public:
  using View::View;

  // Loads the page with the properties of the selected rule; nullptr when there is nothing
  // the page may edit (no selection, or a statement that is not a rule set).
  virtual void editProperties(const PropertyList* properties) = 0;
};

// Makes a page under its item name ("Font Property").
using PageFactory = std::function<std::shared_ptr<PropertyPage>(std::string name)>;
// The pages the program has; a tab without one shows an empty page.
using PageFactories = std::map<Page, PageFactory>;

}  // namespace qw
