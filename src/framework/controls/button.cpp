#include "framework/controls/button.h"

#include "framework/windows/window.h"

namespace qw {

namespace {

struct ButtonKindInfo {
  ButtonKind kind;
  DWORD style;
};

constexpr ButtonKindInfo kButtonKinds[] = {
    {ButtonKind::Push, BS_PUSHBUTTON},
    {ButtonKind::Check, BS_AUTOCHECKBOX},
    {ButtonKind::Radio, BS_AUTORADIOBUTTON},
    {ButtonKind::Group, BS_GROUPBOX},
};

DWORD styleOf(ButtonKind kind) {
  for (const auto& info : kButtonKinds) {
    if (info.kind == kind) return info.style;
  }
  return BS_PUSHBUTTON;
}

RadioSet* radioSetOf(const WindowItem& item) {
  View* view = item.owner() ? item.owner()->asView() : nullptr;
  return dynamic_cast<RadioSet*>(view);
}

}  // namespace

Button::Button(ButtonKind kind, std::string name, const Options& options)
    : NativeControl(std::move(name), options),
      kind_(kind),
      title_(options.title),
      value_(options.value),
      type_(options.type) {}

DWORD Button::buttonStyle() const {
  DWORD style = styleOf(kind_);
  if (kind_ == ButtonKind::Push) {
    Window* w = window();
    if (w && !w->defaultItem().empty() && w->defaultItem() == name()) style = BS_DEFPUSHBUTTON;
  } else if (kind_ == ButtonKind::Radio) {
    RadioSet* set = radioSetOf(*this);
    if (set && !set->content().empty() && set->content().front()->name() == name()) style |= WS_GROUP;
  }
  return style;
}

DWORD Button::style() const { return WindowItem::style() | buttonStyle() | type_; }

void Button::open(Container& owner) {
  WindowItem::open(owner);
  create("BUTTON", title_);
  if (!handle_) return;
  send(BM_SETCHECK, WPARAM(value_));
  subclass(handle_);
}

void Button::close() {
  value_ = controlValue();
  NativeControl::close();
}

int Button::controlValue() const { return handle_ ? int(send(BM_GETCHECK)) : value_; }

void Button::setControlValue(int value) {
  value_ = value;
  send(BM_SETCHECK, WPARAM(value));
}

void Button::setValue(const ItemValue& value) {
  const bool* flag = std::get_if<bool>(&value);
  setChecked(flag && *flag);
}

void Button::setTitle(std::string title) {
  title_ = std::move(title);
  send(WM_SETTEXT, 0, LPARAM(title_.c_str()));
}

void Button::mouseDown(Point, Event& event) {
  if (!isActive()) return;
  auto pin = shared_from_this();
  passToControl(event);
  // The press gave the button the focus: it takes the keyboard target as well, so that the
  // field typed in last is left (and its text committed) before the click is handled.
  if (isOpen() && handle_ && GetFocus() == handle_ && !isTarget()) target(false);
}

void Button::onCommand(Event& event) {
  if (event.wParamHi() != BN_CLICKED) return;
  auto pin = shared_from_this();
  setControlValue(controlValue());
  postClick(event);
  if (kind_ != ButtonKind::Radio || !isOpen()) return;
  if (RadioSet* set = radioSetOf(*this)) set->buttonClicked(*this, event);
}

bool Button::pressDefault(Event& event) {
  // Return on a check box or radio button presses the window's default item instead.
  if (kind_ != ButtonKind::Push || !isActive()) return false;
  postClick(event);
  return true;
}

// Radio sets.

namespace {
View::Options viewOptions(const RadioSet::Options& options) {
  View::Options view;
  view.frame = options.frame;
  view.active = options.active;
  view.visible = options.visible;
  view.resize = options.resize;
  view.onClick = options.onClick;
  return view;
}
}  // namespace

RadioSet::RadioSet(std::string name) : RadioSet(std::move(name), Options{}) {}

RadioSet::RadioSet(std::string name, const Options& options)
    : View(std::move(name), viewOptions(options)), value_(options.value) {}

void RadioSet::open(Container& owner) {
  std::string name = value_;
  if (name.empty()) {
    for (const auto& item : content()) {
      const ItemValue v = item->value();
      if (const bool* on = std::get_if<bool>(&v); on && *on) {
        name = item->name();
        break;
      }
    }
    if (name.empty() && !content().empty()) name = content().front()->name();
  }
  choose(name);
  View::open(owner);
}

void RadioSet::setValue(const ItemValue& value) {
  const std::string* name = std::get_if<std::string>(&value);
  choose(name ? *name : std::string());
}

void RadioSet::choose(const std::string& name) {
  value_ = name;
  WindowItem* chosen = name.empty() ? nullptr : findItem(name);
  for (const auto& item : std::vector(content())) {
    if (item.get() != chosen) item->setValue(false);
  }
  if (chosen && chosen != this) chosen->setValue(true);
}

void RadioSet::buttonClicked(Button& button, Event& event) {
  auto pin = shared_from_this();
  choose(button.name());
  postClick(event);
}

// Drawn group frames.

GroupBoxFake::GroupBoxFake(std::string name) : GroupBoxFake(std::move(name), Options{}) {}

GroupBoxFake::GroupBoxFake(std::string name, const Options& options)
    : WindowItem(std::move(name)), title_(options.title), font_(options.font) {
  applyOptions(options);
}

void GroupBoxFake::setText(std::string_view text) {
  title_ = std::string(text);
  redraw(true);
}

Rect GroupBoxFake::borderFrame() const {
  const Rect f = frame();
  return {f.top + kLineOffset, f.left, f.bottom, f.right - 1};
}

void GroupBoxFake::draw(HDC dc, const Rect& update) {
  if (!needsDrawing(update)) return;
  const Rect b = borderFrame();
  // An etched line: the shadow colour outside, the highlight just inside at the top and left
  // and just outside at the bottom and right.
  const RECT r{b.left, b.top, b.right, b.bottom};
  BrushHandle shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
  FrameRect(dc, &r, shadow.get());
  PenHandle highlight(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT)));
  const HGDIOBJ oldPen = SelectObject(dc, highlight.get());
  const auto line = [dc](int h1, int v1, int h2, int v2) {
    MoveToEx(dc, h1, v1, nullptr);
    LineTo(dc, h2, v2);
  };
  line(b.left + 1, b.top + 1, b.left + 1, b.bottom - 1);
  line(b.left, b.bottom, b.right + 1, b.bottom);
  line(b.left + 1, b.top + 1, b.right - 1, b.top + 1);
  line(b.right, b.top, b.right, b.bottom);
  SelectObject(dc, oldPen);
  if (title_.empty()) return;
  const Rect f = frame();
  FontHandle font = font_ ? font_->createFont() : FontHandle();
  const HGDIOBJ oldFont = font ? SelectObject(dc, font.get()) : nullptr;
  // The title sits on the line, on the background of the area behind it.
  SIZE extent{};
  GetTextExtentPoint32A(dc, title_.c_str(), int(title_.size()), &extent);
  RECT text{f.left + 8, f.top + 2, std::min<LONG>(f.left + 8 + extent.cx + 2, f.right - 2), f.top + 2 + extent.cy};
  const Background* behind = owner() ? owner()->background() : nullptr;
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, behind ? behind->colorRef() : GetSysColor(COLOR_BTNFACE));
  DrawTextA(dc, title_.c_str(), int(title_.size()), &text, DT_SINGLELINE | DT_LEFT);
  if (oldFont) SelectObject(dc, oldFont);
}

}  // namespace qw
