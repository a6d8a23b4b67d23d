#include "framework/windows/toolbar.h"

#include <algorithm>
#include <cstring>

#include "framework/app/event.h"
#include "framework/windows/window.h"

namespace qw {

TBBUTTON ToolbarButton::record() const {
  TBBUTTON button{};
  button.iBitmap = bitmapIndex;
  button.idCommand = separator ? 0 : number;
  button.fsState = TBSTATE_ENABLED;
  if (separator)
    button.fsStyle = TBSTYLE_SEP;
  else
    button.fsStyle = static_cast<BYTE>((check ? TBSTYLE_CHECK : 0) | (group ? TBSTYLE_GROUP : 0));
  return button;
}

DWORD Toolbar::style() const {
  return WS_CHILD | WS_VISIBLE | TBSTYLE_WRAPABLE | TBSTYLE_TOOLTIPS | CCS_ADJUSTABLE | CCS_TOP | options_.flags;
}

void Toolbar::open(HWND parent, int id) {
  close();
  id_ = id;
  std::vector<TBBUTTON> records;
  for (const auto& button : options_.buttons) records.push_back(button.record());
  handle_ = CreateToolbarEx(parent, style(), static_cast<UINT>(id), options_.bitmapCount, GetModuleHandleA(nullptr),
                            static_cast<UINT_PTR>(options_.bitmap), records.data(), static_cast<int>(records.size()), 0,
                            0, 0, 0, sizeof(TBBUTTON));
  if (!handle_) return;
  SendMessageA(handle_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  // Disabled until the first menu update says which of their items can be chosen.
  for (const auto& button : options_.buttons)
    if (!button.separator) SendMessageA(handle_, TB_ENABLEBUTTON, static_cast<WPARAM>(button.number), 0);
}

void Toolbar::close() {
  if (handle_ && IsWindow(handle_)) DestroyWindow(handle_);
  handle_ = nullptr;
}

std::optional<Rect> Toolbar::frame() const {
  if (!handle_) return std::nullopt;
  RECT client{};
  GetClientRect(handle_, &client);
  return Rect{0, 0, client.bottom, client.right};
}

void Toolbar::resize() {
  if (!handle_) return;
  // The control wraps its rows at the width it had and then takes its parent's: asked again,
  // it wraps them at the new width, so that a toolbar widened again is one row again.
  SendMessageA(handle_, TB_AUTOSIZE, 0, 0);
  SendMessageA(handle_, TB_AUTOSIZE, 0, 0);
}

const ToolbarButton* Toolbar::findButton(int number) const {
  for (const auto& button : options_.buttons)
    if (button.number == number) return &button;
  for (const auto& button : options_.moreButtons)
    if (button.number == number) return &button;
  return nullptr;
}

std::vector<const ToolbarButton*> Toolbar::allButtons() const {
  std::vector<const ToolbarButton*> all;
  for (const auto* list : {&options_.buttons, &options_.moreButtons})
    for (const auto& button : *list) all.push_back(button.separator ? nullptr : &button);
  return all;
}

std::optional<std::string> Toolbar::menuCommand(const Event& event) const {
  const ToolbarButton* button = findButton(event.wParamLo());
  if (!button) return std::nullopt;
  return button->menuItem;
}

namespace {

// A bounded copy that always ends in a NUL.
template <typename Char>
void copyText(const std::string& text, Char* buffer, std::size_t capacity) {
  if (capacity == 0) return;
  if constexpr (sizeof(Char) == 1) {
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
  } else {
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), buffer,
                                      static_cast<int>(capacity - 1));
    buffer[std::max(n, 0)] = 0;
  }
}

}  // namespace

bool Toolbar::tooltipText(NMHDR& header) const {
  const ToolbarButton* button = findButton(static_cast<int>(header.idFrom));
  if (!button) return false;
  if (header.code == TTN_NEEDTEXTW) {
    auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
    copyText(button->tooltip, info.szText, std::size(info.szText));
  } else {
    auto& info = reinterpret_cast<NMTTDISPINFOA&>(header);
    copyText(button->tooltip, info.szText, std::size(info.szText));
  }
  return true;
}

bool Toolbar::buttonInfo(NMHDR& header) const {
  const std::vector<const ToolbarButton*> all = allButtons();
  auto fill = [&](auto& info) {
    if (info.iItem < 0 || info.iItem >= static_cast<int>(all.size())) return false;
    const ToolbarButton* button = all[static_cast<std::size_t>(info.iItem)];
    info.tbButton = button ? button->record() : ToolbarButton::gap().record();
    // The dialog lists a button by its name, which is its tool tip.
    if (info.pszText && info.cchText > 0)
      copyText(button ? button->tooltip : std::string(), info.pszText, info.cchText);
    return true;
  };
  if (header.code == TBN_GETBUTTONINFOW) return fill(reinterpret_cast<NMTOOLBARW&>(header));
  return fill(reinterpret_cast<NMTOOLBARA&>(header));
}

