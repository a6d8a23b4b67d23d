// wait-window CLASS [MILLISECONDS]: waits until a visible top-level window of the class
// exists, then exits 0; exits 1 when the time runs out. Lets the scripts take a
// screenshot once the editor is up, without guessing how long it takes.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const DWORD limit = argc > 2 ? static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)) : 30000;
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < limit) {
    HWND window = FindWindowA(argv[1], nullptr);
    if (window && IsWindowVisible(window)) {
      Sleep(300);  // let it finish painting
      return 0;
    }
    Sleep(50);
  }
  return 1;
}
