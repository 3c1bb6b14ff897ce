#pragma once
// The four operator accounts (Emp rows 1-4) by what they may do; None is
// nobody logged in. The number is the account's row and its stored level.
#include <cstdint>

enum class OperatorLevel : uint8_t { None = 0, Manager = 1, Counter = 2, Installer = 3, Owner = 4 };
