#include "shell/palettes.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/text.h"
#include "framework/app/application.h"
#include "framework/app/clipboard.h"
#include "framework/app/desktop.h"
#include "framework/controls/edit_text.h"
#include "framework/media/graphic.h"
#include "framework/media/graphic_resource.h"
#include "framework/menus/menubar.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/layout.h"

namespace qw {

namespace {

constexpr const char* kTextPalette = "Text Palette";
// The Windows menu's item that opens and closes the text palette.
constexpr const char* kTextPaletteItem = "Show Text Palette";
constexpr const char* kCompatibilityPalette = "Browser Compatability";
constexpr const char* kExplanationPalette = "Property Explanation";
constexpr RgbColor kPaleYellow{65535, 65535, 48127};

// The palettes' room for text, which grows with the palette: the longest warning reads in a
// few lines, most explanations whole, the longest after a little scrolling.
constexpr Size kCompatibilityNoteSize{180, 330};
constexpr Size kExplanationSize{400, 400};
constexpr Size kCssTextSize{410, 320};
// The sign before the aspect or property name, and the line that holds both.
constexpr Size kSmallIcon{16, 16};
constexpr int kHeadingHeight = 32;

template <typename T>
std::shared_ptr<T> openPalette(const char* name) {
  Desktop* theDesktop = desktop();
  if (theDesktop == nullptr) return nullptr;
  for (const auto& window : theDesktop->findFloaters(name))
    if (auto palette = std::dynamic_pointer_cast<T>(window)) return palette;
  return nullptr;
}

// The item's check mark shows whether the text palette is open.
void checkTextPaletteItem(bool open) {
  const Desktop* theDesktop = desktop();
  const std::shared_ptr<DesktopWindow> main = theDesktop ? theDesktop->mainWindow() : nullptr;
  if (auto* bar = main ? dynamic_cast<Menubar*>(main->menuBar()) : nullptr) bar->setItemChecked(kTextPaletteItem, open);
}

// A palette of the kind: the open one brought to the front, else a new one opened.
template <typename T>
std::shared_ptr<T> frontPalette(const char* name) {
  std::shared_ptr<T> palette = openPalette<T>(name);
  if (!palette) palette = std::make_shared<T>();
  if (!palette->open()) return nullptr;
  return palette;
}

// The heading line of a palette, kHeadingHeight high: a small sign, then the subject in bold.
void placeHeading(View& view, const char* icon, const char* name, int width) {
  Row heading({0, 0, kHeadingHeight, width});
  heading.skip(kMargin);
  view.add<GraphicItem>(icon,
                        {.frame = heading.left(kSmallIcon), .graphic = std::make_shared<Icon>(ResourceId(icon), true)});
  heading.skip(kMargin, true);
  const Rect rest = heading.rest();
  const Rect line{rest.top + (kHeadingHeight - kLabelHeight) / 2, rest.left,
                  rest.top + (kHeadingHeight + kLabelHeight) / 2, rest.right};
  view.add<GraphicItem>(name, {.frame = line,
                               .resize = Resize::stretchWidth(),
                               .graphic = std::make_shared<Text>(
                                   "", std::make_shared<Font>("MS Sans Serif", 8, FontStyle{.weight = kBoldWeight}))});
}

// A drawn text is painted over, not erased, when it changes: a shorter one would leave the
// end of the longer one behind.
void showText(WindowItem* item, std::string_view text) {
  if (item == nullptr) return;
  item->setText(text);
  item->redraw(true);
}

// A text palette's part at first, and the bounds of its size, which follows how long the
// control takes over a part.
constexpr std::size_t kFirstPart = 16 * 1024;
constexpr std::size_t kSmallestPart = 4 * 1024;
constexpr std::size_t kLargestPart = 1024 * 1024;
constexpr DWORD kPartMilliseconds = 100;
// The timer between two parts, which waits behind every input and drawing.
constexpr UINT kFillMilliseconds = 1;

void CALLBACK fillNextPart(HWND, UINT, UINT_PTR timer, DWORD) {
  if (auto palette = openPalette<CssTextPalette>(kTextPalette))
    palette->fillPart();
  else
    KillTimer(nullptr, timer);  // the palette went without closing
}

// The text palette's field: a Copy of a selection that runs to the end of what is filled yet
// takes the rest of the text with it, as it would once the palette is filled.
class PaletteText final : public ScrollText {
 public:
  PaletteText(const EditText::Options& options, std::function<std::string_view()> notShown)
      : ScrollText("Text", options, ScrollText::Scrolling{16, 16}), notShown_(std::move(notShown)) {}

