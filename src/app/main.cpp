#include <cstdio>
int main() {
    std::puts("escape: not wired yet");
    return 0;
}
