#include "editors/properties/font_family_picker.h"

#include <algorithm>

#include "base/messages.h"
#include "editors/properties/font_family_list.h"
#include "framework/windows/layout.h"
#include "framework/windows/window.h"

namespace qw {

namespace {

constexpr int kDroppedHeight = 200;  // the chooser's height with its list dropped down

// The texts of the picker's balloons, by the name of their item.
BalloonHelp helpOf(std::string_view item) {
  BalloonHelp::Messages messages;
  messages.byDefault = getMessage(std::string(item) + " Help");
  return BalloonHelp(BalloonHelp::Kind::Plain, std::move(messages));
}

}  // namespace

void FontFamilyPicker::place(View& host, const Frames& frames) {
  // The items go into the host in the order Tab reaches them.
  const auto placeFamilyList = [&] {
    familyList_ = &host.add<KvDragScrollList>(options_.familyListName, {.frame = frames.familyList});
    familyList_->setBalloonHelp(helpOf("Font Family List"));
    familyList_->onClick([this](const ItemAction& action) {
      if (action.doubleClick()) {
        removeFont();
      } else {
        updateControls();
        changed();
      }
    });
    // A drop writes the new order at once, so that a save straight after it keeps it.
    familyList_->onMove([this] {
      updateControls();
      changed();
    });
  };
  const auto placeRemove = [&] {
    remove_ = &host.add<PushButton>("Remove Font", {.frame = frames.remove, .title = "Remove"});
    remove_->onClick([this] { removeFont(); });
  };
  const auto placeCandidates = [&] {
    Rows titles;
    for (const auto& group : fontGroups()) titles.push_back(titleOf(group));
    Rect chooserFrame = frames.chooser;
    chooserFrame.bottom = chooserFrame.top + kDroppedHeight;
    chooser_ = &host.add<ComboBox>("Font Choice Chooser", {.frame = chooserFrame, .items = titles, .value = titles[0]});
    chooser_->setBalloonHelp(helpOf("Font Choice Chooser"));
    chooser_->onClick([this] { changeFontChooser(chooser_->text()); });

    const Rect inside{0, 0, frames.candidates.height(), frames.candidates.width()};
    selectedFont_ = &host.add<MultipleView>("Selected Font", {.frame = frames.candidates,
                                                              .initialView = std::string(fontGroups()[0].view),
                                                              .tabOrders = {fontGroups().size(), std::nullopt}});
    for (const auto& group : fontGroups()) {
      auto& view = selectedFont_->add<View>(std::string(group.view), {.frame = inside, .transparent = true});
      if (group.list.empty()) {
        newFontName_ = &view.add<CssNotifyingEditText>("New Font Name", {.frame = {0, 0, kLineHeight, inside.right}});
        newFontName_->setBalloonHelp(helpOf("New Font Name"));
        newFontName_->onChange([this] { updateControls(); });
        continue;
      }
      auto& list = view.add<ScrollList>(std::string(group.list), {.frame = inside});
      list.setBalloonHelp(helpOf(group.list));
      list.onClick([this](const ItemAction& action) {
        if (action.doubleClick()) {
          addFont();
        } else {
          changed();
          updateControls();
        }
      });
      candidateLists_.push_back(&list);
    }
    add_ = &host.add<PushButton>("Add Font", {.frame = frames.add, .title = "Add"});
    add_->onClick([this] { addFont(); });
  };
  if (frames.candidatesFirst) {
    placeCandidates();
    placeRemove();
    placeFamilyList();
  } else {
    placeFamilyList();
    placeRemove();
    placeCandidates();
  }
  refreshCandidates();
  updateControls();
}

Rows FontFamilyPicker::families() const { return familyList_->items(); }

void FontFamilyPicker::setFamilies(Rows rows) {
  familyList_->setItems(std::move(rows));
  refreshCandidates();
  updateControls();
}

ScrollList* FontFamilyPicker::candidateList(std::string_view name) const {
  const auto found = std::find_if(candidateLists_.begin(), candidateLists_.end(),
                                  [&](const ScrollList* list) { return list->name() == name; });
  return found == candidateLists_.end() ? nullptr : *found;
}

void FontFamilyPicker::setActive(bool active) {
  for (WindowItem* item : {(WindowItem*)selectedFont_, (WindowItem*)remove_, (WindowItem*)add_,
                           (WindowItem*)familyList_, (WindowItem*)chooser_})
    item->setActive(active);
  if (active) updateControls();
}

void FontFamilyPicker::setListsActive(bool active) {
  for (WindowItem* item : {(WindowItem*)selectedFont_, (WindowItem*)familyList_, (WindowItem*)chooser_})
    item->setActive(active);
}

void FontFamilyPicker::refreshCandidates() {
  const Rows rows = families();
  for (const auto& group : fontGroups()) {
    if (ScrollList* list = candidateList(group.list)) list->setItems(offeredFonts(fontsOf(group.group), rows));
  }
}

void FontFamilyPicker::changed() {
  if (onChange_) onChange_();
}

ScrollList* FontFamilyPicker::shownList() const {
  const auto& view = selectedFont_->currentView();
  for (const auto& group : fontGroups()) {
    if (view && group.view == *view) return candidateList(group.list);
  }
  return nullptr;
}

bool FontFamilyPicker::typedNameHasKeyboard() const {
  Window* window = newFontName_->window();
  WindowItem* target = window ? window->targetItem() : nullptr;
  return target == newFontName_;
}

void FontFamilyPicker::addFont() {
  Rows picked;
  ScrollList* list = shownList();
  if (list && !typedNameHasKeyboard()) {
    picked = std::get<Rows>(list->value());
  } else {
    picked = {newFontName_->text()};
  }
  Rows rows = families();
  // A name the list holds already is not written twice.
  for (const std::string& name : namesToAdd(picked))
    if (!isAmongFamilies(name, rows)) rows.push_back(name);
  familyList_->setItems(std::move(rows));
  changed();
  refreshCandidates();
  updateControls();
}

void FontFamilyPicker::removeFont() {
  familyList_->setItems(withoutRows(families(), familyList_->selection()));
  changed();
  refreshCandidates();
  updateControls();
}

void FontFamilyPicker::changeFontChooser(std::string_view title) {
  for (const auto& group : fontGroups()) {
    if (titleOf(group) != title) continue;
    (void)selectedFont_->setCurrentView(std::string(group.view));
    updateControls();
    return;
  }
}

std::string FontFamilyPicker::titleOf(const FontGroupEntry& group) const {
  return group.group == FontGroup::AllFonts ? options_.allFontsTitle : std::string(group.title);
}

void FontFamilyPicker::updateControls() {
  remove_->setActive(familyList_->isActive() && !familyList_->selection().empty());
  // Add is there for something to add: a font chosen in the group shown, or a typed name
  // that the list does not hold yet.
  bool addable = false;
  if (const ScrollList* list = shownList()) {
    addable = !list->selection().empty();
  } else {
    const Rows typed = namesToAdd({newFontName_->text()});
    addable = !typed.empty() && !isAmongFamilies(typed.front(), families());
  }
  add_->setActive(familyList_->isActive() && addable);
}

}  // namespace qw
