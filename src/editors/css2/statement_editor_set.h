// The statement editors that main.cpp hands the shell: every selector, comment and @rule
// editor in one table, behind the shell's StatementEditors.
#pragma once

#include <memory>

#include "shell/statement_editors.h"

namespace qw {

std::unique_ptr<StatementEditors> makeStatementEditors();

}  // namespace qw
