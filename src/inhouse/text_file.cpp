#include "inhouse/text_file.h"

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/app/desktop_window.h"
#include "inhouse/modal_scope.h"

namespace qw {

TextFile::TextFile(std::string specification) : File(std::move(specification), FileKind::Text) {
  setReportErrors(false);
  setFilters(textFilters());
}

bool TextFile::chooseFile(const FileFilters& filters) {
  Desktop* theDesktop = desktop();
  const std::shared_ptr<DesktopWindow> main = theDesktop != nullptr ? theDesktop->mainWindow() : nullptr;
  const ModalScope modal(theDesktop);
  return getFile(main ? main->handle() : nullptr, filters);
}

}  // namespace qw
