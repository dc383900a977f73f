#include <cstdio>
int main() { std::puts("tesso_runner: engine core pending"); return 0; }
