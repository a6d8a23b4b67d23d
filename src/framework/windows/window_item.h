// WindowItem is the base of everything placed in a window: views, the wrappers of native
// controls and the items drawn into their owner's window. An item belongs to a container
// (its owner: a view, or the window for a window's top view), opens and closes with it and
// keeps all its state while closed, so a closed item can be read and opened again.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/geometry.h"
#include "framework/app/balloon_help.h"
#include "framework/app/behavior.h"
#include "framework/app/event.h"
#include "framework/app/responder.h"
#include "framework/media/font.h"
#include "framework/windows/decor.h"
#include "framework/windows/special_keys.h"

namespace qw {

class Container;
class View;
class Window;
class WindowItem;

// The one dynamic value of items: a flag, a number, a text or a list of texts.
using ItemValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>>;

// What a behaviour is told when an item posts it: the context of the behaviour, typed.
struct ItemAction {
  Window* window = nullptr;
  WindowItem* item = nullptr;
  Event* event = nullptr;
  int part = 0;  // the scroll part of a scroll bar's notification
  bool doubleClick() const { return event && event->doubleDown(); }
  static ItemAction of(const BehaviorContext& context);
};

// What an item does when it is clicked or notified: a handle on the item behaviour it posts,
// made from a callable that takes the action or nothing. Copies share the one behaviour.
class ItemBehavior {
 public:
  ItemBehavior() = default;
  ItemBehavior(std::shared_ptr<WindowItemBehavior> behavior) : behavior_(std::move(behavior)) {}
  ItemBehavior(std::function<void(const ItemAction&)> action) : behavior_(make(std::move(action))) {}
  ItemBehavior(std::function<void()> action) {
    if (action) behavior_ = make([action = std::move(action)](const ItemAction&) { action(); });
  }
  template <typename F>
  requires std::is_invocable_v<F&, const ItemAction&> &&
      (!std::is_same_v<std::decay_t<F>, ItemBehavior>)ItemBehavior(F action)
      : behavior_(make(std::move(action))) {}
  template <typename F>
  requires std::is_invocable_v<F&> &&
      (!std::is_invocable_v<F&, const ItemAction&>)&&(!std::is_same_v<std::decay_t<F>, ItemBehavior>)
          ItemBehavior(F action)
      : behavior_(make([action = std::move(action)](const ItemAction&) mutable { action(); })) {}

  explicit operator bool() const { return behavior_ && behavior_->hasAction(); }
  bool enabled() const { return !behavior_ || behavior_->isEnabled(); }
  void setEnabled(bool enabled) {
    if (behavior_) behavior_->setEnabled(enabled);
  }
  // Posts the behaviour for the action's item, event and part; answers whether it ran.
  bool post(const ItemAction& action) const;
  const std::shared_ptr<WindowItemBehavior>& behavior() const { return behavior_; }

 private:
  static std::shared_ptr<WindowItemBehavior> make(std::function<void(const ItemAction&)> action);

  std::shared_ptr<WindowItemBehavior> behavior_;
};

// The owner of items: a window or a view.
class Container {
 public:
  virtual Window* window() = 0;
  // The native window the items' native windows are children of; none while closed.
  virtual HWND handle() const = 0;
  // The content point shown at the top-left corner of the native window.
  virtual Point origin() const = 0;
  // Where content point (0, 0) lies in the client area of the window holding the tree.
  virtual Point windowOrigin() const = 0;
  // The enclosing container; none for a window.
  virtual Container* container() const = 0;
  // Moves the keyboard on after (or before) the given item; fails when nothing took it.
  virtual bool tab(WindowItem* start, bool backward) = 0;
  virtual void keyDown(Key key, Event& event) = 0;
  virtual const Background* background() const = 0;
  // The event's point in the container's content coordinates.
  virtual Point localWhere(const Event& event) const = 0;
  virtual View* asView() { return nullptr; }

 protected:
  ~Container() = default;
};

class WindowItem : public Responder, public HelpOwner {
 public:
  // The settings every item takes; each item class has Options of its own with these names
  // (frame, active, visible, ...) among its fields, as far as they apply. Every field has an
  // initializer, so that a definition names only the fields that differ.
  struct Options {
    Rect frame{0, 0, 32, 32};
    bool active = true;
    bool visible = true;
    bool transparent = false;
    std::optional<Border> border{};
    std::optional<Resize> resize{};
    DWORD flags = 0;
    ItemBehavior onClick{};
    SpecialKeys keys{};
    std::optional<BalloonHelp> help{};
  };

  explicit WindowItem(std::string name = "Window Item");
  WindowItem(std::string name, const Options& options);
  WindowItem(const WindowItem&) = delete;
  WindowItem& operator=(const WindowItem&) = delete;
  virtual ~WindowItem();

  // --- opening and closing
  // Opens the item in its container: a fresh control id, the companions, and for a wrapper
  // its native window.
  virtual void open(Container& owner);
  // Destroys the native window, closes the companions and detaches; keeps every value.
  virtual void close();
  bool isOpen() const { return owner_ != nullptr; }