  void copy() override {
    if (!copyWhole()) ScrollText::copy();
  }
  bool processKey(Key key, Event& event) override {
    constexpr int kControlC = 3;
    if (key.kind == KeyKind::Character && key.code == kControlC && copyWhole()) return true;
    return ScrollText::processKey(key, event);
  }

 private:
  bool copyWhole() {
    const std::string_view rest = notShown_();
    const TextSelection selection = this->selection();
    if (rest.empty() || selection.isEmpty()) return false;
    const std::string shown = text();
    if (std::size_t(selection.end) != shown.size()) return false;
    Clipboard* board = clipboard();
    return board && board->putText(true, shown.substr(std::size_t(selection.start)) + std::string(rest));
  }

  std::function<std::string_view()> notShown_;
};

EditText::Options readOnlyText(Rect frame, bool wrap) {
  EditText::Options options = ScrollText::defaults();
  options.frame = frame;
  options.resize = Resize::stretch();
  options.editable = false;
  options.wrap = wrap;
  options.text = "";
  return options;
}

}  // namespace

CompatibilityNotes joinCompatibilityWarnings(const std::vector<CompatibilityWarning>& warnings) {
  CompatibilityNotes joined;
  for (const CompatibilityWarning& warning : warnings) {
    if (warning.subject.empty() && warning.text.empty()) continue;
    joined.aspect = warning.subject;
    if (!joined.notes.empty()) joined.notes += "\r\n\r\n";
    joined.notes += warning.text;
  }
  return joined;
}

// --- the text palette

CssTextPalette::CssTextPalette(std::string title)
    : CssPalette({.name = kTextPalette, .title = std::move(title), .location = {40, 40}}), partSize_(kFirstPart) {
  beginLayout(kCssTextSize);
  text_ = &view().add(std::make_shared<PaletteText>(readOnlyText(Rect::at({0, 0}, kCssTextSize), false), [this] {
    return std::string_view(wanted_).substr(std::min(filled_, wanted_.size()));
  }));
  sizeToContent(0);
}

void CssTextPalette::keepingView(const std::function<void()>& change) {
  const int line = text_->currentScroll().first;
  const int column = text_->currentScroll().second;
  const TextSelection selection = text_->selection();
  change();
  text_->setSelection(selection);
  text_->scrollV(line - text_->currentScroll().first);
  if (text_->currentScroll().second != column && text_->handle())
    SendMessageA(text_->handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, column), 0);
}

void CssTextPalette::setText(std::string_view text) {
  const std::string old = std::exchange(wanted_, std::string(text));
  const std::size_t same = sameStart(old, wanted_);
  if (same < filled_) {
    // Where the change ends in the old text: a change inside what is shown keeps the rest of
    // it shown, one that runs past it shows the new text up to the change.
    const std::size_t sameAtEnd = sameEnd(old, wanted_, same);
    filled_ = old.size() - sameAtEnd <= filled_ ? filled_ + wanted_.size() - old.size() : same;
    // Only what changed: the whole text of a large sheet took the control a third of a
    // second to lay out, at every selection and every change.
    keepingView([&] { text_->changeText(std::string_view(wanted_).substr(0, filled_)); });
  }
  filled_ = std::min(filled_, wanted_.size());
  if (isFilling()) scheduleFill();
}

void CssTextPalette::scheduleFill() {
  if (fillTimer_ == 0) fillTimer_ = SetTimer(nullptr, 0, kFillMilliseconds, fillNextPart);
}

void CssTextPalette::fillPart() {
  if (!isFilling() || !text_->handle()) {
    if (fillTimer_ != 0) KillTimer(nullptr, std::exchange(fillTimer_, 0));
    return;
  }
  std::size_t size = std::min(partSize_, wanted_.size() - filled_);
  // A part ends at a line's end where one is near, so that a line is laid out once.
  if (filled_ + size < wanted_.size()) {
    const std::size_t lineEnd = wanted_.rfind('\n', filled_ + size - 1);
    if (lineEnd != std::string::npos && lineEnd >= filled_ + size / 2) size = lineEnd + 1 - filled_;
  }
  const std::string part = wanted_.substr(filled_, size);
  const DWORD started = GetTickCount();
  keepingView([&] {
    const HWND field = text_->handle();
    SendMessageA(field, EM_SETSEL, WPARAM(filled_), LPARAM(filled_));
    SendMessageA(field, EM_REPLACESEL, FALSE, LPARAM(part.c_str()));
  });
  filled_ += size;
  const DWORD took = std::max<DWORD>(GetTickCount() - started, 1);
  partSize_ = std::clamp<std::size_t>(partSize_ * kPartMilliseconds / took, kSmallestPart, kLargestPart);
  if (!isFilling()) fillPart();
}

