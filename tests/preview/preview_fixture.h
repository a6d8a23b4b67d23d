// A folder of the test's own on disk, a style sheet document on fakes, and a preview
// service whose clock, question, alerts and program starts are the test's.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/sheet_fakes.h"
#include "framework/app/environment.h"
#include "framework/media/error_text.h"
#include "preview/browser_preview.h"
#include "support/windows/sandbox.h"

namespace qw::testing {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The names of the files in a folder.
inline std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// A folder made inside the test's own folder.
inline std::string subfolder(const TemporaryFolder& folder, const std::string& name) {
  const auto path = folder.path() + "\\" + name;
  CreateDirectoryA(path.c_str(), nullptr);
  return path;
}

// Answers the Preview menu's questions from a script; "Yes" to setting up browsers gives
// the list the test set.
class FakeChoices : public PreviewChoicesHost {
 public:
  void setUpPreviewMenu() override { ++menus; }
  void previewFrontWindow() override {}
  std::optional<std::vector<BrowserRecord>> editBrowserList(const std::vector<BrowserRecord>&) override {
    return browsers;
  }
  std::optional<std::vector<FileReference>> editDocumentList(const std::vector<FileReference>&) override {
    return std::nullopt;
  }
  bool copyPreviewDocument(const FileReference&) override { return true; }
  void showError(const std::string&) override {}
  void savePreferences() override { ++saves; }

  std::optional<std::vector<BrowserRecord>> browsers;
  int menus = 0;
  int saves = 0;
};

struct Started {
  std::string program;
  std::string commandLine;
};

class PreviewTest : public ::testing::Test, public SheetFixture {
 protected:
  PreviewTest() {
    installErrorNamer();
    environment.clock = clock;
    environment.temporaryFolder = subfolder(temp, "user temp");
    environment.launch = [this](const std::string& program, const std::string& commandLine) {
      started.push_back({program, commandLine});
      return program.find("missing") == std::string::npos;
    };
    service = std::make_unique<BrowserPreview>(PreviewSetup{
        .preferences = &preferences,
        .environment = &environment,
        .filesFolder = [this] { return filesFolder; },
        .now = [this] { return time; },
        .ask =
            [this](const std::string& question) {
              questions.push_back(question);
              return answer;
            },
        .showError = [this](const std::string& text) { errors.push_back(text); },
        .bringToFront = [this] { ++fronts; },
        .choices = &choices,
    });
    SheetFixture::preview = service.get();
  }

  // A saved sheet in the folder, with the rows selected.
  std::shared_ptr<CssStyleSheet> sheetIn(const std::string& folder, const std::string& text, int row = 1) {
    auto sheet = open(folder + "\\a.css", text);
    dialogs.view.selected = {row};
    return sheet;
  }
  void chooseBrowsers(const std::vector<std::string>& paths) {
    std::vector<BrowserRecord> records;
    std::vector<std::string> names;
    for (const auto& path : paths) {
      records.emplace_back(path);
      names.push_back(records.back().userName());
    }
    preferences.setPreviewBrowsers(records);
    preferences.setCurrentPreviewBrowsers(names);
  }
  // The path a browser was given: the command line is "open" and a quoted file URL.
  static std::string pageOf(const Started& start) {
    auto line = start.commandLine;
    const auto from = line.find("file://");
    auto path = line.substr(from + 7);
    if (!path.empty() && path.back() == '"') path.pop_back();
    return path;
  }

  TemporaryFolder temp;
  std::string filesFolder = subfolder(temp, "Program Files");
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1000);
  Environment environment;
  Preferences preferences;
  FakeChoices choices;
  PreviewTime time{7, 45, 3800000000};
  std::string answer = "No";
  std::vector<std::string> questions;
  std::vector<std::string> errors;
  std::vector<Started> started;
  int fronts = 0;
  std::unique_ptr<BrowserPreview> service;
};

}  // namespace qw::testing
