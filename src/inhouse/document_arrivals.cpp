#include "inhouse/document_arrivals.h"

#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/app/desktop.h"
#include "framework/app/desktop_window.h"
#include "framework/app/event.h"
#include "framework/commands/deferred_task.h"
#include "framework/windows/window_item.h"
#include "inhouse/help_window.h"

namespace qw {

namespace {

// Tries the waiting documents on the idle ticks until they are all opened or dropped.
class OpenWaitingTask final : public PeriodicTask {
 public:
  OpenWaitingTask(DocumentArrivals& arrivals, bool& queued)
      : PeriodicTask(kRetryMilliseconds), arrivals_(arrivals), queued_(queued) {}

 protected:
  void work(Commander&) override {
    if (!arrivals_.openWaiting(desktop())) return;
    queued_ = false;
    setEnabled(false);
  }

 private:
  static constexpr Ticks kRetryMilliseconds = 250;
  DocumentArrivals& arrivals_;
  bool& queued_;
};

}  // namespace

std::optional<std::string> takeHandedOverPath(ATOM atom) {
  // An atom's text is at most 255 characters; the terminating null needs one more byte.
  char text[256] = {};
  const UINT length = GlobalGetAtomNameA(atom, text, sizeof text);
  GlobalDeleteAtom(atom);
  if (length == 0) return std::nullopt;
  return std::string(text, length);
}

std::vector<std::string> takeDroppedFiles(HDROP drop) {
  std::vector<std::string> paths;
  for (UINT index = 0;; ++index) {
    const UINT length = DragQueryFileA(drop, index, nullptr, 0);
    if (length == 0) break;
    std::string path(length + 1, '\0');
    const UINT read = DragQueryFileA(drop, index, path.data(), length + 1);
    path.resize(read);
    paths.push_back(std::move(path));
  }
  DragFinish(drop);
  return paths;
}

bool DocumentArrivals::isModalUp(const Desktop* desktop) {
  if (desktop == nullptr) return false;
  if (desktop->isModal()) return true;
  for (const std::shared_ptr<DesktopWindow>& window : desktop->windows()) {
    if (window->isModal()) return true;
  }
  return false;
}

void DocumentArrivals::arrive(const std::vector<std::string>& paths, const Desktop* desktop, Commander* commander) {
  if (!paths.empty()) waiting_.emplace_back(paths.begin(), paths.end());
  if (openWaiting(desktop) || retryQueued_ || commander == nullptr) return;
  retryQueued_ = true;
  commander->queue(std::make_shared<OpenWaitingTask>(*this, retryQueued_));
}

bool DocumentArrivals::openWaiting(const Desktop* desktop) {
  while (!waiting_.empty()) {
    if (isModalUp(desktop)) return false;
    std::deque<std::string>& batch = waiting_.front();
    const std::string path = batch.front();
    batch.pop_front();
    // A document that fails drops the rest of its own drop, not the later arrivals.
    if (!opener_(path)) batch.clear();
    if (batch.empty()) waiting_.pop_front();
  }
  return true;
}

InhouseApplication::InhouseApplication(std::string name, Environment environment)
    : Application(std::move(name), std::move(environment)),
      arrivals_([this](const std::string& path) { return openArrivedDocument(path); }) {
  // "What's This?" on an item without help puts away the help window.
  WindowItem::setHelpWindowCloser(closeHelpWindow);
}

void InhouseApplication::openDocumentEvent(Event& event) {
  const std::optional<std::string> path = takeHandedOverPath(static_cast<ATOM>(event.wParam()));
  if (path) arrivals_.arrive({*path}, desktop(), commander());
}

void InhouseApplication::acceptDrag(Event& event) {
  arrivals_.arrive(takeDroppedFiles(reinterpret_cast<HDROP>(event.wParam())), desktop(), commander());
}

Preferences* preferences() {
  auto* current = dynamic_cast<InhouseApplication*>(application());
  return current != nullptr ? &current->preferences() : nullptr;
}

}  // namespace qw
