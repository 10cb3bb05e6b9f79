// SPDX-License-Identifier: GPL-3.0-or-later
// The outside world: the real 1990s first, then a seeded walk within plausible bounds.
#include "interne.hpp"

namespace qv {
namespace {

struct AnneeMonde {
    int annee;
    double inflation; // OECD consumer prices, %
    double tauxLong;  // mean long rate of 17 economies, %
    double demande;   // growth of France's export markets, % (approximate)
};

// Inflation and rates: public series; market growth: rounded estimates of the time.
constexpr AnneeMonde Histoire[] = {
    {1989, 6.26, 9.91, 7.0}, {1990, 6.72, 11.0, 6.5}, {1991, 5.93, 9.93, 3.5}, {1992, 5.06, 9.31, 4.5},
    {1993, 4.6, 7.53, 1.0},  {1994, 3.5, 7.91, 8.5},  {1995, 4.35, 8.03, 7.5}, {1996, 3.0, 6.9, 5.5},
    {1997, 2.27, 5.81, 9.0}, {1998, 2.11, 4.66, 5.5}, {1999, 2.17, 4.69, 6.0},
};

} // namespace

void CalculerMonde(Etat& e) {
    int annee = static_cast<int>(std::lround(e.v(nom::annee)));
    // Draws are made every year, used or not, so that the sequence never depends on the path.
    double a1 = e.alea.Normale(), a2 = e.alea.Normale(), a3 = e.alea.Normale();
    double inflation, tauxReel, demande;
    const AnneeMonde* connu = nullptr;
    for (const auto& h : Histoire)
        if (h.annee == annee)
            connu = &h;
    if (connu) {
        inflation = connu->inflation;
        tauxReel = connu->tauxLong - connu->inflation;
        demande = connu->demande;
    } else {
        double infl0 = e.v(nom::tfmo, 1), reel0 = e.v(nom::tirm, 1);
        inflation = Borne(infl0 + 0.25 * (3.0 - infl0) + 0.7 * a1, -1.0, 12.0);
        tauxReel = Borne(reel0 + 0.25 * (3.0 - reel0) + 0.5 * a2, 0.0, 7.0);
        demande = Borne(5.5 + 2.2 * a3, -3.0, 12.0);
    }
    e.v(nom::tfmo) = inflation;
    e.v(nom::tirm) = tauxReel;
    e.v(nom::ttmo) = tauxReel + inflation;
    e.v(nom::DemandeMondiale) = e.v(nom::DemandeMondiale, 1) * (1 + demande / 100);
    e.v(nom::PrixMondiaux) = e.v(nom::PrixMondiaux, 1) * (1 + (0.6 * inflation + 1.0) / 100);
}

} // namespace qv
