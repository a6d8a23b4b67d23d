// Window is every window the program shows: the MDI frame, the style sheet windows, the
// palettes, the modal editors and alerts. The object holds the description of its native
// window (title, place, size, style, menus, placement rule) and, in its view, the items it
// shows. It lives on while closed: opening makes the native window from the description,
// dismissing destroys it again, and the items keep their values in between.
//
// A window is defined by a class whose constructor lays out its view:
//
//   class NameDialog : public Window {
//    public:
//     NameDialog() : Window({.name = "Name Dialog", .title = "Name", .locationMode = LocationMode::Alert}) {
//       Column column = Column::inside();
//       auto line = column.labeled();
//       view().add<StaticText>("Label", {.frame = line.label, .text = "Name:"});
//       name_ = &view().add<EditText>("Name", {.frame = line.control});
//       Row buttons = column.buttonRow();
//       view().add<PushButton>("OK", {.frame = buttons.right(kButtonSize), .title = "OK"})
//           .onClick([this] { accept(); });
//       setDefaultItem("OK");
//       sizeToContent();
//     }
//    private:
//     EditText* name_;
//   };
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/app/desktop_window.h"
#include "framework/app/event.h"
#include "framework/app/menu_bar.h"
#include "framework/windows/special_keys.h"
#include "framework/windows/view.h"

namespace qw {

// The frame, caption and box style bits of a window.
struct WindowBorder {
  DWORD border = WS_BORDER;  // or WS_THICKFRAME for a window the user can resize
  bool caption = true;
  bool minimize = false;
  bool maximize = false;
  bool sysMenu = false;
  DWORD style() const;
  // A resizable window with every box.
  static WindowBorder sizable() { return {WS_THICKFRAME, true, true, true, true}; }
  // A dialog's frame with a caption and the system menu.
  static WindowBorder dialog() { return {WS_BORDER, true, false, false, true}; }
};

// How Open places a window.
enum class LocationMode {
  Stored = 1,    // at its Location
  Centered = 2,  // in the middle of the screen
  Alert = 3,     // centred across, a third of the free height down
  Stacked = 4,   // the front window's place moved by the stacking offset
};

// What the assistant palette explains while a window is in front: the kind of window, and for
// a style sheet window whether a statement is selected. Each has its text in the program's
// data.
enum class AssistantTopic {
  NoWindow,
  StyleSheetSelected,
  StyleSheet,
  SelectorTypeChooser,
  RowAndColumn,
  FirstChild,
  Child,
  Adjacent,
  Attribute,
  Contextual,
  Group,
  DynamicPseudoClass,
  LanguagePseudoClass,
  PseudoElement,
  Class,
  PseudoClass,
  AtPage,
  AtMedia,
  AtRule,
  Comment,
  AnySelector,
  HtmlCommentToken,
  Id,
  BasicSelector,
};

// What a window needs of its menu bar beyond an update pass; the menus build it.
class WindowMenuBar : public MenuBar {
 public:
  virtual HMENU handle() const = 0;
  // The menu item with this command number exists.
  virtual bool hasCommand(int id) const = 0;
  // Chooses the menu item of the command number in the event's wParam.
  virtual void onCommand(Event& event) = 0;
  // Whether the named item is enabled; none when no menu has it.
  virtual std::optional<bool> itemEnabled(std::string_view name) const = 0;
  // Chooses the named item as a pick from its menu would.
  virtual void chooseItem(std::string_view name) = 0;
  // The native menu of the menu with this name, for the MDI client's window list.
  virtual HMENU menuNamed(std::string_view) const { return nullptr; }
  virtual void close() = 0;
};

class Window : public DesktopWindow, public Container {
 public:
  struct Options {
    std::string name{};
    std::string title = "Untitled";
    Point location{99, 208};
    Size size{266, 200};
    Size minimumSize{50, 50};
    Size maximumSize{500, 500};
    LocationMode locationMode = LocationMode::Stored;
    std::optional<Point> stackingOffset{};
    bool modal = false;
    bool floating = false;  // a palette: tool window, topmost, hidden in the background
    bool child = true;      // an MDI child of the main window (cleared for modal windows)
    bool visible = true;
    bool hasMenubar = true;
    std::optional<WindowBorder> border = WindowBorder{};
    DWORD flags = 0;
    DWORD extendedStyle = 0;
    std::vector<std::string> menus{};  // the window's own menus; empty: the application's
    std::vector<std::string> tabOrder{};
    std::string defaultItem{};
    // The button Escape presses, as in any dialog: while it shows and is active, and no
    // popup's list is down (Escape then only puts the list away).
    std::string cancelItem{};
  };

  explicit Window(Options options, std::shared_ptr<View> view = nullptr);
  ~Window() override;
  // The window as the shared object it is made as.
  std::shared_ptr<Window> pointer() { return std::static_pointer_cast<Window>(shared_from_this()); }

