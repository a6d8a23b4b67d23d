// The window of one open style sheet: the statements in a list, the selected statement's
// selector in a field, its text and its property pages in a tab control, and the popup of
// the targeted browsers. The window keeps no statements of its own: every change goes to
// its document, and the document tells the window what to show. It owns its document from
// the document's opening until the window closes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/sheet_services.h"
#include "framework/menus/menu.h"
#include "inhouse/contextual_menu_window.h"
#include "shell/property_page.h"
#include "shell/sheet_context.h"
#include "shell/sheet_window_commands.h"
#include "shell/shell_parts.h"
#include "shell/style_sheet_window_pages.h"

namespace qw {

class ComboBox;
class EditText;
class CssDragScrollList;
class TabControl;
class CssScrollText;

// What the value field shows of a statement's text: a rule's declaration block, and of any
// other statement its text from the first "/*" or "{" on.
std::string shownStatementValue(const CssStatement* statement, std::string_view value);

// The popup's entries and the browser codes each stands for.
struct BrowserChoice {
  std::string_view entry;
  std::vector<std::string> codes;
};
const std::vector<BrowserChoice>& browserChoices();

class StyleSheetWindow : public ContextualMenuWindow,
                         public SheetView,
                         public SheetContext,
                         public SheetWindowCommands {
 public:
  // The window of the document, which must be owned by a shared_ptr.
  StyleSheetWindow(CssStyleSheet& sheet, const ShellParts& parts);
  ~StyleSheetWindow() override;

  // ---- SheetView: what the document tells its window
  void setRows(const std::vector<std::string>& names) override;
  void setRow(int row, std::string_view name) override;
  std::vector<int> selection() const override;
  void setSelection(const std::vector<int>& rows) override;
  void setTitle(std::string_view title) override;
  Rect placement() const override;
  void setPlacement(const Rect& placement) override;
  std::vector<std::string> targetedBrowsers() const override;
  void setTargetedBrowsers(const std::vector<std::string>& browsers) override;
  void bringToFront() override { Window::bringToFront(); }
  // Opens the window with row 1 selected.
  void open() override;
  bool open(std::shared_ptr<Window> owner) override;
  // Hands a pending edit to the document, asks whether to save a changed sheet, closes the
  // window and then the document; false when the user keeps it open or the save fails.
  [[nodiscard]] bool close() override;
  // The text palette lets go of the closed sheet's text, unless another sheet has come to
  // the front meanwhile and shows its own there.
  void clearPalettes() override;
  void updateWindow() override;
  // The text palette shows the change soon after, once for a burst of them, while the sheet
  // is in front.
  void textChanged() override;
  void statementSelected(const CssStatement* current) override;
  void showCompatibilityWarnings(const std::vector<CompatibilityWarning>& warnings) override;
  void showPropertyExplanation(std::string_view name, std::string_view explanation) override;

  // ---- SheetContext: what the pages and editors ask of their sheet
  CssStyleSheet* styleSheet() const override { return sheet_.get(); }
  std::optional<std::string> sheetPath() const override;
  void showStopAlert(const std::string& message, const std::string& title) override;
  std::optional<std::string> chooseFile(const FileFilters& filters) override;

  // ---- the selection: the first selected row is the selected statement, 0 for none
  int selectedStatement() const;
  std::vector<int> selectedStatements() const { return selection(); }

  // ---- file commands
  // The File menu's Close: the window's close, with its question.
  void closeWindow() override { (void)close(); }
  void save() override { (void)saveSheet(); }
  // False when the document could not be written.
  [[nodiscard]] bool saveSheet();
  // A cancelled dialog is no failure of the window.
  void saveAs() override;
  void revert() override;
  void embedStyleSheet() override;
  void linkToStyleSheet() override;

  // ---- statement commands
  void newStatement() override;
  void newSelector(std::string_view kind);
  void editStatement() override;
  void editGenericStatement();
  // Return in the list: edits any statement but a comment.
  void editOneStatement();
  void changeStatement() override;
  void removeStatement() override;
  void cutStatement();
  void copyStatement();
  void pasteStatement();
  void duplicateStatement();
  // The list has moved a row from one place to another.
  void reorderStatement(int to, int from);
  // The fields hand their text to the document when it was changed since it was shown.
  void changeSelectedSelector();
  void changeSelectedProperties();

  // ---- previews and the text palette
  void previewNow() override;
  void previewInBrowser() override;
  void showTextPalette() override;
  // The open text palette shows the sheet's text, while the sheet is in front.
  void showText();

  // The popup chose other browsers.
  void changeTargettedBrowsers();

  // ---- the tabs
  // Shows the page and loads it with the selected statement.
  void showPage(Page page) override;
  void previewStyle() override { showPage(Page::Preview); }
  // The page of the current tab.
  WindowItem* currentEditingView() const;
  // A Control-click in the value field opens the page of the declaration under the caret.
  void clickInProperties(bool controlHeld);
  // A tab was chosen with the mouse or the keyboard.
  void tabChanged();
  // After a switch of pages, which leaves the window without a keyboard target: the item
  // that has the focus takes it again, else the page shown or the statement list, unless
  // the keyboard is in another window. Held is the target before the switch.
  void keepKeyboard(const std::shared_ptr<WindowItem>& held);

  // ---- the statement list
  // The list's selection changed, or it was clicked at the point (window coordinates).
  void clickInStatementList(const Event* event);

  // ---- Window
  void hilite(bool flag) override;
  AssistantTopic assistantTopic() const override;
  void resume() override;
  void updateMenus(MenuBar& bar, const Event& event, bool modal) override;
  // A new size: the items follow it, and the borders they leave behind are painted over.
  void grow(Event& event) override;
  // Notifications of the items; a tab chosen by the user loads its page.
  void onNotify(Event& event) override;
  // Tab walks the controls of the property page shown, in its place in the window's order:
  // after the selector field and before the browser popup.
  bool tab(WindowItem* start, bool backward) override;

  // ---- the items, for the menus and the tests
  CssDragScrollList& statementList() const { return *list_; }
  EditText& nameField() const { return *name_; }
  CssScrollText& valueField() const { return *value_; }
  TabControl& tabs() const { return *tabs_; }
  ComboBox& browserPopup() const { return *browsers_; }

 protected:
  void setUpContextualMenu(ContextualMenu& menu) override;

 private:
  // The right-click menu; its entries act on this window.
  MenuDefinition rightClickMenu();
  void layOut();
  void addPages(const PageFactories& pages);
  // A window about to open comes where its caption lies inside the main window's sheet
  // area, whatever place an older file stored for it.
  void keepCaptionInSheetArea();
  // A window about to open steps down and across by the stacking offset while it would
  // stand exactly on another sheet's window, as long as it stays on the screen.
  void standClearOfOtherSheets();
  // Fills the fields from the document and makes them editable while a statement is
  // selected.
  void setUpWindow();
  void setStatementNameAndValue();
  void updateSelectedSelector();
  // Hands what is typed into a field to the statement it was shown for.
  void commitPendingEdits();
  // The document shows the selected statement everywhere, after a command.
  void selectStatement();
  bool hasFilePath() const;
  // The document is changed, or a field holds a change it has not been given yet.
  bool isDirty() const;
  bool askToSave();
  // The page shown, when it is one of the property pages rather than the value field.
  View* shownPropertyPage() const;

  std::shared_ptr<CssStyleSheet> sheet_;
  CssDragScrollList* list_ = nullptr;
  EditText* name_ = nullptr;
  CssScrollText* value_ = nullptr;
  // Set while Tab walks inside the page shown, so that a walk climbing out of it stops there.
  bool walkingPage_ = false;
  TabControl* tabs_ = nullptr;
  ComboBox* browsers_ = nullptr;
  // The statement the fields were last filled from.
  std::weak_ptr<CssStatement> shown_;
  // A change of the text waits to be shown in the text palette.
  bool textPending_ = false;
};

}  // namespace qw
