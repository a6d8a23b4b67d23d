#include "preview/list_editor.h"

#include "framework/app/application.h"
#include "framework/controls/button.h"
#include "framework/controls/scroll_list.h"
#include "framework/windows/layout.h"
#include "inhouse/modal_scope.h"

namespace qw {

namespace {

constexpr int kContentWidth = 265;
constexpr int kListHeight = 170;
constexpr Size kListButtonSize{kButtonSize.height, 110};

Window::Options editorOptions(const ListEditorKind& kind) {
  return {.name = kind.title,
          .title = kind.title,
          .location = {40, 40},
          .minimumSize = {50, 50},
          .maximumSize = {440, 640},
          .locationMode = LocationMode::Alert,
          .stackingOffset = Point{19, 16},
          .modal = true,
          .child = false,
          .hasMenubar = false,
          .border = WindowBorder{WS_BORDER, true, false, false, false},
          .tabOrder = {kind.list, kind.removeButton, kind.addButton, "OK", "Cancel"},
          .defaultItem = "OK",
          .cancelItem = "Cancel"};
}

std::optional<std::string> openDialog(Window& owner, const FileFilters& filters) {
  File file;
  const ModalScope modal(desktop());
  if (!file.getFile(owner.handle(), filters)) return std::nullopt;
  return file.specification();
}

}  // namespace

const ListEditorKind& browserListKind() {
  static const ListEditorKind kind{"Edit Browser List",
                                   "Browser List",
                                   "Add Browser",
                                   "Remove Browser",
                                   {{"Applications", "*.exe"}, {"All Files", "*.*"}}};
  return kind;
}

const ListEditorKind& documentListKind() {
  static const ListEditorKind kind{"Edit Document List",
                                   "Document List",
                                   "Add Document",
                                   "Remove Document",
                                   {{"HTML  Files", "*.HTML;*.HTM;*.ASP"}, {"All Files", "*.*"}}};
  return kind;
}

ListEditor::ListEditor(const ListEditorKind& kind, std::vector<FileReference> entries, FileChooser choose)
    : Window(editorOptions(kind)), kind_(kind), choose_(choose ? std::move(choose) : FileChooser(openDialog)) {
  Column column = Column::inside(kContentWidth);
  list_ = &view().add<ScrollList>(kind.list, {.frame = column.next(kListHeight), .multiple = false});
  list_->onClick([this] { updateControls(); });
  Row edits = column.row(kButtonSize.height);
  remove_ =
      &view().add<PushButton>(kind.removeButton, {.frame = edits.left(kListButtonSize), .title = kind.removeButton});
  remove_->onClick([this] { remove(); });
  view()
      .add<PushButton>(kind.addButton, {.frame = edits.right(kListButtonSize), .title = kind.addButton})
      .onClick([this] { add(); });
  Row buttons = column.buttonRow();
  view().add<PushButton>("Cancel", {.frame = buttons.right(kButtonSize), .title = "Cancel"}).onClick([this] {
    cancel();
  });
  view().add<PushButton>("OK", {.frame = buttons.right(kButtonSize), .title = "OK"}).onClick([this] {
    accepted_ = true;
    (void)closeWindow();
  });
  sizeToContent();
  for (auto& entry : entries) append(std::move(entry));
  updateControls();
}

std::optional<std::vector<FileReference>> ListEditor::edit() {
  accepted_ = false;
  {
    const ModalScope modal(desktop());
    (void)runModal();
  }
  if (!accepted_) return std::nullopt;
  return entries_;
}

void ListEditor::append(FileReference entry) {
  list_->appendRow(entry.userName());
  entries_.push_back(std::move(entry));
  list_->setSelection({list_->rowCount()});
}

void ListEditor::add() {
  const auto path = choose_(*this, kind_.filters);
  if (!path || !isOpen()) return;
  append(FileReference(*path));
  updateControls();
}

void ListEditor::remove() {
  const auto selected = list_->selection();
  if (selected.empty()) return;
  const int n = selected.front();
  if (n < 1 || n > int(entries_.size())) return;
  entries_.erase(entries_.begin() + (n - 1));
  list_->removeRow(n);
  list_->setSelection({});
  updateControls();
}

void ListEditor::cancel() { (void)closeWindow(); }

void ListEditor::updateControls() { remove_->setActive(!list_->selection().empty()); }

}  // namespace qw