  // --- opening and closing
  // Places, creates, registers and shows the window. Opening an open window only brings it
  // to the front. Fails, leaving every other window as it was, when the system refuses to
  // make the native window.
  virtual bool open(std::shared_ptr<Window> owner = nullptr);
  // Runs the window modally until it is dismissed or the application quits. False when it
  // could not be opened.
  virtual bool runModal();
  // Destroys the native window and unregisters; taking the target away first can be refused.
  virtual bool dismiss(bool takeTarget = true);
  // Dismisses and releases the companions; the main window asks the application to quit.
  [[nodiscard]] bool close() override;
  // Closes the window without asking the application to quit; false when it refused.
  [[nodiscard]] bool closeWindow();
  void closeMainWindow() override { (void)closeWindow(); }
  bool isOpen() const { return handle_ != nullptr; }

  // --- the description
  std::string_view name() const override { return options_.name; }
  const std::string& title() const { return options_.title; }
  void setTitle(std::string title);
  bool isModal() const override { return options_.modal; }
  void setModal(bool modal);
  bool isFloating() const override { return options_.floating; }
  bool isChild() const override { return options_.child; }
  bool isVisible() const { return options_.visible; }
  void setVisible(bool visible);
  View& view() { return *view_; }
  const View& view() const { return *view_; }
  std::shared_ptr<View> viewPointer() const { return view_; }
  std::shared_ptr<Window> owningWindow() const { return owner_.lock(); }
  // The main window's class answers true: closing it quits.
  bool isMainWindow() const override { return false; }
  // What the assistant tells while this window is in front; a window of a kind it has no
  // text for answers NoWindow.
  virtual AssistantTopic assistantTopic() const { return AssistantTopic::NoWindow; }
  virtual DWORD style() const;
  virtual DWORD extendedStyle() const;

  // --- placement
  LocationMode locationMode() const { return options_.locationMode; }
  Point locationByMode(LocationMode mode) const;
  std::optional<Point> stack(Point location) const;
  // The top-left corner, in the coordinates the native window is created in (the MDI
  // client's for a document window).
  Point location() const;
  void setLocation(Point location);
  Size size() const { return options_.size; }
  // Within the minimum and maximum sizes (the maximum wins).
  void setSize(Size size);
  Size minimumSize() const { return options_.minimumSize; }
  Size maximumSize() const { return options_.maximumSize; }
  Rect bounds() const { return Rect::at(options_.location, options_.size); }
  void setBounds(const Rect& bounds);
  // Place and size as location() and size() give them, but of the window restored while it
  // is maximised or minimised: where it goes back to. For a document window only, whose
  // restored place the system keeps in the MDI client's coordinates.
  Rect restoredBounds() const;
  // Reads place and size back from the native window; left alone while minimised.
  virtual void resetBounds();
  // Makes the window as large as its content plus the margin; the view takes the content's
  // size.
  void sizeToContent(int margin = 10);
  // The event's point in the client area.
  Point localWhere(const Event& event) const override;
  void refresh();

  // --- activation and modality
  void bringToFront();
  virtual void hilite(bool flag);
  bool unhilite();
  void checkModality(bool flag);
  void resume() override;
  void suspend() override;

  // --- items
  WindowItem* findItem(std::string_view name) { return view_->findItem(name); }
  template <typename T>
  T* find(std::string_view name) {
    return dynamic_cast<T*>(findItem(name));
  }
  // The window, its view or the item whose native window the handle is; none otherwise.
  std::variant<std::monostate, Window*, WindowItem*> ownerOfHandle(HWND handle);
  std::shared_ptr<Responder> ownerOf(HWND handle) override;
  WNDPROC originalProcedureOf(HWND handle) override;
  WindowItem* itemOfHandle(HWND handle) { return view_->itemOfHandle(handle); }

  // --- keyboard
  // The item holding the keyboard, derived from the system focus.
  WindowItem* target();
  // The fonts of the item that has the keyboard, for the font menus; none when it shows no
  // font. setFonts hands changed ones back to it.
  std::vector<std::shared_ptr<Font>> fonts();
  void setFonts(const std::vector<std::shared_ptr<Font>>& fonts);
  WindowItem* targetItem() const { return target_.lock().get(); }
  std::shared_ptr<Responder> currentTarget() override { return target_.lock(); }
  // Gives the keyboard to the item (none: to the window); fails when the old one refuses.
  bool setTarget(WindowItem* item, bool exitFlag = true);
  // The item holding the keyboard turned inactive, or a view around it did: the keyboard
  // goes on to the next item of the tab order that takes it, or to none.
  void passKeyboardFrom(WindowItem& held);
  // While one is alive, the keyboard of an item that turned inactive moves on only when the
  // last one ends, so that a change that greys some items and makes others active chooses
  // the next item among what it leaves.
  class KeyboardHold {
   public:
    explicit KeyboardHold(Window& window);
    KeyboardHold(const KeyboardHold&) = delete;
    KeyboardHold& operator=(const KeyboardHold&) = delete;
    ~KeyboardHold();

