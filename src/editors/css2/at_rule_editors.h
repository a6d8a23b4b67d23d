// The editors of the @rules: @import, @media, @page and @font-face, added to the table of
// statement editors by the kinds of statement they edit.
#pragma once

#include "editors/selectors/editor_table.h"

namespace qw {

void addAtRuleEditors(EditorTable& table);
void addFontFaceEditor(EditorTable& table);

}  // namespace qw
