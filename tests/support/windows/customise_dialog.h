// The system's customise dialog of a toolbar while it is up, as a user meets it: the
// toolbar's empty place that a double click opens it from, its two lists and its buttons.
// For the tests, the journeys and the random driver.
#pragma once

#include <windows.h>

#include <optional>

namespace qw::testing {

struct CustomiseDialog {
  // The dialog's own controls; Add is its OK and Close its Cancel.
  static constexpr int kAvailable = 201, kReset = 202, kOnToolbar = 203, kRemove = 204, kHelp = 205, kMoveUp = 206,
                       kMoveDown = 207, kAdd = IDOK, kClose = IDCANCEL;

  // The window, when it is the dialog of a toolbar in the owner; the dialog while it is in front.
  static std::optional<CustomiseDialog> of(HWND window, HWND owner);
  static std::optional<CustomiseDialog> find(HWND owner) { return of(GetActiveWindow(), owner); }
  // A point of the toolbar's client area beside its last button, where no button lies.
  static POINT emptyPlace(HWND toolbar);

  HWND item(int id) const { return GetDlgItem(dialog, id); }
  // The entries of the list of the toolbar's buttons, and the one selected (LB_ERR: none).
  int entries() const;
  int selected() const;
  bool enabled(int id) const { return IsWindowEnabled(item(id)) != FALSE; }

  HWND dialog = nullptr;
};

}  // namespace qw::testing
