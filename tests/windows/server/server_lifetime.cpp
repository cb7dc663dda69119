#include "tests/windows/server/server_lifetime.h"

#include <atomic>

namespace test_server::lifetime {

namespace {

std::atomic<long> alive{0};
void (*onUnused)() = nullptr;

} // namespace

void add() {
    ++alive;
}

void remove() {
    if (--alive == 0 && onUnused != nullptr) {
        onUnused();
    }
}

bool unused() {
    return alive == 0;
}

void whenUnused(void (*callback)()) {
    onUnused = callback;
}

} // namespace test_server::lifetime