  // --- names and owners
  const std::string& name() const { return name_; }
  virtual void setName(std::string name) { name_ = std::move(name); }
  Container* owner() const { return owner_; }
  // The window the item is in; none while closed.
  virtual Window* window() const;
  DesktopWindow* ownerWindow() override;
  int id() const { return id_; }
  // The item as the shared object it is made as.
  std::shared_ptr<WindowItem> pointer() { return std::static_pointer_cast<WindowItem>(shared_from_this()); }

  // --- the native window; drawn items have none
  virtual HWND handle() const { return nullptr; }
  // Base style: WS_CHILD, WS_VISIBLE and WS_DISABLED from the item's state, plus its flags.
  virtual DWORD style() const;
  virtual DWORD extendedStyle() const { return 0; }
  // The frame less the owner's scroll origin: where the native window goes.
  virtual Rect nativeFrame() const;
  // The item answering for the native handle: this item, a deeper one, or none.
  virtual WindowItem* itemOfHandle(HWND handle);
  // Whether the event was sent to this item's own native window.
  bool itemMessage(const Event& event) const;
  // Hands the message to the control's own procedure; nothing unless the event is for this
  // item's native window.
  std::optional<LRESULT> callOriginalProc(const Event& event) const;
  bool isSubclassed() const { return originalProc_ != nullptr; }
  // The original procedure of a subclassed control, for the window procedure.
  WNDPROC originalProc() const { return originalProc_; }

  // --- geometry, in the owner's content coordinates
  const Rect& frame() const { return frame_; }
  virtual void setFrame(const Rect& frame);
  Point location() const { return frame_.topLeft(); }
  virtual void setLocation(Point location);
  Size size() const { return frame_.size(); }
  virtual void setSize(Size size);
  // The item's own area in its local coordinates.
  virtual Rect limits() const { return {0, 0, frame_.height(), frame_.width()}; }
  bool pointIn(Point point) const { return frame_.contains(point); }

  // --- state
  bool isActive() const override { return active_; }
  virtual void setActive(bool active);
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible);
  virtual bool isTransparent() const { return transparent_; }
  const std::optional<Border>& border() const { return border_; }
  void setBorder(std::optional<Border> border) { border_ = std::move(border); }
  void setResize(std::optional<Resize> resize) { resize_ = resize; }

  // --- values: one dynamic value, and a text for labels and fields
  virtual ItemValue value() const { return {}; }
  virtual void setValue(const ItemValue&) {}
  virtual std::string text() const { return {}; }
  virtual void setText(std::string_view) {}

  // --- look-up
  virtual View* asView() { return nullptr; }
  // This item when it has the name; a view searches its content, depth first.
  virtual WindowItem* findItem(std::string_view name);
  template <typename T>
  T* find(std::string_view name) {
    return dynamic_cast<T*>(findItem(name));
  }
  // The item whose key table has an entry for this accelerator number.
  virtual WindowItem* findItemByKey(int id);

  // --- behaviours
  WindowItem& onClick(ItemBehavior behavior);
  const ItemBehavior& clickBehavior() const { return click_; }
  SpecialKeys& keys() { return keys_; }
  // Performs the click behaviour for the event; answers whether one ran.
  bool postClick(Event& event, int part = 0);

  // --- mouse
  virtual void mouseDown(Point where, Event& event);
  virtual void mouseDownRight(Point where, Event& event);
  virtual void mouseDownMiddle(Point where, Event& event);
  virtual void mouseUp(Point where, Event& event);
  virtual void mouseUpRight(Point where, Event& event);
  virtual void mouseUpMiddle(Point where, Event& event);
  virtual void mouseMoved(Event& event);
  virtual bool hasCapture() const { return false; }
  // The item that holds the framework's mouse capture: this one, a deeper one, or none.
  virtual WindowItem* findCaptureItem();
  virtual void changeCursor(Point where, Event& event);

  // --- keyboard
  // A typed character goes to processKey, any other key to specialKey; what neither takes
  // climbs to the owner.
  virtual void keyDown(Key key, Event& event);
  virtual bool processKey(Key, Event&) { return false; }
  virtual bool specialKey(Key key, Event& event);
  virtual bool targetable() const { return false; }
  // Makes this item its window's keyboard target; fails when it cannot take the keyboard.
  bool target(bool exitFlag = true);
  // Whether it can: targetable, open, and it and every view up to its window active and
  // visible.
  bool canTakeKeyboard() const;
  // The item turned inactive or was hidden: when the keyboard is on it, or on an item inside
  // it, it goes on to the next item of the tab order that takes it, so that Tab, Return and
  // Escape keep working; the window keeps no target only when no other item takes it.
  void passKeyboardOn();
  // Whether the item is this one or lies inside it.
  bool holds(const WindowItem& item) const;
  // Whether the keyboard of its window is on this item or inside it.
  bool holdsKeyboard() const;
  // Tab arrived here: a control takes the target; a view hands it to one of its items.
  virtual bool tab(WindowItem* start, bool backward);
  virtual void enter() {}
  // Leaving the keyboard; a field whose text is refused may answer false.
  virtual bool exit(bool) { return true; }
  // Return pressed with this item as the default one; true when it acted.
  virtual bool pressDefault(Event&) { return false; }

