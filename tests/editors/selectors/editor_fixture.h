// A style sheet document and the window it is edited from, with the table of editors: the
// editors run on real windows over it, driven by a User.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/css_reader.h"
#include "document/css_style_sheet.h"
#include "document/sheet_fakes.h"
#include "editors/selectors/editor_driver.h"
#include "editors/selectors/editor_table.h"

namespace qw::testing {

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    addSelectorEditors(table);
    ASSERT_TRUE(owner->open());
    sheet = sheets.make();
    owner->sheet = sheet.get();
  }
  void TearDown() override { (void)owner->closeWindow(); }

  // Runs the selector's editor while the user does what the script says; the script must
  // come to its end.
  bool editSelector(CssSelector& selector, User& user) {
    user.start();
    const bool accepted = table.editSelector(selector, *owner, sheet.get());
    EXPECT_TRUE(user.finished()) << "stuck at: " << user.stuckAt();
    return accepted;
  }
  bool editSelectorAs(const std::string& kind, CssSelector& selector, User& user) {
    user.start();
    const bool accepted = table.editSelectorAs(kind, selector, *owner, sheet.get());
    EXPECT_TRUE(user.finished()) << "stuck at: " << user.stuckAt();
    return accepted;
  }
  bool editStatement(CssStatement& statement, User& user) {
    user.start();
    const bool accepted = table.editStatement(statement, *owner, sheet.get());
    EXPECT_TRUE(user.finished()) << "stuck at: " << user.stuckAt();
    return accepted;
  }
  // A new selector of a kind, made in its editor: its text, or none when cancelled.
  std::optional<std::string> makeSelector(const std::string& kind, User& user) {
    user.start();
    auto made = table.makeSelector(kind, *owner, sheet.get());
    EXPECT_TRUE(user.finished()) << "stuck at: " << user.stuckAt();
    return made;
  }
  // Reads the text as the sheet's content.
  void readSheet(const std::string& css) { ASSERT_TRUE(sheet->readText(css, false)); }

  TestApplication app;
  SheetFixture sheets;
  std::shared_ptr<CssStyleSheet> sheet;
  std::shared_ptr<OwnerWindow> owner = std::make_shared<OwnerWindow>();
  EditorTable table;
};

}  // namespace qw::testing
