// A table of changes to one control each, over a sheet of one rule a case: what the control
// shows of its rule, what the rule holds after the user's change, and that nothing else of
// the rule moved.
#pragma once

#include <string>
#include <vector>

#include "editors/page_fixture.h"
#include "editors/values/css_value_editing_view.h"

namespace qw::testing {

// The part of a control that the user works: the control itself (a popup or a check box), or
// the unit, the sign or the number of a value editor.
enum class Part { Popup, Unit, Sign, Number, Box };

struct ControlCase {
  std::string css;      // one rule set
  std::string control;  // the item name
  std::string shown;    // the control's text once its rule is selected
  Part part;
  std::string input;  // the entry chosen or the text typed
  std::string after;  // the rule, as PageTest::rule() gives it
};

class ControlTable : public PageTest {
 protected:
  // Opens the page over a sheet of all the cases' rules, checks that showing each leaves the
  // sheet clean, then runs every case on its own rule.
  void run(std::shared_ptr<PropertyPage> page, const std::vector<ControlCase>& cases) {
    std::string css;
    for (const auto& c : cases) css += c.css + "\r\n";
    openPage(std::move(page), css);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      select(int(i) + 1);
      EXPECT_EQ(item<WindowItem>(cases[i].control).text(), cases[i].shown) << cases[i].css;
    }
    EXPECT_FALSE(window->sheet->isDirty()) << "showing a rule changed it";
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const ControlCase& c = cases[i];
      select(int(i) + 1);
      act(c);
      EXPECT_EQ(rule(), c.after) << c.control << " <- \"" << c.input << "\" in " << c.css;
    }
  }

  void act(const ControlCase& c) {
    WindowItem& control = item<WindowItem>(c.control);
    auto* editor = dynamic_cast<CssValueEditingView*>(&control);
    switch (c.part) {
      case Part::Popup:
        choose(dynamic_cast<ComboBox&>(control), c.input);
        break;
      case Part::Unit:
        choose(*editor->unit(), c.input);
        break;
      case Part::Sign:
        choose(*editor->sign(), c.input);
        break;
      case Part::Number:
        retype(editor->number()->handle(), c.input);
        break;
      case Part::Box: {
        const bool before = std::get<bool>(control.value());
        SendMessageA(control.handle(), BM_CLICK, 0, 0);
        waitFor([&] { return std::get<bool>(control.value()) != before; });
        settle();
        break;
      }
    }
  }
};

}  // namespace qw::testing
