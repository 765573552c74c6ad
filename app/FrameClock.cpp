/*
 * Turns measured frame times into game time and paces frames; the two methods share no state.
 */
#include "app/FrameClock.h"

#include <cmath>

double FrameClock::Count(double measured) {
  const double owed = carried_ + measured;
  const double whole = std::round(owed / kPeriod) * kPeriod;
  // At 0.0155 s, one period counts and -0.00117 s is carried over.
  const double counted = whole > 0 && std::fabs(owed - whole) <= kSnap ? whole : owed;
  carried_ = owed - counted;
  return counted;
}

double FrameClock::Rest(double now, double period) {
  next_ += period;
  if (next_ > now) return next_ - now;
  next_ = now;
  return 0;
}
