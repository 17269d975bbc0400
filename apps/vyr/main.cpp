#include <cstdio>
int main() { std::puts("vyr"); return 0; }
