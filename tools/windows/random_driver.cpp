#include "random_driver.h"

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "base/text.h"
#include "document/css_style_sheet.h"
#include "framework/app/desktop.h"
#include "framework/controls/tab_control.h"
#include "framework/menus/menubar.h"
#include "program.h"
#include "shell/css_application.h"
#include "shell/css_main_window.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/customise_dialog.h"
#include "support/windows/input.h"
#include "support/windows/sandbox.h"

namespace qw::driver {

long gdiObjectCount() {
  if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<long>(counted);
  // Wine keeps its GDI objects in one table of 65536 entries and takes a handle number with
  // no generation as naming whatever lives in that entry.
  long live = 0;
  for (ULONG_PTR entry = 1; entry < 0x10000; ++entry)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(entry)) != 0) ++live;
  return live;
}

long userObjectCount() {
  if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)) return static_cast<long>(counted);
  // Wine's window and menu handles are even numbers from 0x20, and a 16-bit number names the
  // object of any generation.
  const DWORD self = GetCurrentProcessId();
  long live = 0;
  for (ULONG_PTR number = 0x20; number < 0x10000; number += 2) {
    if (IsWindow(reinterpret_cast<HWND>(number))) {
      DWORD owner = 0;
      GetWindowThreadProcessId(reinterpret_cast<HWND>(number), &owner);
      if (owner == self) ++live;
    } else if (IsMenu(reinterpret_cast<HMENU>(number))) {
      ++live;
    }
  }
  return live;
}

long privateMemoryBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters))
    return 0;
  // Wine reports the commit charge, not the private bytes, which Windows gives.
  return static_cast<long>(counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage);
}

namespace {

using Clock = std::chrono::steady_clock;

// Statements of every kind, so that each editor and page has something to show.
const char kFirstSheet[] =
    "/* a comment */\r\n\r\n"
    "<!--\r\n\r\n"
    "@import url(\"print.css\") print;\r\n\r\n"
    "BODY {font-family: \"Times New Roman\", serif; font-size: 12pt; color: #333; background: white url(b.png) "
    "no-repeat}\r\n\r\n"
    "H1, H2 {font-weight: bold; margin: 1em 0 0.5em; border-bottom: 1px solid gray}\r\n\r\n"
    "P.note {text-indent: 2em; line-height: 1.4; text-align: justify}\r\n\r\n"
    "#menu A:hover {text-decoration: underline; color: rgb(200, 0, 0)}\r\n\r\n"
    "UL LI {list-style: square inside; padding-left: 4px}\r\n\r\n"
    "DIV > P:first-child {display: block; position: relative; top: 2px; width: 50%}\r\n\r\n"
    "A[href] {content: \"x\" attr(title); quotes: \"<\" \">\"; counter-increment: item 2}\r\n\r\n"
    "@media print {\r\n  BODY {font-size: 10pt}\r\n}\r\n\r\n"
    "@page :first {margin: 2cm; size: 21cm 29.7cm}\r\n\r\n"
    "@font-face {font-family: Fancy; src: url(fancy.ttf)}\r\n\r\n"
    "TABLE {border-collapse: collapse; text-shadow: 1px 1px 2px black; cursor: pointer}\r\n\r\n"
    "-->\r\n";
const char kSecondSheet[] = "EM {font-style: italic}\r\n\r\nSTRONG {font-weight: 900}\r\n";
const char kPage[] =
    "<html><head><title>t</title>\r\n<style type=\"text/css\">\r\nP {color: red}\r\n</style></head>"
    "<body><p>x</p></body></html>\r\n";

// The names typed into file dialogs: the driver's folder only, so that nothing outside it is
// read or written.
const char* const kFileNames[] = {"a.css", "b.css", "page.html", "saved.css", "saved2.css", "missing.css"};
const char kTyped[] = "abcxyzHPEM019 .,:;#{}()\"'*/!@-_%+";
const WORD kKeys[] = {VK_UP,   VK_DOWN, VK_LEFT, VK_RIGHT, VK_TAB,  VK_RETURN, VK_ESCAPE, VK_DELETE,
                      VK_BACK, VK_HOME, VK_END,  VK_PRIOR, VK_NEXT, VK_SPACE,  'A',       'P'};
const char kShortcuts[] = "NOWSZXCVDMERZZ";
const char kMenuLetters[] = "FESPRVWH";
constexpr UINT kTickMilliseconds = 15;
constexpr std::size_t kRememberedActions = 40;

std::string className(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<HWND> usableChildren(HWND window) {
  std::vector<HWND> found;
  for (HWND child : testing::childWindows(window)) {
    RECT r{};
    GetClientRect(child, &r);
    if (IsWindowVisible(child) && IsWindowEnabled(child) && r.right > 2 && r.bottom > 2) found.push_back(child);
  }
  return found;
}

BOOL CALLBACK addThreadWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Top-level windows of this thread, front to back.
std::vector<HWND> threadTopWindows() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), addThreadWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// What a message says about the same text read twice: where they part, and a piece of each.
std::string difference(const std::string& expected, const std::string& got) {
  const auto at = static_cast<std::size_t>(
      std::mismatch(expected.begin(), expected.end(), got.begin(), got.end()).first - expected.begin());
  auto piece = [at](const std::string& text) {
    const std::size_t from = at > 40 ? at - 40 : 0;
    return "\"" + text.substr(from, 120) + "\"";
  };
  return "they part at byte " + std::to_string(at) + ": " + piece(expected) + " became " + piece(got);
}

// A sheet's questions answered quietly: the round trip reads text and makes no window.
class QuietDialogs final : public SheetDialogs {
 public:
  bool askYesNo(std::string_view, std::string_view) override { return false; }
  void showError(std::string_view message) override { error = std::string(message); }
  std::optional<std::string> chooseFileToSave(std::string_view) override { return std::nullopt; }
  std::optional<std::string> chooseHtmlPage() override { return std::nullopt; }
  std::optional<std::string> chooseStatementKind(std::string_view, const std::vector<std::string>&) override {
    return std::nullopt;
  }
  bool editSelector(CssSelector&, bool) override { return false; }
  bool editStatement(CssStatement&) override { return false; }
  SheetView* openView(CssStyleSheet&) override { return nullptr; }
  bool isMainWindowMinimised() const override { return false; }

