// The baseline of echo: a process that loads the C library and ends.
int main() {}
