#include "support/windows/test_application.h"

namespace qw::testing {

namespace {

Environment environmentOf(const TestApplicationOptions& options) {
  Environment environment;
  environment.clock = options.clock;
  environment.idleMilliseconds = options.idleMilliseconds;
  return environment;
}

}  // namespace

void TestWindow::open() {
  const DWORD style = options_.parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  handle_ = CreateWindowExA(0, desktop()->className().c_str(), options_.name.c_str(), style, 50, 50, 300, 200,
                            options_.parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  desktop()->addWindow(std::static_pointer_cast<DesktopWindow>(shared_from_this()));
}

void TestWindow::dismiss() {
  (void)desktop()->removeWindow(*this);
  if (handle_ != nullptr) DestroyWindow(handle_);
  handle_ = nullptr;
}

void TestWindow::update(Event& event) {
  record("update", event);
  if (validatePaint) {
    PAINTSTRUCT paint;
    BeginPaint(event.hwnd(), &paint);
    EndPaint(event.hwnd(), &paint);
  }
}

bool TestWindow::close() {
  calls.push_back("close");
  if (!allowClose) return false;
  dismiss();
  return true;
}

void TestWindow::record(const std::string& call, Event& event) {
  calls.push_back(call);
  if (onEvent) onEvent(call, event);
}

TestApplicationOptions recordingOptions(bool openNow) {
  return {.clock = std::make_shared<ManualClock>(1000), .idleMilliseconds = 20, .mainWindow = true, .openNow = openNow};
}

TestApplication::TestApplication(TestApplicationOptions options)
    : Application("Quillwork Tests", environmentOf(options)),
      clock(options.clock),
      withMainWindow_(options.mainWindow) {
  if (options.openNow) open();
}

TestApplication::~TestApplication() {
  if (desktop() != nullptr) close();
}

std::shared_ptr<DesktopWindow> TestApplication::openMainWindow() {
  if (!withMainWindow_) return nullptr;
  main = std::make_shared<TestWindow>(WindowOptions{.name = "Main", .main = true});
  main->open();
  return main;
}

bool TestApplication::quit() {
  ++quits;
  if (refuseQuit) return false;
  return Application::quit();
}

std::shared_ptr<TestWindow> TestApplication::openWindow(WindowOptions options) {
  auto window = std::make_shared<TestWindow>(std::move(options));
  window->open();
  return window;
}

int TestApplication::nextId() {
  const int id = desktop()->uniqueId().value_or(0);
  desktop()->releaseId(id);
  return id;
}

}  // namespace qw::testing
