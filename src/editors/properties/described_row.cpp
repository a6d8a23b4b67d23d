#include "editors/properties/described_row.h"

#include "base/messages.h"

namespace qw {

CssPropertyEditingView::RowSpec describedRow(const DescribedRow& row) {
  return {.id = row.id,
          .item = row.item,
          .css = row.css,
          .label = row.label,
          .labelHelp = getMessage(std::string(row.label) + " Help"),
          .help = getMessage(std::string(row.item) + " Help"),
          .explain = row.explain ? row.explain : ""};
}

}  // namespace qw
