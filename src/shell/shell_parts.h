// What main.cpp hands the shell: the parts of the editor that live below it.
#pragma once

#include "shell/preview_service.h"
#include "shell/property_page.h"
#include "shell/statement_editors.h"

namespace qw {

struct ShellParts {
  PageFactories pages;
  StatementEditors* editors = nullptr;  // none: statements cannot be made or edited in dialogs
  PreviewService* preview = nullptr;    // none: previews do nothing
};

}  // namespace qw
