// The yardstick for the runner's start: a C++ program that only prints.

#include <iostream>

int main() {
    std::cout << "hello\n";
    return 0;
}
