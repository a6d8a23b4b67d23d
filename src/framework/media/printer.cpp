#include "framework/media/printer.h"

namespace qw {

namespace {

DcHandle& thePrinterDc() {
  static DcHandle dc;
  return dc;
}

}  // namespace

HDC printerDc() { return thePrinterDc().get(); }

void setPrinterDc(DcHandle dc) {
  if (dc.get() == thePrinterDc().get()) {
    dc.release();  // the same device: nothing to delete
    return;
  }
  thePrinterDc() = std::move(dc);
}

void Printer::open(HWND owner) {
  if (record_) return;
  PRINTDLGA r{};
  r.lStructSize = sizeof r;
  r.hwndOwner = owner;
  r.Flags = flags();
  r.nFromPage = 1;
  r.nToPage = 1;
  r.nMinPage = 1;
  r.nMaxPage = 999;
  r.nCopies = 1;
  record_ = r;
}

void Printer::close() {
  setPrinterDc(DcHandle());
  if (!record_) return;
  // The dialog may have handed back settings blocks and a device; they are ours to free.
  if (record_->hDevMode) GlobalFree(record_->hDevMode);
  if (record_->hDevNames) GlobalFree(record_->hDevNames);
  if (record_->hDC) DeleteDC(record_->hDC);
  record_.reset();
}

bool Printer::pageSetup() {
  if (!record_) return false;
  const DWORD saved = record_->Flags;
  record_->Flags |= PD_PRINTSETUP;
  const bool confirmed = PrintDlgA(&*record_) != FALSE;
  record_->Flags = saved;
  return confirmed;
}

}  // namespace qw
