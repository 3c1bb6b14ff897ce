#pragma once
// Holds the program's clock at a moment for a scope, then puts back what was
// before: a room signal stored late is written with the time it arrived.
#include "core/base/DateTime.h"

class ClockPin {
public:
    explicit ClockPin(DateTime moment);
    ~ClockPin();
    ClockPin(const ClockPin&) = delete;
    ClockPin& operator=(const ClockPin&) = delete;

private:
    bool wasFixed_;
    DateTime before_;
};
