#include "modele.hpp"

#include <cmath>

namespace qv {

void NouvellePartie(Etat& e) { e.reactions.clear(); }

void CalculerAnnee(Etat& e) {
    e.v(var::Annee) += 1;
    e.reactions.clear();
    // Accounting identities that follow from the levers.
    e.v(16) = e.v(13) + e.v(15) + e.v(40);
    e.v(10) = e.v(43) - e.v(16);
    if (e.v(38) != 0)
        e.v(55) = 100.0 * e.v(47) / e.v(38);
}

int16_t EvaluerProposition(const Etat&, int) { return 0; }
int16_t ChoisirCandidat(Etat&) { return -1; }
void ReinitialiserPopularite(Etat&) {}

} // namespace qv