   private:
    Window& window_;
  };
  bool tab(WindowItem* start, bool backward) override;
  void keyDown(Key key, Event& event) override;
  bool specialKey(Key key, Event& event);
  // Presses the default item (Return).
  void pressDefault(Event& event);
  // Presses the cancel item for an Escape sent to the window; false when there is none to
  // press.
  bool pressCancel(const MSG& message);
  const std::string& defaultItem() const { return options_.defaultItem; }
  void setDefaultItem(std::string name);
  const std::vector<std::string>& tabOrder() const { return options_.tabOrder; }
  void setTabOrder(std::vector<std::string> order) { options_.tabOrder = std::move(order); }
  SpecialKeys& keys() { return keys_; }
  // Offered every queued message before it is dispatched: the dialog keys, then the
  // accelerators. True when the message was taken.
  [[nodiscard]] bool pretranslate(MSG& message) override;
  bool isDialogMessage(MSG& message);
  bool translateAccelerator(MSG& message);
  void addAccelerator(const AcceleratorEntry& entry) { accelerators_.push_back(entry); }
  void openAccelerators();

  // --- menus
  // The window's own menu bar or, without one, the main window's.
  WindowMenuBar* menubar() const;
  MenuBar* menuBar() override { return menubar(); }
  WindowMenuBar* ownMenubar() const { return menubar_.get(); }
  const std::vector<std::string>& menus() const { return options_.menus; }
  void updateMenus(MenuBar& bar, const Event& event, bool modal) override;
  using MenuBarFactory = std::function<std::unique_ptr<WindowMenuBar>(Window&)>;
  // The menus install the maker of menu bars.
  static void setMenuBarFactory(MenuBarFactory factory);

  // --- events, as the desktop routes them
  void onCommand(Event& event) override;
  void mouseDown(Event& event) override;
  void mouseDownRight(Event& event) override;
  void mouseUp(Event& event) override;
  void mouseUpRight(Event& event) override;
  void mouseMoved(Event& event) override;
  // WM_PAINT and WM_ERASEBKGND; update() without an event paints what is pending at once.
  void update(Event& event) override;
  void update();
  void changeColor(Event& event) override;
  void changeCursor(Event& event) override;
  void activate(Event& event) override;
  void grow(Event& event) override;
  void drag(Event& event) override;
  // For the MDI main window: the client area and its active document window.
  HWND mdiClient() const override;
  std::shared_ptr<DesktopWindow> activeChild() override;

  // --- Container
  Window* window() override { return this; }
  HWND handle() const override { return handle_; }
  Point origin() const override { return {}; }
  Point windowOrigin() const override { return {}; }
  Container* container() const override { return nullptr; }
  const Background* background() const override { return nullptr; }

 protected:
  // Creates the native window; the main window adds its toolbar.
  virtual HWND createWindow();
  // A floating window opened or brought forward while a modal window is up shows without
  // taking the keyboard from it.
  bool opensOverModal() const;
  // Told as soon as the native window exists, before the view is placed in it.
  virtual void windowCreated(HWND) {}
  // The windows a modal opening disables: every window of the program. A window that leaves
  // the others usable (the palettes, say) names fewer; those already disabled stay out.
  virtual std::vector<HWND> windowsToDisable() const;
  // Sets the view's frame to the client area below anything the window keeps above it.
  virtual Rect viewFrame() const;
  void sizeView(Size oldSize, Size newSize);
  Options& options() { return options_; }

 private:
  void enableDisabled();
  // After a document window showed, moved or changed size, or the MDI frame changed size:
  // the client's scroll bars reach every document window.
  void keepDocumentsReachable() const;
  // The tab walk; entering starts from the window itself, at the first name of the order.
  bool walkTabOrder(WindowItem* start, bool backward, bool entering);

  Options options_;
  std::shared_ptr<View> view_;
  HWND handle_ = nullptr;
  std::weak_ptr<Window> owner_;
  std::weak_ptr<WindowItem> target_;
  // Set when the target refused to let the keyboard go.
  bool targetHeld_ = false;
  // The live keyboard holds, and the item whose keyboard waits for their end.
  int keyboardHolds_ = 0;
  std::weak_ptr<WindowItem> keyboardLeaving_;
  SpecialKeys keys_;
  std::vector<AcceleratorEntry> accelerators_;
  HACCEL acceleratorTable_ = nullptr;
  std::unique_ptr<WindowMenuBar> menubar_;
  // The windows this one disabled when it opened modally, enabled again when it goes, and
  // the window that was active before it.
  std::vector<HWND> disabled_;
  HWND previousActive_ = nullptr;
  bool running_ = false;
};

}  // namespace qw