std::string CssTextPalette::text() const { return text_->text(); }

bool CssTextPalette::close() {
  const bool wasOpen = isOpen();
  const bool closed = CssPalette::close();
  if (closed && fillTimer_ != 0) KillTimer(nullptr, std::exchange(fillTimer_, 0));
  if (wasOpen && closed) {
    checkTextPaletteItem(false);
    if (onClosed_) onClosed_();
  }
  return closed;
}

// --- the compatibility palette

CssCompatibilityWarningPalette::CssCompatibilityWarningPalette()
    : CssPalette({.name = kCompatibilityPalette, .title = kCompatibilityPalette, .location = {39, 4}}) {
  beginLayout({kHeadingHeight + kCompatibilityNoteSize.height, kCompatibilityNoteSize.width});
  placeHeading(view(), "small_alert", "Compatability Aspect", kCompatibilityNoteSize.width);
  view().add<ScrollText>("Compatability Note",
                         readOnlyText(Rect::at({kHeadingHeight, 0}, kCompatibilityNoteSize), true));
  sizeToContent(0);
}

void CssCompatibilityWarningPalette::issueCompatibilityWarning(const std::vector<CompatibilityWarning>& warnings) {
  const CompatibilityNotes shown = joinCompatibilityWarnings(warnings);
  if (WindowItem* note = findItem("Compatability Note")) note->setText(shown.notes);
  showText(findItem("Compatability Aspect"), shown.aspect);
  setVisible(true);
}

// --- the explanation palette

CssPropertyExplanationPalette::CssPropertyExplanationPalette()
    : CssPalette({.name = kExplanationPalette, .title = "CSS Property Explanation", .location = {39, 4}}) {
  beginLayout({kHeadingHeight + kExplanationSize.height, kExplanationSize.width});
  view().setBackground(Background(kPaleYellow));
  placeHeading(view(), "Question", "Property", kExplanationSize.width);
  view().add<ScrollText>("Explanation", readOnlyText(Rect::at({kHeadingHeight, 0}, kExplanationSize), true));
  sizeToContent(0);
}

void CssPropertyExplanationPalette::explainProperty(std::string_view name, std::string_view explanation) {
  if (name.empty()) return;
  showText(findItem("Property"), name);
  if (WindowItem* text = findItem("Explanation")) text->setText(explanation);
}

// --- the calls

void showCompatibilityWarnings(const std::vector<CompatibilityWarning>& warnings) {
  if (auto palette = frontPalette<CssCompatibilityWarningPalette>(kCompatibilityPalette))
    palette->issueCompatibilityWarning(warnings);
}

void showPropertyExplanation(std::string_view name, std::string_view explanation) {
  if (auto palette = frontPalette<CssPropertyExplanationPalette>(kExplanationPalette))
    palette->explainProperty(name, explanation);
}

bool isTextPaletteOpen() { return openPalette<CssTextPalette>(kTextPalette) != nullptr; }

bool toggleTextPalette(std::string_view title, std::string_view cssText, std::function<void()> onClosed) {
  if (auto open = openPalette<CssTextPalette>(kTextPalette)) {
    (void)open->close();
    return false;
  }
  auto palette = std::make_shared<CssTextPalette>(std::string(title));
  palette->setOnClosed(std::move(onClosed));
  if (!palette->open()) return false;
  // The first part shows at once, the rest follows.
  palette->setText(cssText);
  palette->fillPart();
  checkTextPaletteItem(true);
  return true;
}

void updateTextPalette(std::string_view cssText, std::optional<std::string_view> title) {
  auto palette = openPalette<CssTextPalette>(kTextPalette);
  if (!palette) return;
  if (title && palette->title() != *title) palette->setTitle(std::string(*title));
  palette->setText(cssText);
}

}  // namespace qw
