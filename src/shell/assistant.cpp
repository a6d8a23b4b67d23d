#include "shell/assistant.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "data/embedded.h"
#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/controls/button.h"
#include "framework/media/font.h"
#include "framework/media/graphic.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/layout.h"
#include "inhouse/document_arrivals.h"
#include "properties/text_table.h"

namespace qw {

namespace {

constexpr const char* kAssistant = "Assistant";

constexpr std::array<std::pair<AssistantTopic, std::string_view>, 24> kTopicNames{{
    {AssistantTopic::NoWindow, "No Window"},
    {AssistantTopic::StyleSheetSelected, "Style Sheet Selected"},
    {AssistantTopic::StyleSheet, "Style Sheet"},
    {AssistantTopic::SelectorTypeChooser, "Selector Type Chooser"},
    {AssistantTopic::RowAndColumn, "Row and Column"},
    {AssistantTopic::FirstChild, "First Child Element Selector Editor"},
    {AssistantTopic::Child, "Child Element Selector Editor"},
    {AssistantTopic::Adjacent, "Adjacent Element Selector Editor"},
    {AssistantTopic::Attribute, "Attribute Element Selector Editor"},
    {AssistantTopic::Contextual, "Contextual Selector Editor"},
    {AssistantTopic::Group, "Group Selector Editor"},
    {AssistantTopic::DynamicPseudoClass, "Dynamic Pseudo Class Selector Editor"},
    {AssistantTopic::LanguagePseudoClass, "Language Pseudo Class Selector Editor"},
    {AssistantTopic::PseudoElement, "Pseudo Element Selector Editor"},
    {AssistantTopic::Class, "Class Selector Editor"},
    {AssistantTopic::PseudoClass, "Pseudo Class Selector Editor"},
    {AssistantTopic::AtPage, "At Page Rule Editor"},
    {AssistantTopic::AtMedia, "At Media Rule Editor"},
    {AssistantTopic::AtRule, "@rule CSS2 Editor"},
    {AssistantTopic::Comment, "Comment Editor"},
    {AssistantTopic::AnySelector, "Any Selector Editor"},
    {AssistantTopic::HtmlCommentToken, "HTML Comment Token Editor"},
    {AssistantTopic::Id, "ID Selector Editor"},
    {AssistantTopic::BasicSelector, "Basic Selector Editor"},
}};

const std::map<std::string, std::string, std::less<>>& texts() {
  static const std::map<std::string, std::string, std::less<>> table = [] {
    std::map<std::string, std::string, std::less<>> byTopic;
    const TextTables read = readEntryTable(data::assistant());
    for (const TextTable& t : read.tables)
      for (const TextEntry& entry : t.entries) byTopic.emplace(entry.subject, entry.text);
    return byTopic;
  }();
  return table;
}

const Font kMessageFont("MS Sans Serif", 8);
constexpr int kMessageWidth = 330;
constexpr RgbColor kPaleYellow{65535, 65535, 48127};

// The height that the longest of the texts takes at the message's width, so that no text is
// cut whatever the font turns out to be.
int tallestMessage() {
  HDC dc = GetDC(nullptr);
  const FontHandle font = kMessageFont.createFont();
  HGDIOBJ previous = SelectObject(dc, font.get());
  int tallest = 0;
  for (const auto& [topic, text] : texts()) {
    RECT r{0, 0, kMessageWidth, 0};
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    tallest = std::max(tallest, static_cast<int>(r.bottom));
  }
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return tallest;
}

std::shared_ptr<CssAssistantWindow> openAssistantWindow() {
  Desktop* theDesktop = desktop();
  if (theDesktop == nullptr) return nullptr;
  for (const auto& window : theDesktop->findFloaters(kAssistant))
    if (auto assistant = std::dynamic_pointer_cast<CssAssistantWindow>(window)) return assistant;
  return nullptr;
}

const Window* frontWindowObject() {
  Desktop* theDesktop = desktop();
  if (theDesktop == nullptr) return nullptr;
  return dynamic_cast<const Window*>(theDesktop->frontWindow().get());
}

}  // namespace

std::string_view assistantTopicName(AssistantTopic topic) {
  for (const auto& [each, name] : kTopicNames)
    if (each == topic) return name;
  return {};
}

std::string assistantMessage(AssistantTopic topic) {
  const auto found = texts().find(assistantTopicName(topic));
  return found == texts().end() ? std::string() : found->second;
}

CssAssistantWindow::CssAssistantWindow()
    : CssPalette({.name = kAssistant, .title = "Style Sheets Assistant", .location = {150, 150}}) {
  const int width = kMessageWidth + 2 * kMargin;
  const int messageHeight = tallestMessage() + 2 * kMargin;
  // The check box in a group box whose top line sets it off from the message.
  const int boxHeight = kLineHeight + 3 * kSpacing;
  beginLayout({messageHeight + boxHeight, width});
  View& messageView = view().add<View>(
      "Assistant Message View",
      {.frame = {0, 0, messageHeight, width}, .resize = Resize::stretch(), .background = Background(kPaleYellow)});
  message_ = &messageView.add<GraphicItem>(
      "Assistant Message",
      {.frame = {kMargin, kMargin, messageHeight - kMargin, width - kMargin},
       .resize = Resize::stretch(),
       .graphic = std::make_shared<Text>("Quillwork Style Sheet Assistant", std::make_shared<Font>(kMessageFont))});

  const Rect group{messageHeight, 0, messageHeight + boxHeight, width};
  view().add<GroupBox>("Group Box", {.frame = group, .resize = Resize::bottomBar()});
  const Rect box = Rect::at({group.top + 2 * kSpacing, kMargin}, {kLineHeight, width - 2 * kMargin});
  dontOpen_ = &view().add<CheckBox>("Radio Button", {.frame = box,
                                                     .resize = Resize::bottomBar(),
                                                     .onClick = [this] { showAssistantChanged(); },
                                                     .title = "Don't open the assistant on starting Quillwork"});
  sizeToContent(0);
}

bool CssAssistantWindow::open(std::shared_ptr<Window> owner) {
  if (!CssPalette::open(std::move(owner))) return false;
  if (Preferences* remembered = preferences()) dontOpen_->setChecked(!remembered->showAssistant());
  return true;
}

void CssAssistantWindow::setAssistantMessage(const Window* front) {
  const AssistantTopic topic = front ? front->assistantTopic() : AssistantTopic::NoWindow;
  message_->setText(assistantMessage(topic));
  message_->redraw(true);
}

std::string CssAssistantWindow::message() const { return message_->text(); }

void CssAssistantWindow::showAssistantChanged() {
  if (Preferences* remembered = preferences()) remembered->setShowAssistant(!dontOpen_->isChecked());
}

void openAssistant() {
  std::shared_ptr<CssAssistantWindow> assistant = openAssistantWindow();
  if (!assistant) assistant = std::make_shared<CssAssistantWindow>();
  if (!assistant->open()) return;
  assistant->setAssistantMessage(frontWindowObject());
}

bool showAssistantMessage(const Window* front) {
  Desktop* theDesktop = desktop();
  if (theDesktop == nullptr) return false;
  bool shown = false;
  for (const auto& window : theDesktop->findFloaters(kAssistant)) {
    if (auto assistant = std::dynamic_pointer_cast<CssAssistantWindow>(window)) {
      assistant->setAssistantMessage(front);
      shown = true;
    }
  }
  return shown;
}

}  // namespace qw
