// The print settings that the system's print dialog works on, and the printer's device, into
// which every print operation draws. The program fills the settings when it starts and keeps
// them until it ends; nothing starts a print job, so the printer's device normally stays empty
// and printing draws nothing.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <optional>

#include "framework/media/device.h"

namespace qw {

// The printer's device; 0 when there is none.
HDC printerDc();
// Takes the device, deleting the one held before unless it is the same.
void setPrinterDc(DcHandle dc);

class Printer {
 public:
  Printer() = default;
  ~Printer() { close(); }
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Fills the settings once, for dialogs owned by the given window (0 for none); a second
  // call keeps the first settings.
  void open(HWND owner);
  // Empties the printer's device and forgets the settings.
  void close();
  // The system's print setup dialog on the settings; false when cancelled or when there
  // are no settings.
  [[nodiscard]] bool pageSetup();

  static constexpr DWORD flags() { return PD_RETURNDC; }
  const std::optional<PRINTDLGA>& record() const { return record_; }

 private:
  std::optional<PRINTDLGA> record_;
};

}  // namespace qw
