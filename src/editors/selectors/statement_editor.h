// StatementEditor is the frame of every modal statement editor: the selector editors, the
// comment editors and the @rule editors. It runs the editor modally over the window it was
// started from, on that window's style sheet, and keeps the explanation, the OK button and
// the compatibility warning in step with what the user has built. Only OK accepts; Cancel,
// closing the window and a quit of the program all leave the edited object as it was.
//
// The dialogs are one family: the editor's own controls at the top, then the explanation,
// then one row with the warning button on the left and OK and Cancel on the right. An
// editor lays out its own part in a Column and calls finishLayout(), which adds the rest.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/messages.h"
#include "editors/selectors/editor_catalog.h"
#include "editors/values/css_notifying_edit_text.h"
#include "framework/controls/button.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/static_control.h"
#include "framework/windows/layout.h"
#include "framework/windows/window.h"
#include "inhouse/type_ahead_scroll_list.h"
#include "shell/sheet_context.h"

namespace qw {

class CssStyleSheet;
class GsBevelButton;

// A field for a CSS name: typed characters are letters, digits (not first) and "-";
// what is pasted goes in unfiltered, which is the way to type anything else.
class SelectorEditText : public CssNotifyingEditText {
 public:
  SelectorEditText(std::string name, const Options& options);
  void paste() override;
};

class StatementEditor : public Window, public SheetContext {
 public:
  struct Frame {
    std::string name;
    std::string title;
    // The kind as the compatibility tables name it; the warning button is named after it.
    std::string typeName;
    // The name of the OK button: "Create" in the selector editors, "OK" in the others.
    std::string okName = "Create";
    // What the assistant says while the editor is in front.
    AssistantTopic topic = AssistantTopic::NoWindow;
    // The editor whose balloon texts this one shares where it has none of its own.
    std::string helpFamily{};
    // Whether OK changes the sheet: not in the type chooser, which only asks for a kind.
    bool changesSheet = true;
  };

  // Shows the editor modally over `owner` until the user closes it; true only when the
  // user pressed OK. `owner` stays disabled meanwhile and gets back exactly its state.
  bool run(Window& owner, CssStyleSheet* sheet);
  bool wasAccepted() const { return accepted_; }
  // Whether the run ended by Cancel (not by closing the window or a quit).
  bool wasCancelled() const { return cancelled_; }

  // SheetContext: the sheet of the window the editor was started from.
  CssStyleSheet* styleSheet() const override { return sheet_; }
  std::optional<std::string> sheetPath() const override;
  void showStopAlert(const std::string& message, const std::string& title) override;
  std::optional<std::string> chooseFile(const FileFilters& filters) override;

  const std::string& typeName() const { return frame_.typeName; }
  AssistantTopic assistantTopic() const override { return frame_.topic; }
  // Opening and coming to the front again, the editor puts its own text into the
  // assistant palette.
  bool open(std::shared_ptr<Window> owner = nullptr) override;
  void hilite(bool flag) override;

  // The accept and cancel actions of OK and Cancel.
  void accept();
  void cancel();

 protected:
  StatementEditor(Frame frame, const EditorCatalog& catalog);

  // Refreshes the explanation, the OK button and the warning button, in this order. An
  // editor that has more to refresh does so first and calls this. Not re-entered: a
  // field changed by the refresh does not start another.
  virtual void setUpControls();
  virtual void updateControls() {}
  // The explanation; empty for none. The frame puts it into "Explanation".
  virtual std::string explanation() { return {}; }
  // Whether OK is available; none leaves it as it is. The frame's rule: "Current
  // Selector" holds a text.
  virtual std::optional<bool> canAccept();
  // The controls of a field or popup changed.
  void fieldHasChanged() { setUpControls(); }

  // "Selects ^0" around an explanation, or the empty text for an empty one.
  static std::string selects(std::string_view explanation);
  // The explanation of the statement that a selector text makes.
  static std::string explainText(std::string_view text);