  std::string error;
};

// The last actions, for the report of a fault, a hang or a crash; the watchdog reads them too.
class ActionLog {
 public:
  void add(std::string action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
    if (actions_.size() > kRememberedActions) actions_.pop_front();
  }
  std::string recent(std::size_t count = kRememberedActions) const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (std::size_t i = actions_.size() > count ? actions_.size() - count : 0; i < actions_.size(); ++i)
      text += "    " + actions_[i] + "\n";
    return text;
  }
  std::string last() const {
    std::lock_guard lock(mutex_);
    return actions_.empty() ? std::string() : actions_.back();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> actions_;
};

ActionLog theLog;
std::uint32_t theSeed = 0;

// The kind of an action: its description with its numbers left out, and what was typed or
// what a clicked control showed.
std::string kindOf(const std::string& action) {
  // The log's own number of the action comes first.
  const std::size_t from = action.find(": ");
  const std::string_view text = std::string_view(action).substr(from == std::string::npos ? 0 : from + 2);
  const bool dropFirstQuote = text.starts_with("type ") || text.starts_with("click a ");
  std::string kind;
  int quotes = 0;
  for (const char c : text) {
    if (c == '"') ++quotes;
    if (dropFirstQuote && quotes == 1) {
      if (c == '"') kind += "\"..";
    } else if (c >= '0' && c <= '9') {
      if (kind.empty() || kind.back() != '#') kind += '#';
    } else {
      kind += c;
    }
  }
  return kind;
}

// The main window that the probe asks, and the time the driver's own code takes on the
// editor's thread (its ticks, and starting the editor again), which the probe leaves out.
std::atomic<HWND> theMainWindow{nullptr};
std::atomic<long long> theWorkStarted{0};
std::atomic<long long> theWorkTotal{0};

class DriverWork {
 public:
  DriverWork() {
    if (depth_++ == 0) theWorkStarted = Clock::now().time_since_epoch().count();
  }
  ~DriverWork() {
    if (--depth_ != 0) return;
    theWorkTotal += Clock::now().time_since_epoch().count() - theWorkStarted.load();
    theWorkStarted = 0;
  }
  DriverWork(const DriverWork&) = delete;
  DriverWork& operator=(const DriverWork&) = delete;

 private:
  static inline int depth_ = 0;
};

// What the probe found, shared with its thread.
struct Answers {
  std::mutex mutex;
  long count = 0;
  double longestMs = 0;
  std::string longestAction;
  std::vector<std::pair<double, std::string>> slowest;
  std::map<std::string, double> longestByKind;
};

// Asks the main window for WM_NULL every `period` until `running` ends, and keeps how long
// each answer took, less the driver's own work on the editor's thread meanwhile.
void probe(const std::atomic<bool>& running, unsigned period, unsigned timeoutMs, Answers& answers) {
  while (running) {
    std::this_thread::sleep_for(std::chrono::milliseconds(period));
    const HWND window = theMainWindow.load();
    if (window == nullptr) continue;
    const std::string action = theLog.last();
    const std::string before = theLog.recent(4);
    const long long workBefore = theWorkTotal.load(), startedBefore = theWorkStarted.load();
    const long long sent = Clock::now().time_since_epoch().count();
    DWORD_PTR result = 0;
    SetLastError(0);
    const bool answered = SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result) != 0;
    const DWORD error = GetLastError();
    const long long back = Clock::now().time_since_epoch().count();
    // A window that went away (the editor quit) says nothing of how long it takes.
    if (!answered && error != ERROR_TIMEOUT && error != 0) continue;
    const long long startedAfter = theWorkStarted.load();
    long long work = theWorkTotal.load() - workBefore;
    if (startedBefore != 0) work -= sent - startedBefore;
    if (startedAfter != 0) work += back - startedAfter;
    const double ms =
        std::max(0.0, std::chrono::duration<double, std::milli>(Clock::duration(back - sent - work)).count());
    std::lock_guard lock(answers.mutex);
    ++answers.count;
    if (ms > answers.longestMs) {
      answers.longestMs = ms;
      answers.longestAction = action;
    }
    if (answers.slowest.size() < 5 || ms > answers.slowest.back().first) {
      if (answers.slowest.size() == 5) answers.slowest.pop_back();
      answers.slowest.emplace_back(ms, before);
      std::sort(answers.slowest.begin(), answers.slowest.end(), std::greater<>());
    }
    double& longest = answers.longestByKind[kindOf(action)];
    longest = std::max(longest, ms);
  }
}

void reportDeath(const char* what) {
  std::fprintf(stderr, "driver: %s with seed %u; the last actions:\n%s", what, static_cast<unsigned>(theSeed),
               theLog.recent().c_str());
  std::fflush(stderr);
}

