// SPDX-License-Identifier: GPL-3.0-or-later
// Hours worked per job and year from the legal week and the paid holidays: read by the model and
// by the simulator's responses that keep monthly pay as hours fall.
#pragma once

#include <algorithm>
#include <cmath>

namespace catalogue {

// Whole hours and weeks: the decision page adds a fixed fraction to its slider value.
inline double HeuresLegales(double dht) {
    return std::floor(dht + 0.05);
}
inline double SemainesConges(double nsv) {
    return std::floor(nsv + 0.05);
}
// 2.2 weeks of public holidays; part-time and absences bring 39 h and 5 weeks to 1,651 h (1989).
inline double DureeLegaleAnnuelle(double dht, double nsv) {
    const double semaines = std::max(52 - SemainesConges(nsv) - 2.2, 10.0);
    return HeuresLegales(dht) * semaines * 0.9449;
}
// The hours worked per job follow the legal duration by two fifths, in logs: the self-employed,
// executives paid by the day, small firms that keep overtime and part-timers are beyond it (the
// 35 hours of 1998-2002, a legal week 10 % shorter, cut the collective hours of firms of ten
// employees and more by 7 %, while those of small firms hardly moved).
inline constexpr double PassageDureeLegale = 0.4;
inline double DureeLegale1989() {
    return DureeLegaleAnnuelle(39, 5);
}
inline double HeuresAnnuelles(double dht, double nsv) {
    const double reference = DureeLegale1989();
    return reference * std::pow(DureeLegaleAnnuelle(dht, nsv) / reference, PassageDureeLegale);
}
// Its inverse, as a share of 1989's legal duration: the legal duration that hours worked per job
// correspond to, so that thresholds can be read in weeks the law sets.
inline double DureeLegaleEquivalente(double heures) {
    return std::pow(std::max(heures, 0.0) / DureeLegale1989(), 1 / PassageDureeLegale);
}
// Hours worked move towards what the law allows by at most this share a year (branch
// agreements, overtime and hiring take time).
inline constexpr double VariationHeuresMax = 0.05;

} // namespace catalogue