  // ---- layout
  // The set popup, the element list and (optionally) the "Current Selector" field, which
  // most selector editors share. The list is single-selection unless `multiple`.
  void addElementList(Column& column, int listHeight, bool multiple);
  // Its two parts: the set popup behind its label on a line of the column, and the list.
  void addHtmlSetPopup(Column& column, std::string_view label);
  void addSelectorList(const Rect& frame, bool multiple);
  SelectorEditText& addCurrentSelector(const Rect& frame, FieldCharacters accepts = FieldCharacters::Identifier);
  // Shows a stored value in a popup: its own item when one matches without regard to case,
  // or else the value itself, added for this run. An empty value changes nothing.
  static void showStored(PopupMenu& popup, const std::string& value);
  // A label in the family's font.
  StaticControl& addLabel(const Rect& frame, std::string_view text, std::string name = {});
  // A label that shows the message of its key ("page:" shows "page").
  StaticControl& addKeyLabel(const Rect& frame, std::string_view key) { return addLabel(frame, getMessage(key)); }
  PushButton& addButton(std::string name, const Rect& frame, std::string_view titleKey);
  PopupMenu& addPopup(std::string name, const Rect& frame, std::vector<std::string> items, std::string value);
  // A frame around lines of the column: what is laid out in the column beginFrame returns
  // stands inside it; endFrame draws the frame with its title and goes on below it.
  static Column beginFrame(Column& column);
  void endFrame(Column& column, const Column& inside, std::string_view title);
  // Puts the warning button here instead of on the row of OK and Cancel.
  void placeWarningAt(Point topLeft) { warningAt_ = topLeft; }
  // How the explanation shows: a label, or a read-only box that wraps and scrolls, for the
  // editors whose explanations can grow longer than the box.
  enum class ExplanationBox { Label, Scrolling };
  // The explanation, the warning button, OK and Cancel below the column; then the window
  // takes its size from its content and every item its balloon help.
  void finishLayout(Column& column, int explanationHeight = 44, ExplanationBox box = ExplanationBox::Label);

  // ---- the element list
  // Fills "Selector List" with a set, keeping the rows still in it selected.
  void changeHtmlSet(std::string_view set);
  // The element of the first selected entry of "Selector List"; none without a selection.
  std::optional<std::string> currentElement() const;
  // The list's selection changed: its element goes into "Current Selector".
  virtual void clickSelectorList(const ItemAction& action);

  // ---- selectors of other kinds
  // Lets the user choose one of the kinds and make a selector of it: its text, or the
  // empty text when the chooser or that kind's editor was cancelled.
  std::string otherSelector(const std::vector<std::string>& kinds);
  // The selector of the text in the editor of its own kind: the text it then has.
  std::string editAgain(const std::string& text);

  // Shows the compatibility warnings of the editor's kind.
  void issueCompatibilityWarning();

  const EditorCatalog& catalog() const { return catalog_; }
  // Whether the text of "Current Selector" ...
  std::string currentSelectorText() const { return currentSelector_ ? currentSelector_->text() : std::string(); }
  void setCurrentSelectorText(std::string_view text);

  TypeAheadScrollList* selectorList_ = nullptr;
  PopupMenu* htmlSetPopup_ = nullptr;
  SelectorEditText* currentSelector_ = nullptr;
  PushButton* ok_ = nullptr;
  PushButton* cancel_ = nullptr;
  WindowItem* explanation_ = nullptr;

 private:
  std::vector<HWND> windowsToDisable() const override;
  // Balloon help from the messages for every item of the view that has none yet.
  void addHelp(View& in);

  Frame frame_;
  const EditorCatalog& catalog_;
  GsBevelButton* warning_ = nullptr;
  std::optional<Point> warningAt_;
  CssStyleSheet* sheet_ = nullptr;
  HWND startedFrom_ = nullptr;
  bool outermost_ = true;
  bool accepted_ = false;
  bool cancelled_ = false;
  bool settingUp_ = false;
};

// Makes an editor of type E with its arguments, as every editor is made: as a shared
// window, for the framework pins windows while it routes to them.
template <typename E, typename... Args>
std::shared_ptr<E> makeEditor(Args&&... args) {
  return std::make_shared<E>(std::forward<Args>(args)...);
}

}  // namespace qw
