#pragma once

/// What keeps the server's module alive: its objects and the locks its clients take.
namespace test_server::lifetime {

void add();
/// Runs the callback set with whenUnused once nothing is left.
void remove();
bool unused();
void whenUnused(void (*callback)());

} // namespace test_server::lifetime
