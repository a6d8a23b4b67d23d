// Saves two texts over one file in turn until it is killed: the program that the file tests
// end in the middle of its saves.
//   save_loop FIRST SECOND TARGET   (FIRST and SECOND name the files that hold the texts)
#include <optional>
#include <string>

#include "framework/media/file.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  std::optional<std::string> texts[2] = {qw::File(argv[1], qw::FileKind::Text).readData(),
                                         qw::File(argv[2], qw::FileKind::Text).readData()};
  if (!texts[0] || !texts[1]) return 1;
  for (int i = 0;; i ^= 1) {
    qw::File target(argv[3], qw::FileKind::Text);
    if (!target.writeData(*texts[i])) return 1;
  }
}
