#include "preferences/preferences_storage.h"

#include <array>

#include "base/text.h"
#include "base/value_text.h"

namespace qw {

std::string settingKeyPath(std::string_view setting) { return std::string(kSettingKeyPrefix) + std::string(setting); }

namespace {

std::optional<std::string> readSetting(SettingStore& store, std::string_view name) {
  return store.read(settingKeyPath(name), name);
}

std::optional<std::vector<FileReference>> readReferences(const std::string& text) {
  const auto paths = StoredValue::fromText(text).asTextList();
  if (!paths) return std::nullopt;
  std::vector<FileReference> references;
  references.reserve(paths->size());
  for (const auto& path : *paths) references.emplace_back(path);
  return references;
}

std::string writeReferences(const std::vector<FileReference>& references) {
  std::vector<std::string> paths;
  paths.reserve(references.size());
  for (const auto& reference : references) paths.push_back(reference.location());
  return StoredValue(paths).toText();
}

std::optional<std::vector<EditorLocation>> readEditorLocations(const std::string& text) {
  const auto pairs = StoredValue::fromText(text).asList();
  if (!pairs) return std::nullopt;
  std::vector<EditorLocation> locations;
  for (const auto& pair : *pairs) {
    const auto items = pair.asList();
    if (!items || items->size() != 2) return std::nullopt;
    const auto name = (*items)[0].asText();
    const auto location = (*items)[1].asPoint();
    if (!name || !location) return std::nullopt;
    locations.push_back({*name, *location});
  }
  return locations;
}

std::string writeEditorLocations(const std::vector<EditorLocation>& locations) {
  std::vector<StoredValue> pairs;
  pairs.reserve(locations.size());
  for (const auto& entry : locations)
    pairs.emplace_back(std::vector<StoredValue>{StoredValue(entry.windowName), StoredValue(entry.location)});
  return StoredValue(std::move(pairs)).toText();
}

// Earlier versions stored program file names; a chosen browser is known by the name without
// its ".exe".
std::string withoutExeSuffix(std::string name) {
  if (endsWithIgnoreCase(name, ".exe")) name.resize(name.size() - 4);
  return name;
}

// TRUE for a maximised window, else its location and size as two points.
std::optional<std::optional<WindowFrame>> readMainWindowSize(const std::string& text) {
  const auto value = StoredValue::fromText(text);
  if (value.asBool() == true) return std::optional<WindowFrame>();
  const auto points = value.asList();
  if (!points || points->size() != 2) return std::nullopt;
  const auto location = (*points)[0].asPoint();
  const auto size = (*points)[1].asPoint();
  if (!location || !size) return std::nullopt;
  return std::optional<WindowFrame>(WindowFrame{*location, {size->v, size->h}});
}

std::string writeMainWindowSize(const std::optional<WindowFrame>& frame) {
  if (!frame) return StoredValue(true).toText();
  const Point size{frame->size.height, frame->size.width};
  return StoredValue(std::vector<StoredValue>{StoredValue(frame->location), StoredValue(size)}).toText();
}

struct Setting {
  std::string_view name;
  // Hands a stored text to the preferences; a text of the wrong kind is passed over.
  void (*load)(const std::string& text, Preferences&, ProgramState&);
  // The text to store; nothing stores nothing.
  std::optional<std::string> (*save)(const Preferences&, ProgramState&);
};

// In the order in which they are read and written. The mode, the preview document and the
// directory are texts and stored as they stand, so a name such as 404 or NULL comes back as
// that name.
constexpr std::array kSettings = {
    Setting{"Live Preview?",
            [](const std::string& text, Preferences& p, ProgramState&) {
              if (const auto on = StoredValue::fromText(text).asBool()) p.setLivePreview(*on);
            },
            [](const Preferences& p, ProgramState&) -> std::optional<std::string> {
              return StoredValue(p.livePreview()).toText();
            }},
    Setting{"Preview Mode Name",
            [](const std::string& text, Preferences& p, ProgramState&) { p.setPreviewModeName(text); },
            [](const Preferences& p, ProgramState&) -> std::optional<std::string> { return p.previewModeName(); }},
    Setting{"Preview Browsers",
            [](const std::string& text, Preferences& p, ProgramState&) {
              if (auto browsers = readReferences(text)) p.setPreviewBrowsers(std::move(*browsers));
            },
            [](const Preferences& p, ProgramState&) -> std::optional<std::string> {
              return writeReferences(p.previewBrowsers());
            }},
    Setting{"Preview Documents",
            [](const std::string& text, Preferences& p, ProgramState&) {
              if (auto documents = readReferences(text)) p.setPreviewDocuments(std::move(*documents));
            },
            [](const Preferences& p, ProgramState&) -> std::optional<std::string> {
              return writeReferences(p.previewDocuments());
            }},
    Setting{"Current Preview Document",
            [](const std::string& text, Preferences& p, ProgramState&) { p.setCurrentPreviewDocument(text); },
            [](const Preferences& p, ProgramState&) -> std::optional<std::string> {
              return p.currentPreviewDocumentName();
            }},
    Setting{"Editor Window Locations",
            [](const std::string& text, Preferences& p, ProgramState&) {
              if (auto locations = readEditorLocations(text)) p.setEditorWindowLocations(std::move(*locations));
            },
            [](const Preferences& p, ProgramState&) -> std::optional<std::string> {
              return writeEditorLocations(p.editorWindowLocations());
            }},
    Setting{"Current Preview Browsers",
            [](const std::string& text, Preferences& p, ProgramState&) {
              auto names = StoredValue::fromText(text).asTextList();
              if (!names) return;
              for (auto& name : *names) name = withoutExeSuffix(std::move(name));
              p.setCurrentPreviewBrowsers(*names);
            },
            [](const Preferences& p, ProgramState&) -> std::optional<std::string> {
              return StoredValue(p.currentPreviewBrowserNames()).toText();
            }},
    Setting{"Main Window Size",
            [](const std::string& text, Preferences& p, ProgramState&) {
              if (const auto frame = readMainWindowSize(text)) p.setMainWindowSize(*frame);
            },
            [](const Preferences&, ProgramState& program) -> std::optional<std::string> {
              return writeMainWindowSize(program.currentMainWindowSize());
            }},
    Setting{"Current Directory",
            [](const std::string& text, Preferences&, ProgramState& program) { program.setCurrentDirectory(text); },
            [](const Preferences&, ProgramState& program) { return program.currentDirectory(); }},
    Setting{"Recent Documents",
            [](const std::string& text, Preferences& p, ProgramState&) {
              if (auto documents = readReferences(text)) p.setRecentDocuments(std::move(*documents));
            },
            [](const Preferences& p, ProgramState& program) -> std::optional<std::string> {
              return writeReferences(
                  p.recentDocuments([&program](const std::string& path) { return program.fileExists(path); }));
            }},
    Setting{"Show Assistant?",
            [](const std::string& text, Preferences& p, ProgramState&) {
              if (const auto show = StoredValue::fromText(text).asBool()) p.setShowAssistant(*show);
            },
            [](const Preferences& p, ProgramState&) -> std::optional<std::string> {
              return StoredValue(p.showAssistant()).toText();
            }},
};

}  // namespace

void loadPreferences(Preferences& preferences, SettingStore& store, ProgramState& program) {
  for (const auto& setting : kSettings)
    if (const auto text = readSetting(store, setting.name)) setting.load(*text, preferences, program);
}

bool savePreferences(const Preferences& preferences, SettingStore& store, ProgramState& program) {
  bool allWritten = true;
  for (const auto& setting : kSettings) {
    const auto text = setting.save(preferences, program);
    if (text && !store.write(settingKeyPath(setting.name), setting.name, *text)) allWritten = false;
  }
  return allWritten;
}

std::string rootDirectory(SettingStore& store) {
  return readSetting(store, "Root Directory").value_or(std::string(kDefaultRootDirectory));
}

}  // namespace qw
