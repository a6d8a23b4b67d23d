// A stand-in browser for the journeys. It records each command line it is started with and
// keeps copies of the page it is given and of the style sheet the page links, beside its own
// program, so that a test can read them after the editor has deleted its temporary files:
//
//   started.txt    one line per start: the command line, then the page and sheet paths
//   page-N.html    the page of start N
//   sheet-N.css    the style sheet its first LINK names
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string folderOfProgram() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string decoded(std::string text) {
  for (std::size_t at = text.find('%'); at != std::string::npos && at + 2 < text.size(); at = text.find('%', at + 1))
    text.replace(at, 3, 1, static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16)));
  return text;
}

// The address of the page's first LINK, as written.
std::string linkedSheet(const std::string& html) {
  const auto link = html.find("<LINK");
  if (link == std::string::npos) return {};
  const auto href = html.find("HREF=\"", link);
  if (href == std::string::npos) return {};
  const auto end = html.find('"', href + 6);
  return html.substr(href + 6, end - href - 6);
}

// A relative address resolved against the page's folder; a file URL as its path.
std::string resolve(const std::string& page, std::string address) {
  if (address.rfind("file:///", 0) == 0) address = address.substr(8);
  for (auto& c : address)
    if (c == '/') c = '\\';
  if (address.size() > 1 && address[1] == ':') return decoded(address);
  std::string folder = page.substr(0, page.find_last_of('\\'));
  while (address.rfind("..\\", 0) == 0) {
    folder = folder.substr(0, folder.find_last_of('\\'));
    address = address.substr(3);
  }
  return folder + "\\" + decoded(address);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = folderOfProgram();
  std::string page;
  for (int i = 0; i < argc; ++i)
    if (std::string(argv[i]).rfind("file://", 0) == 0) page = decoded(std::string(argv[i]).substr(7));
  const std::string html = page.empty() ? std::string() : read(page);
  const std::string sheet = html.empty() ? std::string() : resolve(page, linkedSheet(html));
  int n = 1;
  while (GetFileAttributesA((folder + "page-" + std::to_string(n) + ".html").c_str()) != INVALID_FILE_ATTRIBUTES) ++n;
  std::ofstream(folder + "page-" + std::to_string(n) + ".html", std::ios::binary) << html;
  std::ofstream(folder + "sheet-" + std::to_string(n) + ".css", std::ios::binary) << (sheet.empty() ? "" : read(sheet));
  std::ofstream(folder + "started.txt", std::ios::binary | std::ios::app) << GetCommandLineA() << "\n"
                                                                          << page << "\n"
                                                                          << sheet << "\n";
  return 0;
}
