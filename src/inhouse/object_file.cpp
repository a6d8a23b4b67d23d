#include "inhouse/object_file.h"

#include "base/errors.h"

namespace qw {

KvObjectFile::KvObjectFile(std::string specification) : ObjectFile(std::move(specification)) { setReportErrors(false); }

bool KvObjectFile::error(long code) {
  setLastError(code);
  return ObjectFile::error(code);
}

bool KvObjectFile::putFile(HWND, std::string_view) { return false; }

}  // namespace qw
