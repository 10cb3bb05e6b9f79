// SPDX-License-Identifier: GPL-3.0-or-later
#include "annee.hpp"

#include "fenetre.hpp"
#include "miroir.hpp"

EtapesAnnee& Etapes() {
    static EtapesAnnee e;
    return e;
}

void MontrerReactions(int nombre) {
    if (nombre == 0)
        return;
    Sablier(false);
    Jeu().ReactionsDevant = false;
    if (Etapes().reactions)
        Etapes().reactions();
    Jeu().ReactionsDevant = true;
    Sablier(true);
}

void TenirElections(bool presidentielle) {
    TenirDansLOrdre(presidentielle, {[] {
                                         Sablier(false);
                                         if (Etapes().presidentielle)
                                             Etapes().presidentielle();
                                         Sablier(true);
                                     },
                                     [](Annonce annonce) {
                                         if (Etapes().annonce)
                                             Etapes().annonce(annonce);
                                         if (Etapes().objectifs)
                                             Etapes().objectifs();
                                     }});
}
