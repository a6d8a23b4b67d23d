#include "support/windows/customise_dialog.h"

#include <commctrl.h>

namespace qw::testing {

std::optional<CustomiseDialog> CustomiseDialog::of(HWND window, HWND owner) {
  if (!window || GetWindow(window, GW_OWNER) != owner || !GetDlgItem(window, kOnToolbar)) return std::nullopt;
  return CustomiseDialog{window};
}

POINT CustomiseDialog::emptyPlace(HWND toolbar) {
  const auto buttons = static_cast<int>(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
  RECT last{}, client{};
  SendMessageA(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(buttons - 1), reinterpret_cast<LPARAM>(&last));
  GetClientRect(toolbar, &client);
  // Half way from the last button to the end of its row.
  return {(last.right + client.right) / 2, (last.top + last.bottom) / 2};
}

int CustomiseDialog::entries() const { return static_cast<int>(SendMessageA(item(kOnToolbar), LB_GETCOUNT, 0, 0)); }

int CustomiseDialog::selected() const { return static_cast<int>(SendMessageA(item(kOnToolbar), LB_GETCURSEL, 0, 0)); }

}  // namespace qw::testing
