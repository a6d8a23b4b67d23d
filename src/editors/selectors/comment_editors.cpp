// The editors of the two statements without a selector: a comment, and the HTML comment
// tag that hides a style element's text from very old browsers.
#include "base/text.h"
#include "document/css_statement.h"
#include "editors/selectors/editor_table.h"
#include "editors/selectors/statement_editor.h"

namespace qw {

namespace {

// The comment's own text, without the delimiters it is written with.
std::string commentText(std::string text) {
  if (text.size() >= 3 && text.starts_with("/* "))
    text.erase(0, 3);
  else if (text.size() >= 2 && text.starts_with("/*"))
    text.erase(0, 2);
  if (text.size() >= 3 && text.ends_with(" */"))
    text.erase(text.size() - 3);
  else if (text.size() >= 2 && text.ends_with("*/"))
    text.erase(text.size() - 2);
  return text;
}

class CommentEditor : public StatementEditor {
 public:
  explicit CommentEditor(const EditorCatalog& catalog)
      : StatementEditor({.name = "Comment Editor",
                         .title = "Comment Editor",
                         .typeName = "",
                         .okName = "OK",
                         .topic = AssistantTopic::Comment},
                        catalog) {
    Column column = Column::inside(320);
    auto options = ScrollText::defaults();
    options.frame = column.next(120);
    comment_ = &view().add<ScrollText>("Comment", options);
    finishLayout(column, 0);
  }

  bool edit(const EditorContext& context, CssComment& comment) {
    const std::string loaded = commentText(comment.value());
    comment_->setText(loaded);
    if (!run(context.owner, context.sheet)) return false;
    const std::string typed = comment_->text();
    if (typed == loaded) return true;
    // A "*/" inside would end the comment early and let the rest be read as rules.
    comment.setValue(replaceString(commentText(typed), "* /", "*/"));
    return true;
  }

 private:
  ScrollText* comment_;
};

class HtmlCommentTokenEditor : public StatementEditor {
 public:
  explicit HtmlCommentTokenEditor(const EditorCatalog& catalog)
      : StatementEditor({.name = "HTML Comment Editor",
                         .title = "HTML Comment Editor",
                         .typeName = "",
                         .okName = "OK",
                         .topic = AssistantTopic::HtmlCommentToken},
                        catalog) {
    Column column = Column::inside(300);
    auto line = column.labeled(200);
    addLabel(line.label, "Create which kind of comment tag?");
    token_ = &addPopup("HTML Comment Token", line.control, {" -->", "<!--"}, "<!--");
    finishLayout(column, 44);
  }

  bool edit(const EditorContext& context, CssHtmlCommentToken& token) {
    const std::string loaded = token.token() == "-->" ? " -->" : token.token();
    token_->setText(loaded);
    if (!run(context.owner, context.sheet)) return false;
    const std::string chosen = token_->text();
    token.setValue(chosen == " -->" ? "-->" : chosen);
    return true;
  }

 protected:
  std::string explanation() override {
    return "Because style sheets can be inserted into HTML documents, HTML Comment tags (<!-- and -->) can be placed "
           "between any statements in a style sheet.";
  }

 private:
  PopupMenu* token_;
};

}  // namespace

void addCommentEditors(EditorTable& table) {
  table.add(statementRow<CssComment, CommentEditor>("Comment"));
  table.add(statementRow<CssHtmlCommentToken, HtmlCommentTokenEditor>("HTML Comment Tag"));
}

}  // namespace qw
