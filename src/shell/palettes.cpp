#include "shell/palettes.h"

#include <memory>

#include "framework/app/application.h"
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
    : CssPalette({.name = kTextPalette, .title = std::move(title), .location = {40, 40}}) {
  beginLayout(kCssTextSize);
  text_ = &view().add(std::make_shared<ScrollText>("Text", readOnlyText(Rect::at({0, 0}, kCssTextSize), false),
                                                   ScrollText::Scrolling{16, 16}));
  sizeToContent(0);
}

void CssTextPalette::setText(std::string_view text) {
  const int line = text_->currentScroll().first;
  const TextSelection selection = text_->selection();
  // Only what changed: the whole text of a large sheet took the control a third of a second
  // to lay out, at every selection and every change.
  text_->changeText(text);
  text_->setSelection(selection);
  text_->scrollV(line - text_->currentScroll().first);
}

std::string CssTextPalette::text() const { return text_->text(); }

bool CssTextPalette::close() {
  const bool wasOpen = isOpen();
  const bool closed = CssPalette::close();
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
  palette->setText(cssText);
  if (!palette->open()) return false;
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
