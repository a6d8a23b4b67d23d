// The framework's generic document operations, with documents and answers of the test's own.
#include "framework/app/generic_document.h"

#include <gtest/gtest.h>

#include <deque>

#include "framework/app/application.h"

namespace qw {
namespace {

struct Log {
  std::vector<std::string> calls;
};

class FakeDocument : public GenericDocument {
 public:
  FakeDocument(Log& log, std::string kind, FileFilters filters) : log_(log), kind_(std::move(kind)) {
    file_.setFilters(std::move(filters));
  }
  bool isDirty() const override { return dirty; }
  void setDirty(bool value) override { dirty = value; }
  bool save() override {
    log_.calls.push_back("save");
    return saves;
  }
  bool close() override {
    log_.calls.push_back("close " + kind_);
    return closes;
  }
  bool isInMainWindow() const override { return inMainWindow; }
  File& file() override { return file_; }
  void bringToFront() override { log_.calls.push_back("front " + kind_); }
  void makeNew(Application&) override { log_.calls.push_back("new " + kind_); }
  bool open(Application&) override {
    log_.calls.push_back("open " + kind_ + " " + file_.specification());
    return opens;
  }

  bool dirty = false;
  bool saves = true;
  bool closes = true;
  bool inMainWindow = true;
  bool opens = true;

 private:
  Log& log_;
  std::string kind_;
  File file_;
};

class FakeQuestions : public DocumentQuestions {
 public:
  explicit FakeQuestions(Log& log) : log_(log) {}
  std::string verify(std::string_view text) override {
    log_.calls.push_back("verify " + std::string(text));
    return answer;
  }
  std::optional<std::string> choose(std::string_view prompt, const std::vector<std::string>& names) override {
    std::string call = "choose " + std::string(prompt);
    for (const auto& name : names) call += " " + name;
    log_.calls.push_back(call);
    return choice;
  }
  std::optional<std::string> chooseFile(const FileFilters& filters) override {
    std::string call = "file";
    for (const auto& filter : filters) call += " " + filter.pattern;
    log_.calls.push_back(call);
    return path;
  }
  std::string answer = "Yes";
  std::optional<std::string> choice;
  std::optional<std::string> path;

 private:
  Log& log_;
};

class GenericDocuments : public testing::Test {
 protected:
  GenericDocuments() {
    application.setDocumentQuestions(&questions);
    application.setMainDocuments({kind("Text", {{"Text", "*.txt"}}), kind("Picture", {{"Pictures", "*.pic"}})});
  }

  DocumentKind kind(std::string name, FileFilters filters) {
    return {name, [this, name, filters] { return std::make_shared<FakeDocument>(log, name, filters); }};
  }

  std::shared_ptr<FakeDocument> changedDocument() {
    auto document = std::make_shared<FakeDocument>(log, "Held", FileFilters{});
    document->dirty = true;
    document->file().setSpecification("C:\\held.txt");
    application.addDocument(document);
    return document;
  }

  Log log;
  FakeQuestions questions{log};
  Application application{"Generic"};
};

TEST_F(GenericDocuments, NewAsksForTheKindAmongSeveralSorted) {
  questions.choice = "Text";
  EXPECT_TRUE(application.newDocument());
  questions.choice.reset();
  EXPECT_FALSE(application.newDocument());
  EXPECT_EQ(log.calls, (std::vector<std::string>{"choose Select Document Type: Picture Text", "new Text",
                                                 "choose Select Document Type: Picture Text"}));

  log.calls.clear();
  application.setMainDocuments({kind("Only", {})});
  EXPECT_TRUE(application.newDocument());
  EXPECT_EQ(log.calls, std::vector<std::string>{"new Only"});
  application.setMainDocuments({});
  EXPECT_FALSE(application.newDocument());
}

TEST_F(GenericDocuments, AChangedMainDocumentIsOfferedForSavingFirst) {
  application.setMainDocuments({kind("Only", {})});
  const auto held = changedDocument();
  const std::string question = "verify The Text in the Window Has Changed.  Save it?";
  const struct {
    std::string answer;
    bool saves;
    bool made;
    std::vector<std::string> calls;
    bool dirtyAfter;
  } cases[] = {
      {"Cancel", true, false, {question}, true},
      {"Yes", false, false, {question, "save"}, true},
      {"Yes", true, true, {question, "save", "new Only"}, true},
      {"No", true, true, {question, "new Only"}, false},
  };
  for (const auto& c : cases) {
    log.calls.clear();
    held->dirty = true;
    held->saves = c.saves;
    questions.answer = c.answer;
    EXPECT_EQ(application.newDocument(), c.made) << c.answer;
    EXPECT_EQ(log.calls, c.calls) << c.answer;
    EXPECT_EQ(held->dirty, c.dirtyAfter) << c.answer;
  }

  // Not shown in the main window, or unchanged: nothing is asked.
  log.calls.clear();
  held->dirty = true;
  held->inMainWindow = false;
  EXPECT_TRUE(application.newDocument());
  EXPECT_EQ(log.calls, std::vector<std::string>{"new Only"});
}

TEST_F(GenericDocuments, OpenBringsUpTheDocumentOfThePathOrOpensTheFirstKind) {
  questions.path = "C:\\a.txt";
  const auto opened = application.openOneDocument();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->file().specification(), "C:\\a.txt");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"file *.txt *.pic", "open Text C:\\a.txt"}));

  const auto held = changedDocument();
  held->inMainWindow = false;
  log.calls.clear();
  EXPECT_EQ(application.openOneDocument("C:\\held.txt"), held);
  const auto other = application.openOneDocument("C:\\HELD.txt");
  EXPECT_NE(other, nullptr);
  EXPECT_NE(other, held) << "paths are compared exactly";
  EXPECT_EQ(log.calls, (std::vector<std::string>{"front Held", "open Text C:\\HELD.txt"}));

  log.calls.clear();
  questions.path.reset();
  EXPECT_EQ(application.openOneDocument(), nullptr) << "the dialog cancelled";
  EXPECT_EQ(log.calls, std::vector<std::string>{"file *.txt *.pic"});
}

TEST_F(GenericDocuments, QuitClosesEveryDocumentUnlessOneRefuses) {
  const auto first = changedDocument();
  const auto second = changedDocument();
  second->closes = false;
  application.setActive(true);
  EXPECT_FALSE(application.quit());
  EXPECT_TRUE(application.isActive());
  second->closes = true;
  EXPECT_TRUE(application.quit());
  EXPECT_FALSE(application.isActive());
  EXPECT_EQ(log.calls, (std::vector<std::string>{"close Held", "close Held", "close Held", "close Held"}));

  EXPECT_TRUE(application.removeDocument(*first));
  EXPECT_FALSE(application.removeDocument(*first));
  EXPECT_EQ(application.documents(), std::vector<std::shared_ptr<GenericDocument>>{second});
}

}  // namespace
}  // namespace qw