LONG WINAPI onCrash(EXCEPTION_POINTERS* exception) {
  char what[64];
  std::snprintf(what, sizeof what, "the editor crashed (exception %08lx)",
                static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode));
  reportDeath(what);
  return EXCEPTION_CONTINUE_SEARCH;
}

void onAbort(int) { reportDeath("the editor stopped on a failed assertion"); }

class Driver {
 public:
  explicit Driver(const DriveOptions& options) : options_(options), random_(options.seed) {}

  DriveReport run();
  void tick();

 private:
  enum class Context { None, TopLevel, Menu, Dialog, SystemDialog };

  void startEditor();
  void writeFixtures();
  Context context(HWND& window) const;
  void drag(HWND window, POINT from, POINT to);
  std::string describeState() const;
  void act(Context context, HWND window);
  void topLevelAction();
  void dialogAction(HWND dialog);
  void systemDialogAction(HWND dialog);
  void customiseAction(const testing::CustomiseDialog& custom);
  void menuAction();
  void endAction(Context context, HWND window);
  // One of the buttons that end a dialog (OK, Cancel, Save...); none when it has none.
  HWND enderButton(HWND dialog);
  void checkRoundTrips();
  void checkLevels();
  void measureLevels();
  void fault(const std::string& what);
  void note(std::string action) { theLog.add(std::to_string(report_.actions) + ": " + std::move(action)); }

  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool chance(int percent) { return pick(100) < percent; }
  template <typename T, std::size_t N>
  const T& any(const T (&items)[N]) {
    return items[pick(static_cast<int>(N))];
  }
  HWND anyOf(const std::vector<HWND>& windows) {
    return windows.empty() ? nullptr : windows[static_cast<std::size_t>(pick(static_cast<int>(windows.size())))];
  }
  StyleSheetWindow* frontSheet() const;
  HWND toolbar() const;
  void openCustomiseDialog();
  // Actions counted against `actions`: in the customise dialog alone when that is all there is
  // to drive.
  long counted() const { return options_.customiseOnly ? report_.customiseActions : report_.actions; }
  void recordCost(Clock::time_point now);
  void click(HWND window, bool twice = false, bool right = false);
  void randomKey();
  void randomText();
  std::string path(const char* name) const { return folder_->path() + "\\" + name; }

  DriveOptions options_;
  std::mt19937 random_;
  DriveReport report_;
  std::unique_ptr<testing::TemporaryFolder> folder_;
  // A drag's moves and release, made by a thread of their own while the editor's loop follows
  // the drag; the ticks wait for it.
  std::thread hand_;
  std::atomic<bool> handDone_{false};
  std::unique_ptr<testing::RegistrySandbox> registry_;
  std::shared_ptr<CssApplication> app_;
  long sinceCheck_ = 0;
  // Actions in a row that found a menu or dialog up.
  long stuck_ = 0;
  // Ticks spent waiting for the last action's input to be taken, and ticks in a row that
  // found nothing to drive.
  int waited_ = 0;
  long noneTicks_ = 0;
  long batches_ = 0;
  // The customise dialog last seen, so that each time it comes up is counted once.
  HWND customise_ = nullptr;
  bool levelsMeasured_ = false;
  bool levelsDue_ = false;
  bool done_ = false;
  int warmUps_ = 0;
  // The last action and when it was taken, for the time its input took to be handled.
  std::string lastAction_;
  Clock::time_point actedAt_;
};

Driver* theDriver = nullptr;
std::atomic<long long> lastTick{0};

void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  static bool inside = false;
  // A tick that comes while one runs is a loop that the tick itself started, which would
  // keep every later tick from acting: the watchdog counts only ticks that act.
  if (inside || theDriver == nullptr) return;
  lastTick = Clock::now().time_since_epoch().count();
  inside = true;
  {
    const DriverWork work;
    theDriver->tick();
  }
  inside = false;
}

DriveReport Driver::run() {
  const auto started = Clock::now();
  folder_ = std::make_unique<testing::TemporaryFolder>();
  registry_ = std::make_unique<testing::RegistrySandbox>();
  writeFixtures();
  // The file dialogs start in the driver's folder.
  SetCurrentDirectoryA(folder_->path().c_str());
  startEditor();
  theDriver = this;
  lastTick = Clock::now().time_since_epoch().count();
  const UINT_PTR timer = SetTimer(nullptr, 0, kTickMilliseconds, onTick);
  while (!done_) {
    if (app_->run()) continue;
    // The editor quit: it starts again, as a user would start it.
    const DriverWork work;
    theMainWindow = nullptr;
    app_->close();
    app_.reset();
    ++report_.restarts;
    note("the editor quit; it starts again");
    lastAction_.clear();
    startEditor();
  }
  theMainWindow = nullptr;
  KillTimer(nullptr, timer);
  if (hand_.joinable()) hand_.join();
  theDriver = nullptr;
  for (const auto& window : app_->styleSheetWindows()) (void)window->Window::dismiss(false);
  app_->close();
  app_.reset();
  report_.seconds = std::chrono::duration<double>(Clock::now() - started).count();
  return report_;
}

void Driver::writeFixtures() {
  (void)folder_->file("a.css", options_.sheet.empty() ? std::string(kFirstSheet) : options_.sheet);
  (void)folder_->file("b.css", kSecondSheet);
  (void)folder_->file("page.html", kPage);
}

