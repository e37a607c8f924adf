#include <cstdio>

int main() {
  std::fputs("SPEKTRALYSE: das Programmfenster ist noch nicht gebaut.\n", stderr);
  return 1;
}
