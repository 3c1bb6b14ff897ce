/*
 * Pins the clock in the constructor; the destructor restores the earlier state, so pins can nest.
 */
#include "core/base/ClockPin.h"

ClockPin::ClockPin(DateTime moment) : wasFixed_(Clock::isFixed()), before_(Clock::now()) { Clock::set(moment); }

ClockPin::~ClockPin() {
    if (wasFixed_) Clock::set(before_);
    else Clock::reset();
}