  // --- help
  const std::optional<BalloonHelp>& balloonHelp() const { return help_; }
  WindowItem& setBalloonHelp(std::optional<BalloonHelp> help);
  // "What's This?" at a point in the client area of the item's window: shows the item's help,
  // or closes the help window when it has none. A view asks the item under the point.
  virtual void whatsThis(Point where);
  // What closes the help window; the layer that has one sets it.
  static void setHelpWindowCloser(std::function<void()> closer);
  bool isOn() const override;
  const Responder* asTarget() const override { return this; }

  // --- commands and the rest
  virtual void onCommand(Event&) {}
  virtual void onNotify(Event&) {}
  virtual void changeColor(Event&) {}
  virtual void hilite(bool) {}
  // The item's window became active or inactive.
  using Responder::activate;
  virtual void activate(bool) {}
  // The owner's size changed: the resize rule gives the new frame.
  virtual void resize(Size oldSize, Size newSize);
  virtual void adjustOrigin(Point) {}

  // --- fonts, which the font menus change
  // Whether the item shows text in a font of its own.
  virtual bool hasFont() const { return false; }
  // The item's fonts, a default one when it has none yet; none when it has no font.
  virtual std::vector<std::shared_ptr<Font>> fonts() const { return {}; }
  // Takes changed fonts back; the item shows the first.
  virtual void setFonts(const std::vector<std::shared_ptr<Font>>& fonts) { (void)fonts; }

  // --- drawing
  // Draws the item into the device of its owner's paint; the update area is in the owner's
  // content coordinates.
  virtual void draw(HDC dc, const Rect& update);
  // Draws the item's border; nothing without one.
  virtual void drawBorder(HDC dc);
  // Visible and meeting the update area (its border included).
  virtual bool needsDrawing(const Rect& update) const;
  // Asks the system to repaint the item, erasing first when asked.
  virtual void redraw(bool erase = true);
  virtual void invert();
  // Whether the item's window is open, so that asking for a repaint makes sense.
  bool canRedraw() const;
  // Has the first owner that paints a background repaint the item's area; false when the
  // item's own owner paints one, or nothing is open.
  bool repaintBehind() const;

  // --- printing, into the printer's device
  // Prints the part of the item within the page rectangle (owner's content coordinates);
  // an item without a printed form prints nothing.
  virtual void print(const Rect& page) { (void)page; }
  // Visible and meeting the page (its border included), whatever the item's drawing asks.
  bool needsPrinting(const Rect& page) const;
  // Frames the rectangle, or the item's frame, grown by the border's pen; nothing without a
  // border.
  void printBorder(std::optional<Rect> rectangle = std::nullopt) const;

 protected:
  // Takes the settings of an item's Options that carry the common names.
  template <typename O>
  void applyOptions(const O& options) {
    if constexpr (requires { options.frame; }) frame_ = options.frame;
    if constexpr (requires { options.active; }) active_ = options.active;
    if constexpr (requires { options.visible; }) visible_ = options.visible;
    if constexpr (requires { options.transparent; }) transparent_ = options.transparent;
    if constexpr (requires { options.border; }) border_ = options.border;
    if constexpr (requires { options.resize; }) resize_ = options.resize;
    if constexpr (requires { options.flags; }) flags_ = options.flags;
    if constexpr (requires { options.onClick; }) click_ = options.onClick;
    if constexpr (requires { options.keys; }) keys_ = options.keys;
    if constexpr (requires { options.help; }) help_ = options.help;
  }

  // Creates the item's native control in its owner's window; the handle is kept by the
  // caller, which destroys it in close(). Class names such as "BUTTON".
  HWND createNative(const char* className, const std::string& text, LPVOID data = nullptr) const;
  // Routes the control's messages through the program's window procedure until the control
  // is destroyed; the item stays in its view until then, so that they find its procedure.
  void subclass(HWND handle);
  // The default answer to presses: the control's own procedure, then the click behaviour.
  void pressNative(Event& event) {
    if (passPress(event)) postClick(event);
  }
  // The control's own procedure for a press; false when the press is to post no click: its
  // window closed meanwhile, or the control reported a double click with an event of its own.
  bool passPress(Event& event);

  // Stores the flag without touching the native window.
  void storeActive(bool active) { active_ = active; }

  DWORD flags_ = 0;

 private:
  bool visibleIn(const Rect& area) const;

  std::string name_;
  Rect frame_;
  bool active_ = true;
  bool visible_ = true;
  bool transparent_ = false;
  std::optional<Border> border_;
  std::optional<Resize> resize_;
  ItemBehavior click_;
  SpecialKeys keys_;
  std::optional<BalloonHelp> help_;
  Container* owner_ = nullptr;
  int id_ = 0;
  WNDPROC originalProc_ = nullptr;
  // Click posts of double clicks, counted so that a press knows its control posted one.
  int doublePosts_ = 0;
};

}  // namespace qw