void Driver::startEditor() {
  CssApplication::Options options = programOptions();
  options.environment.idleMilliseconds = 10;
  options.environment.registry = registry_->roots();
  options.environment.programFolder = folder_->path();
  options.environment.temporaryFolder = folder_->path();
  // Nothing is started and no page is shown outside the editor.
  options.environment.launch = [](const std::string&, const std::string&) { return true; };
  options.environment.shellOpen = [](HWND, const std::string&) { return true; };
  options.splash = false;
  app_ = std::make_shared<CssApplication>(std::move(options));
  app_->setStartDocument(path("a.css"));
  app_->open();
  if (app_->mainWindow()) (void)testing::bringToFront(app_->mainWindow()->handle());
}

StyleSheetWindow* Driver::frontSheet() const {
  auto* front = dynamic_cast<StyleSheetWindow*>(documentWindow().get());
  for (const auto& window : app_->styleSheetWindows())
    if (window.get() == front) return front;
  return nullptr;
}

Driver::Context Driver::context(HWND& window) const {
  window = nullptr;
  // The system's own loops (a menu, even one whose list is closed, and moving or sizing a
  // window from the keyboard) wait for keys whatever the editor does meanwhile, even quit.
  GUITHREADINFO loop{};
  loop.cbSize = sizeof loop;
  if (GetGUIThreadInfo(GetCurrentThreadId(), &loop) &&
      (loop.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_INMOVESIZE)) != 0)
    return Context::Menu;
  if (!app_ || !app_->isActive() || app_->mainWindow() == nullptr) return Context::None;
  const HWND main = app_->mainWindow()->handle();
  const auto windows = threadTopWindows();
  for (HWND w : windows)
    if (IsWindowVisible(w) && className(w) == "#32768") return Context::Menu;
  const bool modal = !IsWindowEnabled(main) || (desktop() && desktop()->isModal());
  if (!modal) return Context::TopLevel;
  // The dialog in front: a palette may be active over it, but is never what is modal.
  HWND active = GetActiveWindow();
  if (active == nullptr || active == main || !IsWindowEnabled(active) || !IsWindowVisible(active) ||
      (GetWindowLongA(active, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
    active = nullptr;
    for (HWND w : windows) {
      if (w == main || !IsWindowVisible(w) || !IsWindowEnabled(w)) continue;
      if (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) continue;
      active = w;
      break;
    }
  }
  if (active == nullptr) return Context::None;
  window = active;
  return className(active) == "#32770" ? Context::SystemDialog : Context::Dialog;
}

// Presses at `from` and lets the hand move to `to` and let go: the tick must not wait for it,
// since a wait would run the editor's loop, and the drag's own, inside the tick.
void Driver::drag(HWND window, POINT from, POINT to) { hand_ = testing::startDrag(window, from, to, handDone_); }

// The editor's state and its windows, for a report of something modal with nothing to answer.
std::string Driver::describeState() const {
  std::string text = app_->isActive() ? "running" : "not running";
  if (const auto main = app_->mainWindow(); main && main->handle()) {
    text += IsWindowEnabled(main->handle()) ? ", main window enabled" : ", main window disabled";
  } else {
    text += ", no main window";
  }
  if (desktop() && desktop()->isModal()) text += ", modal";
  for (HWND w : threadTopWindows()) {
    text += "; " + className(w) + " \"" + testing::windowText(w) + "\"";
    if (!IsWindowVisible(w)) text += " hidden";
    if (!IsWindowEnabled(w)) text += " disabled";
  }
  return text;
}

void Driver::tick() {
  if (done_ || !app_) return;
  theMainWindow = app_->mainWindow() ? app_->mainWindow()->handle() : nullptr;
  if (hand_.joinable()) {
    if (!handDone_) return;
    hand_.join();
  }
  // The last action's input is handled first, unless the loop of the moment leaves it queued.
  if (HIWORD(GetQueueStatus(QS_INPUT)) != 0 || (GetAsyncKeyState(VK_LBUTTON) & 0x8000)) {
    if (++waited_ < 40) return;
  }
  waited_ = 0;
  HWND window = nullptr;
  const Context now = context(window);
  // Something modal that has no window to answer: nothing can be done, as for a user.
  noneTicks_ = now == Context::None ? noneTicks_ + 1 : 0;
  if (noneTicks_ > 4000) {
    reportDeath(("the editor stayed disabled with nothing up to answer (" + describeState() + ")").c_str());
    TerminateProcess(GetCurrentProcess(), 4);
  }
  if (now == Context::None) return;
  if (now == Context::TopLevel) {
    if (levelsDue_ && HIWORD(GetQueueStatus(QS_INPUT | QS_PAINT | QS_POSTMESSAGE)) == 0) {
      lastAction_.clear();
      return measureLevels();
    }
    if (counted() >= options_.actions) {
      checkRoundTrips();
      done_ = true;
      return;
    }
    if (sinceCheck_ >= options_.batch) {
      sinceCheck_ = 0;
      lastAction_.clear();
      checkRoundTrips();
      if (++batches_ % options_.levelEvery == 0) checkLevels();
      return;
    }
  }
  stuck_ = now == Context::TopLevel ? 0 : stuck_ + 1;
  if (stuck_ == 3000) {
    std::string buttons;
    for (HWND control : usableChildren(window))
      if (equalsIgnoreCase(className(control), "Button")) buttons += " \"" + testing::windowText(control) + "\"";
    fault("the editor does not come back from " +
          (now == Context::Menu
               ? std::string("a menu")
               : "the " + className(window) + " \"" + testing::windowText(window) + "\" with the buttons" + buttons));
  }
  if (stuck_ > 6000) {
    reportDeath("the editor stayed in a menu or dialog");
    TerminateProcess(GetCurrentProcess(), 4);
  }
  // Running over: whatever is up is ended.
  const long over = std::max(sinceCheck_ - options_.batch, counted() - options_.actions);
  recordCost(Clock::now());
  if (now != Context::TopLevel && over > 30) {
    endAction(now, window);
  } else {
    act(now, window);
  }
  lastAction_ = theLog.last();
  actedAt_ = Clock::now();
  ++report_.actions;
  ++sinceCheck_;
  if (options_.progress && report_.actions % 5000 == 0)
    options_.progress("driver: " + std::to_string(report_.actions) + " actions");
}

void Driver::recordCost(Clock::time_point now) {
  if (lastAction_.empty()) return;
  ActionCost& cost = report_.costs[kindOf(lastAction_)];
  const double took = std::chrono::duration<double, std::milli>(now - actedAt_).count();
  ++cost.count;
  cost.totalTookMs += took;
  cost.longestTookMs = std::max(cost.longestTookMs, took);
  lastAction_.clear();
}

void Driver::act(Context context, HWND window) {
  switch (context) {
    case Context::TopLevel:
      return topLevelAction();
    case Context::Menu:
      return menuAction();
    case Context::Dialog:
      return dialogAction(window);
    case Context::SystemDialog:
      return systemDialogAction(window);
    case Context::None:
      return;
  }
}

void Driver::endAction(Context context, HWND window) {
  // The customise dialog takes Escape only while it has the keyboard; its Close takes a click.
  if (const auto custom = context == Context::SystemDialog && app_->mainWindow()
                              ? testing::CustomiseDialog::of(window, app_->mainWindow()->handle())
                              : std::nullopt) {
    note("click Close, to end the customise dialog");
    return testing::clickAt(custom->item(testing::CustomiseDialog::kClose),
                            testing::centreOf(custom->item(testing::CustomiseDialog::kClose)));
  }
  if (context == Context::Dialog) {
    const int roll = pick(100);
    if (roll < 40) {
      if (const HWND button = enderButton(window)) {
        note("click \"" + testing::windowText(button) + "\", to end \"" + testing::windowText(window) + "\"");
        return click(button);
      }
    }
    if (roll < 70) {
      note("close the dialog");
      PostMessageA(window, WM_CLOSE, 0, 0);
      return;
    }
  }
  note("Escape, to end what is up");
  testing::typeKey(VK_ESCAPE);
}

HWND Driver::enderButton(HWND dialog) {
  std::vector<HWND> enders;
  for (HWND control : usableChildren(dialog)) {
    const std::string title = testing::windowText(control);
    if (equalsIgnoreCase(className(control), "Button") &&
        (title == "OK" || title == "Cancel" || title == "Save" || title == "Don't Save" || title == "Yes" ||
         title == "No" || title == "Close" || title.find("Revert") != std::string::npos))
      enders.push_back(control);
  }
  return anyOf(enders);
}

void Driver::click(HWND window, bool twice, bool right) {
  RECT r{};
  GetClientRect(window, &r);
  const POINT at{r.right > 1 ? pick(r.right) : 0, r.bottom > 1 ? pick(r.bottom) : 0};
  if (!right) return testing::clickAt(window, at, twice);
  POINT screen = at;
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x, screen.y);
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

void Driver::randomKey() {
  const WORD key = any(kKeys);
  const bool shift = chance(15);
  note("key " + std::to_string(key) + (shift ? " with Shift" : ""));
  testing::typeKey(key, shift);
}

void Driver::randomText() {
  // Text only into a field: elsewhere a letter may choose a button or a menu.
  if (!equalsIgnoreCase(className(GetFocus()), "Edit")) return randomKey();
  std::string text;
  for (int i = 1 + pick(8); i > 0; --i) text += kTyped[pick(static_cast<int>(sizeof kTyped) - 1)];
  note("type \"" + text + "\"");
  testing::typeText(text);
}

void Driver::topLevelAction() {
  CssMainWindow* main = app_->mainWindow();
  if (GetForegroundWindow() != main->handle() && GetAncestor(GetForegroundWindow(), GA_ROOTOWNER) != main->handle()) {
    // Not waited for: a wait would run the editor's loop inside this tick.
    note("bring the editor to the front");
    SetForegroundWindow(main->handle());
    return;
  }
  if (options_.customiseOnly && chance(90)) return openCustomiseDialog();
  StyleSheetWindow* sheet = frontSheet();
  if (options_.textPalette && sheet != nullptr && chance(10)) {
    // Posted as a click on the menu's item posts it, so that it is handled outside this tick.
    note("choose Style Sheet Text");
    const MenuItem* item = app_->menubar()->findMenuItem("Show Text Palette").second;
    if (item != nullptr) PostMessageA(main->handle(), WM_COMMAND, WPARAM(item->id()), 0);
    return;
  }
  const std::size_t windows = app_->styleSheetWindows().size();
  const int roll = pick(100);
  if (sheet == nullptr || roll < 4) {
    const char letter = windows == 0 ? 'N' : chance(50) ? 'O' : 'N';
    note(std::string("Ctrl+") + letter);
    return testing::typeChord(VK_CONTROL, static_cast<WORD>(letter));
  }
  const HWND list = sheet->statementList().handle();
  const LRESULT rows = SendMessageA(list, LB_GETCOUNT, 0, 0);
  if (roll < 18 && rows > 0) {
    const int row = pick(static_cast<int>(rows));
    RECT r{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    const bool twice = chance(15);
    const WORD modifier = chance(10) ? VK_SHIFT : chance(10) ? VK_CONTROL : 0;
    note("click row " + std::to_string(row + 1) + (twice ? " twice" : "") + (modifier ? " with a modifier" : ""));
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wVk = modifier;
    if (modifier) SendInput(1, &down, sizeof down);
    testing::clickAt(list, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, twice);
    if (modifier) {
      down.ki.dwFlags = KEYEVENTF_KEYUP;
      SendInput(1, &down, sizeof down);
    }
    return;
  }
  if (roll < 28) {
    const HWND tabs = sheet->tabs().handle();
    const int tab = pick(std::max(1, TabCtrl_GetItemCount(tabs)));
    RECT r{};
    TabCtrl_GetItemRect(tabs, tab, &r);
    note("click tab " + std::to_string(tab + 1));
    return testing::clickAt(tabs, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  if (roll < 42) {
    const HWND control = anyOf(usableChildren(sheet->handle()));
    if (control == nullptr) return randomKey();
    note("click a " + className(control) + " \"" + testing::windowText(control).substr(0, 20) + "\"");
    return click(control);
  }
  if (roll < 54) return randomText();
  if (roll < 66) return randomKey();
  if (roll < 78) {
    char letter = kShortcuts[pick(static_cast<int>(sizeof kShortcuts) - 1)];
    // Many windows give way to closing some.
    if ((letter == 'N' || letter == 'O') && windows >= 4) letter = 'W';
    note(std::string("Ctrl+") + letter);
    return testing::typeChord(VK_CONTROL, static_cast<WORD>(letter));
  }
  if (roll < 86) {
    const char letter = kMenuLetters[pick(static_cast<int>(sizeof kMenuLetters) - 1)];
    note(std::string("Alt+") + letter);
    return testing::typeChord(VK_MENU, static_cast<WORD>(letter));
  }
  if (roll < 89) {
    const HWND target = chance(60) ? list : sheet->handle();
    note(std::string("right-click in the ") + (target == list ? "list" : "window"));
    return click(target, false, true);
  }
  if (roll < 91 && rows > 1) {
    RECT from{}, to{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(pick(static_cast<int>(rows))),
                 reinterpret_cast<LPARAM>(&from));
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(pick(static_cast<int>(rows))),
                 reinterpret_cast<LPARAM>(&to));
    note("drag a row");
    return drag(list, {(from.left + from.right) / 2, (from.top + from.bottom) / 2},
                {(to.left + to.right) / 2, (to.top + to.bottom) / 2});
  }
  if (roll < 94) {
    if (chance(40)) return openCustomiseDialog();
    const HWND bar = toolbar();
    if (bar == nullptr) return randomKey();
    note("click the toolbar");
    return click(bar);
  }
  if (roll < 96) {
    static const WPARAM kCommands[] = {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_NEXTWINDOW};
    const WPARAM command = any(kCommands);
    note("window command " + std::to_string(command));
    PostMessageA(sheet->handle(), WM_SYSCOMMAND, command, 0);
    return;
  }
  if (roll < 98) {
    // A palette, when one is up.
    std::vector<HWND> palettes;
    for (HWND w : threadTopWindows())
      if (w != main->handle() && IsWindowVisible(w) && IsWindowEnabled(w)) palettes.push_back(w);
    const HWND palette = anyOf(palettes);
    if (palette == nullptr) return randomKey();
    const HWND control = anyOf(usableChildren(palette));
    note("click in the palette \"" + testing::windowText(palette) + "\"");
    return click(control ? control : palette);
  }
  // Closed from outside the menus: as by the taskbar, or the system ending the session.
  const bool wholeProgram = chance(30);
  note(wholeProgram ? "close the main window" : "close the sheet window");
  PostMessageA(wholeProgram ? main->handle() : sheet->handle(), WM_CLOSE, 0, 0);
}

HWND Driver::toolbar() const {
  HWND found = nullptr;
  for (HWND child : testing::childWindows(app_->mainWindow()->handle()))
    if (className(child) == "ToolbarWindow32") found = child;
  return found;
}

void Driver::openCustomiseDialog() {
  const HWND bar = toolbar();
  if (bar == nullptr) return randomKey();
  // A double click beside the buttons opens the customise dialog.
  note("double-click the toolbar");
  testing::clickAt(bar, testing::CustomiseDialog::emptyPlace(bar), true);
}

void Driver::dialogAction(HWND dialog) {
  if (GetForegroundWindow() != dialog && chance(50)) {
    note("bring the dialog to the front");
    SetForegroundWindow(dialog);
    return;
  }
  const int roll = pick(100);
  if (roll < 36) {
    const HWND control = anyOf(usableChildren(dialog));
    if (control == nullptr) return randomKey();
    const bool twice = chance(10) && equalsIgnoreCase(className(control), "ListBox");
    note("click a " + className(control) + " \"" + testing::windowText(control).substr(0, 20) + "\" in \"" +
         testing::windowText(dialog) + "\"");
    return click(control, twice);
  }
  if (roll < 54) return randomText();
  if (roll < 72) return randomKey();
  if (roll < 90) {
    const HWND button = enderButton(dialog);
    if (button == nullptr) return randomKey();
    note("click \"" + testing::windowText(button) + "\" in \"" + testing::windowText(dialog) + "\"");
    return click(button);
  }
  if (roll < 96) {
    const bool enter = chance(50);
    note(enter ? "Return" : "Escape");
    return testing::typeKey(enter ? VK_RETURN : VK_ESCAPE);
  }
  if (roll < 98) {
    note("close the dialog");
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    return;
  }
  // Closed under the dialog.
  StyleSheetWindow* sheet = frontSheet();
  const bool wholeProgram = sheet == nullptr || chance(50);
  note(wholeProgram ? "close the main window under a dialog" : "close the sheet window under a dialog");
  PostMessageA(wholeProgram ? app_->mainWindow()->handle() : sheet->handle(), WM_CLOSE, 0, 0);
}

void Driver::systemDialogAction(HWND dialog) {
  if (const auto custom = testing::CustomiseDialog::of(dialog, app_->mainWindow()->handle()))
    return customiseAction(*custom);
  HWND field = GetDlgItem(dialog, 0x480);
  bool fileDialog = field != nullptr || GetDlgItem(dialog, 0x47c) != nullptr;
  for (HWND child : testing::childWindows(dialog)) {
    if (className(child) == "SHELLDLL_DefView") fileDialog = true;
    if (field == nullptr && fileDialog && IsWindowVisible(child) && equalsIgnoreCase(className(child), "Edit"))
      field = child;
  }
  if (fileDialog) {
    // Only names in the driver's folder are typed; nothing else is clicked in a file dialog.
    if (field == nullptr || chance(35)) {
      note("cancel the file dialog");
      return testing::typeKey(VK_ESCAPE);
    }
    const std::string name = path(any(kFileNames));
    note("answer the file dialog with " + name);
    SetForegroundWindow(dialog);
    SetFocus(field);
    SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    return testing::typeKey(VK_RETURN);
  }
  const int roll = pick(100);
  if (roll < 20) {
    std::vector<HWND> buttons;
    for (HWND control : usableChildren(dialog))
      if (equalsIgnoreCase(className(control), "Button")) buttons.push_back(control);
    if (const HWND button = anyOf(buttons)) {
      note("click \"" + testing::windowText(button) + "\" in \"" + testing::windowText(dialog) + "\"");
      return click(button);
    }
  }
  const bool enter = roll < 60;
  note(std::string(enter ? "Return" : "Escape") + " in \"" + testing::windowText(dialog) + "\"");
  testing::typeKey(enter ? VK_RETURN : VK_ESCAPE);
}

// The lists, their keys and the buttons of the toolbar's customise dialog, and now and then
// what ends it.
void Driver::customiseAction(const testing::CustomiseDialog& custom) {
  using testing::CustomiseDialog;
  if (custom.dialog != customise_) {
    customise_ = custom.dialog;
    ++report_.customiseDialogs;
  }
  ++report_.customiseActions;
  if (GetForegroundWindow() != custom.dialog && chance(50)) {
    note("bring the customise dialog to the front");
    SetForegroundWindow(custom.dialog);
    return;
  }
  const int roll = pick(100);
  if (roll < 35) {
    const bool available = chance(35);
    const bool twice = chance(8);
    note(std::string(twice ? "double-click" : "click") + " the " + (available ? "available" : "toolbar") +
         " list of the customise dialog");
    return click(custom.item(available ? CustomiseDialog::kAvailable : CustomiseDialog::kOnToolbar), twice);
  }
  if (roll < 80) {
    static const int kButtons[] = {CustomiseDialog::kAdd,      CustomiseDialog::kRemove, CustomiseDialog::kMoveUp,
                                   CustomiseDialog::kMoveDown, CustomiseDialog::kAdd,    CustomiseDialog::kRemove,
                                   CustomiseDialog::kReset,    CustomiseDialog::kHelp};
    const HWND button = custom.item(any(kButtons));
    note("click \"" + testing::windowText(button) + "\" in the customise dialog");
    return testing::clickAt(button, testing::centreOf(button));
  }
  if (roll < 97) {
    static const WORD kListKeys[] = {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_TAB, VK_SPACE};
    const WORD key = any(kListKeys);
    note("key " + std::to_string(key) + " in the customise dialog");
    return testing::typeKey(key, chance(10));
  }
  const bool close = chance(50);
  note(close ? "click Close in the customise dialog" : "Escape in the customise dialog");
  if (close)
    return testing::clickAt(custom.item(CustomiseDialog::kClose),
                            testing::centreOf(custom.item(CustomiseDialog::kClose)));
  testing::typeKey(VK_ESCAPE);
}

void Driver::menuAction() {
  static const WORD kMenuKeys[] = {VK_DOWN, VK_DOWN,   VK_DOWN,   VK_UP,    VK_RIGHT,
                                   VK_LEFT, VK_RETURN, VK_RETURN, VK_ESCAPE};
  const WORD key = any(kMenuKeys);
  // Return chooses the highlighted item: its name tells what the action did.
  std::string item;
  if (key == VK_RETURN) {
    for (HWND w : threadTopWindows()) {
      if (!IsWindowVisible(w) || className(w) != "#32768") continue;
      const auto menu = reinterpret_cast<HMENU>(SendMessageA(w, MN_GETHMENU, 0, 0));
      for (int i = 0, count = menu ? GetMenuItemCount(menu) : 0; i < count; ++i) {
        if ((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) == 0) continue;
        char text[128] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        item = std::string(" on \"") + text + "\"";
      }
      break;
    }
  }
  note("menu key " + std::to_string(key) + item);
  testing::typeKey(key);
}

void Driver::checkRoundTrips() {
  ShellFiles files;
  const std::string copy = path("round-trip.css");
  for (const auto& sheet : app_->allStyleSheets()) {
    ++report_.roundTrips;
    const std::string text = sheet->value();
    if (!files.write(copy, text)) {
      fault("a sheet of " + std::to_string(text.size()) + " bytes could not be saved");
      continue;
    }
    const auto back = files.read(copy);
    if (!back || *back != text) {
      fault("a saved sheet reads back otherwise: " + difference(text, back.value_or("")));
      continue;
    }
    if (const auto reopened = savedForm(*back, false); reopened != text) {
      fault("a sheet reopens to another text; " + difference(text, reopened.value_or("")));
      continue;
    }
    // What a save writes to the sheet's file (a page, for a sheet embedded in one) reads back
    // and saves again to the same bytes.
    if (!sheet->file().empty() && !sheet->isDirty()) {
      const bool html = sheet->isEmbedded();
      const auto once = savedForm(readFile(sheet->file()), html);
      if (!once) continue;
      if (const auto twice = savedForm(*once, html); twice != once)
        fault("what a save writes of " + sheet->file() + " saves again otherwise; " +
              difference(*once, twice.value_or("")));
    }
  }
  // Sheets that grew past a sensible size are put away.
  for (const auto& window : app_->styleSheetWindows()) {
    auto* sheetWindow = dynamic_cast<StyleSheetWindow*>(window.get());
    if (sheetWindow && sheetWindow->styleSheet()->value().size() > 200'000) {
      note("put away a sheet that grew large");
      (void)window->Window::dismiss(false);
    }
  }
}

void Driver::checkLevels() {
  // The same state each time: one sheet, read from the same text. It is measured on a later
  // tick, once the editor's loop has handled what opening it queued.
  note("the driver closes every sheet and opens a.css, to measure the levels");
  for (const auto& window : app_->styleSheetWindows()) (void)window->Window::dismiss(false);
  writeFixtures();
  (void)app_->openSheet(path("a.css"));
  levelsDue_ = true;
}

void Driver::measureLevels() {
  levelsDue_ = false;
  ++report_.levelChecks;
  const Levels now{gdiObjectCount(), userObjectCount(), privateMemoryBytes()};
  report_.highest.gdiObjects = std::max(report_.highest.gdiObjects, now.gdiObjects);
  report_.highest.userObjects = std::max(report_.highest.userObjects, now.userObjects);
  report_.highest.memoryBytes = std::max(report_.highest.memoryBytes, now.memoryBytes);
  // The first measure warms up (fonts, caches, the pages made once); the second is the level.
  if (++warmUps_ <= 1) return;
  if (!levelsMeasured_) {
    report_.baseline = now;
    levelsMeasured_ = true;
    return;
  }
  const Levels& base = report_.baseline;
  if (now.gdiObjects > base.gdiObjects + options_.gdiMargin) {
    fault("GDI objects rose from " + std::to_string(base.gdiObjects) + " to " + std::to_string(now.gdiObjects));
    report_.baseline.gdiObjects = now.gdiObjects;
  }
  if (now.userObjects > base.userObjects + options_.userMargin) {
    fault("windows and menus rose from " + std::to_string(base.userObjects) + " to " + std::to_string(now.userObjects));
    report_.baseline.userObjects = now.userObjects;
  }
  if (now.memoryBytes > base.memoryBytes + options_.memoryMarginBytes) {
    fault("memory rose from " + std::to_string(base.memoryBytes >> 10) + " KB to " +
          std::to_string(now.memoryBytes >> 10) + " KB");
    report_.baseline.memoryBytes = now.memoryBytes;
  }
}

void Driver::fault(const std::string& what) {
  const std::string text = "after " + std::to_string(report_.actions) + " actions (seed " +
                           std::to_string(options_.seed) + "): " + what + "\n  the last actions:\n" + theLog.recent();
  report_.faults.push_back(text);
  if (options_.progress) options_.progress("driver: fault " + text);
}

}  // namespace

std::optional<std::string> savedForm(std::string_view text, bool htmlPage) {
  QuietDialogs dialogs;
  ShellFiles files;
  CssStyleSheet sheet(SheetServices{&dialogs, &files, nullptr, nullptr, nullptr}, 1);
  if (!sheet.readText(std::string(text), htmlPage)) return std::nullopt;
  return sheet.fileText();
}

DriveReport drive(const DriveOptions& options) {
  theSeed = options.seed;
  SetUnhandledExceptionFilter(onCrash);
  std::signal(SIGABRT, onAbort);
  std::atomic<bool> running{true};
  lastTick = Clock::now().time_since_epoch().count();
  Answers answers;
  std::thread prober(probe, std::cref(running), options.probeMilliseconds, options.hangSeconds * 1000,
                     std::ref(answers));
  // The watchdog: a run whose ticks stop is hung, and it ends the process with the story.
  std::thread watchdog([&] {
    while (running) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      const auto since = Clock::now().time_since_epoch() - Clock::duration(lastTick.load());
      if (running && since > std::chrono::seconds(options.hangSeconds)) {
        reportDeath("the editor hung");
        TerminateProcess(GetCurrentProcess(), 3);
      }
    }
  });
  Driver driver(options);
  DriveReport report = driver.run();
  running = false;
  watchdog.join();
  prober.join();
  report.answers = answers.count;
  report.longestAnswerMs = answers.longestMs;
  report.longestAnswerAction = answers.longestAction;
  report.slowestAnswers = answers.slowest;
  for (const auto& [kind, longest] : answers.longestByKind) report.costs[kind].longestAnswerMs = longest;
  return report;
}

}  // namespace qw::driver