namespace {

// The record of TBN_INITCUSTOMIZE, in the system's layout.
struct CustomiseDialogNotice {
  NMHDR header;
  HWND dialog;
};

// The customise dialog's own controls. Add is the dialog's OK and Close its Cancel.
constexpr int kAvailableList = 201;
constexpr int kToolbarList = 203;
constexpr int kRemoveButton = 204;
constexpr int kMoveUpButton = 206;
constexpr int kMoveDownButton = 207;
constexpr int kAddButton = IDOK;

// What the dialog may do now. Its toolbar list holds one entry a button, in the toolbar's
// order, and then a placeholder that stands for the place after the last button.
struct CustomiseChoices {
  bool add = false;
  bool remove = false;
  bool moveUp = false;
  bool moveDown = false;
};

CustomiseChoices customiseChoices(HWND dialog, HWND toolbar) {
  const auto selection = [dialog](int list) {
    const HWND box = GetDlgItem(dialog, list);
    return box ? static_cast<int>(SendMessageW(box, LB_GETCURSEL, 0, 0)) : LB_ERR;
  };
  const int buttons = static_cast<int>(SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0));
  const int at = selection(kToolbarList);
  const bool onButton = at >= 0 && at < buttons;
  // A button goes in before the selected entry, the placeholder included.
  return {.add = selection(kAvailableList) >= 0 && at >= 0 && at <= buttons,
          .remove = onButton,
          .moveUp = onButton && at > 0,
          .moveDown = onButton && at + 1 < buttons};
}

void enableControl(HWND dialog, int id, bool enabled) {
  const HWND control = GetDlgItem(dialog, id);
  if (!control || (IsWindowEnabled(control) != FALSE) == enabled) return;
  // The keyboard goes on to the toolbar list rather than staying with a grey button.
  if (!enabled && GetFocus() == control)
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kToolbarList)), TRUE);
  EnableWindow(control, enabled);
}

void showChoices(HWND dialog, HWND toolbar) {
  const CustomiseChoices can = customiseChoices(dialog, toolbar);
  enableControl(dialog, kAddButton, can.add);
  enableControl(dialog, kRemoveButton, can.remove);
  enableControl(dialog, kMoveUpButton, can.moveUp);
  enableControl(dialog, kMoveDownButton, can.moveDown);
}

// Whether a command of the dialog's controls may reach the dialog: a click, a key or a
// double click in one of the lists may ask for what no entry supports.
bool allowed(HWND dialog, HWND toolbar, int id, int code) {
  const CustomiseChoices can = customiseChoices(dialog, toolbar);
  switch (id) {
    case kAddButton:
      return can.add;
    case kRemoveButton:
      return can.remove;
    case kMoveUpButton:
      return can.moveUp;
    case kMoveDownButton:
      return can.moveDown;
    case kAvailableList:
    case kToolbarList: {
      // A press below the last entry leaves a list with nothing selected, and it still tells
      // the dialog of a new selection.
      if ((code == LBN_SELCHANGE || code == LBN_DBLCLK) &&
          SendMessageW(GetDlgItem(dialog, id), LB_GETCURSEL, 0, 0) == LB_ERR)
        return false;
      if (code != LBN_DBLCLK) return true;
      return id == kAvailableList ? can.add : can.remove;
    }
    default:
      return true;
  }
}

// Whether an entry that one of the lists asks its dialog to draw has a record behind it.
bool hasRecord(HWND dialog, const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_LISTBOX || (item.CtlID != kAvailableList && item.CtlID != kToolbarList)) return true;
  const HWND list = GetDlgItem(dialog, static_cast<int>(item.CtlID));
  const auto entry = static_cast<int>(item.itemID);
  if (entry < 0 || entry >= static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0))) return false;
  const LRESULT record = SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(entry), 0);
  return record != 0 && record != LB_ERR;
}

// Asks a watched dialog to bring its buttons in line, once it has filled its lists.
UINT refreshMessage() {
  static const UINT message = RegisterWindowMessageA("Quillwork customise dialog refresh");
  return message;
}

LRESULT CALLBACK watchedDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR toolbar) {
  const HWND bar = reinterpret_cast<HWND>(toolbar);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(dialog, watchedDialogProc, id);
    return DefSubclassProc(dialog, message, wParam, lParam);
  }
  if (message == WM_DRAWITEM && !hasRecord(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
  if (message == WM_COMMAND && !allowed(dialog, bar, LOWORD(wParam), HIWORD(wParam))) {
    showChoices(dialog, bar);
    return 0;
  }
  if (message == refreshMessage()) {
    showChoices(dialog, bar);
    return 0;
  }
  const LRESULT result = DefSubclassProc(dialog, message, wParam, lParam);
  // The dialog moves its selection after it adds, removes or moves an entry without telling
  // itself, and may leave its buttons as they were for the old one. A drag in its lists
  // comes as a registered message.
  if (message == WM_COMMAND || message >= 0xC000) showChoices(dialog, bar);
  return result;
}

}  // namespace

void Toolbar::watchCustomiseDialog(const NMHDR& header) const {
  const HWND dialog = reinterpret_cast<const CustomiseDialogNotice&>(header).dialog;
  if (!handle_ || !dialog || !IsWindow(dialog) || !GetDlgItem(dialog, kToolbarList)) return;
  // The dialog tells of itself before it has filled its lists and chosen their entries.
  if (SetWindowSubclass(dialog, watchedDialogProc, 1, reinterpret_cast<DWORD_PTR>(handle_)))
    PostMessageW(dialog, refreshMessage(), 0, 0);
}

void Toolbar::updateButtons(const WindowMenuBar& bar, bool modal) const {
  if (!handle_) return;
  for (const ToolbarButton* button : allButtons()) {
    if (!button || !button->menuItem) continue;
    if (const std::optional<bool> enabled = bar.itemEnabled(*button->menuItem))
      SendMessageA(handle_, TB_ENABLEBUTTON, static_cast<WPARAM>(button->number), *enabled && !modal ? 1 : 0);
  }
}

void Toolbar::save(const RegistryFolders& folders, const RegistryRoots& roots) const {
  if (!handle_) return;
  const Registry registry(folders, roots);
  const std::string path = registry.startupKeyPath();
  // An ordinary user may not write below the machine root.
  const std::optional<HKEY> root = registry.writableRoot(path);
  if (!root) return;
  TBSAVEPARAMSA params{*root, path.c_str(), "Toolbar"};
  SendMessageA(handle_, TB_SAVERESTOREA, TRUE, reinterpret_cast<LPARAM>(&params));
}

Toolbar::Options editorToolbar() {
  auto button = [](std::string name, int number, int bitmap, std::string tooltip, std::string menuItem) {
    return ToolbarButton{.name = std::move(name),
                         .number = number,
                         .bitmapIndex = bitmap,
                         .tooltip = std::move(tooltip),
                         .menuItem = std::move(menuItem)};
  };
  const std::string newStatement = "New Statement\xC9";
  return {.bitmap = 23069,
          .bitmapCount = 44,
          .buttons = {ToolbarButton::gap(),
                      button("New File", 1, 0, "New File (Cntl+N)", "New"),
                      button("Open File", 2, 1, "Open File (Cntl+O)", "Open"),
                      button("Save File", 3, 2, "Save File (Cntl-S)", "Save"),
                      ToolbarButton::gap("Toolbar Button"),
                      button("Print", 4, 3, "Print", "Print"),
                      ToolbarButton::gap("Toolbar Button"),
                      button("Cut", 5, 4, "Cut", "Cut"),
                      button("Copy", 6, 5, "Copy", "Copy"),
                      button("Paste", 7, 6, "Paste", "Paste"),
                      button("Clear", 8, 7, "Clear", "Clear"),
                      ToolbarButton::gap(),
                      button(newStatement, 20, 19, "New Statement", newStatement),
                      ToolbarButton::gap("Toolbar Button"),
                      button("Undo", 15, 14, "Undo", "Undo"),
                      ToolbarButton::gap(),
                      button("Edit Font", 21, 20, "Edit Font Properties", "Edit Font Properties"),
                      button("Edit Text Style", 9, 8, "Edit Text Style Properties", "Edit Text Style Properties"),
                      button("Edit Text Properties", 10, 9, "Edit Text Layout Properties", "Edit Text Properties"),
                      button("Edit Background Properties", 11, 10, "Edit Background Properties",
                             "Edit Background Properties"),
                      button("Edit Border Properties", 12, 11, "Edit Border Properties", "Edit Border Properties"),
                      button("Edit Margin Properties", 13, 12, "Edit Margin Properties", "Edit Margin Properties"),
                      button("Edit Padding Properties", 14, 13, "Edit Padding Properties", "Edit Padding Properties"),
                      button("Edit Page Layout Properties", 17, 16, "Edit Page Layout Properties",
                             "Edit Page Layout Properties"),
                      button("Edit Classification Properties", 18, 17, "Edit Classification Properties",
                             "Edit Classification Properties"),
                      ToolbarButton::gap(),
                      button("Preview Now", 19, 18, "Preview Now", "Preview Now")},
          .moreButtons = {},
          .flags = 0};
}

}  // namespace qw
